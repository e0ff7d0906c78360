#include "ui/PanelStack.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QMenuBar>
#include <QSet>
#include <QShortcutEvent>
#include <QStackedWidget>

namespace gui {
namespace {

// Qt shows a stacked widget as a layered pane, whose role screen readers speak each time the focus
// enters it from elsewhere. The panels are the places the user knows; the stack that holds them is
// only layout, as an unnamed grouping is.
class PanelHolderAccessible final : public QAccessibleWidget {
public:
    explicit PanelHolderAccessible(QWidget* holder)
        : QAccessibleWidget(holder, QAccessible::Grouping)
    {}
};

QAccessibleInterface* panelHolderFactory(const QString& className, QObject* object)
{
    Q_UNUSED(className);
    auto* holder = qobject_cast<QStackedWidget*>(object);
    if (holder && holder->findChild<PanelStack*>(QString(), Qt::FindDirectChildrenOnly))
        return new PanelHolderAccessible(holder);
    return nullptr;
}

} // namespace

PanelStack::PanelStack(QStackedWidget* panels, QMenuBar* menuBar)
    : QObject(panels)
    , m_panels(panels)
    , m_menuBar(menuBar)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(panelHolderFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    connect(m_panels, &QStackedWidget::currentChanged, this, &PanelStack::updateKeys);
    if (m_menuBar)
        m_menuBar->installEventFilter(this);
    updateKeys();
}

void PanelStack::bringToFront(int panel) { m_panels->setCurrentIndex(panel); }

int PanelStack::front() const { return m_panels->currentIndex(); }

void PanelStack::updateKeys()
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
    const QWidget* front = m_panels->currentWidget();
    const QList<QAbstractButton*> buttons = m_panels->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        const bool shown = front && front->isAncestorOf(button);
        // A key the menu bar also uses would be ambiguous to Qt; the menu bar hands it on instead.
        const bool menuUsesKey = !key.isEmpty() && menuKeys.contains(key);
        button->setShortcut(menuUsesKey ? QKeySequence() : key);
        if (shown && menuUsesKey)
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
