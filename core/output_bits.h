#pragma once
// The eight lines of the parallel port's data register and the byte they make.
#include <cstdint>

namespace dawnset {

struct OutputBits {
    bool Bit0 = false; // curtain motor, opening
    bool Bit1 = false; // curtain motor, closing
    bool Bit2 = false;
    bool Bit3 = false; // the light
    bool Bit4 = false;
    bool Bit5 = false;
    bool Bit6 = false;
    bool Bit7 = false; // most significant
};

// The byte that stands on the data register: bit i carries 2 to the power i.
std::uint8_t ComposeOutput(const OutputBits& bits);

} // namespace dawnset
