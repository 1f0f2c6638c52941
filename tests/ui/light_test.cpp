// The light on bit 3: the timetable tick, the buttons and their override.
#include <QPushButton>
#include <QTest>

#include "ui/dawnset_texts.h"
#include "window_fixture.h"

namespace {

using Values = std::vector<int>;

// Twenty spaces followed by the notice. The last check in OverrideLinesFollowBothFlags pins its
// length at 20 + 26 = 46.
const QString NoOverrideLine = QString(20, ' ') + "(No over-rides in effect.)";

// The helpers either start the window at a time of day or tick at one, and return the port values
// the step wrote.
class LightTest : public WindowTest {
protected:
    // Day cycle, light on from 17:30 (1050) up to 22:10 (1330).
    void StartAt(int hour, int minute, const QByteArray& settings = DayFile())
    {
        clock.Set(hour, minute);
        WriteSettings(settings);
        Start();
    }

    Values TickAt(int hour, int minute)
    {
        clock.Set(hour, minute);
        probe().Tick();
        return port.TakeValues();
    }

    void Press(const char* name) { QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton); }
};

TEST_F(LightTest, FirstTickInsideTheOnWindowSwitchesTheLightOnWithTwoWrites)
{
    StartAt(18, 0);
    // Start-up clears the port with 0. The first tick at 18:00, position 1080 inside [1050, 1330),
    // then switches the light on: 8 twice, because bit 3 changes.
    EXPECT_EQ(port.TakeValues(), (Values { 0, 8, 8 }));
    EXPECT_EQ(Text("laStateLight"), "Light should be on");
    EXPECT_EQ(Text("Label1"), "8");
}

TEST_F(LightTest, FirstTickOutsideTheOnWindowWritesTheClearByteOnceMore)
{
    StartAt(12, 0);
    // The state is undetermined after start-up, so even at noon the first tick switches the light
    // off. Bit 3 is already clear, so it writes 0 only once more.
    EXPECT_EQ(port.TakeValues(), (Values { 0, 0 }));
    EXPECT_EQ(Text("laStateLight"), "Light should be off");
}

TEST_F(LightTest, TheLightFollowsItsOnWindowAndWritesOnlyWhenItChanges)
{
    StartAt(17, 29);
    port.TakeValues();
    EXPECT_EQ(TickAt(17, 29), Values {});
    // 17:30 is 17 * 60 + 30 = 1050, the first position inside. 22:10 is 1330, the first outside.
    // The window does not wrap past midnight.
    EXPECT_EQ(TickAt(17, 30), (Values { 8, 8 })); // 1050 is inside
    EXPECT_EQ(TickAt(17, 31), Values {});
    EXPECT_EQ(TickAt(22, 9), Values {});
    EXPECT_EQ(TickAt(22, 10), (Values { 0, 0 })); // 1330 is outside
    EXPECT_EQ(TickAt(23, 59), Values {});
    EXPECT_EQ(TickAt(0, 0), Values {});
}

TEST_F(LightTest, TimesOutOfOrderKeepTheLightOff)
{
    // Off equal to on gives an empty window and off before on gives a reversed one. Both keep the
    // light off.
    for (const char* off : { "17:30", "17:00" }) {
        SCOPED_TRACE(off);
        // Each round starts a new window, so the recorded writes are cleared by hand.
        port.writes.clear();
        StartAt(17, 30, DayFile("17:30", off));
        EXPECT_EQ(port.TakeValues(), (Values { 0, 0 }));
        EXPECT_EQ(TickAt(17, 45), Values {});
        EXPECT_EQ(Text("laStateLight"), "Light should be off");
    }
}

TEST_F(LightTest, SwitchingWritesTwiceWhenTheBoxChangesAndOnceWhenItDoesNot)
{
    StartAt(12, 0);
    port.TakeValues();
    // The first switch writes 8 twice because the bit-3 box changes. The repeat writes once
    // because the bit is already set.
    probe().SwitchLightOn();
    EXPECT_EQ(port.TakeValues(), (Values { 8, 8 }));
    probe().SwitchLightOn();
    EXPECT_EQ(port.TakeValues(), (Values { 8 }));
    probe().SwitchLightOff();
    EXPECT_EQ(port.TakeValues(), (Values { 0, 0 }));
}

