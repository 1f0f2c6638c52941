/*
 * Test helpers that the window tests share. A test writes a settings file into the temporary
 * folder, builds the window with `Start`, and then drives it with `Type`, `Find` and `WaitFor`.
 * Every window that `Start` builds uses the fixture's port, clock and message boxes, and it looks
 * for its files in the temporary folder. `Start` also makes the probe anew each time, so the probe
 * always refers to the current window.
 */
#include "window_fixture.h"

#include <QFile>
#include <QLabel>
#include <QTest>

QByteArray WindowTest::DayFile(const char* on, const char* off, const char* open, const char* close)
{
    // The defaults give "Light On=17:30", "Light Off=22:10", "Open Curtains=7:00" and "Close
    // Curtains=17:29" under a Day cycle.
    return QByteArray("[CyclePeriod]\nPeriod=Day\n[TimeSettings]\nLight On=") + on + "\nLight Off=" + off
        + "\nOpen Curtains=" + open + "\nClose Curtains=" + close + "\n";
}

QString WindowTest::SettingsPath() const
{
    return dir.path() + QStringLiteral("/Dawnsetini.txt");
}

void WindowTest::WriteSettings(const QByteArray& content)
{
    QFile file(SettingsPath());
    // ASSERT_TRUE inside a void helper only returns from this helper, so a failed open skips the
    // write, and the test goes on without a file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray WindowTest::ReadSettings() const
{
    QFile file(SettingsPath());
    // "<no file>" lets a test compare the content directly, even when the file was never written.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

TDawnsetf1& WindowTest::Start(bool show, MessageBoxes* messages)
{
    window = std::make_unique<TDawnsetf1>(port, clock, dir.path() + QStringLiteral("/dawnset"),
                                          messages ? *messages : boxes);
    // The probe holds a reference to the window, so it must be rebuilt after `window` is replaced,
    // or it would refer to a destroyed window.
    probe_ = std::make_unique<TDawnsetf1Probe>(*window);
    if (show) {
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    return *window;
}

QString WindowTest::Text(const char* labelName) const
{
    const QLabel* label = Find<QLabel>(labelName);
    return label ? label->text() : QString();
}

void WindowTest::Type(const char* editName, const QString& text)
{
    QLineEdit* edit = Find<QLineEdit>(editName);
    edit->setFocus();
    // Deleting the selection before typing makes `textChanged` fire for the cleared text and then
    // for each prefix, just as it does when a user types.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

bool WindowTest::WaitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 10000);
}
