// Start-up, saving and closing.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "settings/dawnset_settings.h"
#include "window_fixture.h"

namespace {

using Values = std::vector<int>;

// BoxText and SaveButtonShown read widgets by object name. StartWithAnEdit leaves one valid
// unsaved edit, which is what makes the save button appear.
class LifecycleTest : public WindowTest {
protected:
    QString BoxText(const char* name) { return Find<QLineEdit>(name)->text(); }
    bool SaveButtonShown() { return !Find<QPushButton>("buSaveChange")->isHidden(); }

    // A Day window with one valid, unsaved edit.
    void StartWithAnEdit()
    {
        clock.Set(12, 0);
        WriteSettings(DayFile());
        Start();
        Type("eLightOn", "18:45");
        ASSERT_TRUE(SaveButtonShown());
    }
};

TEST_F(LifecycleTest, WithoutASettingsFileTheMessageComesFirstAndNoFileIsLeft)
{
    clock.Set(12, 0);
    // The starting values make the test fail unless the callback really ran. The callback records
    // whether the window existed and how many port writes had been made while the message was up.
    bool windowShownDuringMessage = true;
    std::size_t writesDuringMessage = 99;
    boxes.onMessage = [&](const QString&) {
        windowShownDuringMessage = window != nullptr;
        writesDuringMessage = port.writes.size();
    };
    Start();
    ASSERT_EQ(boxes.messages, QStringList { dawnset::BadCycleMessage });
    EXPECT_FALSE(windowShownDuringMessage);
    EXPECT_EQ(writesDuringMessage, 0u);
    // After the message, start-up writes 0, and then the first tick writes 0 again, because noon
    // is outside the light window.
    EXPECT_EQ(port.TakeValues(), (Values { 0, 0 }));
    // A missing file falls back to the Day cycle with its default times. The save button stays
    // hidden and no file is created.
    EXPECT_EQ(probe().Mode(), dawnset::CycleMode::Day);
    EXPECT_EQ(BoxText("eLightOn"), "17:30");
    EXPECT_EQ(BoxText("eLightOff"), "22:10");
    EXPECT_EQ(BoxText("eCurtainOpen"), "7:00");
    EXPECT_EQ(BoxText("eCurtainClose"), "17:29");
    EXPECT_FALSE(SaveButtonShown());
    EXPECT_TRUE(Find<QLabel>("laCurTime")->isHidden());
    EXPECT_TRUE(Find<QLabel>("laTxtCurTime")->isHidden());
    EXPECT_EQ(window->windowTitle(), "Dawnset by the Dawnset team, 2026-12-16");
    EXPECT_FALSE(QFile::exists(SettingsPath()));
    EXPECT_TRUE(probe().TickTimer()->isActive());
    // The Day cycle ticks every 54 seconds.
    EXPECT_EQ(probe().TickTimer()->interval(), 54000);
    EXPECT_EQ(probe().ExeFolder(), dir.path() + "/");
}

TEST_F(LifecycleTest, AnHourFileWithClockTextsLeavesTheBoxesYellowAndTheTimesAtZero)
{
    clock.Set(12, 34);
    // An Hour file holding clock-style texts: no message is shown, the boxes turn yellow, both
    // light times stay 0, and the position label shows minute 34.
    WriteSettings("[cycleperiod]\nperiod=Hour\n[TimeSettings]\nLight On=17:30\nLight Off=22:10\n"
                  "Open Curtains=7:00\nClose Curtains=17:29\n");
    Start();
    EXPECT_TRUE(boxes.messages.isEmpty());
    for (const char* name : { "eLightOn", "eLightOff", "eCurtainOpen", "eCurtainClose" })
        EXPECT_EQ(Find<QLineEdit>(name)->palette().color(QPalette::Base), QColor(255, 255, 0)) << name;
    EXPECT_EQ(probe().LightOnAt(), 0);
    EXPECT_EQ(probe().LightOffAt(), 0);
    EXPECT_FALSE(SaveButtonShown());
    EXPECT_EQ(probe().CycleLength(), 60);
    EXPECT_FALSE(Find<QLabel>("laCurTime")->isHidden());
    EXPECT_EQ(Find<QLabel>("laCurTime")->text(), "34");
    // geometry().right() is the label's last pixel, so right() + 1 is its right edge at x = 359.
    EXPECT_EQ(Find<QLabel>("laCurTime")->geometry().right() + 1, 359);
}

TEST_F(LifecycleTest, AMinuteFileWithoutTimesGetsTheNumberDefaults)
{
    clock.Set(12, 0, 7);
    // Section and key names match regardless of case. A Minute file with no times gets 5, 10, 20
    // and 25.
    WriteSettings("[CyclePeriod]\nPeriod=MINUTE\n");
    Start();
    EXPECT_EQ(BoxText("eLightOn"), "5");
    EXPECT_EQ(BoxText("eLightOff"), "10");
    EXPECT_EQ(BoxText("eCurtainOpen"), "20");
    EXPECT_EQ(BoxText("eCurtainClose"), "25");
    // The Minute cycle ticks every 900 ms. Second 7 lies in the light window [5, 10), so the
    // start-up 0 is followed by two writes of 8.
    EXPECT_EQ(probe().TickTimer()->interval(), 900);
    EXPECT_EQ(port.TakeValues(), (Values { 0, 8, 8 }));
}

TEST_F(LifecycleTest, ClosingWithoutAnEditAsksNothing)
{
    clock.Set(12, 0);
    WriteSettings(DayFile());
    // Closing with no edit leaves the file byte for byte as it was.
    const QByteArray before = ReadSettings();
    Start();
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(boxes.questions.isEmpty());
    EXPECT_EQ(ReadSettings(), before);
}

TEST_F(LifecycleTest, YesSavesTheEditedTextsAndCloses)
{
    StartWithAnEdit();
    port.TakeValues();
    boxes.NextAnswer(CloseAnswer::Yes);
    EXPECT_TRUE(window->close());
    ASSERT_EQ(boxes.questions.size(), 1);
    EXPECT_EQ(boxes.questions.first(),
              "Say \"Yes\" to save settings and exit\rSay \"No\" to exit without saving settings\r"
              "Say \"Cancel\" to change mind, not exit.");
    // The three lines of the question are joined by carriage returns. The dialog is placed 20
    // right and 100 down from the window frame's outer top-left corner.
    EXPECT_EQ(boxes.lastDialogCorner, window->frameGeometry().topLeft() + QPoint(20, 100));
    // Yes writes the edited on time and keeps the other default times.
    EXPECT_EQ(ReadSettings(), DayFile("18:45"));
    EXPECT_TRUE(port.TakeValues().empty()); // nothing is written to the port at the end
}

TEST_F(LifecycleTest, NoClosesWithoutSavingAndCancelKeepsTheWindow)
{
    StartWithAnEdit();
    boxes.NextAnswer(CloseAnswer::Cancel);
    // Cancel refuses the close and keeps the edit pending. The later No closes without touching
    // the file.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(SaveButtonShown());
    boxes.NextAnswer(CloseAnswer::No);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(ReadSettings(), DayFile());
}

TEST_F(LifecycleTest, AFailedSaveShowsTheErrorAndKeepsTheWindowOpen)
{
    StartWithAnEdit();
    // A read-only file makes every save fail, both from the button and from the close question.
    QFile::setPermissions(SettingsPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const QString error = "Unable to write to " + SettingsPath() + ".";

    QTest::mouseClick(Find<QPushButton>("buSaveChange"), Qt::LeftButton);
    EXPECT_EQ(boxes.errors, QStringList { error });
    EXPECT_TRUE(SaveButtonShown());

    boxes.NextAnswer(CloseAnswer::Yes);
    // Yes tries the save again, shows the same error and refuses to close. No then closes in spite
    // of the unsaved edit.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(boxes.errors, (QStringList { error, error }));
    EXPECT_TRUE(SaveButtonShown());
    EXPECT_EQ(ReadSettings(), DayFile());

    boxes.NextAnswer(CloseAnswer::No);
    EXPECT_TRUE(window->close());
}

TEST_F(LifecycleTest, TheSaveButtonSavesAndThenClosingAsksNothing)
{
    StartWithAnEdit();
    QTest::mouseClick(Find<QPushButton>("buSaveChange"), Qt::LeftButton);
    EXPECT_FALSE(SaveButtonShown());
    EXPECT_EQ(ReadSettings(), DayFile("18:45"));
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(boxes.questions.isEmpty());
}

TEST_F(LifecycleTest, AnEditLeftInvalidLosesTheQuestion)
{
    StartWithAnEdit();
    // Once one box holds an invalid time, closing asks nothing.
    Type("eLightOff", "25:00");
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(boxes.questions.isEmpty());
}

// The real boxes: modal, with a nested loop in which the window's timers keep running.
TEST_F(LifecycleTest, ATickRunsWhileARealMessageBoxIsOpen)
{
    QtMessageBoxes real;
    clock.Set(12, 0, 40);
    // Minute cycle with the light on from second 0 to second 30. At second 40 start-up writes 0
    // twice. Moving the clock to second 10 means the next tick switches the light on.
    WriteSettings("[CyclePeriod]\nPeriod=Minute\n[TimeSettings]\nLight On=0\nLight Off=30\n");
    Start(true, &real);
    ASSERT_EQ(port.TakeValues(), (Values { 0, 0 }));
    clock.Set(12, 1, 10);

    QString shownWhileOpen;
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    // The poll runs inside the box's nested loop. It takes the box text once the output label
    // shows 8, which shows that a tick ran while the box was modal, and then accepts the box.
    // After 30 seconds it accepts the box anyway.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        if (Text("Label1") == "8")
            shownWhileOpen = box->text();
        if (!shownWhileOpen.isEmpty() || waited.elapsed() > 30000) // never leave the test hanging
            box->accept();
    });
    poll.start(20);
    QTest::mouseClick(Find<QPushButton>("buDoc"), Qt::LeftButton); // returns when the box is closed
    EXPECT_TRUE(shownWhileOpen.startsWith("Parallel port on 888 decimal. \n"));
    EXPECT_EQ(port.TakeValues(), (Values { 8, 8 }));
}

TEST_F(LifecycleTest, TheRealClosingDialogAsksInTheWindowsOrderAndEscCancels)
{
    QtMessageBoxes real;
    StartWithAnEdit();
    QStringList buttonsLeftToRight;
    QString caption;
    QPushButton* defaultButton = nullptr;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        poll.stop();
        caption = box->windowTitle();
        QList<QAbstractButton*> buttons = box->buttons();
        // The buttons are sorted by x, so the order checked is the order on screen.
        std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        for (QAbstractButton* button : buttons)
            buttonsLeftToRight << button->text();
        defaultButton = box->defaultButton();
        // Escape has to come back from ConfirmClose as Cancel.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    poll.start(20);
    // The dialog is opened directly with a corner partly off-screen, and the poll inspects it and
    // dismisses it.
    EXPECT_EQ(real.ConfirmClose(window.get(), "Q", QPoint(-5, 300)), CloseAnswer::Cancel);
    EXPECT_EQ(caption, "Confirm");
    EXPECT_EQ(buttonsLeftToRight, (QStringList { "&Yes", "&No", "Cancel" }));
    ASSERT_NE(defaultButton, nullptr);
    EXPECT_EQ(defaultButton->text(), "&Yes");
}

} // namespace
