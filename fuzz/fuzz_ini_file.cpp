// The settings-file layer on a file of any bytes. Reading never fails. After
// WriteString(section, key, value), ReadString gives the value back, and every line the
// write did not touch is still there, byte for byte and in order: a replaced entry changes
// exactly its own line, a new entry only adds lines (and a line break after a last line
// that had none).
//
// Input: section, key and value as three backslash-terminated strings (FuzzedDataProvider's
// ConsumeRandomLengthString), then the file's bytes. The names and the value are made
// printable ASCII and kept to what the ini syntax can hold, so that they round-trip: no
// blanks around them; no ']' in a section name; no '=' in a key, which also may not begin
// like a section header or a comment ('[', ';', '#'); values of at most 2047 characters.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "settings/ini_file.h"

namespace {

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "ini file check failed: %s\n", what);
        std::abort();
    }
}

std::string Printable(std::string text, const std::string& banned)
{
    std::string out;
    for (unsigned char c : text) {
        c = static_cast<unsigned char>(c >= 0x20 && c < 0x7f ? c : 0x20 + c % 95);
        if (banned.find(static_cast<char>(c)) == std::string::npos)
            out += static_cast<char>(c);
    }
    const auto first = out.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

// The file's lines, each with its line break ('\n' ends a line; a last line may have none).
std::vector<QByteArray> Lines(const QByteArray& bytes)
{
    std::vector<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype lf = bytes.indexOf('\n', start);
        const qsizetype end = lf < 0 ? bytes.size() : lf + 1;
        lines.push_back(bytes.mid(start, end - start));
        start = end;
    }
    return lines;
}

// An old line is kept when it is unchanged, or, being the last line without a break,
// has gained one.
bool Kept(const QByteArray& oldLine, const QByteArray& newLine)
{
    return newLine == oldLine
        || (!oldLine.endsWith('\n') && (newLine == oldLine + "\n" || newLine == oldLine + "\r\n"));
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    Check(file.open(QIODevice::ReadOnly), "the file can be read back");
    return file.readAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // On tmpfs when there is one: each write syncs the file to disk, which tmpfs skips.
    static QTemporaryDir dir(QFile::exists(QStringLiteral("/dev/shm")) ? QStringLiteral("/dev/shm/dawnset-fuzz-XXXXXX")
                                                                      : QString());
    const QString path = dir.path() + QStringLiteral("/Dawnsetini.txt");

    FuzzedDataProvider input(data, size);
    const std::string section = Printable(input.ConsumeRandomLengthString(64), "]");
    std::string key = Printable(input.ConsumeRandomLengthString(64), "=");
    std::string value = Printable(input.ConsumeRandomLengthString(3000), "");
    const std::string fileBytes = input.ConsumeRemainingBytesAsString();
    while (!key.empty() && (key[0] == '[' || key[0] == ';' || key[0] == '#'))
        key = Printable(key.substr(1), "=");
    if (value.size() > 2047)
        value = Printable(value.substr(0, 2047), "");
    if (section.empty() || key.empty())
        return 0;

    {
        QFile file(path);
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the test file can be written");
        file.write(fileBytes.data(), static_cast<qint64>(fileBytes.size()));
    }
    const QString s = QString::fromStdString(section);
    const QString k = QString::fromStdString(key);
    const QString v = QString::fromStdString(value);

    dawnset::IniFile ini(path);
    const QString missingA = QStringLiteral("\x01missing A");
    const QString missingB = QStringLiteral("\x01missing B");
    const QString before = ini.ReadString(s, k, missingA);
    Check(before.size() <= 2047, "a read value has at most 2047 characters");
    const bool existed = !(before == missingA && ini.ReadString(s, k, missingB) == missingB);

    const std::vector<QByteArray> oldLines = Lines(ReadAll(path));
    ini.WriteString(s, k, v); // throws, and so fails the run, if the write cannot be done
    Check(ini.ReadString(s, k, missingA) == v, "the value written is read back");
    const std::vector<QByteArray> newLines = Lines(ReadAll(path));

    if (existed) {
        Check(newLines.size() == oldLines.size(), "replacing an entry keeps the number of lines");
        int changed = 0;
        for (std::size_t i = 0; i < oldLines.size(); ++i)
            changed += newLines[i] != oldLines[i];
        Check(changed <= 1, "replacing an entry changes at most its own line");
    } else {
        Check(newLines.size() == oldLines.size() + 1 || newLines.size() == oldLines.size() + 2,
              "a new entry adds one line, or two with its section");
        std::size_t next = 0;
        for (const QByteArray& line : newLines) {
            if (next < oldLines.size() && Kept(oldLines[next], line))
                ++next;
        }
        Check(next == oldLines.size(), "a new entry keeps every old line, in order");
    }
    return 0;
}
