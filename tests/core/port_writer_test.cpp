/*
 * Tests the parallel-port layer: the simulated writer's trace, the one-time failure report, and
 * backend choice against a fake kernel registry. FakeSystem builds a temporary root holding proc
 * and dev trees. RegisterPort writes a port's base-addr file and AddDevice a plain device file,
 * and the tests hand those roots to ChoosePortBackend, PpdevPortWriter::Open and OpenPortWriter.
 * The ppdev claim and the raw-I/O grant are replaced by probe lambdas that record what they were
 * asked.
 */
#include "core/port_writer.h"

#include "core/port_backend_choice.h"
#include "core/port_failure_report.h"
#include "core/ppdev_port_writer.h"
#include "core/simulated_port_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace dawnset {
namespace {

namespace fs = std::filesystem;

// A stream buffer that remembers what had been flushed by the last flush.
class FlushRecorder : public std::stringbuf {
public:
    std::string flushed;

protected:
    // std::ostream::flush calls sync on its buffer, so copying str() here records what had been
    // written by the time of the last flush.
    int sync() override
    {
        flushed = str();
        return 0;
    }
};

TEST(SimulatedPortWriter, TracesEveryWriteAsAFlushedDecimalLine)
{
    FlushRecorder buffer;
    std::ostream trace(&buffer);
    SimulatedPortWriter port(trace);

    // The repeated writes check that each write adds its own line, even when the value does not
    // change.
    const std::vector<std::pair<std::uint16_t, std::uint8_t>> writes = { { 888, 8 }, { 888, 8 }, { 888, 0 },
                                                                          { 888, 255 }, { 889, 68 } };
    std::string expected;
    for (const auto& [address, value] : writes) {
        port.Out32(address, value);
        expected += "port " + std::to_string(address) + " <- " + std::to_string(value) + "\n";
        // Checked after every write, so a line that was written but not yet flushed fails here.
        EXPECT_EQ(buffer.flushed, expected);
    }
    EXPECT_EQ(port.LastByte(), 68);
}

TEST(PortFailureReport, SaysOnlyTheFirstFailure)
{
    std::ostringstream log;
    PortFailureReport failure(log);
    failure.Report("writing to /dev/parport0 failed: Input/output error");
    failure.Report("writing to /dev/parport0 failed: No such device");

    // The second report adds nothing; the first is prefixed with "dawnset: " and closed by the
    // note that later failures stay silent.
    EXPECT_EQ(log.str(), "dawnset: writing to /dev/parport0 failed: Input/output error; "
                         "further port write failures are not reported\n");
}

// A temporary root holding fake /proc and /dev trees.
class FakeSystem : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "dawnset-port-XXXXXX").string();
        // mkdtemp replaces the X's in the buffer itself, so pattern then holds the created
        // folder's path.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(DevRoot());
        fs::create_directories(ProcRoot());
    }
    void TearDown() override { fs::remove_all(root); }

    std::string ProcRoot() const { return (root / "proc").string(); }
    std::string DevRoot() const { return (root / "dev").string(); }
    std::string Device(int index) const { return DevRoot() + "/parport" + std::to_string(index); }

    void RegisterPort(int index, const std::string& baseAddr) const
    {
        const fs::path folder = root / "proc/sys/dev/parport" / ("parport" + std::to_string(index));
        fs::create_directories(folder);
        // The base-addr text is written exactly as given, so rows can hold malformed contents.
        std::ofstream(folder / "base-addr") << baseAddr;
    }
    void AddDevice(int index) const { std::ofstream(Device(index)) << ""; }

    fs::path root;
};

struct ChoiceRow {
    const char* name;
    std::vector<std::pair<int, std::string>> ports; // registered index and base-addr text
    std::vector<int> devices;
    bool claimSucceeds;
    bool rawIoGranted;
    PortBackend backend;
    int device; // index of the port chosen as registered at 888, -1 for none
};

// Lets gtest print a failing row by its name instead of its bytes.
void PrintTo(const ChoiceRow& row, std::ostream* out)
{
    *out << row.name;
}

class PortBackendChoice : public FakeSystem, public testing::WithParamInterface<ChoiceRow> { };

TEST_P(PortBackendChoice, FollowsTheKernelsRegistry)
{
    const ChoiceRow& row = GetParam();
    for (const auto& [index, baseAddr] : row.ports)
        RegisterPort(index, baseAddr);
    for (int index : row.devices)
        AddDevice(index);

    std::vector<std::string> claimAsked;
    int rawAsked = 0;
    PortProbes probes;
    // Records each device the claim is tried on, sets a problem text, and returns the row's claim
    // result.
    probes.claimPpdev = [&](const std::string& device, std::string& problem) {
        claimAsked.push_back(device);
        problem = "cannot claim " + device;
        return row.claimSucceeds;
    };
    // The raw-I/O grant must be asked for address 888, and each request is counted.
    probes.grantRawIo = [&](std::uint16_t address) {
        EXPECT_EQ(address, 888);
        ++rawAsked;
        return row.rawIoGranted;
    };

    const PortChoice choice = ChoosePortBackend(ProcRoot(), DevRoot(), 888, probes);

    EXPECT_EQ(choice.backend, row.backend);
    const std::string device = row.device < 0 ? "" : Device(row.device);
    EXPECT_EQ(choice.device, device);
    // Only the registered port's own device is opened, and ioperm is asked only for a
    // registered port that ppdev cannot drive.
    for (const std::string& asked : claimAsked)
        EXPECT_EQ(asked, device);
    // Exactly one raw-I/O request when a port is registered at 888 and ppdev did not take it, none
    // otherwise.
    EXPECT_EQ(rawAsked, row.device >= 0 && row.backend != PortBackend::Ppdev ? 1 : 0);
    // A problem is reported only when a port at 888 exists but ppdev was not chosen for it.
    EXPECT_EQ(choice.problem.empty(), choice.backend == PortBackend::Ppdev || row.device < 0);
}

