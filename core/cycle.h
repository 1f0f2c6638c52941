#pragma once
// The timetable's cycle: its mode, the time values counted in it, and the mode table.
#include <cstdint>

#include "wall_clock.h"

namespace dawnset {

enum class CycleMode : std::uint8_t { Minute = 0, Hour = 1, Day = 2 };

// A position within the cycle: seconds (Minute), minutes (Hour) or minutes since midnight (Day).
using TimeValue = std::int32_t;

constexpr TimeValue InvalidTime = 999;

struct ModeTableRow {
    std::int32_t cycleLength; // exclusive upper bound of a parsed time value
    int tickIntervalMs;       // shorter than one unit of the position, so no value is stepped over
};

ModeTableRow ModeTable(CycleMode mode);

// The position of `now` in the cycle; lower units are dropped, never rounded.
TimeValue CyclePosition(CycleMode mode, const TimeOfDay& now);

} // namespace dawnset
