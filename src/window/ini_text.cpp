#include "window/ini_text.h"

#include <QList>

namespace {

// One line of the text, without its end of line (a carriage return before it included).
struct TLine {
    QByteArrayView text;
    qsizetype end; // where the next line starts
};

QList<TLine> Lines(QByteArrayView text) {
    QList<TLine> lines;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype stop = text.indexOf('\n', start);
        const qsizetype next = stop < 0 ? text.size() : stop + 1;
        if (stop < 0) stop = text.size();
        QByteArrayView line = text.sliced(start, stop - start);
        if (line.endsWith('\r')) line.chop(1);
        lines.append({line, next});
        start = next;
    }
    return lines;
}

// The section that a heading line opens.
std::optional<QByteArrayView> Heading(QByteArrayView line) {
    line = line.trimmed();
    if (line.size() < 2 || !line.startsWith('[') || !line.endsWith(']')) return std::nullopt;
    return line.sliced(1, line.size() - 2).trimmed();
}

// The key and the value of a "key=value" line; nothing for a comment or any other line.
std::optional<std::pair<QByteArrayView, QByteArrayView>> Entry(QByteArrayView line) {
    const QByteArrayView trimmed = line.trimmed();
    if (trimmed.startsWith(';') || trimmed.startsWith('#')) return std::nullopt;
    const qsizetype equals = line.indexOf('=');
    if (equals < 0) return std::nullopt;
    return std::pair(line.first(equals).trimmed(), line.sliced(equals + 1).trimmed());
}

} // namespace

std::optional<QByteArray> IniValue(QByteArrayView text, QByteArrayView section,
                                   QByteArrayView key) {
    std::optional<QByteArray> value;
    bool inSection = false;
    for (const TLine& line : Lines(text)) {
        if (const auto heading = Heading(line.text)) {
            inSection = *heading == section;
        } else if (const auto entry = Entry(line.text); inSection && entry && entry->first == key) {
            value = entry->second.toByteArray();
        }
    }
    return value;
}

QByteArray WithIniValue(QByteArrayView text, QByteArrayView section, QByteArrayView key,
                        QByteArrayView value) {
    QByteArray entry = key.toByteArray() + '=' + value.toByteArray();
    QByteArray result;
    bool inSection = false;
    bool set = false;
    qsizetype firstHeadingEnd = -1;
    qsizetype start = 0;
    for (const TLine& line : Lines(text)) {
        const QByteArrayView whole = text.sliced(start, line.end - start);
        if (const auto heading = Heading(line.text)) {
            inSection = *heading == section;
            result += whole;
            if (inSection && firstHeadingEnd < 0) firstHeadingEnd = result.size();
        } else if (const auto found = Entry(line.text); inSection && found && found->first == key) {
            // The line's own end of line, if it had one, after the new entry.
            result += entry;
            result += whole.sliced(line.text.size());
            set = true;
        } else {
            result += whole;
        }
        start = line.end;
    }
    if (set) return result;
    if (firstHeadingEnd >= 0) {
        // A heading at the very end of the text may lack its end of line.
        if (!result.sliced(0, firstHeadingEnd).endsWith('\n')) entry.prepend('\n');
        return result.insert(firstHeadingEnd, entry + '\n');
    }
    if (!result.isEmpty() && !result.endsWith('\n')) result += '\n';
    if (!result.isEmpty()) result += '\n';
    return result + '[' + section.toByteArray() + "]\n" + entry + '\n';
}
