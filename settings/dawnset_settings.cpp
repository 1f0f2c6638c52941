/*
 * Maps the settings file's contents to the program's cycle mode and time entries, and writes them
 * back. ReadCycle reads one entry through an IniFile and matches it ignoring ASCII case only.
 * CycleName gives the spelling that SaveSettings writes, and that spelling upper-cases to a name
 * ReadCycle accepts, so a saved cycle reads back as the same mode. TimeEntriesInLoadOrder supplies
 * the keys and defaults that start-up reads, while SaveSettings writes the same keys in its own
 * fixed order.
 */
#include "dawnset_settings.h"

namespace dawnset {
namespace {

constexpr QLatin1String CycleSection("CyclePeriod");
constexpr QLatin1String PeriodKey("Period");
constexpr QLatin1String TimeSection("TimeSettings");
constexpr QLatin1String LightOnKey("Light On");
constexpr QLatin1String LightOffKey("Light Off");
constexpr QLatin1String OpenCurtainsKey("Open Curtains");
constexpr QLatin1String CloseCurtainsKey("Close Curtains");

// Only a to z become capitals: a Unicode upper-casing would, for example, turn a dotless
// "ı" into "I" and accept a name that is not one of the three.
QString AsciiUpper(QString text)
{
    for (QChar& c : text) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return text;
}

} // namespace

const QString BadCycleMessage = QStringLiteral(
    "In your ini file, you have CyclePeriod set to something other than Day, Hour or Minute. "
    "Only those values are permitted. Using \"Day\". Ini file will be changed to use \"Day\". "
    "You can shut the program, edit \"Day\", and restart the program if you want something else.");

QString ExeFolderOf(const QString& programFilePath)
{
    // lastIndexOf gives -1 for a path without '/', so left(0) returns an empty folder and the
    // settings path is then the bare file name.
    return programFilePath.left(programFilePath.lastIndexOf(QLatin1Char('/')) + 1);
}

QString SettingsFilePath(const QString& exeFolder)
{
    return exeFolder + QStringLiteral("Dawnsetini.txt");
}

CycleReading ReadCycle(const IniFile& ini)
{
    // The default "xday" matches none of the names, so a missing file or key ends as Day with bad
    // set; "hour" and "Hour" both upper-case to "HOUR".
    const QString name = AsciiUpper(ini.ReadString(CycleSection, PeriodKey, QStringLiteral("xday")));
    if (name == QLatin1String("DAY"))
        return { CycleMode::Day, false };
    if (name == QLatin1String("HOUR"))
        return { CycleMode::Hour, false };
    if (name == QLatin1String("MINUTE"))
        return { CycleMode::Minute, false };
    return { CycleMode::Day, true };
}

QString CycleName(CycleMode mode)
{
    switch (mode) {
    case CycleMode::Minute:
        return QStringLiteral("Minute");
    case CycleMode::Hour:
        return QStringLiteral("Hour");
    case CycleMode::Day:
        // Day breaks out to the shared return below, which also serves any value outside the enum.
        break;
    }
    return QStringLiteral("Day");
}

std::array<TimeEntry, 4> TimeEntriesInLoadOrder(CycleMode mode)
{
    // In Day mode the curtain-close entry loads before curtain-open and the defaults are H:MM
    // texts; the other modes load open before close and use plain numbers.
    if (mode == CycleMode::Day) {
        return { {
            { TimeBox::LightOn, LightOnKey, QStringLiteral("17:30") },
            { TimeBox::LightOff, LightOffKey, QStringLiteral("22:10") },
            { TimeBox::CurtainClose, CloseCurtainsKey, QStringLiteral("17:29") },
            { TimeBox::CurtainOpen, OpenCurtainsKey, QStringLiteral("7:00") },
        } };
    }
    return { {
        { TimeBox::LightOn, LightOnKey, QStringLiteral("5") },
        { TimeBox::LightOff, LightOffKey, QStringLiteral("10") },
        { TimeBox::CurtainOpen, OpenCurtainsKey, QStringLiteral("20") },
        { TimeBox::CurtainClose, CloseCurtainsKey, QStringLiteral("25") },
    } };
}

void SaveSettings(const QString& filePath, CycleMode mode, const TimeTexts& texts)
{
    IniFile ini(filePath);
    ini.WriteString(CycleSection, PeriodKey, CycleName(mode));
    ini.WriteString(TimeSection, LightOnKey, texts.lightOn);
    ini.WriteString(TimeSection, LightOffKey, texts.lightOff);
    ini.WriteString(TimeSection, OpenCurtainsKey, texts.curtainOpen);
    ini.WriteString(TimeSection, CloseCurtainsKey, texts.curtainClose);
}

} // namespace dawnset
