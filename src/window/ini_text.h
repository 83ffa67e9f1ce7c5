#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// The text of a settings file in the INI form that QSettings writes: "[section]" lines, each
// followed by its "key=value" lines, and ";" or "#" comments. The text is bytes, never decoded:
// the values kept are plain words, and every other byte stays as it stands.

// The value of the key in the section, the spaces around it trimmed, the last one where the key
// is there more than once; nothing where it is not there.
std::optional<QByteArray> IniValue(QByteArrayView text, QByteArrayView section, QByteArrayView key);

// The text with every line of the key in the section set to the value; where there is none, the
// key added just after the section's first heading, or the section added at the end. Every
// other line stays as it stands.
QByteArray WithIniValue(QByteArrayView text, QByteArrayView section, QByteArrayView key,
                        QByteArrayView value);
