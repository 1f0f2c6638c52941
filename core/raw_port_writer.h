#pragma once
// Raw port I/O (ioperm and outb) on x86, for a port the kernel registered but ppdev cannot
// reach. Needs CAP_SYS_RAWIO. On other machines access is never granted.
#include <cstdint>
#include <iosfwd>
#include <memory>

#include "port_writer.h"

namespace dawnset {

// Asks the kernel for access to the one I/O address; true when granted.
bool GrantRawPortIo(std::uint16_t address);

// A writer for `address`, whose access GrantRawPortIo has granted; nullptr where raw port
// I/O does not exist. Writes to any other address are refused and reported once on `log`.
std::unique_ptr<PortWriter> MakeRawPortWriter(std::uint16_t address, std::ostream& log);

} // namespace dawnset
