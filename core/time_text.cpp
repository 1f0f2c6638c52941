#include "time_text.h"

#include <cstddef>

namespace dawnset {

namespace {

bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The value of a hexadecimal digit, or -1 for any other character.
int HexDigitValue(char c)
{
    if (IsDecimalDigit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Digits 0-9, A-F or a-f up to the end, at least one, read as a 32-bit pattern.
bool HexDigitsToInt32(std::string_view digits, std::int32_t& value)
{
    if (digits.empty())
        return false;
    std::uint32_t pattern = 0;
    for (const char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return false;
        if (pattern > 0x0FFFFFFFu) // one more digit would need more than 32 bits
            return false;
        pattern = (pattern << 4) | static_cast<std::uint32_t>(digit);
    }
    value = static_cast<std::int32_t>(pattern); // two's complement: $FFFFFFFF is -1
    return true;
}

// An optional sign, then digits 0-9 up to the end, at least one, within the signed 32-bit range.
bool DecimalToInt32(std::string_view text, std::int32_t& value)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return false;
    constexpr std::int64_t limit = 2147483648; // magnitude of the lowest value
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (!IsDecimalDigit(c))
            return false;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            return false;
    }
    if (!negative && magnitude == limit)
        return false;
    value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}

} // namespace

bool TextToInt32(std::string_view text, std::int32_t& value)
{
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ')
        ++start;
    text.remove_prefix(start);
    if (text.empty())
        return false;

    if (text.front() == '$' || text.front() == 'x' || text.front() == 'X')
        return HexDigitsToInt32(text.substr(1), value);
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return HexDigitsToInt32(text.substr(2), value);
    return DecimalToInt32(text, value);
}

void SplitClockText(std::string_view text, std::int32_t& code, std::int32_t& hours, std::int32_t& minutes)
{
    code = ClockTextValid;
    hours = 0;
    minutes = 0;

    // A first colon at any position is handled by the same rules, however long the hours part.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        code = ClockTextNoColon;
        return;
    }
    const std::string_view hoursPart = text.substr(0, colon);
    const std::string_view minutesPart = text.substr(colon + 1);

    if (!TextToInt32(hoursPart, hours) || hours > 23 || hours < 0) {
        code = ClockTextBadHours;
        return;
    }
    if (minutesPart.size() == 1)
        code = ClockTextSingleMinuteDigit;
    if (!TextToInt32(minutesPart, minutes) || minutes > 59 || minutes < 0)
        code = ClockTextBadMinutes;
}

bool ParseTimeText(std::string_view text, CycleMode mode, std::int32_t cycleLength, TimeValue& parsedTime,
                   std::int32_t& parseError)
{
    bool result = true;
    if (mode == CycleMode::Day) {
        std::int32_t hours = 0;
        std::int32_t minutes = 0;
        SplitClockText(text, parseError, hours, minutes);
        if (parseError != ClockTextValid) {
            result = false;
            parsedTime = InvalidTime;
        } else {
            parsedTime = hours * 60 + minutes;
        }
    } else {
        if (TextToInt32(text, parsedTime)) {
            parseError = 0;
        } else {
            parseError = TimeTextNotANumber;
            result = false;
            parsedTime = InvalidTime;
        }
    }

    if (parsedTime >= cycleLength) {
        result = false;
        parsedTime = InvalidTime;
    }
    return result;
}

} // namespace dawnset
