// Access keys: Alt+letter, and the plain letter while the focus takes no typed text.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/access_keys.h"
#include "window_fixture.h"

namespace {

using Values = std::vector<int>;

// Each test starts a Day-cycle window at noon and drops the start-up writes, so every expectation
// sees only the writes its own key press caused.
class AccessKeysTest : public WindowTest {
protected:
    void SetUp() override
    {
        clock.Set(12, 0);
        WriteSettings(DayFile());
        Start();
        port.TakeValues();
    }
};

TEST_F(AccessKeysTest, PlainLetterOnACheckBoxPressesTheButton)
{
    Find<QCheckBox>("CheckBox2")->setFocus();
    QTest::keyClick(Find<QCheckBox>("CheckBox2"), Qt::Key_N);
    // N presses the light-on button even though a check box has the focus. Bit 3 changes, so 8 is
    // written twice and the light override is set.
    EXPECT_EQ(port.TakeValues(), (Values { 8, 8 }));
    EXPECT_TRUE(probe().LightOverridden());
    QTest::keyClick(Find<QCheckBox>("CheckBox2"), Qt::Key_F, Qt::ShiftModifier); // case does not matter
    EXPECT_EQ(port.TakeValues(), (Values { 0, 0 }));
}

TEST_F(AccessKeysTest, PlainLetterInAnEditBoxIsTyped)
{
    QLineEdit* box = Find<QLineEdit>("eLightOn");
    box->setFocus();
    box->end(false);
    QTest::keyClick(box, Qt::Key_N);
    // With an edit box focused, the letter is typed at the end of the default on time instead of
    // pressing the button.
    EXPECT_EQ(box->text(), "17:30n");
    EXPECT_TRUE(port.TakeValues().empty());
}

TEST_F(AccessKeysTest, AltQAsksToCloseWhileTimesAreUnsaved)
{
    Type("eLightOn", "18:00");
    boxes.NextAnswer(CloseAnswer::Cancel);
    QTest::keyClick(Find<QLineEdit>("eLightOn"), Qt::Key_Q, Qt::AltModifier);
    // The click is animated, so the test waits for the close question. Cancel keeps the window
    // open with the unsaved text.
    EXPECT_TRUE(WaitFor([&] { return boxes.questions.size() == 1; })); // Qt animates the click
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Find<QLineEdit>("eLightOn")->text(), "18:00");
}

TEST_F(AccessKeysTest, DisabledButtonsDoNotAnswer)
{
    Find<QCheckBox>("CheckBox1")->setFocus();
    // O and Alt+C point at the curtain buttons, which are disabled, so nothing is written and the
    // curtain state stays undetermined.
    QTest::keyClick(Find<QCheckBox>("CheckBox1"), Qt::Key_O);
    QTest::keyClick(Find<QCheckBox>("CheckBox1"), Qt::Key_C, Qt::AltModifier);
    QTest::qWait(200);
    EXPECT_TRUE(port.TakeValues().empty());
    EXPECT_EQ(Text("laStateCurtains"), "Curtains' state undetermined");
}

TEST(AccessKeyOf, ReadsTheLetterAfterTheAmpersand)
{
    // A doubled ampersand is a literal and is skipped, and the letter comes back upper-cased. No
    // ampersand, or one at the very end, gives a null QChar.
    EXPECT_EQ(AccessKeyOf("LightOn (&N)"), QChar('N'));
    EXPECT_EQ(AccessKeyOf("&quit"), QChar('Q'));
    EXPECT_EQ(AccessKeyOf("Fish && &Chips"), QChar('C'));
    EXPECT_TRUE(AccessKeyOf("Read Me").isNull());
    EXPECT_TRUE(AccessKeyOf("Trailing&").isNull());
}

} // namespace
