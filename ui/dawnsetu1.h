#pragma once
// Dawnset's one window, TDawnsetf1, and all of the program's state.
//
// How data flows: two timers drive the work. The tick (TimerSeeIfTimeForChange) takes the
// position in the cycle from the clock and brings the light, and the curtains when curtain
// control is on, to what the timetable asks for unless an override holds them. The buttons
// set overrides and switch at once; the check boxes set single bits. Every change of an
// output line composes the whole byte afresh from the eight bits and writes it to the port
// (WriteOutput). State is shown, not stored apart: the light and curtain states are the
// texts of laStateLight and laStateCurtains, and unsaved timetable edits are marked by the
// save button's visibility. The settings file is read once at start-up and written on save.
//
// The methods are split by concern: dawnsetf1_design.cpp (controls and their places),
// dawnsetf1_output.cpp (output lines), dawnsetf1_light.cpp (light and the tick),
// dawnsetf1_curtains.cpp (curtain runs), dawnsetf1_times.cpp (time editing),
// dawnsetf1_messages.cpp (Docu, Read Me, Quit), dawnsetf1_lifecycle.cpp (start-up, saving
// and closing).
#include <QString>
#include <QWidget>

#include <cstdint>

#include "core/cycle.h"
#include "core/output_bits.h"

class QCheckBox;
class QCloseEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSessionManager;
class QTimer;
class MessageBoxes;

namespace dawnset {
class PortWriter;
class WallClock;
}

class TDawnsetf1 : public QWidget {
    Q_OBJECT

public:
    // Builds the window from its design and runs the start-up (FormCreate); the caller
    // shows it. `programFilePath` is the running program file; its folder holds the
    // settings file.
    TDawnsetf1(dawnset::PortWriter& port, const dawnset::WallClock& clock, QString programFilePath,
               MessageBoxes& messages, QWidget* parent = nullptr);
    ~TDawnsetf1() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class TDawnsetf1Probe; // tests reach the state and the routines through it

    enum class OverrideSubject { Light, Curtains };
    enum class CurtainDirection : std::uint8_t { None = 0, Closed = 1, Open = 2 };

    // Design (dawnsetf1_design.cpp)
    void createControls();
    void placeControls();
    void connectHandlers();
    void setTabOrder();
    void fitOuterFrame();

    // Output lines (dawnsetf1_output.cpp)
    std::uint8_t ComposeOutput() const;
    void WriteOutput(std::uint8_t value);
    void ApplyCheckBox(const QCheckBox* box, bool& bit);
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void CheckBox5Click();
    void CheckBox6Click();
    void CheckBox7Click();
    void CheckBox8Click();

    // Light and the tick (dawnsetf1_light.cpp)
    void buLightOnClick();
    void buLightOffClick();
    void SwitchLightOn();
    void SwitchLightOff();
    void EnsureLightOn();
    void EnsureLightOff();
    bool ShowOverrideState(OverrideSubject subject);
    void ReleaseOverrideAtEvent(OverrideSubject subject, dawnset::TimeValue position);
    void TimerSeeIfTimeForChangeTimer();
    dawnset::TimeValue CyclePosition() const;

    // Curtains (dawnsetf1_curtains.cpp)
    void buOpenClick();
    void buCloseClick();
    void StartOpeningCurtains();
    void StartClosingCurtains();
    void TimerWaitForExecuteTimer();
    bool CurtainsChanging() const;
    void EnsureCurtainsOpen();
    void EnsureCurtainsClosed();
    void CurtainStep(dawnset::TimeValue position);

    // Time editing (dawnsetf1_times.cpp)
    void eTimeChange(QLineEdit* sender);
    bool ParseTimeText(const QString& text);
    dawnset::TimeValue& EventTimeOf(const QLineEdit* box);

    // Messages (dawnsetf1_messages.cpp)
    void buDocuClick();
    void buReadMeClick();
    void buQuitClick();

    // Start-up, saving and closing (dawnsetf1_lifecycle.cpp)
    void FormCreate();
    bool FormCloseQuery();
    void SaveSettings();
    void buSaveChangeClick();
    void commitDataRequest(QSessionManager& manager);

    // Shared helpers
    static void SwitchTimerOn(QTimer* timer);
    static void SetCheckedState(QCheckBox* box, bool checked);
    void SetCaption(QLabel* label, const QString& text);

    // Collaborators
    dawnset::PortWriter& port_;
    const dawnset::WallClock& clock_;
    MessageBoxes& messages_;
    const QString programFilePath_;

    // State, zero or false at creation except PortAddress
    dawnset::OutputBits Bits;
    const std::int32_t PortAddress = 888;
    bool CurtainsEnabled = false;
    dawnset::CycleMode CycleMode = dawnset::CycleMode::Minute;
    dawnset::TimeValue LightOnAt = 0;
    dawnset::TimeValue LightOffAt = 0;
    dawnset::TimeValue CurtainsOpenAt = 0;
    dawnset::TimeValue CurtainsCloseAt = 0;
    std::int32_t TimeParseError = 0;
    std::int32_t CycleLength = 0;
    dawnset::TimeValue ParsedTime = 0;
    bool LightOverridden = false;
    bool CurtainsOverridden = false;
    CurtainDirection CurtainTarget = CurtainDirection::None;
    QString ExeFolder;
    bool outerFrameFitted_ = false;
    int frameChecks_ = 0;
    bool closeAgreed_ = false; // the session manager's question was answered Yes or No

    // Controls, in the design's tab order
    QFrame* Panel1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QCheckBox* CheckBox7 = nullptr;
    QCheckBox* CheckBox8 = nullptr;
    QPushButton* buOpen = nullptr;
    QPushButton* buClose = nullptr;
    QPushButton* buLightOn = nullptr;
    QPushButton* buLightOff = nullptr;
    QPushButton* buDoc = nullptr;
    QPushButton* buQuit = nullptr;
    QLineEdit* eLightOn = nullptr;
    QLineEdit* eLightOff = nullptr;
    QLineEdit* eCurtainClose = nullptr;
    QLineEdit* eCurtainOpen = nullptr;
    QPushButton* buSaveChange = nullptr;
    QFrame* paInValidWarnings = nullptr;
    QLabel* laTxtCurtainTimeError = nullptr;
    QLabel* laTxtLightTimeError = nullptr;
    QPushButton* buReadMe = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* laTxtCurTime = nullptr;
    QLabel* laCurTime = nullptr;
    QLabel* laStateCurtains = nullptr;
    QLabel* laStateLight = nullptr;
    QLabel* laOverrideStateNcopyright = nullptr;
    QLabel* laWillRevert = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;

    QTimer* TimerWaitForExecute = nullptr;
    QTimer* TimerSeeIfTimeForChange = nullptr;
};
