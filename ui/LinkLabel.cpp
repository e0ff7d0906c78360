/*
 * Implements LinkLabel's clicks, its accessible interface and its painting. A left press and
 * release inside the label, or a non-repeated Space or Enter, emits clicked(); click() emits it
 * directly, and the accessible press action calls click(). installLinkLabelAccessibility registers
 * a factory that gives each LinkLabel an interface with the role of a link. paintEvent draws plain
 * underlined text itself, otherwise leaves drawing to QLabel, then adds a focus frame while the
 * label has the focus.
 */
#include "ui/LinkLabel.h"

#include "ui/Underline.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace gui {
namespace {

// A label is static text to assistive technology; a link label must be announced and pressable.
class LinkLabelAccessible final : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* label)
        : QAccessibleWidget(label, QAccessible::Link)
    {}

    QString text(QAccessible::Text t) const override
    {
        auto* label = static_cast<LinkLabel*>(widget());
        if (t == QAccessible::Name)
            return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
        // An empty description falls back to the base class's text.
        if (t == QAccessible::Description && !label->accessibleDescription().isEmpty())
            return label->accessibleDescription();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            static_cast<LinkLabel*>(widget())->click();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// Any object that is not a LinkLabel gets null, leaving it to other factories.
QAccessibleInterface* linkLabelFactory(const QString& className, QObject* object)
{
    Q_UNUSED(className);
    if (auto* label = qobject_cast<LinkLabel*>(object))
        return new LinkLabelAccessible(label);
    return nullptr;
}

} // namespace

void installLinkLabelAccessibility() { QAccessible::installFactory(linkLabelFactory); }

LinkLabel::LinkLabel(QWidget* parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Tab focus only: a click does not take the focus.
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::click() { emit clicked(); }

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    // A press with any other button clears the flag: left press, right press, left release emits
    // nothing.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    event->accept();
    // Like a button: releasing outside the label takes the click back.
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key is accepted on every repeat but clicks only once.
        if (!event->isAutoRepeat())
            emit clicked();
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

bool LinkLabel::drawsItsUnderline() const
{
    // Rich text, an empty text or a pixmap keeps QLabel's own drawing.
    const bool plain =
        textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    return font().underline() && plain && !text().isEmpty() && pixmap().isNull();
}

// The text laid out and drawn as QLabel does, without the font's underline, and underlined line by
// line below the marks of the letters.
void LinkLabel::paintUnderlinedText()
{
    QPainter painter(this);
    drawFrame(&painter);

    // The room is found as QLabel finds it: the contents less the margin on each side, then the
    // indent on each aligned side.
    QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // Leading and trailing become left and right for the layout direction, so the indent lands on
    // the correct side in right-to-left layouts.
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    int inset = indent();
    if (inset < 0 && frameWidth() > 0)
        inset = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (inset > 0) {
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + inset);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - inset);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + inset);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - inset);
    }

    QFont letters = font();
    // The document draws the letters without the font's underline; the loop below draws it.
    letters.setUnderline(false);
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    document.setDefaultFont(letters);
    document.setDocumentMargin(0);
    QTextOption lines = document.defaultTextOption();
    lines.setAlignment(alignment());
    // Without word wrap, each line of the text stays one line however wide.
    lines.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    document.setDefaultTextOption(lines);
    document.setPlainText(text());
    document.setTextWidth(room.width());

    // Spare height, e.g. a room 30 high with text 18 high gives 12: centred text moves down 6,
    // bottom-aligned 12. Text taller than the room gets a negative spare, clamped to 0, so it
    // starts at the top.
    const qreal spare = room.height() - document.documentLayout()->documentSize().height();
    qreal offset = 0;
    if (alignment() & Qt::AlignVCenter)
        offset = std::max(spare / 2, 0.0);
    else if (alignment() & Qt::AlignBottom)
        offset = std::max(spare, 0.0);
    const int top = static_cast<int>(std::floor(room.top() + offset));

    QStyleOption option;
    option.initFrom(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = option.palette;
    // The document draws in the Text colour, so the label's own foreground colour is copied there
    // while the label is enabled.
    if (foregroundRole() != QPalette::Text && isEnabled())
        context.palette.setColor(QPalette::Text, context.palette.color(foregroundRole()));

    painter.save();
    painter.translate(room.left(), top);
    // Clipped to the room in the translated coordinates, so long text does not spill over the
    // frame.
    painter.setClipRect(QRect(0, 0, room.width(), room.height()));
    document.documentLayout()->draw(&painter, context);
    // Each laid-out line of each block gets its own underline, in the brush the letters were drawn
    // with.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            drawUnderline(&painter, block.text(), layout->lineAt(i), layout->position(),
                          context.palette.brush(QPalette::Text));
    }
    painter.restore();
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    // The font's own underline runs through the marks below Devanagari letters.
    if (drawsItsUnderline())
        paintUnderlinedText();
    else
        QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // A second painter, opened after the text's painter has ended, draws the frame over the text.
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect();
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

} // namespace gui
