#include "ppdev_port_writer.h"

#include <cerrno>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <unistd.h>
// <sys/ioctl.h> first: <linux/ppdev.h> uses its _IO macros without including it.
#include <sys/ioctl.h>
#include <linux/ppdev.h>

namespace dawnset {

std::unique_ptr<PpdevPortWriter> PpdevPortWriter::Open(const std::string& device, std::uint16_t address,
                                                       std::ostream& log, std::string& problem)
{
    const int fd = ::open(device.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        problem = "cannot open " + device + ": " + std::strerror(errno);
        return nullptr;
    }
    // Claimed for the program's lifetime; not exclusively, which fails while lp is loaded.
    if (::ioctl(fd, PPCLAIM) != 0) {
        problem = "cannot claim " + device + ": " + std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<PpdevPortWriter>(new PpdevPortWriter(fd, device, address, log));
}

PpdevPortWriter::PpdevPortWriter(int fd, std::string device, std::uint16_t address, std::ostream& log)
    : fd_(fd), device_(std::move(device)), address_(address), failure_(log)
{
}

PpdevPortWriter::~PpdevPortWriter()
{
    // The data lines keep the last byte after the release.
    ::ioctl(fd_, PPRELEASE);
    ::close(fd_);
}

void PpdevPortWriter::Out32(std::uint16_t address, std::uint8_t value)
{
    if (address != address_) {
        failure_.Report("port " + std::to_string(address) + " not written: only port " + std::to_string(address_)
                        + " is open");
        return;
    }
    unsigned char data = value;
    if (::ioctl(fd_, PPWDATA, &data) != 0)
        failure_.Report("writing to " + device_ + " failed: " + std::strerror(errno));
}

} // namespace dawnset
