#include "message_boxes.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "dawnset_texts.h"

namespace {

// Message texts break their lines with a bare carriage return; Qt's labels break at '\n'.
QString DisplayText(QString text)
{
    return text.replace(QChar(13), QChar(10));
}

} // namespace

void QtMessageBoxes::ShowMessage(const QString& text)
{
    // No parent: the box is application-modal and centred on the screen.
    QMessageBox box(QMessageBox::NoIcon, texts::ProgramName, DisplayText(text), QMessageBox::Ok);
    box.exec();
}

CloseAnswer QtMessageBoxes::ConfirmClose(QWidget* owner, const QString& text, QPoint outerTopLeft)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), DisplayText(text), QMessageBox::NoButton,
                    owner);
    // The Windows order on every desktop (the GTK theme would reverse it).
    box.setStyleSheet(QStringLiteral("QDialogButtonBox { button-layout: 0; }"));
    QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);

    // The box is sized before it is placed, so move() places its outer frame (the owner's
    // frame margins tell how big that frame is). A negative coordinate keeps the centred place.
    box.adjustSize();
    const QMargins frame = owner && owner->windowHandle() ? owner->windowHandle()->frameMargins() : QMargins();
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize outer = box.size().grownBy(frame);
    const int x = outerTopLeft.x() >= 0 ? outerTopLeft.x() : area.center().x() - outer.width() / 2;
    const int y = outerTopLeft.y() >= 0 ? outerTopLeft.y() : area.center().y() - outer.height() / 2;
    box.move(x, y);

    box.exec();
    if (box.clickedButton() == yes)
        return CloseAnswer::Yes;
    if (box.clickedButton() == no)
        return CloseAnswer::No;
    return CloseAnswer::Cancel;
}

void QtMessageBoxes::ShowError(QWidget* owner, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, texts::ProgramName, DisplayText(text), QMessageBox::Ok, owner);
    box.exec();
}
