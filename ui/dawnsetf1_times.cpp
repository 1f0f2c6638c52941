// Time editing: every change of a time box's text is validated in the current cycle, a
// valid text sets its event time, and the order warnings follow the stored event times.
#include "dawnsetu1.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "core/time_text.h"

namespace {

void SetBoxColour(QLineEdit* box, bool valid)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, valid ? QGuiApplication::palette().color(QPalette::Base) : QColor(255, 255, 0));
    box->setPalette(palette);
}

} // namespace

bool TDawnsetf1::ParseTimeText(const QString& text)
{
    return dawnset::ParseTimeText(text.toStdString(), CycleMode, CycleLength, ParsedTime, TimeParseError);
}

dawnset::TimeValue& TDawnsetf1::EventTimeOf(const QLineEdit* box)
{
    if (box == eLightOn)
        return LightOnAt;
    if (box == eLightOff)
        return LightOffAt;
    if (box == eCurtainOpen)
        return CurtainsOpenAt;
    return CurtainsCloseAt;
}

void TDawnsetf1::eTimeChange(QLineEdit* sender)
{
    buSaveChange->show();
    if (ParseTimeText(sender->text())) {
        SetBoxColour(sender, true);
        EventTimeOf(sender) = ParsedTime;
    } else {
        SetBoxColour(sender, false);
        buSaveChange->hide();
    }
    const bool lightInOrder = LightOnAt < LightOffAt;
    const bool curtainsInOrder = CurtainsOpenAt < CurtainsCloseAt;
    laTxtLightTimeError->setVisible(!lightInOrder);
    laTxtCurtainTimeError->setVisible(!curtainsInOrder);
    paInValidWarnings->setVisible(!(lightInOrder && curtainsInOrder));
}
