#pragma once
// A small initialisation file with Windows ini semantics: section and key names match
// ignoring case; a value is the text after the first '=', blanks around it removed.
// Nothing is cached: every read and every write goes straight to the file. A write sets
// one entry, leaves every other byte of the file as it was, and replaces the file
// atomically, so the file is never half-written.
#include <QString>

#include <stdexcept>

namespace dawnset {

class IniWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error; // message: "Unable to write to <full path>"
};

class IniFile {
public:
    explicit IniFile(QString filePath);

    const QString& FileName() const { return filePath_; }

    // The entry's value (at most 2047 characters), or defaultValue when the file, the
    // section or the key is missing.
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;

    // Throws IniWriteError when the file cannot be written; the file is then unchanged.
    // A section, key or value holding a line break (CR or LF) is refused the same way,
    // since it would add lines of its own to the file.
    void WriteString(const QString& section, const QString& key, const QString& value);

private:
    QString filePath_;
};

} // namespace dawnset
