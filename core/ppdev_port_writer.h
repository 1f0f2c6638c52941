#pragma once
// The kernel's user-space parallel-port interface: the device is claimed once and held, and
// each byte goes to the data register with PPWDATA. Needs only membership of the lp group.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "port_failure_report.h"
#include "port_writer.h"

namespace dawnset {

class PpdevPortWriter final : public PortWriter {
public:
    // Opens and claims `device` for the port at `address`; nullptr, with `problem` saying
    // why, when either step fails. Failed writes are reported on `log`, which must outlive
    // the writer.
    static std::unique_ptr<PpdevPortWriter> Open(const std::string& device, std::uint16_t address, std::ostream& log,
                                                 std::string& problem);
    ~PpdevPortWriter() override;
    PpdevPortWriter(const PpdevPortWriter&) = delete;
    PpdevPortWriter& operator=(const PpdevPortWriter&) = delete;

    void Out32(std::uint16_t address, std::uint8_t value) override;

private:
    PpdevPortWriter(int fd, std::string device, std::uint16_t address, std::ostream& log);

    int fd_;
    std::string device_;
    std::uint16_t address_;
    PortFailureReport failure_;
};

} // namespace dawnset
