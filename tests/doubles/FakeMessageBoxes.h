#pragma once

#include "platform/MessageBoxes.h"

#include <QList>
#include <QQueue>
#include <QStringList>

#include <functional>

// Answers message boxes from a queue and records every box that would have been shown.
class FakeMessageBoxes final : public platform::MessageBoxes {
public:
    struct Shown {
        Icon icon;
        QString text;
        Buttons buttons;
        QWidget* parent;
    };

    // Queued answers are used first to last; without one, a box is answered Ok (or No).
    void queueAnswer(Answer answer) { answers.enqueue(answer); }

    Answer show(QWidget* parent, Icon icon, const QString& text, Buttons buttons) override
    {
        shown.append({icon, text, buttons, parent});
        if (onShow)
            onShow(shown.last());
        if (!answers.isEmpty())
            return answers.dequeue();
        return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }

    QStringList texts() const
    {
        QStringList out;
        for (const auto& s : shown)
            out << s.text;
        return out;
    }

    QList<Shown> shown;
    QQueue<Answer> answers;
    std::function<void(const Shown&)> onShow;
};
