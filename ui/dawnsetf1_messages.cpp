// The Docu and Read Me messages, and Quit.
#include "dawnsetu1.h"

#include "dawnset_texts.h"
#include "message_boxes.h"

namespace {

// Each CR becomes a line break only when the message box layer turns character 13 into '\n' before
// showing the text.
const QChar CR = QChar(13); // message texts break their lines with a bare carriage return

QString ReadMeText()
{
    // Two carriage returns end a paragraph and leave one blank line. A single CR, as before the
    // indented web address, just starts a new line.
    const QString paragraph = QString(CR) + CR;
    // The text is built anew from literals on each call. Nothing in it depends on the window's
    // state or on the settings file.
    return QStringLiteral("This program is a reduced edition of a larger program of mine, which also opens and "
                          "closes the curtains.")
        + paragraph + QStringLiteral("      \"What's it good for?\"") + paragraph
        + QStringLiteral("Once this program is running, you can turn individual bits of the parallel port on or "
                         "off, so long as it is a traditional parallel port at $378 (888 decimal.) You simply "
                         "click on the check boxes below the \"Read Me\" button.")
        + paragraph
        + QStringLiteral("What the parallel port can do, and how to connect things to it, is told on a page of "
                         "mine. Study it before you connect anything to the port:")
        + CR + QStringLiteral("        ") + texts::MakerWebAddress + QStringLiteral("parallel-port/") + paragraph
        + QStringLiteral("You will find leftovers in this program: everything about opening and closing "
                         "curtains is not part of this edition.")
        + paragraph
        + QStringLiteral("You will also find that you cannot change the states of the pins for bits 1 or 0. "
                         "(They are part of the curtains control.)")
        + paragraph
        + QStringLiteral("You will find hat you cannot directly change the state of the bit 3 pin... but "
                         "\"Light On\" and \"Light Off\" will change it, and the procedures for turning it on and "
                         "off by timer work, too.")
        + paragraph
        + QStringLiteral("The program doesn't touch your registry. It will write an ini file to the same folder "
                         "that the .exe is in. You need not touch that file unless you want to change the cycle. "
                         "The cycle can be a day, an hour or a minute: set it by editing the \"Period\" entry in "
                         "the \"[CyclePeriod]\" section. If set to \"minute\", the the light will go on once a "
                         "minute, and off once a minute, at the times (in seconds-past \"0\", in this case) set in "
                         "the edit boxes.")
        + paragraph
        + QStringLiteral("Sorry that this documentation is so short. If you use the program, please send me a "
                         "write-up of its features, in almost any format, and I will pass it on to other users.");
}

} // namespace

void TDawnsetf1::buDocuClick()
{
    // PortAddress is the constant 888, so the first line reads "Parallel port on 888 decimal." The
    // hex line after it is fixed text and would not follow a changed PortAddress.
    const QString text = QStringLiteral("Parallel port on ") + QString::number(PortAddress)
        + QStringLiteral(" decimal. ") + CR + QStringLiteral("        (888 decimal would be $378 hex)") + CR
        + QStringLiteral("Light on \"8\" bit") + CR + QStringLiteral("Bits \"1\" and \"0\" for motor") + CR + CR
        + QStringLiteral("For more, visit ") + texts::MakerWebAddress;
    // The box has no parent, so it is application-modal and centred on the screen. Its nested
    // event loop keeps the tick running, so the light may still switch while the box is open.
    messages_.ShowMessage(text);
}

void TDawnsetf1::buReadMeClick()
{
    // This is the same message path as Docu. The whole Read Me text is one message, with paragraph
    // breaks made of carriage returns.
    messages_.ShowMessage(ReadMeText());
}

// The same path as the title bar's close button: the close query decides.
void TDawnsetf1::buQuitClick()
{
    // close() delivers a close event, and closeEvent passes it to FormCloseQuery. If that answers
    // false (Cancel, or a save that throws), the window stays open and both timers go on.
    close();
}
