// Curtain control: a run switches one motor line on for one period of the run timer.
// Bit 0 opens, bit 1 closes; in both directions the open line is dealt with first.
#include "dawnsetu1.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/timetable.h"
#include "dawnset_texts.h"

void TDawnsetf1::buOpenClick()
{
    CurtainsOverridden = true;
    StartOpeningCurtains();
}

void TDawnsetf1::buCloseClick()
{
    CurtainsOverridden = true;
    StartClosingCurtains();
}

void TDawnsetf1::StartOpeningCurtains()
{
    SetCheckedState(CheckBox8, true);
    Bits.Bit0 = true;
    SetCheckedState(CheckBox7, false);
    Bits.Bit1 = false;
    WriteOutput(ComposeOutput());
    SetCaption(laStateCurtains, texts::CurtainsChanging);
    buOpen->setEnabled(false);
    buOpen->setText(texts::WaitCaption);
    buClose->setEnabled(false);
    buClose->setText(texts::WaitCaption);
    CurtainTarget = CurtainDirection::Open;
    SwitchTimerOn(TimerWaitForExecute);
}

void TDawnsetf1::StartClosingCurtains()
{
    SetCheckedState(CheckBox8, false);
    Bits.Bit0 = false;
    SetCheckedState(CheckBox7, true);
    Bits.Bit1 = true;
    WriteOutput(ComposeOutput());
    SetCaption(laStateCurtains, texts::CurtainsChanging);
    buClose->setEnabled(false);
    buClose->setText(texts::WaitCaption);
    buOpen->setEnabled(false);
    buOpen->setText(texts::WaitCaption);
    CurtainTarget = CurtainDirection::Closed;
    SwitchTimerOn(TimerWaitForExecute);
}

// Ends a run: both motor lines off. It runs the same with no run in progress, which
// happens once, at the run timer's first expiry after start.
void TDawnsetf1::TimerWaitForExecuteTimer()
{
    TimerWaitForExecute->stop();
    if (CurtainsEnabled)
        buOpen->setEnabled(true);
    buOpen->setText(texts::OpenCaption);
    if (CurtainsEnabled)
        buClose->setEnabled(true);
    buClose->setText(texts::CloseCaption);
    SetCheckedState(CheckBox7, false);
    Bits.Bit1 = false;
    SetCheckedState(CheckBox8, false);
    Bits.Bit0 = false;
    WriteOutput(ComposeOutput());
    if (CurtainTarget == CurtainDirection::Open)
        SetCaption(laStateCurtains, texts::CurtainsOpen);
    else if (CurtainTarget == CurtainDirection::Closed)
        SetCaption(laStateCurtains, texts::CurtainsClosed);
}

bool TDawnsetf1::CurtainsChanging() const
{
    return laStateCurtains->text() == texts::CurtainsChanging;
}

void TDawnsetf1::EnsureCurtainsOpen()
{
    if (!CurtainsEnabled)
        return;
    const QString state = laStateCurtains->text();
    if (state == texts::CurtainsClosed || state == texts::CurtainsUndetermined)
        StartOpeningCurtains();
}

void TDawnsetf1::EnsureCurtainsClosed()
{
    if (!CurtainsEnabled)
        return;
    const QString state = laStateCurtains->text();
    if (state == texts::CurtainsOpen || state == texts::CurtainsUndetermined)
        StartClosingCurtains();
}

// The curtain half of the tick; it does nothing at all while a run is in progress.
void TDawnsetf1::CurtainStep(dawnset::TimeValue position)
{
    if (CurtainsChanging())
        return;
    if (ShowOverrideState(OverrideSubject::Curtains))
        ReleaseOverrideAtEvent(OverrideSubject::Curtains, position);
    else if (dawnset::InsideEventWindow(position, CurtainsOpenAt, CurtainsCloseAt))
        EnsureCurtainsOpen();
    else
        EnsureCurtainsClosed();
}
