#include "port_backend_choice.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

namespace dawnset {
namespace {

namespace fs = std::filesystem;

// The number N of a registry folder named "parportN"; nothing for any other name ("default").
std::optional<int> ParportIndex(const std::string& name)
{
    const std::string prefix = "parport";
    if (name.size() <= prefix.size() || name.size() > prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    int index = 0;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i])))
            return std::nullopt;
        index = index * 10 + (name[i] - '0');
    }
    return index;
}

// base-addr holds the base and a second address, decimal, tab-separated ("888\t-1").
// Anything else (hex, junk after the number, an empty file) matches no address.
std::optional<std::uint32_t> ReadBaseAddress(const fs::path& file)
{
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line))
        return std::nullopt;
    std::uint32_t base = 0;
    std::size_t i = 0;
    for (; i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])); ++i) {
        base = base * 10 + static_cast<std::uint32_t>(line[i] - '0');
        if (base > 0xFFFF)
            return std::nullopt;
    }
    if (i == 0 || (i < line.size() && line[i] != '\t' && line[i] != ' '))
        return std::nullopt;
    return base;
}

// The index of the port the kernel registered at `address` (the lowest, should there be two).
std::optional<int> PortRegisteredAt(const fs::path& registry, std::uint16_t address)
{
    std::optional<int> found;
    std::error_code error;
    for (fs::directory_iterator it(registry, error), end; !error && it != end; it.increment(error)) {
        const std::optional<int> index = ParportIndex(it->path().filename().string());
        if (index && (!found || *index < *found) && ReadBaseAddress(it->path() / "base-addr") == address)
            found = index;
    }
    return found;
}

} // namespace

PortChoice ChoosePortBackend(const std::string& procRoot, const std::string& devRoot, std::uint16_t address,
                             const PortProbes& probes)
{
    const std::optional<int> port = PortRegisteredAt(fs::path(procRoot) / "sys/dev/parport", address);
    if (!port)
        return {};

    PortChoice choice;
    choice.device = (fs::path(devRoot) / ("parport" + std::to_string(*port))).string();
    std::error_code error;
    if (!fs::exists(choice.device, error))
        choice.problem = choice.device + " does not exist";
    else if (probes.claimPpdev(choice.device, choice.problem))
        return { PortBackend::Ppdev, choice.device, "" };

    if (probes.grantRawIo(address))
        choice.backend = PortBackend::RawIo;
    return choice;
}

} // namespace dawnset
