/*
 * Gives each AdviceText an accessible interface with the role of a paragraph, always read-only,
 * whose name is its accessible name or, when that is empty, its shown text.
 * installAdviceTextAccessibility registers the factory once; the factory answers only for
 * AdviceText objects.
 */
#include "ui/AdviceText.h"

#include <QAccessibleWidget>

namespace gui {
namespace {

class AdviceTextAccessible final : public QAccessibleWidget {
public:
    explicit AdviceTextAccessible(AdviceText* text)
        : QAccessibleWidget(text, QAccessible::Paragraph)
    {}

    QString text(QAccessible::Text t) const override
    {
        auto* label = static_cast<AdviceText*>(widget());
        if (t == QAccessible::Name)
            return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
};

// Returning null for any other object leaves it to the other factories or to Qt's own interfaces.
QAccessibleInterface* adviceTextFactory(const QString& className, QObject* object)
{
    Q_UNUSED(className);
    if (auto* text = qobject_cast<AdviceText*>(object))
        return new AdviceTextAccessible(text);
    return nullptr;
}

} // namespace

void installAdviceTextAccessibility() { QAccessible::installFactory(adviceTextFactory); }

} // namespace gui
