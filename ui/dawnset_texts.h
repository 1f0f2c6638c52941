/*
 * Fixed captions, state texts and warnings for the window. The curtain code reads the state back
 * from `laStateCurtains`, and it compares that text with `CurtainsChanging`, `CurtainsOpen`,
 * `CurtainsClosed` and `CurtainsUndetermined` to decide whether a run is in progress or the
 * curtains need to move.
 */
#pragma once
// The window's fixed texts. The light and curtain states are the texts of their labels,
// so the timetable compares against these exact strings.
#include <QString>

namespace texts {

inline const QString ProgramName = QStringLiteral("Dawnset");
inline const QString TitleLine = QStringLiteral("Dawnset by the Dawnset team, 2026-12-16");
inline const QString NoticeLine = QStringLiteral("Dawnset (c) 2026 the Dawnset team");
inline const QString MakerWebAddress = QStringLiteral("https://dawnset.example.org/");

// These state texts are shown in `laStateLight`.
inline const QString LightUndetermined = QStringLiteral("Light's state undetermined");
inline const QString LightOn = QStringLiteral("Light should be on");
inline const QString LightOff = QStringLiteral("Light should be off");

// `CurtainsUndetermined` counts as both "not open" and "not closed", so a curtain step from it
// starts a run either way.
inline const QString CurtainsUndetermined = QStringLiteral("Curtains' state undetermined");
inline const QString CurtainsChanging = QStringLiteral("Curtains' state changing");
inline const QString CurtainsOpen = QStringLiteral("Curtains should be open");
inline const QString CurtainsClosed = QStringLiteral("Curtains should be closed");

// The '&' gives these captions the access keys 'O' and 'C'. `WaitCaption` has none, so the buttons
// cannot be pressed by key during a run.
inline const QString OpenCaption = QStringLiteral("&Open");
inline const QString CloseCaption = QStringLiteral("&Close");
inline const QString WaitCaption = QStringLiteral("Wait");

inline const QString CurtainOrderWarning
    = QStringLiteral("Curtains Open Time must be before Close Time. Fix to clear this message.");
inline const QString LightOrderWarning
    = QStringLiteral("Light's Turn On Time must be before Off Time. Fix to clear this message.");

// The lines are separated by bare carriage returns, with no line feeds.
inline const QString ClosingQuestion = QStringLiteral("Say \"Yes\" to save settings and exit\r"
                                                      "Say \"No\" to exit without saving settings\r"
                                                      "Say \"Cancel\" to change mind, not exit.");

} // namespace texts
