// A bare Qt window with the same controls as Dawnset's main window, in the same places and
// the same visibility, and no logic: the yardstick for Dawnset's start-up time and memory.
// Two panels (the first with 8 check boxes, the second, hidden, with 2 labels), 8 push
// buttons, 4 line edits, 11 more labels and 2 running timers.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {

// Makes a raised frame at a fixed place; controls parented to it are placed relative to its
// top-left corner.
QFrame* Panel(QWidget* parent, int x, int y, int w, int h)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(x, y, w, h);
    return panel;
}

QPushButton* Button(QWidget* parent, const char* text, int x, int y, int w, int h)
{
    auto* button = new QPushButton(QString::fromLatin1(text), parent);
    button->setGeometry(x, y, w, h);
    return button;
}

// The label gets no fixed size: adjustSize fits its width to the text after the move.
QLabel* Label(QWidget* parent, const char* text, int x, int y)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));

    // Made before the warnings panel that overlaps it, so the later-made panel stacks above it;
    // both start hidden.
    Button(&window, "Click to save settings", 48, 104, 305, 25)->hide();
    QFrame* warnings = Panel(&window, 8, 96, 361, 49);
    // The first label sits at the panel's top-left corner; the second is moved 29 pixels down
    // inside the 49-pixel panel.
    new QLabel(QStringLiteral("Curtains Open Time must be before Close Time."), warnings);
    (new QLabel(QStringLiteral("Light's Turn On Time must be before Off Time."), warnings))->move(0, 29);
    warnings->hide();

    QFrame* panel = Panel(&window, 8, 56, 361, 33);
    // Left edges of the eight 17-pixel check boxes, about 43 pixels apart.
    const int boxLefts[] = { 24, 67, 111, 154, 198, 241, 285, 328 };
    for (int left : boxLefts)
        (new QCheckBox(panel))->setGeometry(left, 8, 17, 17);

    // Open and Close start disabled.
    Button(&window, "&Open", 128, 144, 121, 41)->setEnabled(false);
    Button(&window, "&Close", 264, 144, 105, 41)->setEnabled(false);
    Button(&window, "LightOn (&N)", 128, 192, 121, 41);
    Button(&window, "LightOff (&F)", 264, 192, 105, 41);
    Button(&window, "&Docu", 40, 192, 65, 17);
    Button(&window, "&Quit", 40, 216, 65, 17);
    Button(&window, "Read Me", 136, 16, 145, 25);
    // Each pair is x then y; all four edits are 57 by 21 and show "17:30".
    const int editPlaces[][2] = { { 88, 332 }, { 88, 364 }, { 272, 364 }, { 272, 332 } };
    for (const auto& place : editPlaces)
        (new QLineEdit(QStringLiteral("17:30"), &window))->setGeometry(place[0], place[1], 57, 21);

    Label(&window, "0", 48, 152);
    Label(&window, "Time is:", 272, 240)->hide();
    Label(&window, "0", 340, 240)->hide();
    Label(&window, "Curtains' state undetermined", 88, 248);
    Label(&window, "Light should be off", 88, 264);
    Label(&window, "Dawnset (c) 2026 the Dawnset team", 88, 288);
    Label(&window, "                    (No over-rides in effect.)", 88, 304);
    Label(&window, "Light On", 32, 336);
    Label(&window, "Open Curtains", 184, 336);
    Label(&window, "Light Off", 32, 368);
    Label(&window, "Close Curtains", 184, 368);

    // Neither timer is connected to anything; they only keep running timers in the event loop. The
    // repeating 54000 ms matches the Day mode's tick interval.
    QTimer runTimer;
    runTimer.setSingleShot(true);
    runTimer.start(4000);
    QTimer tickTimer;
    tickTimer.start(54000);

    // Fixed size and screen position, set before the window is shown.
    window.resize(393, 416);
    window.move(569, 188);
    window.show();
    return app.exec();
}
