#include "window/controls/size_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <limits>

TSizeEdit::TSizeEdit(QWidget* parent) : QSpinBox(parent), beep([] { QApplication::beep(); }) {}

namespace {

// The whole number (optional sign) that the text reads, saturated to 32 bits; otherwise when
// the text is not one.
int32_t ReadWholeNumber(const QString& text, int32_t otherwise) {
    qsizetype i = 0;
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+')) ++i;
    if (i == text.size()) return otherwise;
    // Saturates well above the 32-bit range, so a huge number still counts as out of range.
    constexpr int64_t limit = int64_t{1} << 32;
    int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return otherwise;
        magnitude = std::min(magnitude * 10 + (c - u'0'), limit);
    }
    return static_cast<int32_t>(std::clamp(negative ? -magnitude : magnitude,
                                           int64_t{std::numeric_limits<int32_t>::min()},
                                           int64_t{std::numeric_limits<int32_t>::max()}));
}

} // namespace

int32_t TSizeEdit::Value() const {
    return ReadWholeNumber(text(), minimum());
}

int32_t TSizeEdit::Bounded(int64_t value) const {
    return static_cast<int32_t>(std::clamp<int64_t>(value, minimum(), maximum()));
}

// Every text is kept: typed keys are filtered in keyPressEvent, pasted text stays as it is.
QValidator::State TSizeEdit::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

int TSizeEdit::valueFromText(const QString&) const {
    return Bounded(Value());
}

QString TSizeEdit::textFromValue(int value) const {
    return QString::number(value);
}

void TSizeEdit::Step(int64_t steps) {
    setValue(Bounded(int64_t{Value()} + steps));
    if (style()->styleHint(QStyle::SH_SpinBox_SelectOnStep, nullptr, this) != 0) selectAll();
}

// The base class asks for ten steps at once on Page Up and Page Down and when Ctrl is held with
// an arrow key, an arrow button or the wheel; each of those is one step here.
void TSizeEdit::stepBy(int steps) {
    if (steps != 0) Step(steps > 0 ? 1 : -1);
}

// One step a notch (120 eighths of a degree), whatever the modifiers; a wheel that reports parts
// of a notch steps once they add up to one. With Alt held the X11 platform reports the turn of
// the wheel as a horizontal one.
void TSizeEdit::wheelEvent(QWheelEvent* event) {
    event->accept();
    const QPoint delta = event->angleDelta();
    const int turn =
        event->modifiers().testFlag(Qt::AltModifier) && delta.y() == 0 ? delta.x() : delta.y();
    const int64_t turned = int64_t{wheelRemainder_} + turn;
    const int64_t steps = turned / QWheelEvent::DefaultDeltasPerStep;
    wheelRemainder_ = static_cast<int>(turned - steps * QWheelEvent::DefaultDeltasPerStep);
    if (steps != 0) Step(steps);
}

// An arrow is enabled when its step would change the text.
QAbstractSpinBox::StepEnabled TSizeEdit::stepEnabled() const {
    StepEnabled enabled = StepNone;
    if (text() != textFromValue(Bounded(int64_t{Value()} + 1))) enabled |= StepUpEnabled;
    if (text() != textFromValue(Bounded(int64_t{Value()} - 1))) enabled |= StepDownEnabled;
    return enabled;
}

bool TSizeEdit::IsAllowedKey(const QKeyEvent& event) const {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return false;
    const QString typed = event.text();
    // Keys that type nothing (arrows, Home, Delete) and control characters (Backspace, Ctrl+V).
    if (typed.isEmpty() || event.key() == Qt::Key_Delete || typed.front().unicode() < 0x20)
        return true;
    const char16_t c = typed.front().unicode();
    // The decimal separator may be typed like a digit or a sign, as in a numeric edit, although
    // no size has one: a text holding it is no whole number and reads as the minimum.
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || typed == locale().decimalPoint();
}

void TSizeEdit::keyPressEvent(QKeyEvent* event) {
    if (IsAllowedKey(*event)) {
        QSpinBox::keyPressEvent(event);
        return;
    }
    event->accept();
    beep();
}

void TSizeEdit::PutRight() {
    const int32_t value = Value();
    if (Bounded(value) != value) setValue(Bounded(value));
}

// The base class would write its bounded value back into the text and lose what was pasted;
// only a whole number out of range is corrected here.
void TSizeEdit::focusOutEvent(QFocusEvent* event) {
    PutRight();
    QCoreApplication::sendEvent(lineEdit(), event);
    QWidget::focusOutEvent(event); // NOLINT(bugprone-parent-virtual-call): skips the base, as said
}
