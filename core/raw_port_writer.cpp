/*
 * Writes bytes to an I/O port on x86. GrantRawPortIo asks ioperm for one address.
 * MakeRawPortWriter wraps outb for that same address, and writes to any other address get one log
 * report. On other machines access is never granted and no writer is made.
 */
#include "raw_port_writer.h"

#if defined(__x86_64__) || defined(__i386__)
#include <string>
#include <sys/io.h>

#include "port_failure_report.h"
#endif

namespace dawnset {

#if defined(__x86_64__) || defined(__i386__)

namespace {

class RawPortWriter final : public PortWriter {
public:
    RawPortWriter(std::uint16_t address, std::ostream& log) : address_(address), failure_(log) {}

    void Out32(std::uint16_t address, std::uint8_t value) override
    {
        // Access was granted for this address alone; any other would fault.
        if (address != address_) {
            failure_.Report("port " + std::to_string(address) + " not written: only port " + std::to_string(address_)
                            + " is open");
            return;
        }
        // outb takes the value first and the port second.
        outb(value, address);
    }

private:
    std::uint16_t address_;
    PortFailureReport failure_;
};

} // namespace

bool GrantRawPortIo(std::uint16_t address)
{
    // Asks for a range of one port starting at address, with access turned on by the last
    // argument; zero means granted.
    return ::ioperm(address, 1, 1) == 0;
}

std::unique_ptr<PortWriter> MakeRawPortWriter(std::uint16_t address, std::ostream& log)
{
    return std::make_unique<RawPortWriter>(address, log);
}

#else

bool GrantRawPortIo(std::uint16_t)
{
    return false;
}

std::unique_ptr<PortWriter> MakeRawPortWriter(std::uint16_t, std::ostream&)
{
    return nullptr;
}

#endif

} // namespace dawnset
