// The light on bit 3, the overrides of both subjects, and the timetable tick.
#include "dawnsetu1.h"

#include <QCheckBox>
#include <QLabel>

#include "core/timetable.h"
#include "core/wall_clock.h"
#include "dawnset_texts.h"

void TDawnsetf1::buLightOnClick()
{
    LightOverridden = true;
    SwitchLightOn();
}

void TDawnsetf1::buLightOffClick()
{
    LightOverridden = true;
    SwitchLightOff();
}

// Writes the byte even when the light is already on: twice when the box changes (its
// click rule, then here), once when it does not.
void TDawnsetf1::SwitchLightOn()
{
    SetCheckedState(CheckBox5, true);
    Bits.Bit3 = true;
    WriteOutput(ComposeOutput());
    SetCaption(laStateLight, texts::LightOn);
}

void TDawnsetf1::SwitchLightOff()
{
    SetCheckedState(CheckBox5, false);
    Bits.Bit3 = false;
    WriteOutput(ComposeOutput());
    SetCaption(laStateLight, texts::LightOff);
}

void TDawnsetf1::EnsureLightOn()
{
    if (laStateLight->text() != texts::LightOn)
        SwitchLightOn();
}

void TDawnsetf1::EnsureLightOff()
{
    if (laStateLight->text() != texts::LightOff)
        SwitchLightOff();
}

// Refreshes both override lines from both flags and tells whether `subject` is overridden.
bool TDawnsetf1::ShowOverrideState(OverrideSubject subject)
{
    const bool overridden = subject == OverrideSubject::Light ? LightOverridden : CurtainsOverridden;
    const dawnset::OverrideLines lines
        = dawnset::OverrideLinesFor(LightOverridden, CurtainsOverridden, texts::NoticeLine.toStdString());
    SetCaption(laOverrideStateNcopyright, QString::fromStdString(lines.first));
    SetCaption(laWillRevert, QString::fromStdString(lines.second));
    return overridden;
}

void TDawnsetf1::ReleaseOverrideAtEvent(OverrideSubject subject, dawnset::TimeValue position)
{
    if (subject == OverrideSubject::Light) {
        if (dawnset::IsEventTime(position, LightOnAt, LightOffAt))
            LightOverridden = false;
    } else if (dawnset::IsEventTime(position, CurtainsOpenAt, CurtainsCloseAt)) {
        CurtainsOverridden = false;
    }
}

dawnset::TimeValue TDawnsetf1::CyclePosition() const
{
    return dawnset::CyclePosition(CycleMode, clock_.Now());
}

// The tick: one position for the whole tick; the light step, then the curtain step.
void TDawnsetf1::TimerSeeIfTimeForChangeTimer()
{
    const dawnset::TimeValue position = CyclePosition();
    SetCaption(laCurTime, QString::number(position));

    if (ShowOverrideState(OverrideSubject::Light))
        ReleaseOverrideAtEvent(OverrideSubject::Light, position);
    else if (dawnset::InsideEventWindow(position, LightOnAt, LightOffAt))
        EnsureLightOn();
    else
        EnsureLightOff();

    CurtainStep(position);
}