TEST_F(LightTest, LightOnOverrideHoldsUntilTheOnTimeThenTheTimetableTakesOver)
{
    StartAt(12, 0);
    port.TakeValues();
    Press("buLightOn");
    EXPECT_EQ(port.TakeValues(), (Values { 8, 8 }));
    EXPECT_TRUE(probe().LightOverridden());
    EXPECT_EQ(Text("laWillRevert"), NoOverrideLine); // the lines change at the next tick

    EXPECT_EQ(TickAt(12, 1), Values {});
    EXPECT_EQ(Text("laOverrideStateNcopyright"), "Timer control of light is over-ridden.");
    EXPECT_EQ(Text("laWillRevert"), "Control will revert to timer at next timer-triggered event.");
    EXPECT_EQ(Text("laStateLight"), "Light should be on");

    // A tick exactly at an event time ends the override and switches nothing. Later ticks compare
    // the state with the timetable again.
    EXPECT_EQ(TickAt(17, 30), Values {}); // the event ends the override and switches nothing
    EXPECT_FALSE(probe().LightOverridden());
    EXPECT_EQ(TickAt(17, 31), Values {}); // already on
    EXPECT_EQ(TickAt(22, 10), (Values { 0, 0 }));
}

TEST_F(LightTest, LightOffOverrideHoldsTheLightOffUntilTheOnTimeReleasesIt)
{
    StartAt(12, 0);
    port.TakeValues();
    Press("buLightOff");
    EXPECT_EQ(port.TakeValues(), (Values { 0 })); // the box already shows off
    EXPECT_EQ(TickAt(17, 30), Values {});
    EXPECT_FALSE(probe().LightOverridden());
    // The override is gone, so the next tick at the same time follows the timetable and switches
    // the light on.
    EXPECT_EQ(TickAt(17, 30), (Values { 8, 8 }));
}

TEST_F(LightTest, AnOverrideThatPassesAnEventWithoutATickSeeingItHolds)
{
    StartAt(18, 0);
    port.TakeValues();
    Press("buLightOff");
    EXPECT_EQ(port.TakeValues(), (Values { 0, 0 }));
    // Release needs a tick to land exactly on 1050 or 1330. 22:11 is past both, so the override
    // survives until 17:30.
    EXPECT_EQ(TickAt(22, 11), Values {}); // 22:10 was never seen
    EXPECT_TRUE(probe().LightOverridden());
    EXPECT_EQ(TickAt(17, 30), Values {});
    EXPECT_FALSE(probe().LightOverridden());
}

TEST_F(LightTest, PressingOnWhileOnWritesOnceAndStillOverrides)
{
    StartAt(18, 0);
    port.TakeValues();
    Press("buLightOn");
    // Bit 3 is already set, so there is one write, but the override is still taken.
    EXPECT_EQ(port.TakeValues(), (Values { 8 }));
    EXPECT_TRUE(probe().LightOverridden());
    EXPECT_EQ(Text("laStateLight"), "Light should be on");
}

TEST_F(LightTest, EventTimesNoPositionTakesNeverEndTheOverride)
{
    clock.Set(12, 0, 30);
    // A second-of-minute position runs 0 to 59 and never equals a negative event time, so the
    // override is never released and no tick writes.
    WriteSettings("[CyclePeriod]\nPeriod=Minute\n[TimeSettings]\nLight On=-5\nLight Off=-3\n");
    Start();
    port.TakeValues();
    Press("buLightOn");
    for (int second = 0; second < 60; ++second) {
        clock.Set(12, 1, second);
        probe().Tick();
    }
    EXPECT_TRUE(probe().LightOverridden());
    EXPECT_EQ(port.TakeValues(), (Values { 8, 8 }));
}

// One row for each combination of the two override flags, with the two label texts expected for
// it.
struct OverrideLinesRow {
    const char* name;
    bool light;
    bool curtains;
    QString first;
    QString second;
};

TEST_F(LightTest, OverrideLinesFollowBothFlags)
{
    StartAt(12, 0);
    const QString willRevert = "Control will revert to timer at next timer-triggered event.";
    const OverrideLinesRow rows[] = {
        { "none", false, false, texts::NoticeLine, NoOverrideLine },
        { "light", true, false, "Timer control of light is over-ridden.", willRevert },
        { "curtains", false, true, "Timer control of curtains is over-ridden.", willRevert },
        { "both", true, true, "Timer control of light and curtains is over-ridden.", willRevert },
    };
    for (const OverrideLinesRow& row : rows) {
        SCOPED_TRACE(row.name);
        probe().SetOverrides(row.light, row.curtains);
        // ShowOverrideState reports the light flag when passed true and the curtain flag when
        // passed false, and it refreshes both lines.
        EXPECT_EQ(probe().ShowOverrideState(true), row.light);
        EXPECT_EQ(probe().ShowOverrideState(false), row.curtains);
        EXPECT_EQ(Text("laOverrideStateNcopyright"), row.first);
        EXPECT_EQ(Text("laWillRevert"), row.second);
    }
    EXPECT_EQ(NoOverrideLine.size(), 46);
}

} // namespace
