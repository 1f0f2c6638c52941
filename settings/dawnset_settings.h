#pragma once
// Dawnset's settings file "Dawnsetini.txt" beside the program file: where it is, the
// cycle and the four time texts it holds, and the save of all five entries.
#include <QString>

#include <array>

#include "core/cycle.h"
#include "ini_file.h"

namespace dawnset {

// The program file's folder: its path up to and including the last '/'.
QString ExeFolderOf(const QString& programFilePath);

// ExeFolder followed by "Dawnsetini.txt".
QString SettingsFilePath(const QString& exeFolder);

// Shown, then Day used, when "Period" names no cycle (a missing file or key included).
extern const QString BadCycleMessage;

struct CycleReading {
    CycleMode mode = CycleMode::Day;
    bool bad = false; // the value was missing or named no cycle; mode is then Day
};

// Reads "Period" of "CyclePeriod" (default "xday") and maps it to the cycle mode.
CycleReading ReadCycle(const IniFile& ini);

// "Day", "Hour" or "Minute".
QString CycleName(CycleMode mode);

enum class TimeBox { LightOn, LightOff, CurtainOpen, CurtainClose };

struct TimeEntry {
    TimeBox box;
    QString key;         // in "TimeSettings"
    QString defaultText; // for the cycle mode asked for
};

// The four time entries in the order start-up loads them for `mode`, with their defaults.
std::array<TimeEntry, 4> TimeEntriesInLoadOrder(CycleMode mode);

struct TimeTexts {
    QString lightOn;
    QString lightOff;
    QString curtainOpen;
    QString curtainClose;
};

// Writes "Period", "Light On", "Light Off", "Open Curtains" and "Close Curtains", in that
// order, with the texts as given. Throws IniWriteError at the first write that fails;
// the entries written before it keep their new values.
void SaveSettings(const QString& filePath, CycleMode mode, const TimeTexts& texts);

} // namespace dawnset
