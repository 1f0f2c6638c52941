/*
 * Opens the writer for one port address. ChoosePortBackend picks ppdev, raw I/O or the simulated
 * port, using probes wired to the real ppdev claim and ioperm. AnnounceChoice logs one line, and
 * the matching writer is returned. The ppdev writer is built during the choice, held in a local
 * and handed back only when ppdev wins.
 */
#include "port_writer.h"

#include <ostream>

#include "port_backend_choice.h"
#include "ppdev_port_writer.h"
#include "raw_port_writer.h"
#include "simulated_port_writer.h"

namespace dawnset {
namespace {

// The one start-up line: the backend in use, and for the simulated port what a real one needs.
void AnnounceChoice(std::ostream& log, const PortChoice& choice, std::uint16_t address)
{
    log << "dawnset: port " << address << ": ";
    switch (choice.backend) {
    case PortBackend::Ppdev:
        log << "parallel port " << choice.device << " (ppdev)";
        break;
    case PortBackend::RawIo:
        log << "raw port I/O (ioperm/outb), since " << choice.problem;
        break;
    case PortBackend::Simulated:
        log << "simulated, writes are traced here; ";
        // An empty device means no port is registered at the address; otherwise problem says why
        // its device was refused.
        if (choice.device.empty())
            log << "the kernel has no parallel port at this address";
        else
            log << choice.problem << " and raw port I/O is not permitted";
        log << "; for a real port load the kernel modules parport_pc and ppdev and join the lp group";
        break;
    }
    log << std::endl;
}

} // namespace

std::unique_ptr<PortWriter> OpenPortWriter(const std::string& procRoot, const std::string& devRoot,
                                           std::uint16_t address, std::ostream& log)
{
    // The ppdev probe keeps the device it claims, so the port is opened once.
    std::unique_ptr<PortWriter> claimed;
    PortProbes probes;
    // Captures claimed and address by reference, which is sound because ChoosePortBackend calls it
    // only while both are alive; a failed open sets claimed to null.
    probes.claimPpdev = [&](const std::string& device, std::string& problem) {
        claimed = PpdevPortWriter::Open(device, address, log, problem);
        return claimed != nullptr;
    };
    probes.grantRawIo = GrantRawPortIo;

    const PortChoice choice = ChoosePortBackend(procRoot, devRoot, address, probes);
    AnnounceChoice(log, choice, address);
    switch (choice.backend) {
    case PortBackend::Ppdev:
        return claimed;
    case PortBackend::RawIo:
        // Reached only after grantRawIo succeeded; on machines without raw I/O that probe always
        // fails, so the null from MakeRawPortWriter never comes back here.
        return MakeRawPortWriter(address, log);
    case PortBackend::Simulated:
        break;
    }
    return std::make_unique<SimulatedPortWriter>(log);
}

std::unique_ptr<PortWriter> OpenSystemPortWriter(std::uint16_t address, std::ostream& log)
{
    return OpenPortWriter("/proc", "/dev", address, log);
}

} // namespace dawnset
