#pragma once
// Access keys: the letter after a button caption's '&' presses that button, with Alt from
// anywhere in the window and alone while the focus is on a control that takes no typed
// text. The window calls this for the keys that its focused control left unused.
#include <QList>

class QKeyEvent;
class QPushButton;

// Presses the visible, enabled button whose access key `event` types; true when one did.
bool PressAccessKey(const QList<QPushButton*>& buttons, const QKeyEvent* event);

// The access key of a caption: the character after its '&', upper-cased, or a null QChar.
QChar AccessKeyOf(const QString& caption);
