/*
 * Tests IniFile against a hand-edited sample, a few small files, a missing file and writes that
 * must fail. Reads must leave the file's bytes unchanged, and reading with no file must create
 * nothing. A write changes or adds exactly one entry, keeps the file's other bytes, spacing and
 * line endings, and replaces the file by renaming a new one over it while keeping its permissions.
 * A write that cannot be done throws IniWriteError, and a snapshot of the folder shows nothing
 * changed.
 */
#include "settings/ini_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <map>
#include <optional>

#include "file_bytes.h"

namespace dawnset {
namespace {

// "0123456789" repeated 300 times gives 3000 characters, well past the 2047-character read limit.
QByteArray LongValue() // 3000 characters
{
    return QByteArray("0123456789").repeated(300);
}

// A file edited by hand: comments, CRLF endings but one LF line, a section and keys the
// program does not know, names in other letter cases, blanks around '=', an empty value,
// a duplicate key and a duplicate section, a 3000-character value, a byte that is not
// UTF-8 in a comment, and no line break after the last line.
QByteArray HandEditedFile()
{
    return "; Dawnset settings\r\n"
           "# kept by hand \xff\r\n"
           "\r\n"
           "[cycleperiod]\r\n"
           "  PERIOD  =  Hour  \r\n"
           "Period=Minute\r\n"
           "\r\n"
           "[Printer]\r\n"
           "Port = LPT1\r\n"
           "[TimeSettings]\r\n"
           "light on= 17:30\r\n"
           "Light Off =\n"
           "Open Curtains="
        + LongValue()
        + "\r\n"
          "not an entry\r\n"
          "Note=Grüße\r\n"
          "\r\n"
          "[TIMESETTINGS]\r\n"
          "Close Curtains=9:00\r\n"
          "[Extra]\r\n"
          "Key=last line";
}

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // Every test works on files inside this test's own temporary folder.
    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
};

template <typename Row>
std::string RowName(const ::testing::TestParamInfo<Row>& info)
{
    return info.param.name;
}

// --- Reading a hand-edited file ---

struct ReadRow {
    const char* name;
    QString section;
    QString key;
    QString expected;
};

void PrintTo(const ReadRow& row, std::ostream* os) { *os << row.name; }

class IniReadTest : public IniFileTest, public ::testing::WithParamInterface<ReadRow> {};

// Each read is also checked to leave the file byte for byte as it was.
TEST_P(IniReadTest, ReadsTheValueOrTheDefault)
{
    const QString path = PathOf("Dawnsetini.txt");
    WriteBytes(path, HandEditedFile());

    EXPECT_EQ(IniFile(path).ReadString(GetParam().section, GetParam().key, "default"), GetParam().expected);
    EXPECT_EQ(ReadBytes(path), HandEditedFile());
}

// Section and key names match regardless of letter case, and blanks around the value are trimmed,
// so "  PERIOD  =  Hour  " gives "Hour". The first of two Period lines wins. Only the first of two
// matching sections is searched, so a key found only in [TIMESETTINGS] gives the default. An empty
// value gives an empty text, not the default. Values are cut to 2047 characters.
INSTANTIATE_TEST_SUITE_P(HandEditedFile, IniReadTest,
    ::testing::Values(
        ReadRow{ "NamesIgnoreCaseAndBlanksAroundTheValueGo", "CyclePeriod", "Period", "Hour" },
        ReadRow{ "UnknownSectionIsReadToo", "printer", "PORT", "LPT1" },
        ReadRow{ "EmptyValueGivesEmptyTextNotTheDefault", "TimeSettings", "Light Off", "" },
        ReadRow{ "LongValueGivesItsFirst2047Characters", "TimeSettings", "Open Curtains",
            QString::fromLatin1(LongValue().left(2047)) },
        ReadRow{ "ValueIsUtf8", "TimeSettings", "note", QString::fromUtf8("Grüße") },
        ReadRow{ "KeyOnlyInALaterDuplicateSectionGivesTheDefault", "TimeSettings", "Close Curtains",
            "default" },
        ReadRow{ "LineWithoutEqualsIsNoKey", "TimeSettings", "not an entry", "default" },
        ReadRow{ "KeyOfAnotherSectionGivesTheDefault", "CyclePeriod", "Light On", "default" },
        ReadRow{ "MissingSectionGivesTheDefault", "Nowhere", "Period", "default" },
        ReadRow{ "LastLineWithoutLineBreakIsRead", "Extra", "Key", "last line" }),
    RowName<ReadRow>);

// --- Writing into the hand-edited file: one line changes or is added, nothing else ---

struct EditRow {
    const char* name;
    QString section;
    QString key;
    QString value;
    QByteArray before; // occurs once in the file
    QByteArray after;  // what the write turns it into
};

void PrintTo(const EditRow& row, std::ostream* os) { *os << row.name; }

class IniEditTest : public IniFileTest, public ::testing::WithParamInterface<EditRow> {};

// The expected bytes are the sample with one snippet replaced. The count assertion makes sure that
// snippet occurs exactly once, so the replacement cannot hit the wrong line.
TEST_P(IniEditTest, ChangesOnlyItsEntry)
{
    const EditRow& row = GetParam();
    const QString path = PathOf("Dawnsetini.txt");
    WriteBytes(path, HandEditedFile());
    QByteArray expected = HandEditedFile();
    ASSERT_EQ(expected.count(row.before), 1);
    expected.replace(row.before, row.after);

    IniFile(path).WriteString(row.section, row.key, row.value);

    EXPECT_EQ(ReadBytes(path), expected);
    // Reading the entry back gives the written value, which also confirms where the line was put.
    EXPECT_EQ(IniFile(path).ReadString(row.section, row.key, "default"), row.value);
}

// An update keeps the blanks around '=' and the line's own ending, even an LF line inside a CRLF
// file. A new key goes after the last entry of the first matching section. When the last line has
// no line break, one is added before the new lines, and new lines use CRLF as most lines in the
// sample do.
INSTANTIATE_TEST_SUITE_P(HandEditedFile, IniEditTest,
    ::testing::Values(
        EditRow{ "UpdatesTheFirstOfTwoKeysKeepingBlanksAndCrlf", "CyclePeriod", "Period", "Day",
            "  PERIOD  =  Hour  \r\n", "  PERIOD  =  Day  \r\n" },
        EditRow{ "FillsAnEmptyValueKeepingItsLf", "TimeSettings", "LIGHT OFF", "22:10",
            "Light Off =\n", "Light Off =22:10\n" },
        EditRow{ "ReplacesALongValue", "TimeSettings", "Open Curtains", "7:00",
            "Open Curtains=" + LongValue() + "\r\n", "Open Curtains=7:00\r\n" },
        EditRow{ "AddsAKeyAfterTheLastEntryOfTheFirstOfTwoSections", "TimeSettings", "Close Curtains",
            "17:29", "Note=Grüße\r\n", "Note=Grüße\r\nClose Curtains=17:29\r\n" },
        EditRow{ "AddsAKeyToALastSectionWithoutFinalLineBreak", "Extra", "Other", "1",
            "Key=last line", "Key=last line\r\nOther=1\r\n" },
        EditRow{ "AddsASectionAtTheEndInUtf8", "Neu", "Wert", QString::fromUtf8("Sonne ☀"),
            "Key=last line", "Key=last line\r\n[Neu]\r\nWert=Sonne ☀\r\n" }),
    RowName<EditRow>);

// --- Writing into small files and into no file ---

struct ShapeRow {
    const char* name;
    std::optional<QByteArray> before; // nullopt: no file
    QString section;
    QString key;
    QByteArray after;
};

void PrintTo(const ShapeRow& row, std::ostream* os) { *os << row.name; }

class IniShapeTest : public IniFileTest, public ::testing::WithParamInterface<ShapeRow> {};

// Each row writes the value "3" and compares the whole file afterwards.
TEST_P(IniShapeTest, WritesTheExpectedBytes)
{
    const ShapeRow& row = GetParam();
    const QString path = PathOf("Dawnsetini.txt");
    if (row.before)
        WriteBytes(path, *row.before);

    IniFile(path).WriteString(row.section, row.key, "3");

    EXPECT_EQ(ReadBytes(path), row.after);
}

// A new file uses LF. A new key goes after the section's last entry, ahead of blank lines and the
// next section. Section names match regardless of case, so "a" finds [A]. Entries above the first
// section belong to no section. "[A]\r\nx=1\ny=2\n" has one CRLF and two LF endings, so the added
// lines use LF.
INSTANTIATE_TEST_SUITE_P(SmallFiles, IniShapeTest,
    ::testing::Values(
        ShapeRow{ "NoFileIsCreatedWithLf", std::nullopt, "CyclePeriod", "Period", "[CyclePeriod]\nPeriod=3\n" },
        ShapeRow{ "EmptyFileGetsSectionAndEntry", QByteArray(), "A", "z", "[A]\nz=3\n" },
        ShapeRow{ "KeyGoesBeforeBlankLinesAndTheNextSection", QByteArray("[A]\nx=1\n\n[B]\ny=2\n"), "a", "z",
            "[A]\nx=1\nz=3\n\n[B]\ny=2\n" },
        ShapeRow{ "KeyGoesUnderASectionWithoutEntries", QByteArray("[A]\n[B]\n"), "A", "z", "[A]\nz=3\n[B]\n" },
        ShapeRow{ "EntriesBeforeAnySectionBelongToNone", QByteArray("z=1\n[A]\n"), "A", "z", "z=1\n[A]\nz=3\n" },
        ShapeRow{ "NewLinesUseTheMostCommonLineEnding", QByteArray("[A]\r\nx=1\ny=2\n"), "B", "z",
            "[A]\r\nx=1\ny=2\n[B]\nz=3\n" }),
    RowName<ShapeRow>);

// The folder must stay empty even of hidden entries, so reading leaves no temporary or lock file
// behind.
TEST_F(IniFileTest, ReadingWithoutFileGivesDefaultsAndCreatesNothing)
{
    const QString path = PathOf("Dawnsetini.txt");
    const IniFile ini(path);

    EXPECT_EQ(ini.ReadString("CyclePeriod", "Period", "xday"), "xday");
    EXPECT_EQ(ini.ReadString("TimeSettings", "Light On", ""), "");
    EXPECT_TRUE(QDir(dir_.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// A write replaces the file by renaming a new one over it, and the old permissions stay.
TEST_F(IniFileTest, WriteReplacesTheFileAndKeepsItsPermissions)
{
    const QString path = PathOf("Dawnsetini.txt");
    WriteBytes(path, "[A]\nx=1\n");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    // The inode is saved so the test can tell whether the file was replaced or rewritten in place.
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);

    IniFile(path).WriteString("A", "x", "2");

    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    // A new inode shows that a new file was renamed over the old one.
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(ReadBytes(path), "[A]\nx=2\n");
    // The rename must leave no temporary file behind in the folder.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{ "Dawnsetini.txt" });
}

// --- Writes that cannot be done ---

// Every entry below the folder: its kind, permission bits and contents.
std::map<QString, QByteArray> Snapshot(const QString& root)
{
    std::map<QString, QByteArray> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // lstat describes a link itself, not its target.
        struct stat st {};
        ::lstat(QFile::encodeName(path).constData(), &st);
        // The mode is written in octal and includes the file type bits, so a file that turns into
        // a folder also shows as a change.
        QByteArray description = QByteArray::number(st.st_mode, 8);
        if (S_ISREG(st.st_mode))
            description += ' ' + ReadBytes(path);
        // Keys are relative to the root, so snapshots taken before and after the write compare
        // equal when nothing changed.
        entries[QDir(root).relativeFilePath(path)] = description;
    }
    return entries;
}

// One write that must fail. The section, key and value default to an entry that the writable file
// already holds.
struct FailureRow {
    const char* name;
    std::function<QString(const QDir&)> prepare; // makes the folder's contents, gives the file's path
    QString section = "A";
    QString key = "x";
    QString value = "2";
};

void PrintTo(const FailureRow& row, std::ostream* os) { *os << row.name; }

// Makes a file whose write would otherwise succeed, so only the row's own condition can cause the
// failure.
QString WritableFile(const QDir& dir)
{
    const QString path = dir.filePath("Dawnsetini.txt");
    WriteBytes(path, "[A]\nx=1\n");
    return path;
}

class IniFailureTest : public IniFileTest, public ::testing::WithParamInterface<FailureRow> {};

// The snapshot is taken after preparation and before the write, so it records exactly what the
// failed write must leave unchanged.
TEST_P(IniFailureTest, ThrowsAndLeavesEverythingAsItWas)
{
    const QString path = GetParam().prepare(QDir(dir_.path()));
    const auto before = Snapshot(dir_.path());
    IniFile ini(path);

    try {
        ini.WriteString(GetParam().section, GetParam().key, GetParam().value);
        FAIL() << "no IniWriteError";
    } catch (const IniWriteError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + path.toStdString());
    }
    EXPECT_EQ(Snapshot(dir_.path()), before);
}

// The four rows are a read-only file, a missing parent folder, a parent that is a plain file, and
// a path that is a folder.
INSTANTIATE_TEST_SUITE_P(Unwritable, IniFailureTest,
    ::testing::Values(
        FailureRow{ "FileWithoutWriteBits",
            [](const QDir& dir) {
                const QString path = WritableFile(dir);
                ::chmod(QFile::encodeName(path).constData(), 0444);
                return path;
            } },
        FailureRow{ "FolderThatDoesNotExist",
            [](const QDir& dir) { return dir.filePath("missing/Dawnsetini.txt"); } },
        FailureRow{ "ParentIsAFile",
            [](const QDir& dir) {
                WriteBytes(dir.filePath("plain"), "data");
                return dir.filePath("plain/Dawnsetini.txt");
            } },
        FailureRow{ "PathIsAFolder",
            [](const QDir& dir) {
                // A folder with the file's name sits where the rename would have to put the new
                // file.
                dir.mkdir("Dawnsetini.txt");
                return dir.filePath("Dawnsetini.txt");
            } }),
    RowName<FailureRow>);

// A line break in a name or value would smuggle lines into the file, so it is refused.
INSTANTIATE_TEST_SUITE_P(LineBreak, IniFailureTest,
    ::testing::Values(
        FailureRow{ "InValue", WritableFile, "A", "x", "2\n[B]\ny=3" },
        FailureRow{ "CarriageReturnInValue", WritableFile, "A", "x", "2\r" },
        FailureRow{ "InKey", WritableFile, "A", "x\ny", "2" },
        FailureRow{ "InSection", WritableFile, "A]\n[B", "x", "2" },
        FailureRow{ "InNewFile", [](const QDir& dir) { return dir.filePath("Dawnsetini.txt"); }, "A", "x",
            "\n" }),
    RowName<FailureRow>);

} // namespace
} // namespace dawnset
