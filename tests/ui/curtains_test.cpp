// Curtain control: complete, and switched off in this edition.
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "window_fixture.h"

namespace {

using Values = std::vector<int>;

// The helpers either start the window at a time of day or run one tick at a time, and return the
// port values each step wrote.
class CurtainsTest : public WindowTest {
protected:
    // Day cycle; curtains open from 7:00 up to 17:29, light on from 17:30 up to 22:10.
    void StartAt(int hour, int minute)
    {
        clock.Set(hour, minute);
        WriteSettings(DayFile());
        Start();
        // Start-up writes are dropped so that each test sees only what follows.
        port.TakeValues();
    }

    Values TickAt(int hour, int minute)
    {
        clock.Set(hour, minute);
        // The clock is set before the hand-driven tick so that the tick reads the new time of day.
        probe().Tick();
        return port.TakeValues();
    }

    // Both buttons at rest ("&Open", "&Close") or both showing "Wait".
    void ExpectButtons(bool waiting, bool enabled)
    {
        EXPECT_EQ(Find<QPushButton>("buOpen")->text(), waiting ? "Wait" : "&Open");
        EXPECT_EQ(Find<QPushButton>("buClose")->text(), waiting ? "Wait" : "&Close");
        EXPECT_EQ(Find<QPushButton>("buOpen")->isEnabled(), enabled);
        EXPECT_EQ(Find<QPushButton>("buClose")->isEnabled(), enabled);
    }
};

TEST_F(CurtainsTest, SwitchedOffTheyNeverMoveAndTheFirstRunTimerExpiryRewritesTheByte)
{
    StartAt(8, 0); // inside the open-window
    ExpectButtons(false, false);
    EXPECT_EQ(TickAt(8, 1), Values {});
    // Switching the light on sets bit 3, so the later expiry's single rewrite shows up as 8 rather
    // than 0.
    probe().SwitchLightOn();
    port.TakeValues();

    probe().EndOfRunTimer();
    EXPECT_EQ(port.TakeValues(), (Values { 8 }));
    EXPECT_FALSE(probe().RunTimer()->isActive());
    ExpectButtons(false, false);
    EXPECT_EQ(Text("laStateCurtains"), "Curtains' state undetermined");
}

TEST_F(CurtainsTest, OpeningAndClosingRunsWriteEachByteTwiceAndFollowTheirState)
{
    StartAt(12, 0);
    probe().EnableCurtains();
    // The run timer is stopped so that only EndOfRunTimer ends a run, not the real timer.
    probe().RunTimer()->stop();

    QTest::mouseClick(Find<QPushButton>("buOpen"), Qt::LeftButton);
    // Opening writes 1 (bit 0) twice, shows Wait on both buttons and disables them, sets the
    // curtain override and starts the run timer.
    EXPECT_EQ(port.TakeValues(), (Values { 1, 1 }));
    EXPECT_EQ(Text("laStateCurtains"), "Curtains' state changing");
    ExpectButtons(true, false);
    EXPECT_TRUE(probe().CurtainsOverridden());
    EXPECT_TRUE(probe().RunTimer()->isActive());

    probe().EndOfRunTimer();
    // The end of the run clears the motor bit with two writes of 0 and records the direction in
    // the label.
    EXPECT_EQ(port.TakeValues(), (Values { 0, 0 }));
    EXPECT_EQ(Text("laStateCurtains"), "Curtains should be open");
    ExpectButtons(false, true);

    QTest::mouseClick(Find<QPushButton>("buClose"), Qt::LeftButton);
    // Closing drives bit 1, value 2, and ends the same way.
    EXPECT_EQ(port.TakeValues(), (Values { 2, 2 }));
    probe().EndOfRunTimer();
    EXPECT_EQ(port.TakeValues(), (Values { 0, 0 }));
    EXPECT_EQ(Text("laStateCurtains"), "Curtains should be closed");
    ExpectButtons(false, true);
}

TEST_F(CurtainsTest, OpeningAgainRunsTheMotorAFullRunAgain)
{
    StartAt(12, 0);
    probe().EnableCurtains();
    for (int run = 0; run < 2; ++run) {
        QTest::mouseClick(Find<QPushButton>("buOpen"), Qt::LeftButton);
        probe().EndOfRunTimer();
    }
    // A second open is not skipped although the state already says open, so the motor is driven
    // through 1, 1 and 0, 0 again.
    EXPECT_EQ(port.TakeValues(), (Values { 1, 1, 0, 0, 1, 1, 0, 0 }));
}

TEST_F(CurtainsTest, TheLightSwitchedDuringARunGoesOutWithTheMotorBitStillSet)
{
    StartAt(12, 0);
    probe().EnableCurtains();
    QTest::mouseClick(Find<QPushButton>("buOpen"), Qt::LeftButton);
    port.TakeValues();
    QTest::mouseClick(Find<QPushButton>("buLightOn"), Qt::LeftButton);
    // The light's bit 3 joins the running motor's bit 0, giving 8 + 1 = 9. At the run's end only
    // the motor bit clears, leaving 8.
    EXPECT_EQ(port.TakeValues(), (Values { 9, 9 }));
    probe().EndOfRunTimer();
    EXPECT_EQ(port.TakeValues(), (Values { 8, 8 }));
}

TEST_F(CurtainsTest, ARunStartedWhileTheTimerIsStillOnEndsAtItsFirstExpiry)
{
    StartAt(12, 0);
    probe().EnableCurtains();
    QTimer* timer = probe().RunTimer();
    timer->start(60000); // a long period, so the test does not race the timer
    QTest::qWait(20);
    const int remainingBefore = timer->remainingTime();
    QTest::mouseClick(Find<QPushButton>("buOpen"), Qt::LeftButton);
    EXPECT_TRUE(timer->isActive());
    // Starting a run while the timer already runs leaves its remaining time as it was, so the run
    // ends at that timer's first expiry.
    EXPECT_LE(timer->remainingTime(), remainingBefore); // a restart would give the full period again
}

TEST_F(CurtainsTest, TheTimetableMovesThemFromTheFirstTickAndSkipsTicksDuringARun)
{
    StartAt(8, 0);
    probe().EnableCurtains();
    // The state is still undetermined: the next tick opens them.
    EXPECT_EQ(TickAt(8, 0), (Values { 1, 1 }));
    // At 18:00 the light step writes 8 + 1 = 9 while bit 0 is still set. The curtain step is
    // skipped because a run is in progress.
    EXPECT_EQ(TickAt(18, 0), (Values { 9, 9 })); // the light step runs; the curtain step waits
    probe().EndOfRunTimer();
    EXPECT_EQ(port.TakeValues(), (Values { 8, 8 }));
    // After the run, 18:01 is past 17:29, so a close run starts on bit 1 with the light's bit 3: 2
    // + 8 = 10.
    EXPECT_EQ(TickAt(18, 1), (Values { 10, 10 })); // outside the open-window: close
    probe().EndOfRunTimer();
    EXPECT_EQ(port.TakeValues(), (Values { 8, 8 }));
    EXPECT_EQ(TickAt(18, 2), Values {});
}

TEST_F(CurtainsTest, AManualMoveHoldsUntilATickSeesACurtainEventTime)
{
    // The first start-up tick at 18:00 has already switched the light on, so the open run writes 1
    // + 8 = 9.
    StartAt(18, 0);
    probe().EnableCurtains();
    probe().RunTimer()->stop();
    QTest::mouseClick(Find<QPushButton>("buOpen"), Qt::LeftButton);
    EXPECT_EQ(port.TakeValues(), (Values { 9, 9 }));
    EXPECT_EQ(TickAt(18, 1), Values {}); // a tick during the run does nothing for the curtains...
    EXPECT_TRUE(probe().CurtainsOverridden());
    clock.Set(17, 29);
    probe().Tick();
    EXPECT_TRUE(probe().CurtainsOverridden()); // ...not even the release
    probe().EndOfRunTimer();
    port.TakeValues();

    // After the run the override holds the curtains open. Only a tick landing exactly on an event
    // time releases it, here 7:00, which moves nothing because they are open. The close time 17:29
    // then closes them.
    EXPECT_EQ(TickAt(23, 0), Values {}); // held open against the timetable
    EXPECT_EQ(TickAt(7, 0), Values {});  // the open event only releases
    EXPECT_FALSE(probe().CurtainsOverridden());
    EXPECT_EQ(TickAt(7, 1), Values {}); // already open
    EXPECT_EQ(TickAt(17, 29), (Values { 2, 2 }));
}

TEST_F(CurtainsTest, EqualOrReversedTimesKeepThemClosed)
{
    clock.Set(12, 0);
    // Open and close both at 9:00 leave an empty open window, so the first tick closes the
    // undetermined curtains.
    WriteSettings(DayFile("17:30", "22:10", "9:00", "9:00"));
    Start();
    probe().EnableCurtains();
    port.TakeValues();
    EXPECT_EQ(TickAt(9, 0), (Values { 2, 2 }));
}

TEST_F(CurtainsTest, ALightReleaseDuringARunShowsOnTheOverrideLinesOnlyAtTheNextTick)
{
    StartAt(12, 0);
    probe().EnableCurtains();
    QTest::mouseClick(Find<QPushButton>("buLightOn"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>("buOpen"), Qt::LeftButton);
    // The light override is forced back on so that the 17:30 tick has one to release while the
    // curtain run is still active.
    probe().SetOverrides(true, false);
    TickAt(17, 30); // releases the light override; the curtain step is skipped
    EXPECT_FALSE(probe().LightOverridden());
    // The tick released the light override, but the override lines still show it, because the
    // curtain step was skipped. They catch up at the next tick after the run.
    EXPECT_EQ(Text("laOverrideStateNcopyright"), "Timer control of light is over-ridden.");
    probe().EndOfRunTimer();
    TickAt(17, 31);
    EXPECT_NE(Text("laOverrideStateNcopyright"), "Timer control of light is over-ridden.");
}

} // namespace
