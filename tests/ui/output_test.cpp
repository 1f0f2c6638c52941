// Output lines: the bit boxes' click rule and the whole-byte writes.
#include <QCheckBox>
#include <QTest>

#include "window_fixture.h"

namespace {

using Values = std::vector<int>;

// Each test starts at noon, outside the light's window, so every bit is clear and the write list
// is empty before the test acts.
class OutputTest : public WindowTest {
protected:
    void SetUp() override
    {
        clock.Set(12, 0); // outside the light's on-window: start-up writes 0 twice
        WriteSettings(DayFile());
        Start();
        ASSERT_EQ(port.TakeValues(), (Values { 0, 0 }));
    }

    void Click(const char* name) { QTest::mouseClick(Find<QCheckBox>(name), Qt::LeftButton); }
};

TEST_F(OutputTest, ClickingABoxWritesTheWholeByteAndShowsIt)
{
    Click("CheckBox1");
    // The whole byte is written, not just the box's bit. CheckBox1 is bit 7, 128. Adding 64 and 4
    // gives 192 and then 196, and removing 128 leaves 68.
    EXPECT_EQ(port.TakeValues(), (Values { 128 }));
    EXPECT_EQ(Text("Label1"), "128");

    Click("CheckBox2");
    Click("CheckBox6");
    EXPECT_EQ(port.TakeValues(), (Values { 192, 196 }));

    Click("CheckBox1");
    EXPECT_EQ(port.TakeValues(), (Values { 68 }));
    EXPECT_EQ(Text("Label1"), "68");
    // Every write, including start-up's, goes to address 888.
    for (const PortWrite& write : port.writes)
        EXPECT_EQ(write.address, 888);
}

TEST_F(OutputTest, EachUserBoxDrivesItsOwnBit)
{
    const std::pair<const char*, int> boxes[]
        = { { "CheckBox1", 128 }, { "CheckBox2", 64 }, { "CheckBox3", 32 }, { "CheckBox4", 16 }, { "CheckBox6", 4 } };
    for (const auto& [name, value] : boxes) {
        Click(name);
        EXPECT_EQ(port.TakeValues(), (Values { value })) << name;
        Click(name);
        EXPECT_EQ(port.TakeValues(), (Values { 0 })) << name;
    }
}

TEST_F(OutputTest, DisabledLinesIgnoreTheUserButFollowCode)
{
    for (const char* name : { "CheckBox5", "CheckBox7", "CheckBox8" }) {
        Click(name);
        EXPECT_FALSE(Find<QCheckBox>(name)->isChecked()) << name;
    }
    EXPECT_TRUE(port.TakeValues().empty());

    // A change made by code runs the click rule, also on a disabled box; the same state runs nothing.
    Find<QCheckBox>("CheckBox5")->setChecked(true);
    // Setting CheckBox5 from code writes 8, so that box drives bit 3.
    EXPECT_EQ(port.TakeValues(), (Values { 8 }));
    Find<QCheckBox>("CheckBox5")->setChecked(true);
    EXPECT_TRUE(port.TakeValues().empty());
}

TEST_F(OutputTest, EveryWriteGoesOutEvenWhenTheValueRepeats)
{
    probe().WriteOutput(5);
    probe().WriteOutput(5);
    // A repeated value is written again, with no check for change.
    EXPECT_EQ(port.TakeValues(), (Values { 5, 5 }));
    EXPECT_EQ(Text("Label1"), "5");
}

TEST_F(OutputTest, SpaceOnTheFirstFocusedBoxTogglesBit7)
{
    // CheckBox1 has the focus at start-up, so Space toggles it and writes 128.
    ASSERT_EQ(window->focusWidget(), Find<QCheckBox>("CheckBox1"));
    QTest::keyClick(window->focusWidget(), Qt::Key_Space);
    EXPECT_EQ(port.TakeValues(), (Values { 128 }));
}

} // namespace
