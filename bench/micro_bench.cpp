// Google Benchmark cases for the paths that run often or on the user's input: the parse
// of a time text, a byte to the simulated port, the tick, and one settings-file write.
// The window is built the way the window tests build it: a recording port, a test clock,
// scripted message boxes and a temporary program folder, on Qt's offscreen platform.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "core/simulated_port_writer.h"
#include "core/time_text.h"
#include "settings/ini_file.h"
#include "support/recording_port_writer.h"
#include "support/scripted_message_boxes.h"
#include "support/test_clock.h"
#include "ui/dawnsetu1.h"

// The window's friend: reaches the private tick.
class TDawnsetf1Probe {
public:
    explicit TDawnsetf1Probe(TDawnsetf1& window) : w(window) { }
    void Tick() { w.TimerSeeIfTimeForChangeTimer(); }

private:
    TDawnsetf1& w;
};

namespace {

using dawnset::CycleMode;

void BM_ParseTimeText(benchmark::State& state)
{
    const auto mode = static_cast<CycleMode>(state.range(0));
    const char* text = mode == CycleMode::Day ? "17:30" : "45";
    const std::int32_t cycleLength = dawnset::ModeTable(mode).cycleLength;
    for (auto _ : state) {
        dawnset::TimeValue parsed = 0;
        std::int32_t error = 0;
        benchmark::DoNotOptimize(dawnset::ParseTimeText(text, mode, cycleLength, parsed, error));
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_ParseTimeText)
    ->ArgName("mode")
    ->Arg(static_cast<int>(CycleMode::Minute))
    ->Arg(static_cast<int>(CycleMode::Hour))
    ->Arg(static_cast<int>(CycleMode::Day));

// One byte through the simulated backend, its trace line flushed to /dev/null.
void BM_SimulatedPortWrite(benchmark::State& state)
{
    std::ofstream trace("/dev/null");
    dawnset::SimulatedPortWriter port(trace);
    unsigned value = 0;
    for (auto _ : state)
        port.Out32(888, static_cast<std::uint8_t>(++value));
}
BENCHMARK(BM_SimulatedPortWrite);

// A shown window in the Day cycle, light 17:30 to 22:10, clock at noon.
struct BenchWindow {
    BenchWindow()
    {
        QFile settings(dir.path() + QStringLiteral("/Dawnsetini.txt"));
        settings.open(QIODevice::WriteOnly);
        settings.write("[CyclePeriod]\nPeriod=Day\n[TimeSettings]\nLight On=17:30\nLight Off=22:10\n"
                       "Open Curtains=7:00\nClose Curtains=17:29\n");
        settings.close();
        window = std::make_unique<TDawnsetf1>(port, clock, dir.path() + QStringLiteral("/dawnset"), boxes);
        window->show();
        QApplication::processEvents();
    }

    QTemporaryDir dir;
    RecordingPortWriter port;
    TestClock clock;
    ScriptedMessageBoxes boxes;
    std::unique_ptr<TDawnsetf1> window;
};

// The common tick: the light is already as the timetable asks, nothing is written.
void BM_TickNoChange(benchmark::State& state)
{
    BenchWindow bench;
    TDawnsetf1Probe probe(*bench.window);
    const std::size_t startWrites = bench.port.writes.size();
    for (auto _ : state)
        probe.Tick();
    if (bench.port.writes.size() != startWrites)
        state.SkipWithError("a tick wrote to the port");
}
BENCHMARK(BM_TickNoChange);

// Every tick switches the light: the clock goes back and forth across 17:30.
void BM_TickSwitchesLight(benchmark::State& state)
{
    BenchWindow bench;
    TDawnsetf1Probe probe(*bench.window);
    bool evening = false;
    for (auto _ : state) {
        evening = !evening;
        bench.clock.Set(evening ? 17 : 12, 30);
        probe.Tick();
        bench.port.writes.clear(); // keeps its capacity: no allocation in the loop
    }
}
BENCHMARK(BM_TickSwitchesLight);

// One entry written into a 50-line settings file (read, change one line, atomic replace).
void BM_IniWriteString(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Dawnsetini.txt");
    QByteArray content("; settings\n[CyclePeriod]\nPeriod=Day\n[TimeSettings]\nLight On=17:30\n");
    for (int i = content.count('\n'); i < 50; ++i)
        content += "Other Key " + QByteArray::number(i) + "=value " + QByteArray::number(i) + "\n";
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    file.close();

    dawnset::IniFile ini(path);
    bool early = false;
    for (auto _ : state) {
        early = !early;
        ini.WriteString(QStringLiteral("TimeSettings"), QStringLiteral("Light On"),
                        early ? QStringLiteral("6:45") : QStringLiteral("17:30"));
    }
}
BENCHMARK(BM_IniWriteString);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a private runtime folder; make one for this run when none is set.
    char runtimeDir[] = "/tmp/dawnset-bench-XXXXXX";
    const bool ownRuntimeDir = qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && mkdtemp(runtimeDir) != nullptr;
    if (ownRuntimeDir)
        qputenv("XDG_RUNTIME_DIR", runtimeDir);

    int status = 0;
    {
        QApplication app(argc, argv);
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            status = 1;
        else
            benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    if (ownRuntimeDir)
        rmdir(runtimeDir);
    return status;
}
