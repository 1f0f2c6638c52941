#include "simulated_port_writer.h"

#include <ostream>

namespace dawnset {

void SimulatedPortWriter::Out32(std::uint16_t address, std::uint8_t value)
{
    last_ = value;
    // unsigned: a std::uint8_t would be streamed as a character.
    trace_ << "port " << address << " <- " << static_cast<unsigned>(value) << std::endl;
}

} // namespace dawnset
