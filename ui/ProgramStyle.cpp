#include "ui/ProgramStyle.h"

#include "ui/Underline.h"

#include <QAbstractScrollArea>
#include <QFontMetricsF>
#include <QIcon>
#include <QPainter>
#include <QStyleOption>
#include <QTextLayout>

#include <cmath>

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

// The text as QPainter::drawText() shows it: access key markers taken out, line breaks kept.
QString shownText(const QString& text, int flags)
{
    QString shown;
    shown.reserve(text.size());
    const bool mnemonics = flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic);
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text.at(i);
        if (mnemonics && c == u'&' && i + 1 < text.size())
            c = text.at(++i); // "&&" shows one "&"
        if (c == u'\n')
            c = (flags & Qt::TextSingleLine) ? QChar(u' ') : QChar(QChar::LineSeparator);
        shown.append(c);
    }
    return shown;
}

// Underlines text as QPainter::drawText(rect, flags, text) lays it out and draws it.
void drawUnderlines(QPainter* painter, const QRect& rect, int flags, const QString& text, const QBrush& ink)
{
    const QFont font = painter->font();
    QTextLayout layout(shownText(text, flags), font, painter->device());
    QTextOption option;
    option.setTextDirection(painter->layoutDirection());
    const bool wraps = flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    if (flags & Qt::TextWrapAnywhere)
        option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);

    // Lines stacked as drawText() stacks them: on whole pixels, parted by the font's leading.
    const qreal leading = QFontMetricsF(font, painter->device()).leading();
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wraps ? std::max(0, rect.width()) : 0x01000000);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        if (!(flags & Qt::TextDontClip) && height >= rect.height())
            break; // drawText() shows no more lines either
    }
    layout.endLayout();

    qreal top = rect.top();
    if (flags & Qt::AlignBottom)
        top += rect.height() - height;
    else if (flags & Qt::AlignVCenter)
        top += (rect.height() - height) / 2;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        qreal left = rect.left();
        if (flags & Qt::AlignRight)
            left += rect.width() - line.horizontalAdvance();
        else if (flags & Qt::AlignHCenter)
            left += (rect.width() - line.horizontalAdvance()) / 2;
        drawUnderline(painter, layout.text(), line, QPointF(left, top), ink);
    }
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

void ProgramStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    const QFont font = painter->font();
    if (!font.underline() || text.isEmpty()) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    // The letters as the style draws them, the underline placed here.
    QFont letters = font;
    letters.setUnderline(false);
    painter->setFont(letters);
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    const QBrush ink = textRole == QPalette::NoRole ? painter->pen().brush() : palette.brush(textRole);
    drawUnderlines(painter, rect, flags, text, ink);
    painter->setFont(font);
}

} // namespace gui
