/*
 * Parses the scale variable from the environment, returns early when it is unset, unreadable or in
 * range, and otherwise unsets it and quotes the removed value on standard error.
 */
#include "window/desktop/scale_factor.h"

#include "window/wording.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double SmallestScale = 0.25;
constexpr double LargestScale = 8;
constexpr auto ScaleVariable = "QT_SCALE_FACTOR";

} // namespace

void DropUnusableScaleFactor(const QString& programName) {
    if (!qEnvironmentVariableIsSet(ScaleVariable)) return;
    const QByteArray value = qgetenv(ScaleVariable);
    bool number = false;
    // Read as Qt reads it.
    const double scale = value.toDouble(&number);
    // Both bounds pass: "0.25" and "8" stay. "0.1" and "nan" convert but go on to removal, while
    // "abc" or an empty value does not convert and stays.
    if (!number || (std::isfinite(scale) && scale >= SmallestScale && scale <= LargestScale))
        return;
    qunsetenv(ScaleVariable);
    const QString line =
        ProgramError(programName, ScaleFactorIgnored(Shortened(QString::fromLocal8Bit(value)),
                                                     SmallestScale, LargestScale));
    std::fputs(line.toUtf8().constData(), stderr);
}
