#pragma once
// The message-box layer: the window asks its questions and shows its messages through
// this seam, so tests can answer without blocking. QtMessageBoxes shows real, modal
// boxes whose nested event loop keeps the window's timers running.
#include <QPoint>
#include <QString>
#include <optional>

class QWidget;

enum class CloseAnswer { Yes = 6, No = 7, Cancel = 2 };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // The plain message box: the text, one "OK" button, centred on the screen, captioned
    // "Dawnset". Lines break at carriage returns.
    virtual void ShowMessage(const QString& text) = 0;

    // The closing question: caption "Confirm", a question icon, "&Yes", "&No", "Cancel".
    // `outerTopLeft` is where the dialog's outer frame goes; a negative coordinate is not
    // applied and the dialog is centred on the screen along that axis.
    virtual CloseAnswer ConfirmClose(QWidget* owner, const QString& text, QPoint outerTopLeft) = 0;

    // The error report of an action that failed: captioned "Dawnset", an error icon, "OK".
    virtual void ShowError(QWidget* owner, const QString& text) = 0;
};

class QtMessageBoxes final : public MessageBoxes {
public:
    void ShowMessage(const QString& text) override;
    CloseAnswer ConfirmClose(QWidget* owner, const QString& text, QPoint outerTopLeft) override;
    void ShowError(QWidget* owner, const QString& text) override;
};
