/*
 * Packs the eight flags into one byte with Bit0 lowest; only Bit3 and Bit0 set gives 8 + 1 = 9.
 */
#include "output_bits.h"

namespace dawnset {

std::uint8_t ComposeOutput(const OutputBits& bits)
{
    return static_cast<std::uint8_t>((bits.Bit7 ? 128 : 0) | (bits.Bit6 ? 64 : 0) | (bits.Bit5 ? 32 : 0)
                                     | (bits.Bit4 ? 16 : 0) | (bits.Bit3 ? 8 : 0) | (bits.Bit2 ? 4 : 0)
                                     | (bits.Bit1 ? 2 : 0) | (bits.Bit0 ? 1 : 0));
}

} // namespace dawnset
