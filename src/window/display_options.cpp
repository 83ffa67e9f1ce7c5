#include "window/display_options.h"

#include "window/ini_text.h"
#include "window/wording.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QString>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Each option's section and key in the file, in the order of TKnown.
struct TOptionKey {
    QByteArrayView section;
    QByteArrayView key;
    bool TDisplayOptions::*option = nullptr;
    // A choice that the player may not have made yet, in place of an option.
    std::optional<bool> TDisplayOptions::*choice = nullptr;
};
const std::array<TOptionKey, 7> OptionKeys{{
    {"display", "markLastMove", &TDisplayOptions::markLastMove},
    {"display", "showWinningChain", &TDisplayOptions::showWinningChain},
    {"computer", "unbeatable", &TDisplayOptions::unbeatableComputer},
    {"computer", "flagLosingMoves", &TDisplayOptions::flagLosingMoves},
    {"display", "enlargeBoard", &TDisplayOptions::enlargeBoard},
    {"display", "animateAnswer", &TDisplayOptions::animateAnswer},
    {"sound", "on", nullptr, &TDisplayOptions::sounds},
}};

// The pace of games between computers: its key, and its values in the file.
constexpr QByteArrayView PaceSection = "computer";
constexpr QByteArrayView PaceKey = "computerGamePace";
struct TPaceName {
    TComputerPace pace;
    QByteArrayView name;
};
constexpr std::array<TPaceName, 3> PaceNames{{
    {TComputerPace::Instant, "instant"},
    {TComputerPace::Fast, "fast"},
    {TComputerPace::Slow, "slow"},
}};

std::optional<bool> ValueOf(const TDisplayOptions& options, const TOptionKey& key) {
    if (key.choice) return options.*key.choice;
    return options.*key.option;
}

// An option left unset, or set to anything but "true" or "false", is as it is at first.
void SetValue(TDisplayOptions& options, const TOptionKey& key, std::optional<bool> value) {
    if (key.choice)
        options.*key.choice = value;
    else
        options.*key.option = value.value_or(TDisplayOptions{}.*key.option);
}

// Two short lines are all the file needs; a larger one is not read, so that a file from
// elsewhere costs neither time nor memory.
constexpr qint64 LargestFile = qint64{64} * 1024;

void Tell(const QString& text) {
    std::fputs(ProgramError(QCoreApplication::applicationName(), text).toUtf8().constData(),
               stderr);
}

// The user's configuration folder, as the XDG base directory rules give it (in Qt's
// test folder under the home folder in test mode), and the folder that must exist already for
// it to be made: HOME itself is never made, so that without HOME and XDG_CONFIG_HOME nothing is
// written at the root of the file system. Relative paths are not honoured.
struct TFolder {
    QString existing;
    QString path;
};

std::optional<TFolder> ConfigurationFolder() {
    const QString home = qEnvironmentVariable("HOME");
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QStandardPaths::isTestModeEnabled()) {
        if (!QDir::isAbsolutePath(home)) return std::nullopt;
        return TFolder{home, home + QStringLiteral("/.qttest/config")};
    }
    if (QDir::isAbsolutePath(xdg)) {
        const QString clean = QDir::cleanPath(xdg);
        return TFolder{QFileInfo(clean).path(), clean};
    }
    if (QDir::isAbsolutePath(home)) return TFolder{home, home + QStringLiteral("/.config")};
    return std::nullopt;
}

QString SettingsPath(const TFolder& folder) {
    return folder.path + QStringLiteral("/trivonnes/trivonnes.conf");
}

// The file's text: empty when there is no file, nothing with the reason when it is not one to
// read. Asked of the file system before it is opened, and opened without waiting, so that a
// FIFO or a device in its place is never read.
struct TFileText {
    std::optional<QByteArray> text;
    QString reason;
};

std::optional<QString> NotReadable(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return AFolder();
    if (!S_ISREG(info.st_mode)) return NotARegularFile();
    if (info.st_size > LargestFile) return TooLarge(LargestFile / 1024);
    return std::nullopt;
}

TFileText ReadFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (stat(name.constData(), &info) != 0)
        return errno == ENOENT ? TFileText{QByteArray(), {}} : TFileText{{}, SystemReason(errno)};
    if (const auto reason = NotReadable(info)) return {{}, *reason};
    const int fd = open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {{}, SystemReason(errno)};
    TFileText read;
    // The file may have been replaced since it was asked about.
    if (fstat(fd, &info) != 0) {
        read.reason = SystemReason(errno);
    } else if (const auto reason = NotReadable(info)) {
        read.reason = *reason;
    } else {
        QByteArray text(LargestFile + 1, '\0');
        qsizetype length = 0;
        while (length < text.size()) {
            const ssize_t got = ::read(fd, text.data() + length, std::size_t(text.size() - length));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            length += got;
        }
        if (length > LargestFile)
            read.reason = TooLarge(LargestFile / 1024);
        else
            read.text = text.first(length);
    }
    close(fd);
    return read;
}

