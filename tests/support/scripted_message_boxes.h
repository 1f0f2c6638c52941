#pragma once
// Message boxes that record what they were asked and answer from a script, without blocking.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

#include "ui/message_boxes.h"

class ScriptedMessageBoxes final : public MessageBoxes {
public:
    void ShowMessage(const QString& text) override
    {
        messages << text;
        if (onMessage)
            onMessage(text);
    }

    CloseAnswer ConfirmClose(QWidget*, const QString& text, QPoint outerTopLeft) override
    {
        questions << text;
        lastDialogCorner = outerTopLeft;
        if (answers.empty())
            return CloseAnswer::Cancel;
        const CloseAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    void ShowError(QWidget*, const QString& text) override { errors << text; }

    void NextAnswer(CloseAnswer answer) { answers.push_back(answer); }

    QStringList messages;
    QStringList questions;
    QStringList errors;
    QPoint lastDialogCorner;
    std::deque<CloseAnswer> answers;
    std::function<void(const QString&)> onMessage; // runs while the "box" is open
};
