#include "ui/NamedListAccessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QSignalBlocker>

namespace {

// The popup keeps the entry that was current when it was last open or searched by typing, and
// that entry is the one it reports focused and selected: a screen reader reading the list (Orca's
// braille line) found an old choice there, and searched every entry for the focused one. The
// chosen entry is made current quietly, as the list view would otherwise announce it as well.
void followChoice(QComboBox* list, const QModelIndex& chosen)
{
    QItemSelectionModel* selection = list->view()->selectionModel();
    if (!selection || selection->currentIndex() == chosen)
        return;
    QItemSelectionModel::SelectionFlags how = QItemSelectionModel::ClearAndSelect;
    if (list->view()->selectionBehavior() == QAbstractItemView::SelectRows)
        how |= QItemSelectionModel::Rows;
    const QSignalBlocker quiet(selection);
    selection->setCurrentIndex(chosen, how);
}

// Qt tells of a new choice in a closed list only by a change of the list's name and selection,
// which screen readers ignore for a list or cannot follow (Qt offers no selection of its entries),
// so arrow keys in a closed list were silent. The entry chosen takes the focus instead, as it does
// in the open list: a screen reader speaks it, and it is the entry the list shows.
void announceChoice(QComboBox* list, int index)
{
    if (index < 0 || list->view()->isVisible())
        return; // no choice, or one the open list shows and announces itself
    followChoice(list, list->model()->index(index, list->modelColumn(), list->rootModelIndex()));
    if (!list->hasFocus())
        return; // a choice the program made
    QAccessibleInterface* entries = QAccessible::queryAccessibleInterface(list->view());
    QAccessibleTableInterface* table = entries ? entries->tableInterface() : nullptr;
    QAccessibleInterface* entry = table ? table->cellAt(index, list->modelColumn()) : nullptr;
    if (!entry)
        return;
    QAccessibleEvent focus(entry, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

// A drop-down list named by its label, whose value is the chosen entry. The entry is also
// offered as read-only text, which is how assistive technology reads a list's value on Linux.
class NamedListAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit NamedListAccessible(QComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {
        addControllingSignal(QStringLiteral("activated(int)"));
        // Once per list, should its interface ever be made again.
        static const char* const announces = "namedListAnnouncesChoice";
        if (!list->property(announces).toBool()) {
            list->setProperty(announces, true);
            QObject::connect(list, &QComboBox::currentIndexChanged, list,
                             [list](int index) { announceChoice(list, index); });
        }
    }

    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return list()->accessibleName();
        case QAccessible::Value:
            return list()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = list()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }

    // The popup list is the one child, as in Qt's own interface.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == list()->view() ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override
    {
        if (actionName == showMenuAction() || actionName == pressAction())
            list()->showPopup();
        else
            QAccessibleWidget::doAction(actionName);
    }

    // Read-only text: the chosen entry.
    QString text(int startOffset, int endOffset) const override
    {
        const QString value = list()->currentText();
        if (endOffset < 0 || endOffset > value.size())
            endOffset = int(value.size());
        startOffset = qBound(0, startOffset, endOffset);
        return value.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(list()->currentText().size()); }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        return {};
    }
};

QAccessibleInterface* namedListFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("QComboBox") || !object || !object->isWidgetType())
        return nullptr;
    auto* list = static_cast<QComboBox*>(object);
    if (list->accessibleName().isEmpty() || list->isEditable())
        return nullptr;
    return new NamedListAccessible(list);
}

} // namespace

namespace gui {

void installNamedListAccessibility() { QAccessible::installFactory(namedListFactory); }

} // namespace gui
