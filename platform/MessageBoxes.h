#pragma once

#include <QString>

class QWidget;

namespace platform {

// The program's modal message boxes. Every box is captioned with the application title.
class MessageBoxes {
public:
    enum class Icon { Information, Critical };
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };

    static constexpr const char* Caption = "CV Tamberlo";

    virtual ~MessageBoxes() = default;

    // Shows the box modally over parent (or centred on the screen) and returns the button pressed.
    // Closing a Yes/No box without choosing counts as No.
    virtual Answer show(QWidget* parent, Icon icon, const QString& text, Buttons buttons) = 0;

    Answer inform(QWidget* parent, const QString& text)
    {
        return show(parent, Icon::Information, text, Buttons::Ok);
    }
    Answer critical(QWidget* parent, const QString& text)
    {
        return show(parent, Icon::Critical, text, Buttons::Ok);
    }
};

class QtMessageBoxes final : public MessageBoxes {
public:
    Answer show(QWidget* parent, Icon icon, const QString& text, Buttons buttons) override;
};

} // namespace platform
