/*
 * Filters the key presses of push buttons so that a plain Enter clicks the focused, enabled button
 * once. pressFocusedButtonOnEnter installs one filter on each push button the window holds at the
 * call, so buttons added later are left out.
 */
#include "ui/EnterPresses.h"

#include <QKeyEvent>
#include <QPushButton>

namespace gui {
namespace {

class EnterPresses final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Keypad Enter carries the keypad flag, so that flag is masked out; Ctrl, Shift or Alt
        // with Enter passes on unchanged.
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || !button->hasFocus() || !button->isEnabled())
            return false;
        // A held Enter presses once, as a held Space does.
        if (!key->isAutoRepeat())
            button->click();
        // Repeats are swallowed as well, so they never reach the button.
        return true;
    }
};

} // namespace

void pressFocusedButtonOnEnter(QWidget* window)
{
    auto* presses = new EnterPresses(window);
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    for (QPushButton* button : buttons)
        button->installEventFilter(presses);
}

} // namespace gui
