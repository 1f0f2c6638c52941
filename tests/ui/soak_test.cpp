// Long runs, tick by tick at the tick interval: seven days of the Day cycle and one hour of
// the Minute cycle, with the light buttons pressed now and then. Every tick's port writes
// must be those of a small model of the timetable, and the window must not gather objects.
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "window_fixture.h"

namespace {

// The light as the timetable and the buttons leave it. The timetable wants it on inside
// [on, off). A switch writes the byte with bit 3 set or clear, twice when bit 3 changes
// (its check box's write, then the switch's own) and once when it does not. A tick
// switches only when the state differs from what the timetable wants; a press switches
// at once and holds the light until a tick sees one of the two event times.
class LightModel {
public:
    LightModel(int on, int off) : on_(on), off_(off) { }

    std::vector<int> Tick(int position)
    {
        std::vector<int> writes;
        if (overridden_) {
            if (position == on_ || position == off_)
                overridden_ = false;
        } else {
            const bool wanted = on_ <= position && position < off_;
            if (state_ != wanted)
                Switch(wanted, writes);
        }
        return writes;
    }

    std::vector<int> Press(bool lightOn)
    {
        std::vector<int> writes;
        overridden_ = true;
        Switch(lightOn, writes);
        return writes;
    }

private:
    void Switch(bool lightOn, std::vector<int>& writes)
    {
        const int byte = lightOn ? 8 : 0;
        if (bit3_ != lightOn)
            writes.push_back(byte);
        writes.push_back(byte);
        bit3_ = lightOn;
        state_ = lightOn;
    }

    int on_;
    int off_;
    std::optional<bool> state_; // none: undetermined, as after start-up
    bool bit3_ = false;
    bool overridden_ = false;
};

class SoakTest : public WindowTest {
protected:
    // Starts the window with `settings` and the clock at `hour`:`minute`, then drives it
    // for `steps` ticks of `stepMs`. In every other cycle a light button is pressed on about
    // one tick in `pressOdds`; the cycles between run on the timetable alone.
    void Soak(const QByteArray& settings, int hour, int minute, int on, int off, int steps, int stepMs,
              int pressOdds)
    {
        WriteSettings(settings);
        clock.Set(hour, minute);
        Start(false);
        // The test is the clock: the window's own timers must not tick in between.
        probe().TickTimer()->stop();
        probe().RunTimer()->stop();

        LightModel model(on, off);
        std::vector<int> expected { 0 }; // start-up clears the port, then runs one tick
        const std::vector<int> firstTick = model.Tick(Position());
        expected.insert(expected.end(), firstTick.begin(), firstTick.end());
        ASSERT_EQ(port.TakeValues(), expected) << "start-up";

        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        const qsizetype objects = window->findChildren<QObject*>().size();
        auto* lightOn = Find<QPushButton>("buLightOn");
        auto* lightOff = Find<QPushButton>("buLightOff");

        std::minstd_rand random(20261216);
        int presses = 0;
        std::size_t writes = 0;
        for (int step = 0; step < steps; ++step) {
            clock.Advance(stepMs);
            probe().Tick();
            expected = model.Tick(Position());
            ASSERT_EQ(port.TakeValues(), expected) << "tick at " << Now();
            writes += expected.size();

            const long long cycleMs = minuteCycle ? 60'000 : 86'400'000;
            const bool pressingCycle = (static_cast<long long>(step) * stepMs / cycleMs) % 2 == 0;
            if (pressingCycle && random() % pressOdds == 0) {
                const bool on = random() % 2 == 0;
                QTest::mouseClick(on ? lightOn : lightOff, Qt::LeftButton);
                expected = model.Press(on);
                ASSERT_EQ(port.TakeValues(), expected) << (on ? "LightOn" : "LightOff") << " at " << Now();
                writes += expected.size();
                ++presses;
            }
        }
        EXPECT_EQ(window->findChildren<QObject*>().size(), objects);
        // The run went through the timetable's switches and the overrides, not just quiet ticks.
        EXPECT_GT(presses, 10);
        EXPECT_GT(writes, std::size_t(40));
    }

    int Position() const
    {
        return minuteCycle ? clock.now.second : clock.now.hour * 60 + clock.now.minute;
    }

    std::string Now() const
    {
        return std::to_string(clock.now.hour) + ":" + std::to_string(clock.now.minute) + ":"
            + std::to_string(clock.now.second) + "." + std::to_string(clock.now.millisecond);
    }

    bool minuteCycle = false; // the position counts seconds, not minutes of the day
};

TEST_F(SoakTest, SevenDaysOfTheDayCycleWriteExactlyWhatTheTimetableAndButtonsAsk)
{
    // 54-second ticks, 1600 a day; the light is on from 17:30 (1050) to 22:10 (1330).
    Soak(DayFile("17:30", "22:10"), 16, 0, 1050, 1330, 7 * 1600, 54000, 150);
}

TEST_F(SoakTest, OneHourOfTheMinuteCycleWritesExactlyWhatTheTimetableAndButtonsAsk)
{
    // 0.9-second ticks; the light is on from second 10 to second 40 of every minute.
    minuteCycle = true;
    Soak("[CyclePeriod]\nPeriod=Minute\n[TimeSettings]\nLight On=10\nLight Off=40\n", 12, 0, 10, 40, 4000, 900,
         40);
}

} // namespace
