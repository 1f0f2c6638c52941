// Start-up, saving and closing.
#include "dawnsetu1.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSessionManager>
#include <QTimer>

#include "access_keys.h"
#include "dawnset_texts.h"
#include "message_boxes.h"
#include "settings/dawnset_settings.h"

// Brings every part of the window into its starting state, in a fixed order. Everything
// here, the bad-cycle message and the first tick's port writes included, happens before
// the window is shown.
void TDawnsetf1::FormCreate()
{
    CurtainsEnabled = false;
    if (!CurtainsEnabled) {
        setWindowTitle(texts::TitleLine);
        eCurtainOpen->setEnabled(false);
        eCurtainClose->setEnabled(false);
        buClose->setEnabled(false);
        buOpen->setEnabled(false);
    }
    SetCaption(laOverrideStateNcopyright, texts::NoticeLine);
    SetCaption(laWillRevert, QString());
    LightOverridden = false;
    CurtainsOverridden = false;
    ExeFolder = dawnset::ExeFolderOf(programFilePath_);
    TimerSeeIfTimeForChange->stop();

    const dawnset::IniFile settings(dawnset::SettingsFilePath(ExeFolder));
    const dawnset::CycleReading cycle = dawnset::ReadCycle(settings);
    if (cycle.bad)
        messages_.ShowMessage(dawnset::BadCycleMessage); // the run timer keeps running meanwhile
    CycleMode = cycle.mode;

    const dawnset::ModeTableRow row = dawnset::ModeTable(CycleMode);
    CycleLength = row.cycleLength;
    TimerSeeIfTimeForChange->setInterval(row.tickIntervalMs);
    if (CycleMode == dawnset::CycleMode::Day) {
        laTxtCurTime->hide();
        laCurTime->hide();
    }

    WriteOutput(0);
    SetCaption(laStateCurtains, texts::CurtainsUndetermined);
    SetCaption(laStateLight, texts::LightUndetermined);

    // Each text goes into its box at once; the box's change handler sets its event time
    // before the next read.
    for (const dawnset::TimeEntry& entry : dawnset::TimeEntriesInLoadOrder(CycleMode)) {
        QLineEdit* box = entry.box == dawnset::TimeBox::LightOn ? eLightOn
            : entry.box == dawnset::TimeBox::LightOff           ? eLightOff
            : entry.box == dawnset::TimeBox::CurtainOpen        ? eCurtainOpen
                                                                : eCurtainClose;
        box->setText(settings.ReadString(QStringLiteral("TimeSettings"), entry.key, entry.defaultText));
    }

    TimerSeeIfTimeForChange->start();
    TimerSeeIfTimeForChangeTimer();
    buSaveChange->hide();
}

void TDawnsetf1::SaveSettings()
{
    dawnset::SaveSettings(dawnset::SettingsFilePath(ExeFolder), CycleMode,
                          { eLightOn->text(), eLightOff->text(), eCurtainOpen->text(), eCurtainClose->text() });
}

void TDawnsetf1::buSaveChangeClick()
{
    try {
        SaveSettings();
    } catch (const std::exception& error) {
        messages_.ShowError(this, QString::fromStdString(error.what()) + QLatin1Char('.'));
        return;
    }
    buSaveChange->hide();
}

// Decides whether the window may close: while edited times are unsaved, the user is asked.
bool TDawnsetf1::FormCloseQuery()
{
    if (buSaveChange->isHidden())
        return true;
    const QPoint dialogCorner = frameGeometry().topLeft() + QPoint(20, 100);
    switch (messages_.ConfirmClose(this, texts::ClosingQuestion, dialogCorner)) {
    case CloseAnswer::Yes:
        try {
            SaveSettings();
        } catch (const std::exception& error) {
            messages_.ShowError(this, QString::fromStdString(error.what()) + QLatin1Char('.'));
            return false;
        }
        return true;
    case CloseAnswer::No:
        return true;
    case CloseAnswer::Cancel:
        break;
    }
    return false;
}

void TDawnsetf1::closeEvent(QCloseEvent* event)
{
    if (closeAgreed_ || FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

// Log-out and shut-down ask the same question; any answer but Yes or No cancels them.
void TDawnsetf1::commitDataRequest(QSessionManager& manager)
{
    if (buSaveChange->isHidden())
        return;
    if (!manager.allowsInteraction()) {
        manager.cancel(); // unsaved times and no way to ask: keep the session, and the edits
        return;
    }
    closeAgreed_ = FormCloseQuery();
    manager.release();
    if (!closeAgreed_)
        manager.cancel();
}

void TDawnsetf1::keyPressEvent(QKeyEvent* event)
{
    // Keys reach the window only when the focused control takes no typed text.
    if (PressAccessKey({ buOpen, buClose, buLightOn, buLightOff, buDoc, buQuit }, event))
        return;
    QWidget::keyPressEvent(event);
}
