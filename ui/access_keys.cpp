/*
 * Turns a button caption's '&' marker into a key, and presses the matching button for a key event.
 * `PressAccessKey` calls `AccessKeyOf` on each button in the list's order, and the first visible,
 * enabled match is clicked.
 */
#include "access_keys.h"

#include <QKeyEvent>
#include <QPushButton>

QChar AccessKeyOf(const QString& caption)
{
    // The loop stops one character before the end, so a trailing '&' has nothing after it and
    // gives no key. Example: "LightOn (&N)" gives 'N'.
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toUpper();
        ++i; // "&&" is a literal ampersand
    }
    return QChar();
}

bool PressAccessKey(const QList<QPushButton*>& buttons, const QKeyEvent* event)
{
    // Shift and keypad are ignored, so only a plain key or Alt plus the key can match.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers != Qt::NoModifier && modifiers != Qt::AltModifier)
        return false;
    const int key = event->key();
    if (!((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)))
        return false;
    for (QPushButton* button : buttons) {
        // Qt's key codes for A–Z and 0–9 equal their upper-case ASCII characters, so they compare
        // directly with the upper-cased caption letter.
        if (button->isVisible() && button->isEnabled() && AccessKeyOf(button->text()) == QChar(key)) {
            button->click();
            return true;
        }
    }
    return false;
}
