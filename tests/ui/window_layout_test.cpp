// The window's design: places, keyboard order, focus, and the Docu and Read Me texts.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "window_fixture.h"

namespace {

class WindowLayoutTest : public WindowTest {
protected:
    // A fixed clock and the default Day file give every layout test the same starting window.
    void SetUp() override
    {
        clock.Set(12, 0);
        WriteSettings(DayFile());
        Start();
    }
};

struct Place {
    const char* name;
    // Controls such as CheckBox1 (inside Panel1) and the warning labels (inside paInValidWarnings)
    // are checked against their parent's coordinates.
    QRect rect; // in the client area, or in the panel that holds the control
};

TEST_F(WindowLayoutTest, ControlsStandAtTheirDesignedPlaces)
{
    const Place places[] = {
        { "Panel1", { 8, 56, 361, 33 } },         { "CheckBox1", { 24, 8, 17, 17 } },
        { "CheckBox5", { 198, 8, 17, 17 } },      { "CheckBox8", { 328, 8, 17, 17 } },
        { "buOpen", { 128, 144, 121, 41 } },      { "buClose", { 264, 144, 105, 41 } },
        { "buLightOn", { 128, 192, 121, 41 } },   { "buLightOff", { 264, 192, 105, 41 } },
        { "buDoc", { 40, 192, 65, 17 } },         { "buQuit", { 40, 216, 65, 17 } },
        { "eLightOn", { 88, 332, 57, 21 } },      { "eLightOff", { 88, 364, 57, 21 } },
        { "eCurtainClose", { 272, 364, 57, 21 } }, { "eCurtainOpen", { 272, 332, 57, 21 } },
        { "buSaveChange", { 48, 104, 305, 25 } }, { "paInValidWarnings", { 8, 96, 361, 49 } },
        { "laTxtCurtainTimeError", { 0, 0, 377, 20 } }, { "laTxtLightTimeError", { 0, 29, 377, 20 } },
        { "buReadMe", { 136, 16, 145, 25 } },     { "Label1", { 48, 152, 48, 20 } },
    };
    for (const Place& place : places)
        EXPECT_EQ(Find<QWidget>(place.name)->geometry(), place.rect) << place.name;
    // These labels size themselves to their text, so only their top-left corners are fixed.
    EXPECT_EQ(Find<QLabel>("laStateLight")->pos(), QPoint(88, 264));
    EXPECT_EQ(Find<QLabel>("Label4")->pos(), QPoint(184, 368));
    EXPECT_EQ(Find<QLabel>("Label1")->font().pixelSize(), 16);
}

TEST_F(WindowLayoutTest, TabVisitsTheEnabledControlsInDesignOrder)
{
    // Disabled controls (CheckBox5, 7 and 8, the curtain buttons and the curtain edits) and the
    // hidden save button are skipped. After buReadMe, the focus wraps around to CheckBox1.
    const QStringList expected = { "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox6", "buLightOn", "buLightOff",
                                   "buDoc",     "buQuit",    "eLightOn",  "eLightOff", "buReadMe",  "CheckBox1" };
    // Tab order is relative, so the test needs a known start. The window gives the focus to
    // CheckBox1 when it is built.
    ASSERT_EQ(window->focusWidget()->objectName(), "CheckBox1");
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        visited << window->focusWidget()->objectName();
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(WindowLayoutTest, DocuShowsTheSixLinesWithBareCarriageReturns)
{
    QTest::mouseClick(Find<QPushButton>("buDoc"), Qt::LeftButton);
    ASSERT_EQ(boxes.messages.size(), 1);
    // The text is split on '\r' alone. A "\r\n" ending would leave a '\n' behind, which the check
    // at the end rules out.
    const QStringList lines = boxes.messages.first().split('\r');
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "Parallel port on 888 decimal. ");
    EXPECT_EQ(lines[1], "        (888 decimal would be $378 hex)");
    EXPECT_EQ(lines[2], "Light on \"8\" bit");
    EXPECT_EQ(lines[3], "Bits \"1\" and \"0\" for motor");
    EXPECT_EQ(lines[4], "");
    // Only the existence of the sixth line is checked, not its wording.
    EXPECT_FALSE(lines[5].isEmpty());
    EXPECT_FALSE(boxes.messages.first().contains('\n'));
}

TEST_F(WindowLayoutTest, ReadMeHoldsItsSentencesInOrder)
{
    QTest::mouseClick(Find<QPushButton>("buReadMe"), Qt::LeftButton);
    ASSERT_EQ(boxes.messages.size(), 1);
    const QString text = boxes.messages.first();
    const QStringList sentences = {
        "\r      \"What's it good for?\"\r",
        "Once this program is running, you can turn individual bits of the parallel port on or off, so long as it "
        "is a traditional parallel port at $378 (888 decimal.) You simply click on the check boxes below the "
        "\"Read Me\" button.",
        "You will also find that you cannot change the states of the pins for bits 1 or 0.",
        "(They are part of the curtains control.)",
        "You will find hat you cannot directly change the state of the bit 3 pin... but \"Light On\" and \"Light "
        "Off\" will change it, and the procedures for turning it on and off by timer work, too.",
        "The program doesn't touch your registry. It will write an ini file to the same folder that the .exe is in.",
        "If set to \"minute\", the the light will go on once a minute, and off once a minute, at the times (in "
        "seconds-past \"0\", in this case) set in the edit boxes.",
    };
    // `from` moves forward, so each sentence must appear after the one before. A missing sentence
    // gives -1 and fails EXPECT_GE, and std::max keeps that -1 from moving `from` back.
    qsizetype from = 0;
    for (const QString& sentence : sentences) {
        const qsizetype at = text.indexOf(sentence, from);
        EXPECT_GE(at, from) << sentence.toStdString();
        from = std::max(from, at);
    }
    EXPECT_FALSE(text.contains('\n'));
}

// The default file is loaded unchanged, so quitting asks no question and hides the window.
TEST_F(WindowLayoutTest, QuitClosesAtOnceWhenNothingIsUnsaved)
{
    QTest::mouseClick(Find<QPushButton>("buQuit"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(boxes.questions.isEmpty());
}

} // namespace
