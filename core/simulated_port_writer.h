#pragma once
// The port used when no real one can be driven: it keeps the last byte and traces every
// write as one line, "port 888 <- 8", flushed at once so a watching process sees it live.
#include <cstdint>
#include <iosfwd>

#include "port_writer.h"

namespace dawnset {

class SimulatedPortWriter final : public PortWriter {
public:
    explicit SimulatedPortWriter(std::ostream& trace) : trace_(trace) {}

    void Out32(std::uint16_t address, std::uint8_t value) override;
    std::uint8_t LastByte() const { return last_; }

private:
    std::ostream& trace_;
    std::uint8_t last_ = 0;
};

} // namespace dawnset
