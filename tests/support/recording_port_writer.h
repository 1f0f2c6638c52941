#pragma once
// A port writer that records every write, in order.
#include <cstdint>
#include <vector>

#include "core/port_writer.h"

struct PortWrite {
    std::uint16_t address;
    std::uint8_t value;
    bool operator==(const PortWrite& other) const { return address == other.address && value == other.value; }
};

class RecordingPortWriter final : public dawnset::PortWriter {
public:
    void Out32(std::uint16_t address, std::uint8_t value) override { writes.push_back({ address, value }); }

    // The values written since the last call, all of which must have gone to 888.
    std::vector<int> TakeValues()
    {
        std::vector<int> values;
        for (const PortWrite& write : writes)
            values.push_back(write.address == 888 ? write.value : -1);
        writes.clear();
        return values;
    }

    std::vector<PortWrite> writes;
};
