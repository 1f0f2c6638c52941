#pragma once
// Time texts as typed into the time boxes: the whole-number conversion, the split of a
// Day text (H:MM) and the parse with its verdict in the current cycle mode.
#include <cstdint>
#include <string_view>

#include "cycle.h"

namespace dawnset {

// Converts a whole text into a signed 32-bit number: leading spaces, then either a
// decimal number with at most one sign, or a hexadecimal one after '$', 'x', 'X', '0x'
// or '0X' read as a 32-bit pattern. Anything else, an empty text included, fails.
bool TextToInt32(std::string_view text, std::int32_t& value);

// Codes of SplitClockText.
enum ClockTextCode : std::int32_t {
    ClockTextValid = 0,
    ClockTextSingleMinuteDigit = 1,
    ClockTextNoColon = 2,
    ClockTextBadHours = 3,
    ClockTextBadMinutes = 4,
};

// Splits "H:MM" at its first colon. hours and minutes mean something only when code is 0.
void SplitClockText(std::string_view text, std::int32_t& code, std::int32_t& hours, std::int32_t& minutes);

// The parse error of a Minute or Hour text that is no whole number.
constexpr std::int32_t TimeTextNotANumber = 1;

// True when `text` is a valid time in `mode`. parsedTime gets the time, or InvalidTime on
// failure; parseError gets the split code (Day) or a nonzero code when the number does not
// convert (Minute, Hour).
bool ParseTimeText(std::string_view text, CycleMode mode, std::int32_t cycleLength, TimeValue& parsedTime,
                   std::int32_t& parseError);

} // namespace dawnset
