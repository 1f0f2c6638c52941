#pragma once
// One fixture for window tests: a temporary program folder (with or without a settings
// file), a recording port, a clock the test sets, and scripted message boxes. The probe
// reaches the window's state and routines.
#include <QByteArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "support/recording_port_writer.h"
#include "support/scripted_message_boxes.h"
#include "support/test_clock.h"
#include "ui/dawnsetu1.h"

class QTimer;

class TDawnsetf1Probe {
public:
    explicit TDawnsetf1Probe(TDawnsetf1& window) : w(window) { }

    void Tick() { w.TimerSeeIfTimeForChangeTimer(); }
    void EndOfRunTimer() { w.TimerWaitForExecuteTimer(); }
    void SwitchLightOn() { w.SwitchLightOn(); }
    void SwitchLightOff() { w.SwitchLightOff(); }
    void WriteOutput(std::uint8_t value) { w.WriteOutput(value); }
    bool CloseQuery() { return w.FormCloseQuery(); }
    bool ShowOverrideState(bool light) { return w.ShowOverrideState(light ? TDawnsetf1::OverrideSubject::Light : TDawnsetf1::OverrideSubject::Curtains); }
    void SetOverrides(bool light, bool curtains)
    {
        w.LightOverridden = light;
        w.CurtainsOverridden = curtains;
    }

    // Curtain control as it would run with the switch on.
    void EnableCurtains()
    {
        w.CurtainsEnabled = true;
        for (QWidget* control : std::initializer_list<QWidget*> { w.buOpen, w.buClose, w.eCurtainOpen, w.eCurtainClose })
            control->setEnabled(true);
    }

    bool LightOverridden() const { return w.LightOverridden; }
    bool CurtainsOverridden() const { return w.CurtainsOverridden; }
    dawnset::TimeValue LightOnAt() const { return w.LightOnAt; }
    dawnset::TimeValue LightOffAt() const { return w.LightOffAt; }
    dawnset::TimeValue CurtainsOpenAt() const { return w.CurtainsOpenAt; }
    dawnset::TimeValue CurtainsCloseAt() const { return w.CurtainsCloseAt; }
    dawnset::CycleMode Mode() const { return w.CycleMode; }
    std::int32_t CycleLength() const { return w.CycleLength; }
    const QString& ExeFolder() const { return w.ExeFolder; }
    QTimer* RunTimer() const { return w.TimerWaitForExecute; }
    QTimer* TickTimer() const { return w.TimerSeeIfTimeForChange; }
    std::uint8_t Output() const { return w.ComposeOutput(); }

private:
    TDawnsetf1& w;
};

class WindowTest : public ::testing::Test {
protected:
    // A Day settings file with the given times (light on, light off, curtains open, close).
    static QByteArray DayFile(const char* on = "17:30", const char* off = "22:10", const char* open = "7:00",
                              const char* close = "17:29");
    void WriteSettings(const QByteArray& content);
    QByteArray ReadSettings() const;
    QString SettingsPath() const;

    // Builds the window (start-up runs) and shows it; the port trace then starts at start-up.
    // `messages` replaces the scripted boxes, e.g. with the real ones.
    TDawnsetf1& Start(bool show = true, MessageBoxes* messages = nullptr);

    template <typename Control>
    Control* Find(const char* name) const
    {
        Control* control = window->findChild<Control*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QString Text(const char* labelName) const;
    void Type(const char* editName, const QString& text); // replaces the text key by key

    TDawnsetf1Probe& probe() { return *probe_; }

    // Runs the event loop until `condition` holds; false if it never does within 10 s.
    static bool WaitFor(const std::function<bool()>& condition);

    QTemporaryDir dir;
    RecordingPortWriter port;
    TestClock clock;
    ScriptedMessageBoxes boxes;
    std::unique_ptr<TDawnsetf1> window;

private:
    std::unique_ptr<TDawnsetf1Probe> probe_;
};