// A base-addr text whose first field is 888 in decimal.
const std::string At888 = "888\t-1\n";

// Only a first field that is exactly 888 in decimal matches. Hex, trailing letters, an extra
// digit, an empty file, and 66424 (65536 + 888, which would match if cut to 16 bits) all leave the
// simulated backend with no device.
INSTANTIATE_TEST_SUITE_P(
    Port, PortBackendChoice,
    testing::Values(
        ChoiceRow { "PpdevOnTheSecondPortWhenTheFirstIsElsewhere", { { 0, "632\t-1\n" }, { 1, "888\t1912\n" } }, { 0, 1 },
                    true, true, PortBackend::Ppdev, 1 },
        ChoiceRow { "RawIoWhenTheDeviceFileIsMissing", { { 0, At888 } }, {}, true, true, PortBackend::RawIo, 0 },
        ChoiceRow { "RawIoWhenTheDeviceCannotBeClaimed", { { 0, At888 } }, { 0 }, false, true, PortBackend::RawIo, 0 },
        ChoiceRow { "SimulatedWhenNeitherPpdevNorRawIoWorks", { { 0, At888 } }, { 0 }, false, false,
                    PortBackend::Simulated, 0 },
        ChoiceRow { "SimulatedForAPortAtAnotherAddress", { { 0, "632\t-1\n" } }, { 0 }, true, true,
                    PortBackend::Simulated, -1 },
        ChoiceRow { "SimulatedWithoutAnyParport", {}, { 0 }, true, true, PortBackend::Simulated, -1 },
        ChoiceRow { "HexBaseAddrIsNotMatched", { { 0, "0x378\t-1\n" } }, { 0 }, true, true, PortBackend::Simulated, -1 },
        ChoiceRow { "BaseAddrWithJunkIsNotMatched", { { 0, "888abc\t-1\n" } }, { 0 }, true, true,
                    PortBackend::Simulated, -1 },
        ChoiceRow { "LongerNumberIsNotMatched", { { 0, "8880\t-1\n" } }, { 0 }, true, true, PortBackend::Simulated, -1 },
        ChoiceRow { "NumberBeyond16BitsIsNotMatched", { { 0, "66424\t-1\n" } }, { 0 }, true, true,
                    PortBackend::Simulated, -1 },
        ChoiceRow { "EmptyBaseAddrIsNotMatched", { { 0, "" } }, { 0 }, true, true, PortBackend::Simulated, -1 }),
    [](const testing::TestParamInfo<ChoiceRow>& info) { return std::string(info.param.name); });

using PpdevDevice = FakeSystem;

TEST_F(PpdevDevice, ThatIsNotAParallelPortIsRefusedWithTheReason)
{
    std::ostringstream log;
    std::string problem;
    EXPECT_EQ(PpdevPortWriter::Open(Device(0), 888, log, problem), nullptr);
    // rfind from position 0 tests that the problem starts with the prefix; the reason after it
    // comes from the system.
    EXPECT_EQ(problem.rfind("cannot open " + Device(0) + ": ", 0), 0u) << problem;

    AddDevice(0); // a plain file opens, but cannot be claimed
    EXPECT_EQ(PpdevPortWriter::Open(Device(0), 888, log, problem), nullptr);
    EXPECT_EQ(problem.rfind("cannot claim " + Device(0) + ": ", 0), 0u) << problem;
    // Open puts its reasons only in problem and writes nothing to the log.
    EXPECT_EQ(log.str(), "");
}

using PortStartUp = FakeSystem;

TEST_F(PortStartUp, WithoutAParallelPortSaysHowToGetOneThenTracesWrites)
{
    std::ostringstream log;
    // No port is registered in the fake root, so the writer traces its writes instead of driving a
    // device.
    const std::unique_ptr<PortWriter> port = OpenPortWriter(ProcRoot(), DevRoot(), 888, log);
    ASSERT_NE(port, nullptr);

    const std::string startLine = log.str();
    // The first line break is the last character, so the start-up message is exactly one line.
    EXPECT_EQ(startLine.find('\n'), startLine.size() - 1) << startLine;
    for (const char* hint : { "simulated", "parport_pc", "ppdev", "lp group" })
        EXPECT_NE(startLine.find(hint), std::string::npos) << hint << " missing in: " << startLine;

    port->Out32(888, 8);
    EXPECT_EQ(log.str(), startLine + "port 888 <- 8\n");
}

} // namespace
} // namespace dawnset
