#include "ini_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>
#include <vector>

namespace dawnset {
namespace {

constexpr qsizetype MaxValueLength = 2047;

// One line of the file as bytes: its text and the line break that ends it ("\r\n", "\n",
// or nothing for a last line without one). Joining all lines gives the file back.
struct Line {
    QByteArray text;
    QByteArray ending;
};

std::vector<Line> SplitLines(const QByteArray& bytes)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype lf = bytes.indexOf('\n', start);
        if (lf < 0) {
            lines.push_back({ bytes.mid(start), {} });
            break;
        }
        const qsizetype end = (lf > start && bytes[lf - 1] == '\r') ? lf - 1 : lf;
        lines.push_back({ bytes.mid(start, end - start), bytes.mid(end, lf + 1 - end) });
        start = lf + 1;
    }
    return lines;
}

QByteArray JoinLines(const std::vector<Line>& lines)
{
    QByteArray bytes;
    for (const Line& line : lines)
        bytes += line.text + line.ending;
    return bytes;
}

// The line break most lines use; LF when there is none or a tie.
QByteArray DominantEnding(const std::vector<Line>& lines)
{
    int crlf = 0;
    int lf = 0;
    for (const Line& line : lines) {
        if (line.ending == "\r\n")
            ++crlf;
        else if (line.ending == "\n")
            ++lf;
    }
    return crlf > lf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

enum class LineKind { Other, Section, Entry }; // Other: blank, comment, or a line that does not parse

struct ParsedLine {
    LineKind kind = LineKind::Other;
    QString name;             // the section's or the key's name, blanks around it removed
    qsizetype valueBegin = 0; // the value's bytes in the line text, blanks around them excluded
    qsizetype valueEnd = 0;
};

ParsedLine Parse(const QByteArray& text)
{
    ParsedLine parsed;
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    if (begin == end || text[begin] == ';' || text[begin] == '#')
        return parsed;
    if (text[begin] == '[') {
        const qsizetype close = text.indexOf(']', begin + 1);
        if (close >= 0) {
            parsed.kind = LineKind::Section;
            parsed.name = QString::fromUtf8(text.mid(begin + 1, close - begin - 1).trimmed());
        }
        return parsed;
    }
    const qsizetype equals = text.indexOf('=', begin);
    if (equals < 0)
        return parsed;
    parsed.kind = LineKind::Entry;
    parsed.name = QString::fromUtf8(text.mid(begin, equals - begin).trimmed());
    parsed.valueBegin = equals + 1;
    while (parsed.valueBegin < end && IsBlank(text[parsed.valueBegin]))
        ++parsed.valueBegin;
    parsed.valueEnd = end;
    return parsed;
}

bool SameName(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// Where an entry is: the first section of that name and, in it, the first key of that name.
// Later duplicates are never looked at, so reads and writes agree on one line.
struct Location {
    int sectionLine = -1;
    int sectionEnd = -1; // the next section's line, or the number of lines
    int keyLine = -1;
    ParsedLine key;
};

Location Locate(const std::vector<Line>& lines, const QString& section, const QString& key)
{
    Location at;
    const int count = static_cast<int>(lines.size());
    for (int i = 0; i < count; ++i) {
        ParsedLine parsed = Parse(lines[i].text);
        if (at.sectionLine < 0) {
            if (parsed.kind == LineKind::Section && SameName(parsed.name, section))
                at.sectionLine = i;
            continue;
        }
        if (parsed.kind == LineKind::Section) {
            at.sectionEnd = i;
            return at;
        }
        if (at.keyLine < 0 && parsed.kind == LineKind::Entry && SameName(parsed.name, key)) {
            at.keyLine = i;
            at.key = std::move(parsed);
        }
    }
    at.sectionEnd = count;
    return at;
}

bool IsBlankLine(const QByteArray& text)
{
    for (char c : text) {
        if (!IsBlank(c))
            return false;
    }
    return true;
}

bool HasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// The permission bits themselves, not access(): root may write anything, but a file
// without any write bit counts as read-only for everyone.
bool HasWriteBit(const QString& filePath)
{
    return QFile::permissions(filePath)
        & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther);
}

} // namespace

IniFile::IniFile(QString filePath)
    : filePath_(std::move(filePath))
{
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    QFile file(filePath_);
    if (!file.open(QIODevice::ReadOnly))
        return defaultValue;
    const std::vector<Line> lines = SplitLines(file.readAll());
    const Location at = Locate(lines, section, key);
    if (at.keyLine < 0)
        return defaultValue;

    const QByteArray& text = lines[at.keyLine].text;
    QString value = QString::fromUtf8(text.mid(at.key.valueBegin, at.key.valueEnd - at.key.valueBegin));
    if (value.size() > MaxValueLength) {
        qsizetype length = MaxValueLength;
        if (value[length - 1].isHighSurrogate())
            --length; // never keep half of a character
        value.truncate(length);
    }
    return value;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const IniWriteError failure(("Unable to write to " + filePath_).toStdString());

    // A line break in a name or value would add lines of its own to the file.
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value))
        throw failure;

    QByteArray old;
    const QFileInfo info(filePath_);
    if (info.exists()) {
        if (info.isDir() || !HasWriteBit(filePath_))
            throw failure;
        QFile file(filePath_);
        if (!file.open(QIODevice::ReadOnly))
            throw failure; // the file must not be replaced by one that lost its other lines
        old = file.readAll();
        if (file.error() != QFileDevice::NoError)
            throw failure;
    }

    std::vector<Line> lines = SplitLines(old);
    const QByteArray ending = DominantEnding(lines);
    const QByteArray valueBytes = value.toUtf8();
    const Location at = Locate(lines, section, key);

    if (at.keyLine >= 0) {
        // Only the value's bytes change; the key's spelling, the blanks and the line break stay.
        QByteArray& text = lines[at.keyLine].text;
        text = text.left(at.key.valueBegin) + valueBytes + text.mid(at.key.valueEnd);
    } else {
        const Line entry{ key.toUtf8() + '=' + valueBytes, ending };
        if (at.sectionLine >= 0) {
            // After the section's last non-blank line, so blank lines before the next section stay there.
            int after = at.sectionLine;
            for (int i = at.sectionLine + 1; i < at.sectionEnd; ++i) {
                if (!IsBlankLine(lines[i].text))
                    after = i;
            }
            if (lines[after].ending.isEmpty())
                lines[after].ending = ending;
            lines.insert(lines.begin() + after + 1, entry);
        } else {
            if (!lines.empty() && lines.back().ending.isEmpty())
                lines.back().ending = ending;
            lines.push_back({ '[' + section.toUtf8() + ']', ending });
            lines.push_back(entry);
        }
    }

    // QSaveFile writes a temporary file beside the target and renames it over the target
    // on commit, keeping the old file's permissions; on any failure the old file stays.
    const QByteArray bytes = JoinLines(lines);
    QSaveFile out(filePath_);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw failure;
}

} // namespace dawnset
