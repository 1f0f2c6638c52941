/*
 * Table tests for the cycle helpers: ModeTable's cycle length and tick interval for each mode, and
 * CyclePosition at fixed wall-clock times in all three modes. Each row's name becomes its test's
 * name through the lambda given to INSTANTIATE_TEST_SUITE_P.
 */
#include "core/cycle.h"

#include <gtest/gtest.h>

#include <string>

namespace dawnset {
namespace {

struct ModeRow {
    const char* name;
    CycleMode mode;
    std::int32_t cycleLength;
    int tickIntervalMs;
};

class ModeTableRows : public testing::TestWithParam<ModeRow> { };

TEST_P(ModeTableRows, GivesBoundAndTickInterval)
{
    const ModeTableRow row = ModeTable(GetParam().mode);
    EXPECT_EQ(row.cycleLength, GetParam().cycleLength);
    EXPECT_EQ(row.tickIntervalMs, GetParam().tickIntervalMs);
}

// Minute and Hour share a cycle length of 60 but tick at 900 and 54000 milliseconds.
INSTANTIATE_TEST_SUITE_P(Cycle, ModeTableRows,
                         testing::Values(ModeRow { "Minute", CycleMode::Minute, 60, 900 },
                                         ModeRow { "Hour", CycleMode::Hour, 60, 54000 },
                                         ModeRow { "Day", CycleMode::Day, 1440, 54000 }),
                         [](const testing::TestParamInfo<ModeRow>& info) { return std::string(info.param.name); });

// The position at one wall-clock time in each of the three modes.
struct PositionRow {
    const char* name;
    TimeOfDay now;
    TimeValue minute;
    TimeValue hour;
    TimeValue day;
};

class PositionAtTime : public testing::TestWithParam<PositionRow> { };

TEST_P(PositionAtTime, DropsLowerUnits)
{
    const PositionRow& row = GetParam();
    EXPECT_EQ(CyclePosition(CycleMode::Minute, row.now), row.minute);
    EXPECT_EQ(CyclePosition(CycleMode::Hour, row.now), row.hour);
    EXPECT_EQ(CyclePosition(CycleMode::Day, row.now), row.day);
}

// For 13:45:59.999, Minute mode keeps the second 59, Hour mode the minute 45, and Day mode 13 × 60
// + 45 = 825; the day's last millisecond gives 1439, not a wrap to 0.
INSTANTIATE_TEST_SUITE_P(
    Cycle, PositionAtTime,
    testing::Values(PositionRow { "LastMillisecondOfAnAfternoonMinute", { 13, 45, 59, 999 }, 59, 45, 825 },
                    PositionRow { "LastMillisecondOfTheDay", { 23, 59, 59, 999 }, 59, 59, 1439 },
                    PositionRow { "Midnight", { 0, 0, 0, 0 }, 0, 0, 0 }),
    [](const testing::TestParamInfo<PositionRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace dawnset
