/*
 * Checks that ComposeOutput weighs each of the eight OutputBits flags by its power of two and adds
 * up the weights of the flags that are set.
 */
#include "core/output_bits.h"

#include <gtest/gtest.h>

#include <string>

namespace dawnset {
namespace {

struct BitRow {
    const char* name;
    // A pointer to the flag member this row sets, so one test body covers all eight flags.
    bool OutputBits::*bit;
    std::uint8_t weight;
};

class SingleBit : public testing::TestWithParam<BitRow> { };

TEST_P(SingleBit, CarriesItsWeightAlone)
{
    OutputBits bits;
    // Only the selected flag is set on an otherwise default OutputBits, so the result is that
    // flag's weight alone.
    bits.*(GetParam().bit) = true;
    EXPECT_EQ(ComposeOutput(bits), GetParam().weight);
}

INSTANTIATE_TEST_SUITE_P(OutputByte, SingleBit,
                         testing::Values(BitRow { "Bit0", &OutputBits::Bit0, 1 },
                                         BitRow { "Bit1", &OutputBits::Bit1, 2 },
                                         BitRow { "Bit2", &OutputBits::Bit2, 4 },
                                         BitRow { "Bit3", &OutputBits::Bit3, 8 },
                                         BitRow { "Bit4", &OutputBits::Bit4, 16 },
                                         BitRow { "Bit5", &OutputBits::Bit5, 32 },
                                         BitRow { "Bit6", &OutputBits::Bit6, 64 },
                                         BitRow { "Bit7", &OutputBits::Bit7, 128 }),
                         [](const testing::TestParamInfo<BitRow>& info) { return std::string(info.param.name); });

TEST(OutputByte, SumsTheBitsThatAreSet)
{
    EXPECT_EQ(ComposeOutput(OutputBits {}), 0);

    OutputBits twoBoxes; // CheckBox2 and CheckBox6
    twoBoxes.Bit2 = true;
    twoBoxes.Bit6 = true;
    // Weights 4 and 64 add to 68.
    EXPECT_EQ(ComposeOutput(twoBoxes), 68);

    // With all eight flags set, 1 + 2 + 4 + … + 128 gives 255.
    const OutputBits all { true, true, true, true, true, true, true, true };
    EXPECT_EQ(ComposeOutput(all), 255);
}

} // namespace
} // namespace dawnset