// The option's value in the file: "true" or "false" and nothing else; none otherwise.
std::optional<bool> OptionIn(const QByteArray& text, const TOptionKey& key, const QString& path) {
    const std::optional<QByteArray> value = IniValue(text, key.section, key.key);
    if (!value) return std::nullopt;
    if (*value == "true") return true;
    if (*value == "false") return false;
    Tell(SettingIgnored(path, QString::fromLatin1(key.key), QString::fromUtf8(*value)));
    return std::nullopt;
}

// The pace in the file: one of its three names and nothing else; the default otherwise.
TComputerPace PaceIn(const QByteArray& text, const QString& path) {
    const std::optional<QByteArray> value = IniValue(text, PaceSection, PaceKey);
    if (!value) return TDisplayOptions{}.computerPace;
    for (const TPaceName& name : PaceNames)
        if (*value == name.name) return name.pace;
    Tell(PaceSettingIgnored(path, QString::fromLatin1(PaceKey), QString::fromUtf8(*value)));
    return TDisplayOptions{}.computerPace;
}

QByteArrayView PaceName(TComputerPace pace) {
    for (const TPaceName& name : PaceNames)
        if (name.pace == pace) return name.name;
    return PaceNames.front().name;
}

// Makes the folders of the path that are missing below the one that must exist, for the user
// alone, as the XDG base directory rules ask.
bool MakeFolders(const TFolder& folder, const QString& path, int& error) {
    const QString below = path.mid(folder.existing.size());
    QString made = folder.existing;
    for (const QString& part : below.split(u'/', Qt::SkipEmptyParts)) {
        made += u'/' + part;
        if (mkdir(QFile::encodeName(made).constData(), 0700) != 0 && errno != EEXIST) {
            error = errno;
            return false;
        }
    }
    return true;
}

} // namespace

TDisplayOptions TDisplayOptions::Load() {
    TDisplayOptions options;
    if (const auto folder = ConfigurationFolder()) {
        const QString path = SettingsPath(*folder);
        const TFileText read = ReadFile(path);
        if (read.text) {
            for (const TOptionKey& key : OptionKeys)
                SetValue(options, key, OptionIn(*read.text, key, path));
            options.computerPace = PaceIn(*read.text, path);
        } else {
            Tell(SettingsIgnored(path, read.reason));
        }
    }
    options.known_ = options.Values();
    options.knownPace_ = options.computerPace;
    return options;
}

TDisplayOptions::TKnown TDisplayOptions::Values() const {
    TKnown values{};
    for (size_t i = 0; i < OptionKeys.size(); ++i) values.at(i) = ValueOf(*this, OptionKeys.at(i));
    return values;
}

bool TDisplayOptions::Save() {
    if (const std::optional<QString> failure = WriteChanges()) {
        // Said once: a player who toggles again is not told again.
        if (std::exchange(saveFailureTold_, true)) return false;
        Tell(*failure);
        return true;
    }
    known_ = Values();
    knownPace_ = computerPace;
    return false;
}

std::optional<QString> TDisplayOptions::WriteChanges() const {
    const auto folder = ConfigurationFolder();
    if (!folder) return NoConfigurationFolder();
    const QString path = SettingsPath(*folder);
    const QByteArray name = QFile::encodeName(path);
    struct stat link {};
    struct stat target {};
    if (lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode) &&
        stat(name.constData(), &target) != 0 && errno == ENOENT)
        return SettingsNotSaved(path, DanglingLink());
    // What another copy of the game saved since this one read the file is kept.
    const TFileText read = ReadFile(path);
    if (!read.text) return SettingsNotSaved(path, read.reason);
    // A file that its owner made read-only is left alone, whoever runs the game.
    struct stat info {};
    const bool exists = stat(name.constData(), &info) == 0;
    if (exists && (info.st_mode & S_IWUSR) == 0) return SettingsNotSaved(path, ReadOnlyFile());

    QByteArray text = *read.text;
    const auto value = [](bool on) {
        return on ? QByteArrayView("true") : QByteArrayView("false");
    };
    const TKnown values = Values();
    // A choice not made is not written.
    for (size_t i = 0; i < OptionKeys.size(); ++i)
        if (values.at(i) && (!known_ || known_->at(i) != values.at(i)))
            text = WithIniValue(text, OptionKeys.at(i).section, OptionKeys.at(i).key,
                                value(*values.at(i)));
    if (knownPace_ != computerPace)
        text = WithIniValue(text, PaceSection, PaceKey, PaceName(computerPace));
    if (text == *read.text && exists) return std::nullopt;

    int error = 0;
    if (!MakeFolders(*folder, QFileInfo(path).path(), error))
        return SettingsNotSaved(path, SystemReason(error));
    // Written whole beside the file and put in its place at once, so that a copy of the game
    // that reads it meanwhile, or a save cut short, never sees half a file.
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        error = errno;
        return SettingsNotSaved(path, error != 0 ? SystemReason(error) : file.errorString());
    }
    return std::nullopt;
}
