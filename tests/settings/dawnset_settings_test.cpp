/*
 * Tests the settings layer in a fresh temporary folder: building the settings path, mapping the
 * Period text to a cycle mode, reading the four times at start-up, and saving. Files are written
 * and compared as raw bytes. The start-up test also checks that reading leaves an existing file
 * unchanged and creates none when it is missing. The save tests pin the exact bytes the file holds
 * afterwards, including what stays when a write is refused part-way.
 */
#include "settings/dawnset_settings.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "file_bytes.h"

namespace dawnset {
namespace {

// Gives each parameterised case its row's name as a test-name suffix.
template <typename Row>
std::string RowName(const ::testing::TestParamInfo<Row>& info)
{
    return info.param.name;
}

class SettingsTest : public ::testing::Test {
protected:
    // If the temporary folder cannot be made, the fatal assertion stops the test before any file
    // is touched.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QTemporaryDir dir_;
    // Members are initialised in declaration order, so dir_ must stay declared above path_, which
    // reads its path.
    const QString path_ = SettingsFilePath(dir_.path() + '/');
};

// ExeFolderOf keeps everything up to and including the last '/', and gives an empty text when
// there is none. SettingsFilePath appends the file name directly, so the folder must already end
// with '/'.
TEST(SettingsPathTest, FolderIsThePathUpToTheLastSlash)
{
    const std::pair<QString, QString> rows[] = {
        { "/opt/dawnset/bin/dawnset", "/opt/dawnset/bin/" },
        { "/dawnset", "/" },
        { "/opt/dawn.set/dawnset", "/opt/dawn.set/" },
        { "dawnset", "" },
    };
    for (const auto& [program, folder] : rows)
        EXPECT_EQ(ExeFolderOf(program), folder) << program.toStdString();
    EXPECT_EQ(SettingsFilePath("/opt/dawnset/bin/"), "/opt/dawnset/bin/Dawnsetini.txt");
}

// --- The cycle ---

struct CycleRow {
    const char* name;
    QByteArray period;
    CycleMode mode;
    bool bad;
};

// Makes gtest print a failing row by its name instead of dumping its bytes.
void PrintTo(const CycleRow& row, std::ostream* os) { *os << row.name; }

class ReadCycleTest : public SettingsTest, public ::testing::WithParamInterface<CycleRow> {};

// Each row writes a file holding only the [CyclePeriod] section with the row's Period value.
TEST_P(ReadCycleTest, MapsPeriodToMode)
{
    WriteBytes(path_, "[CyclePeriod]\nPeriod=" + GetParam().period + "\n");

    const CycleReading reading = ReadCycle(IniFile(path_));

    EXPECT_EQ(reading.mode, GetParam().mode);
    EXPECT_EQ(reading.bad, GetParam().bad);
}

// Day, Hour and Minute match in any ASCII letter case. Any other text, including an empty one,
// sets bad and falls back to Day. The dotless-i row shows that only ASCII letters are case-folded.
INSTANTIATE_TEST_SUITE_P(Periods, ReadCycleTest,
    ::testing::Values(
        CycleRow{ "LowerDay", "day", CycleMode::Day, false },
        CycleRow{ "Day", "Day", CycleMode::Day, false },
        CycleRow{ "UpperDay", "DAY", CycleMode::Day, false },
        CycleRow{ "Hour", "Hour", CycleMode::Hour, false },
        CycleRow{ "LowerHour", "hour", CycleMode::Hour, false },
        CycleRow{ "LowerMinute", "minute", CycleMode::Minute, false },
        CycleRow{ "DaysIsBad", "Days", CycleMode::Day, true },
        CycleRow{ "EmptyIsBad", "", CycleMode::Day, true },
        CycleRow{ "XdayIsBad", "xday", CycleMode::Day, true },
        CycleRow{ "NonAsciiLetterIsNotUpperCased", "m\xc4\xb1nute", CycleMode::Day, true }), // dotless i
    RowName<CycleRow>);

// --- Start-up reading: the cycle, then the four times in load order ---

struct LoadRow {
    const char* name;
    std::optional<QByteArray> file; // nullopt: no file
    CycleMode mode;
    bool bad;
    std::vector<std::pair<TimeBox, QString>> times; // in load order
};

void PrintTo(const LoadRow& row, std::ostream* os) { *os << row.name; }

class LoadTest : public SettingsTest, public ::testing::WithParamInterface<LoadRow> {};

// ReadString is given each entry's own default, so the rows also pin the defaults of each mode.
TEST_P(LoadTest, ReadsCycleAndTimesAndChangesNoFile)
{
    const LoadRow& row = GetParam();
    if (row.file)
        WriteBytes(path_, *row.file);

    const IniFile ini(path_);
    const CycleReading reading = ReadCycle(ini);
    std::vector<std::pair<TimeBox, QString>> times;
    // The load order depends on the mode, and the test keeps that order so it can be compared.
    for (const TimeEntry& entry : TimeEntriesInLoadOrder(reading.mode))
        times.emplace_back(entry.box, ini.ReadString("TimeSettings", entry.key, entry.defaultText));

    EXPECT_EQ(reading.mode, row.mode);
    EXPECT_EQ(reading.bad, row.bad);
    EXPECT_EQ(times, row.times);
    if (row.file)
        EXPECT_EQ(ReadBytes(path_), *row.file);
    else
        EXPECT_FALSE(QFileInfo::exists(path_));
}

// The values 1 to 4 are distinct, so the order in which the boxes are loaded shows in the result.
const QByteArray AllFourTimes = "[TimeSettings]\nLight On=1\nLight Off=2\nOpen Curtains=3\nClose Curtains=4\n";

// Day mode loads CurtainClose before CurtainOpen, while Minute and Hour mode load Open before
// Close. A missing file reads as a bad cycle with Day defaults. Loaded texts are not checked
// against the mode: Hour mode keeps clock texts as they are.
INSTANTIATE_TEST_SUITE_P(StartUp, LoadTest,
    ::testing::Values(
        LoadRow{ "NoFileIsABadCycleWithDayDefaults", std::nullopt, CycleMode::Day, true,
            { { TimeBox::LightOn, "17:30" }, { TimeBox::LightOff, "22:10" }, { TimeBox::CurtainClose, "17:29" },
                { TimeBox::CurtainOpen, "7:00" } } },
        LoadRow{ "MinuteWithoutTimeSettingsGetsNumberDefaults", QByteArray("[CyclePeriod]\nPeriod=Minute\n"),
            CycleMode::Minute, false,
            { { TimeBox::LightOn, "5" }, { TimeBox::LightOff, "10" }, { TimeBox::CurtainOpen, "20" },
                { TimeBox::CurtainClose, "25" } } },
        LoadRow{ "DayLoadsCloseCurtainsBeforeOpenCurtains", "[CyclePeriod]\nPeriod=Day\n" + AllFourTimes,
            CycleMode::Day, false,
            { { TimeBox::LightOn, "1" }, { TimeBox::LightOff, "2" }, { TimeBox::CurtainClose, "4" },
                { TimeBox::CurtainOpen, "3" } } },
        LoadRow{ "HourLoadsClockTextsUnchanged",
            QByteArray("[CyclePeriod]\nPeriod=Hour\n[TimeSettings]\nLight On=17:30\nLight Off=22:10\n"
                       "Open Curtains=7:00\nClose Curtains=17:29\n"),
            CycleMode::Hour, false,
            { { TimeBox::LightOn, "17:30" }, { TimeBox::LightOff, "22:10" }, { TimeBox::CurtainOpen, "7:00" },
                { TimeBox::CurtainClose, "17:29" } } }),
    RowName<LoadRow>);

// --- Saving ---

struct SaveRow {
    const char* name;
    std::optional<QByteArray> before;
    CycleMode mode;
    TimeTexts texts;
    QByteArray after;
};

void PrintTo(const SaveRow& row, std::ostream* os) { *os << row.name; }

class SaveTest : public SettingsTest, public ::testing::WithParamInterface<SaveRow> {};

// The name refers to the Period entry plus the four time entries.
TEST_P(SaveTest, WritesAllFiveEntries)
{
    const SaveRow& row = GetParam();
    if (row.before)
        WriteBytes(path_, *row.before);

    SaveSettings(path_, row.mode, row.texts);

    EXPECT_EQ(ReadBytes(path_), row.after);
}

// An existing Period line keeps its section and key case and its CRLF ending, and only its value
// changes; the mode is written as "Day" or "Minute" whatever text was there. The time texts are
// saved as given, even when empty, malformed or padded with spaces.
INSTANTIATE_TEST_SUITE_P(Saves, SaveTest,
    ::testing::Values(
        SaveRow{ "NoFileGetsBothSectionsInOrder", std::nullopt, CycleMode::Day, { "17:30", "22:10", "7:00", "17:29" },
            "[CyclePeriod]\nPeriod=Day\n[TimeSettings]\nLight On=17:30\nLight Off=22:10\n"
            "Open Curtains=7:00\nClose Curtains=17:29\n" },
        SaveRow{ "BadPeriodBecomesDay", QByteArray("[CyclePeriod]\r\nPeriod=Days\r\n" + AllFourTimes),
            CycleMode::Day, { "1", "2", "3", "4" },
            "[CyclePeriod]\r\nPeriod=Day\r\n" + AllFourTimes },
        SaveRow{ "MinuteInAnyOldCaseAndTextsUnchecked",
            QByteArray("[cycleperiod]\r\nperiod=mInUtE\r\n[TimeSettings]\r\nLight On=1\r\nLight Off=2\r\n"
                       "Open Curtains=3\r\nClose Curtains=4\r\n"),
            CycleMode::Minute, { "", "99:99x", " 20 ", "25" },
            "[cycleperiod]\r\nperiod=Minute\r\n[TimeSettings]\r\nLight On=\r\nLight Off=99:99x\r\n"
            "Open Curtains= 20 \r\nClose Curtains=25\r\n" }),
    RowName<SaveRow>);

// The third write ("Light Off") is refused because its text holds a line break: the two
// entries before it are saved, it and the two after it keep their old values.
TEST_F(SettingsTest, SaveStopsAtTheFirstFailedWrite)
{
    WriteBytes(path_, "[CyclePeriod]\nPeriod=Day\n" + AllFourTimes);

    try {
        // Period is saved first and Light On second, so both already hold their new values when
        // the write of "20\n" throws.
        SaveSettings(path_, CycleMode::Hour, { "10", "20\n", "30", "40" });
        FAIL() << "no IniWriteError";
    } catch (const IniWriteError& error) {
        // The exception's message names the settings file path.
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + path_.toStdString());
    }
    EXPECT_EQ(ReadBytes(path_),
        "[CyclePeriod]\nPeriod=Hour\n[TimeSettings]\nLight On=10\nLight Off=2\nOpen Curtains=3\nClose Curtains=4\n");
}

} // namespace
} // namespace dawnset
