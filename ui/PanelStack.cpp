#include "ui/PanelStack.h"

#include <QAbstractButton>
#include <QMenuBar>
#include <QShortcutEvent>

namespace gui {

PanelStack::PanelStack(QList<QWidget*> panels, QMenuBar* menuBar, QObject* parent)
    : QObject(parent)
    , m_panels(std::move(panels))
    , m_menuBar(menuBar)
{
    for (QWidget* panel : std::as_const(m_panels)) {
        const QList<QWidget*> controls = panel->findChildren<QWidget*>();
        for (QWidget* control : controls) {
            if (control->focusPolicy() != Qt::NoFocus)
                m_focusPolicy.insert(control, control->focusPolicy());
        }
    }
    if (m_menuBar)
        m_menuBar->installEventFilter(this);
}

void PanelStack::bringToFront(int panel)
{
    m_panels.at(panel)->raise();
    m_front = panel;
    updateReach();
}

void PanelStack::setCovered(QWidget* control, bool covered)
{
    if (covered)
        m_covered.insert(control);
    else
        m_covered.remove(control);
    updateReach();
}

void PanelStack::updateReach()
{
    QSet<QKeySequence> menuKeys;
    if (m_menuBar) {
        const QList<QAction*> entries = m_menuBar->actions();
        for (const QAction* entry : entries) {
            if (entry->isVisible())
                menuKeys.insert(QKeySequence::mnemonic(entry->text()));
        }
    }
    m_keysTakenFromMenu.clear();
    const QWidget* front = m_panels.at(m_front);
    for (auto it = m_focusPolicy.cbegin(); it != m_focusPolicy.cend(); ++it) {
        QWidget* control = it.key();
        const bool reachable = front->isAncestorOf(control) && !m_covered.contains(control);
        control->setFocusPolicy(reachable ? it.value() : Qt::NoFocus);
        auto* button = qobject_cast<QAbstractButton*>(control);
        if (!button)
            continue;
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        // A key the menu bar also uses would be ambiguous to Qt; the menu bar hands it on instead.
        const bool menuUsesKey = !key.isEmpty() && menuKeys.contains(key);
        button->setShortcut(reachable && !menuUsesKey ? key : QKeySequence());
        if (reachable && menuUsesKey)
            m_keysTakenFromMenu.insert(key, button);
    }
}

bool PanelStack::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_menuBar && event->type() == QEvent::Shortcut) {
        if (QAbstractButton* button = m_keysTakenFromMenu.value(static_cast<QShortcutEvent*>(event)->key())) {
            button->animateClick();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace gui
