#pragma once
// Which backend drives the data register at an address: decided once at start-up from the
// kernel's parallel-port registry (procRoot/sys/dev/parport) and its ppdev devices (devRoot).
// The two operating-system probes are passed in, so the decision runs on fake trees in tests.
#include <cstdint>
#include <functional>
#include <string>

namespace dawnset {

enum class PortBackend { Ppdev, RawIo, Simulated };

struct PortChoice {
    PortBackend backend = PortBackend::Simulated;
    std::string device;  // ppdev device of the port registered at the address; empty when none is
    std::string problem; // why that device is not used, when it is not
};

struct PortProbes {
    // Opens and claims a ppdev device; on failure returns false and says why in `problem`.
    std::function<bool(const std::string& device, std::string& problem)> claimPpdev;
    // Asks for raw access to one I/O address (ioperm); true when granted.
    std::function<bool(std::uint16_t address)> grantRawIo;
};

// ppdev when a port is registered at exactly `address` and its device can be claimed; raw
// port I/O when such a port is registered but ppdev cannot be used and raw access is granted;
// the simulated port otherwise. No probe is asked about an address without a registered port.
PortChoice ChoosePortBackend(const std::string& procRoot, const std::string& devRoot, std::uint16_t address,
                             const PortProbes& probes);

} // namespace dawnset
