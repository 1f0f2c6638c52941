// Time editing: validation as the user types, event times, the save button and the warnings.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "window_fixture.h"

namespace {

// The background colour that the tests expect on a time box whose text is not a valid time.
const QColor Yellow(255, 255, 0);

class TimesTest : public WindowTest {
protected:
    // The clock is set before the settings are written and the window is built, so start-up sees
    // 12:00.
    void StartWith(const QByteArray& settings)
    {
        clock.Set(12, 0);
        WriteSettings(settings);
        Start();
    }

    // The Base role is the edit's background, which turns yellow while its text is invalid.
    QColor Colour(const char* name) { return Find<QLineEdit>(name)->palette().color(QPalette::Base); }
    bool SaveButtonShown() { return !Find<QPushButton>("buSaveChange")->isHidden(); }
    bool Shown(const char* name) { return !Find<QWidget>(name)->isHidden(); }
};

TEST_F(TimesTest, TypingAClockTimeKeyByKeyIsValidOnlyWhenComplete)
{
    StartWith(DayFile());
    QLineEdit* box = Find<QLineEdit>("eLightOn");
    box->setFocus();
    box->clear();
    // The text goes "1", "17", "17:", "17:3". Each one is incomplete, so the last valid value,
    // 17:30 = 17*60+30 = 1050, stays in place.
    for (const char key : QByteArray("17:3")) {
        QTest::keyClick(box, key);
        SCOPED_TRACE(box->text().toStdString());
        EXPECT_EQ(Colour("eLightOn"), Yellow);
        EXPECT_FALSE(SaveButtonShown());
        EXPECT_EQ(probe().LightOnAt(), 1050);
    }
    // "17:31" is complete, so it is taken as 17*60+31 = 1051.
    QTest::keyClick(box, '1');
    EXPECT_NE(Colour("eLightOn"), Yellow);
    EXPECT_TRUE(SaveButtonShown());
    EXPECT_EQ(probe().LightOnAt(), 1051);
}

TEST_F(TimesTest, AValidChangeElsewhereShowsTheSaveButtonWhileAnInvalidBoxStaysYellow)
{
    StartWith(DayFile());
    // "7:5" is incomplete, so eLightOn stays yellow and keeps 1050.
    Type("eLightOn", "7:5");
    EXPECT_FALSE(SaveButtonShown());
    // The valid "23:00" (23*60 = 1380) brings up the save button, even though eLightOn is still
    // invalid.
    Type("eLightOff", "23:00");
    EXPECT_TRUE(SaveButtonShown());
    EXPECT_EQ(Colour("eLightOn"), Yellow);
    EXPECT_EQ(probe().LightOnAt(), 1050);
    EXPECT_EQ(probe().LightOffAt(), 1380);

    Type("eLightOff", "");
    EXPECT_EQ(Colour("eLightOff"), Yellow); // an empty text is invalid
    EXPECT_FALSE(SaveButtonShown());
}

TEST_F(TimesTest, EqualLightTimesShowTheWarningPanelInFrontOfTheStillVisibleSaveButton)
{
    StartWith(DayFile());
    EXPECT_FALSE(Shown("paInValidWarnings"));
    Type("eLightOff", "17:30");
    EXPECT_TRUE(Shown("paInValidWarnings"));
    EXPECT_TRUE(Shown("laTxtLightTimeError"));
    EXPECT_FALSE(Shown("laTxtCurtainTimeError"));
    EXPECT_TRUE(SaveButtonShown());
    QPushButton* save = Find<QPushButton>("buSaveChange");
    // Whatever widget stands at the save button's centre must be the warning panel or one of its
    // children, which proves that the panel covers the button.
    QWidget* atSaveButton = window->childAt(save->geometry().center());
    ASSERT_NE(atSaveButton, nullptr);
    EXPECT_TRUE(atSaveButton == Find<QWidget>("paInValidWarnings")
                || Find<QWidget>("paInValidWarnings")->isAncestorOf(atSaveButton));

    Type("eLightOff", "17:31");
    EXPECT_FALSE(Shown("paInValidWarnings"));
    EXPECT_FALSE(Shown("laTxtLightTimeError"));
}

TEST_F(TimesTest, CurtainTimesOutOfOrderFromTheFileKeepTheirWarningUp)
{
    // The file gives an open time of 18:00, which is after the close time of 7:00, so the curtain
    // warning is up from start-up.
    StartWith(DayFile("17:30", "22:10", "18:00", "7:00"));
    EXPECT_TRUE(Shown("paInValidWarnings"));
    EXPECT_TRUE(Shown("laTxtCurtainTimeError"));
    EXPECT_FALSE(Find<QLineEdit>("eCurtainOpen")->isEnabled());
    // A light-time edit does not re-check the curtain order, so the curtain warning stays up.
    Type("eLightOn", "6:00");
    EXPECT_TRUE(Shown("laTxtCurtainTimeError"));
    EXPECT_TRUE(Shown("paInValidWarnings"));
}

TEST_F(TimesTest, MinuteCycleTakesEachValidPrefixAndNegativeTimes)
{
    // With no time entries in the file, the minute cycle starts from its own default times.
    StartWith("[CyclePeriod]\nPeriod=minute\n");
    Type("eLightOn", "4");
    EXPECT_EQ(probe().LightOnAt(), 4);
    QTest::keyClick(Find<QLineEdit>("eLightOn"), '5');
    EXPECT_EQ(probe().LightOnAt(), 45);
    EXPECT_TRUE(Shown("laTxtLightTimeError")); // 45 is not before 10

    // A leading minus is accepted in minute mode, and the value is taken as -5 seconds.
    Type("eLightOn", "-5");
    EXPECT_EQ(Find<QLineEdit>("eLightOn")->text(), "-5");
    EXPECT_EQ(probe().LightOnAt(), -5);
    EXPECT_FALSE(Shown("laTxtLightTimeError"));
    Type("eLightOn", "60");
    EXPECT_EQ(Colour("eLightOn"), Yellow);
    EXPECT_EQ(probe().LightOnAt(), 6); // from the valid "6" on the way
}

} // namespace
