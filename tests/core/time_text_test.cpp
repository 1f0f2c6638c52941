/*
 * Checks ParseTimeText through table-driven gtest suites: H:MM texts in Day mode, and plain whole
 * numbers in Minute and Hour mode. Each row goes through Parse, which gives the mode's cycle
 * length as the upper bound and starts the outputs at stale values, so every expectation also
 * proves that the parse wrote both the time and the error code. Valid rows check the time and the
 * success code. Failing rows check that the time is reset to InvalidTime and that the error code
 * names the part of the text that was rejected.
 */
#include "core/time_text.h"

#include <gtest/gtest.h>

#include <string>

namespace dawnset {
namespace {

// Every parse must overwrite both outputs, so they start with values no parse produces.
constexpr TimeValue StaleTime = -777;
// Valid Minute and Hour rows expect an error of 0 and Day rows expect ClockTextValid, so a
// StaleError still present afterwards means the error output was never written.
constexpr std::int32_t StaleError = -1;

// Holds the return flag and the two outputs of one call, so each test can check all three.
struct Verdict {
    bool valid = false;
    TimeValue time = StaleTime;
    std::int32_t error = StaleError;
};

// Every call makes a new Verdict, so one row's outputs never carry over to the next. The bound
// passed in is ModeTable(mode).cycleLength for the same mode that is parsed.
Verdict Parse(const std::string& text, CycleMode mode)
{
    Verdict v;
    v.valid = ParseTimeText(text, mode, ModeTable(mode).cycleLength, v.time, v.error);
    return v;
}

// gtest adds the returned text to each case's name. Row names must be unique and use only letters,
// digits and underscores, or instantiation fails.
template <typename Row>
std::string RowName(const testing::TestParamInfo<Row>& info)
{
    return info.param.name;
}

// ---- Day texts (H:MM) that are valid ----

struct DayValidRow {
    const char* name;
    std::string text;
    TimeValue expected;
};

class DayValid : public testing::TestWithParam<DayValidRow> { };

// A valid day text gives hours × 60 + minutes. For example "7:05" gives 7 × 60 + 5 = 425.
TEST_P(DayValid, GivesMinutesSinceMidnight)
{
    const Verdict v = Parse(GetParam().text, CycleMode::Day);
    EXPECT_TRUE(v.valid);
    EXPECT_EQ(v.time, GetParam().expected);
    EXPECT_EQ(v.error, ClockTextValid);
}

// The minutes part must be two characters, and a space counts as one: "7: 5" passes while "7:5"
// fails. Each part is read as a number that may have a plus sign or a "$" hex prefix, so "7:$1E"
// gives 420 + 30 = 450. "16:39" gives 999, and the flag still reports success. The rows with 300
// or 99996 leading characters show that leading spaces and zeros have no length limit before the
// colon.
INSTANTIATE_TEST_SUITE_P(
    TimeText, DayValid,
    testing::Values(
        DayValidRow { "SingleHourDigit", "7:05", 425 },
        DayValidRow { "LeadingZeroHour", "07:30", 450 },
        DayValidRow { "LeadingSpaceBeforeHour", " 7:30", 450 },
        DayValidRow { "SpaceBeforeSingleMinuteDigitMakesTwoCharacters", "7: 5", 425 },
        DayValidRow { "Midnight", "0:00", 0 },
        DayValidRow { "LastMinuteOfTheDay", "23:59", 1439 },
        DayValidRow { "PlusSignsOnBothParts", "+7:+30", 450 },
        DayValidRow { "HexadecimalMinutes", "7:$1E", 450 },
        DayValidRow { "TimeThatEqualsInvalidTimeIsStillValid", "16:39", 999 },
        DayValidRow { "FirstColonPast255thCharacterAfterSpaces", std::string(300, ' ') + "7:30", 450 },
        DayValidRow { "FirstColonPast255thCharacterAfterZeros", std::string(300, '0') + "7:30", 450 },
        DayValidRow { "HundredThousandCharactersOfLeadingZeros", std::string(99996, '0') + "7:30", 450 }),
    RowName<DayValidRow>);

// ---- Day texts that fail, with the split code ----

struct DayInvalidRow {
    const char* name;
    std::string text;
    std::int32_t code;
};

class DayInvalid : public testing::TestWithParam<DayInvalidRow> { };

// A failure must overwrite the stale time with InvalidTime and set the row's code.
TEST_P(DayInvalid, IsRejectedWithItsCode)
{
    const Verdict v = Parse(GetParam().text, CycleMode::Day);
    EXPECT_FALSE(v.valid);
    EXPECT_EQ(v.time, InvalidTime);
    EXPECT_EQ(v.error, GetParam().code);
}

// These rows pin the order of the checks. A missing colon is found first, and empty text also
// counts as having no colon. Hours are judged next, so "25:99" and "x:5" report bad hours. A
// minutes part that does not convert comes before the two-character rule, so "7:a" reports bad
// minutes rather than a single minute digit. Embedded NUL bytes and high bytes are ordinary
// characters that fail conversion; they do not end the text.
INSTANTIATE_TEST_SUITE_P(
    TimeText, DayInvalid,
    testing::Values(
        DayInvalidRow { "SingleMinuteDigit", "7:5", ClockTextSingleMinuteDigit },
        DayInvalidRow { "NoColon", "730", ClockTextNoColon },
        DayInvalidRow { "EmptyText", "", ClockTextNoColon },
        DayInvalidRow { "HoursPastTheDay", "24:00", ClockTextBadHours },
        DayInvalidRow { "EmptyHours", ":30", ClockTextBadHours },
        DayInvalidRow { "NegativeHours", "-1:00", ClockTextBadHours },
        DayInvalidRow { "SpaceAfterHours", "7 :30", ClockTextBadHours },
        DayInvalidRow { "TabBeforeHoursIsNotSkipped", "\t7:30", ClockTextBadHours },
        DayInvalidRow { "BadHoursWinOverSingleMinuteCharacter", "x:5", ClockTextBadHours },
        DayInvalidRow { "BadHoursWinOverBadMinutes", "25:99", ClockTextBadHours },
        DayInvalidRow { "MinutesPastTheHour", "12:60", ClockTextBadMinutes },
        DayInvalidRow { "EmptyMinutes", "7:", ClockTextBadMinutes },
        DayInvalidRow { "TrailingSpace", "7:30 ", ClockTextBadMinutes },
        DayInvalidRow { "SecondsAfterSecondColon", "7:30:00", ClockTextBadMinutes },
        DayInvalidRow { "NegativeMinutes", "7:-1", ClockTextBadMinutes },
        DayInvalidRow { "BadMinutesWinOverSingleMinuteCharacter", "7:a", ClockTextBadMinutes },
        DayInvalidRow { "LongTextWithoutColon", std::string(300, '7'), ClockTextNoColon },
        DayInvalidRow { "FirstColonPast255thCharacterAfterLetters", std::string(300, 'a') + "7:30",
                        ClockTextBadHours },
        DayInvalidRow { "HundredThousandCharactersWithoutColon", std::string(100000, '1'), ClockTextNoColon },
        DayInvalidRow { "HundredThousandDigitsOfHours", std::string(100000, '1') + ":30", ClockTextBadHours },
        DayInvalidRow { "HundredThousandDigitsOfMinutes", "7:" + std::string(100000, '1'), ClockTextBadMinutes },
        DayInvalidRow { "NulInsideHours", std::string("7\0:30", 5), ClockTextBadHours },
        DayInvalidRow { "NulAtEndOfMinutes", std::string("7:30\0", 5), ClockTextBadMinutes },
        DayInvalidRow { "NulAsSingleMinuteCharacter", std::string("7:\0", 3), ClockTextBadMinutes },
        DayInvalidRow { "HighByteBeforeHours", "\xff" "7:30", ClockTextBadHours },
        DayInvalidRow { "HighByteInMinutes", "7:3\xe9", ClockTextBadMinutes }),
    RowName<DayInvalidRow>);

// ---- Minute and Hour texts (a whole number), checked in both modes ----

enum class Number { Valid, ConvertsButTooHigh, DoesNotConvert };

// One whole-number text, the outcome it must get, and, for a valid row, its time.
struct NumberRow {
    const char* name;
    std::string text;
    Number kind;
    TimeValue expected = InvalidTime; // the time of a valid row
};

class WholeNumberTime : public testing::TestWithParam<NumberRow> { };

// Each row runs in both modes, and SCOPED_TRACE labels any failure with the mode. The rows assume
// both modes share the same upper bound.
TEST_P(WholeNumberTime, GetsTheSameVerdictInMinuteAndHourMode)
{
    const NumberRow& row = GetParam();
    // The row named CycleLength expects 60 to be too high in both modes, so valid values run up to
    // 59.
    for (const CycleMode mode : { CycleMode::Minute, CycleMode::Hour }) {
        SCOPED_TRACE(mode == CycleMode::Minute ? "Minute" : "Hour");
        const Verdict v = Parse(row.text, mode);
        switch (row.kind) {
        case Number::Valid:
            EXPECT_TRUE(v.valid);
            EXPECT_EQ(v.time, row.expected);
            EXPECT_EQ(v.error, 0);
            break;
        case Number::ConvertsButTooHigh: // the verdict alone tells validity; the error stays 0
            EXPECT_FALSE(v.valid);
            EXPECT_EQ(v.time, InvalidTime);
            EXPECT_EQ(v.error, 0);
            break;
        // A failed conversion must leave an error that is nonzero and is not the stale marker,
        // which shows the parse wrote it. The exact code is not pinned.
        case Number::DoesNotConvert:
            EXPECT_FALSE(v.valid);
            EXPECT_EQ(v.time, InvalidTime);
            EXPECT_NE(v.error, 0);
            EXPECT_NE(v.error, StaleError);
            break;
        }
    }
}

// Numbers are signed 32-bit values. "$FFFFFFFF" wraps to -1 and "$80000000" to the lowest int, and
// negatives have no lower bound. Only values at or above the cycle length count as too high:
// "2147483647" converts but is rejected. "2147483648" overflows, so it counts as not converting.
// Hex prefixes are "$", "0x", "0X", "x" and "X", and none may follow a sign. Only spaces before
// the number are skipped. Tabs are not skipped, and nothing may follow the digits.
INSTANTIATE_TEST_SUITE_P(
    TimeText, WholeNumberTime,
    testing::Values(
        NumberRow { "HighestValue", "59", Number::Valid, 59 },
        NumberRow { "Zero", "0", Number::Valid, 0 },
        NumberRow { "PlusSign", "+7", Number::Valid, 7 },
        NumberRow { "LeadingSpace", " 7", Number::Valid, 7 },
        NumberRow { "LeadingZeros", "007", Number::Valid, 7 },
        NumberRow { "DollarHex", "$3B", Number::Valid, 59 },
        NumberRow { "ZeroXHex", "0x1E", Number::Valid, 30 },
        NumberRow { "ZeroCapitalXHexWithLowerDigits", "0X1e", Number::Valid, 30 },
        NumberRow { "XHex", "x1E", Number::Valid, 30 },
        NumberRow { "CapitalXHex", "X1E", Number::Valid, 30 },
        NumberRow { "SpacesBeforeHexPrefix", "   $3B", Number::Valid, 59 },
        NumberRow { "HexWithMoreThanEightDigitsOfLeadingZeros", "$0000000000003B", Number::Valid, 59 },
        NumberRow { "NegativeHasNoLowerBound", "-5", Number::Valid, -5 },
        NumberRow { "AllOnesHexIsMinusOne", "$FFFFFFFF", Number::Valid, -1 },
        NumberRow { "LowestDecimal", "-2147483648", Number::Valid, -2147483647 - 1 },
        NumberRow { "SignBitHexIsLowestValue", "$80000000", Number::Valid, -2147483647 - 1 },
        NumberRow { "HundredThousandCharactersOfLeadingZeros", std::string(99999, '0') + "7", Number::Valid, 7 },
        NumberRow { "HexAfterHundredThousandZeros", "$" + std::string(100000, '0') + "1", Number::Valid, 1 },
        NumberRow { "CycleLength", "60", Number::ConvertsButTooHigh },
        NumberRow { "HighestDecimal", "2147483647", Number::ConvertsButTooHigh },
        NumberRow { "HighestHex", "$7FFFFFFF", Number::ConvertsButTooHigh },
        NumberRow { "TrailingSpace", "7 ", Number::DoesNotConvert },
        NumberRow { "EmptyText", "", Number::DoesNotConvert },
        NumberRow { "SpacesOnly", "   ", Number::DoesNotConvert },
        NumberRow { "DayText", "7:30", Number::DoesNotConvert },
        NumberRow { "SpaceAfterSign", "- 5", Number::DoesNotConvert },
        NumberRow { "SignBeforeHexPrefix", "-$5", Number::DoesNotConvert },
        NumberRow { "PlusBeforeZeroXPrefix", "+0x5", Number::DoesNotConvert },
        NumberRow { "TwoSigns", "+-5", Number::DoesNotConvert },
        NumberRow { "SignOnly", "-", Number::DoesNotConvert },
        NumberRow { "DollarOnly", "$", Number::DoesNotConvert },
        NumberRow { "ZeroXOnly", "0x", Number::DoesNotConvert },
        NumberRow { "XOnly", "x", Number::DoesNotConvert },
        NumberRow { "NonHexDigit", "$3G", Number::DoesNotConvert },
        NumberRow { "DecimalPoint", "7.0", Number::DoesNotConvert },
        NumberRow { "TabIsNotSkipped", "\t7", Number::DoesNotConvert },
        NumberRow { "OnePastHighestDecimal", "2147483648", Number::DoesNotConvert },
        NumberRow { "OnePastLowestDecimal", "-2147483649", Number::DoesNotConvert },
        NumberRow { "HexNeedingThirtyThreeBits", "$100000000", Number::DoesNotConvert },
        NumberRow { "HundredThousandDigits", std::string(100000, '9'), Number::DoesNotConvert },
        NumberRow { "HundredThousandHexDigits", "$" + std::string(100000, 'F'), Number::DoesNotConvert },
        NumberRow { "EmbeddedNul", std::string("5\0", 2), Number::DoesNotConvert },
        NumberRow { "HighByte", "5\x80", Number::DoesNotConvert }),
    RowName<NumberRow>);

} // namespace
} // namespace dawnset
