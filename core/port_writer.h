#pragma once
// The port-writer seam: one operation, a byte to an I/O port address, in call order.
// Nothing is read back and nothing is reported to the caller; a backend that meets a
// failure says so once on standard error and carries on.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

namespace dawnset {

class PortWriter {
public:
    virtual ~PortWriter() = default;
    virtual void Out32(std::uint16_t address, std::uint8_t value) = 0;
};

// Chooses the backend for the data register at `address` once, as the program starts
// (ppdev, then raw port I/O, then the simulated port), and says on `log` which one is in use.
// `log` also takes the simulated port's trace and later failure reports: it must outlive
// the writer.
std::unique_ptr<PortWriter> OpenSystemPortWriter(std::uint16_t address, std::ostream& log);

// The same, reading the kernel's parallel-port registry under `procRoot` and its devices
// under `devRoot` instead of /proc and /dev.
std::unique_ptr<PortWriter> OpenPortWriter(const std::string& procRoot, const std::string& devRoot,
                                           std::uint16_t address, std::ostream& log);

} // namespace dawnset
