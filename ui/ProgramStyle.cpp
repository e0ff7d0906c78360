#include "ui/ProgramStyle.h"

#include <QAbstractScrollArea>
#include <QIcon>
#include <QPainter>
#include <QStyleOption>

namespace gui {

namespace {

constexpr int RingWidth = 2;

bool hasFocus(const QStyleOption* option) { return option && option->state.testFlag(QStyle::State_HasFocus); }

// A solid ring of RingWidth inside rect: drawn inside the control, over its own face, so that it never
// falls on a border or on a background the control does not know.
void drawRing(QPainter* painter, const QRect& rect, const QColor& colour)
{
    if (rect.width() <= 2 * RingWidth || rect.height() <= 2 * RingWidth)
        return;
    const int side = rect.height() - 2 * RingWidth;
    painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), RingWidth), colour);
    painter->fillRect(QRect(rect.left(), rect.bottom() - RingWidth + 1, rect.width(), RingWidth), colour);
    painter->fillRect(QRect(rect.left(), rect.top() + RingWidth, RingWidth, side), colour);
    painter->fillRect(QRect(rect.right() - RingWidth + 1, rect.top() + RingWidth, RingWidth, side), colour);
}

} // namespace

ProgramStyle::ProgramStyle(const QString& baseStyleKey)
    : QProxyStyle(baseStyleKey)
{}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_ComboBox_Popup:
        return 0;
    case SH_DialogButtonBox_ButtonsHaveIcons:
        return QProxyStyle::styleHint(hint, option, widget, returnData) &&
               QIcon::hasThemeIcon(QStringLiteral("dialog-ok"));
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

// Every ring is in the text colour of the control: its texts are kept readable on its face, so the
// ring is as plain against it, on any background and under any desktop theme.

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    switch (element) {
    case PE_FrameFocusRect:
        // Labels, links and check boxes; shown whenever the control has the focus, as the styles
        // that hide it until a key is pressed leave a user who was given the focus guessing.
        drawRing(painter, option->rect, option->palette.color(QPalette::WindowText));
        return;
    case PE_PanelLineEdit:
        if (hasFocus(option) && !(widget && widget->inherits("QComboBox"))) {
            QStyleOptionFrame plain;
            if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option))
                plain = *frame;
            else
                plain.QStyleOption::operator=(*option);
            plain.state &= ~State_HasFocus;
            QProxyStyle::drawPrimitive(element, &plain, painter, widget);
            drawRing(painter, option->rect.adjusted(1, 1, -1, -1), option->palette.color(QPalette::Text));
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    if (element == CE_PushButton && hasFocus(option)) {
        QStyleOptionButton plain;
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
            plain = *button;
        else
            plain.QStyleOption::operator=(*option);
        plain.state &= ~State_HasFocus;
        QProxyStyle::drawControl(element, &plain, painter, widget);
        drawRing(painter, option->rect.adjusted(2, 2, -2, -2), option->palette.color(QPalette::ButtonText));
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    // Text views: the frame around the text.
    if (element == CE_ShapedFrame && hasFocus(option) && qobject_cast<const QAbstractScrollArea*>(widget))
        drawRing(painter, option->rect, option->palette.color(QPalette::Text)); // the view covers the rest
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const
{
    if (control == CC_ComboBox && hasFocus(option)) {
        QStyleOptionComboBox plain;
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            plain = *combo;
            plain.state &= ~State_HasFocus;
            QProxyStyle::drawComplexControl(control, &plain, painter, widget);
            drawRing(painter, option->rect.adjusted(2, 2, -2, -2),
                     option->palette.color(QPalette::ButtonText));
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

} // namespace gui
