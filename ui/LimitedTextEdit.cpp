#include "ui/LimitedTextEdit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

namespace gui {

namespace {

// Text as the box will hold it: every kind of line break becomes one '\n', as toPlainText() gives.
QString asHeld(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (const QChar lineBreak :
         {QChar(u'\r'), QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator)})
        text.replace(lineBreak, QLatin1Char('\n'));
    return text;
}

} // namespace

LimitedTextEdit::LimitedTextEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{}

void LimitedTextEdit::setLimit(qsizetype limit, Measure measure)
{
    m_limit = limit;
    m_measure = std::move(measure);
}

bool LimitedTextEdit::fits(const QString& inserted) const
{
    if (m_limit < 0 || !m_measure)
        return true;
    const QTextCursor cursor = textCursor();
    const qsizetype start = cursor.selectionStart();
    const qsizetype replaced = cursor.selectionEnd() - start;
    const QString held = toPlainText();
    // The measure is never less than the size: a far too long text is refused unmeasured.
    if (held.size() - replaced + inserted.size() > m_limit)
        return false;
    QString after = held;
    after.replace(start, replaced, asHeld(inserted));
    return m_measure(after) <= m_limit;
}

void LimitedTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText() && !fits(source->text())) {
        emit refused();
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void LimitedTextEdit::keyPressEvent(QKeyEvent* event)
{
    // Only keys that put text in are measured; editing keys, shortcuts and a Tab that moves the
    // focus pass as they are.
    QString typed;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & Qt::ControlModifier))
        typed = QStringLiteral("\n");
    else if (const QString text = event->text();
             !text.isEmpty() && (text.front().isPrint() || (text.front() == u'\t' && !tabChangesFocus())))
        typed = text;

    if (!typed.isEmpty() && !isReadOnly() && !fits(typed)) {
        event->accept();
        emit refused();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty() && !fits(event->commitString())) {
        // The composition ends without its text.
        QInputMethodEvent ended(QString(), {});
        QPlainTextEdit::inputMethodEvent(&ended);
        emit refused();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

} // namespace gui
