/*
 * Gives each cycle mode its length and tick interval and places the clock's time in that cycle;
 * Day is the fall-through of both switches.
 */
#include "cycle.h"

namespace dawnset {

ModeTableRow ModeTable(CycleMode mode)
{
    switch (mode) {
    case CycleMode::Minute:
        return { 60, 900 };
    case CycleMode::Hour:
        return { 60, 54000 };
    case CycleMode::Day:
        break;
    }
    return { 1440, 54000 };
}

TimeValue CyclePosition(CycleMode mode, const TimeOfDay& now)
{
    switch (mode) {
    case CycleMode::Minute:
        return now.second;
    case CycleMode::Hour:
        return now.minute;
    case CycleMode::Day:
        break;
    }
    // For example, 13:45 in Day gives 13 * 60 + 45 = 825.
    return now.hour * 60 + now.minute;
}

} // namespace dawnset
