#include "ui/ReportView.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>

namespace gui {

namespace {

bool owns(const QClipboard* clipboard, QClipboard::Mode mode)
{
    return mode == QClipboard::Clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection();
}

constexpr QClipboard::Mode Modes[] = {QClipboard::Clipboard, QClipboard::Selection};

} // namespace

ReportView::ReportView(QWidget* parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    viewport()->setMouseTracking(true); // moves without a button pressed count too
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this, &ReportView::clipboardChanged);
}

QMimeData* ReportView::createMimeDataFromSelection() const
{
    QMimeData* selection = QTextEdit::createMimeDataFromSelection();
    m_lastCreated = {selection, selection ? selection->text() : QString()};
    return selection;
}

void ReportView::clipboardChanged(QClipboard::Mode mode)
{
    if (mode != QClipboard::Clipboard && mode != QClipboard::Selection)
        return;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!m_lastCreated.data)
        return;
    // X11 and the offscreen platform hand back the object we placed; Windows hands back a reader
    // of the system's clipboard, and there ownership and the text tell that it is ours.
    const bool handedBack = clipboard->mimeData(mode) == m_lastCreated.data;
    if (!handedBack && !(owns(clipboard, mode) && clipboard->text(mode) == m_lastCreated.text))
        return;
    m_placed[mode] = m_lastCreated;
    m_placed[mode].handedBack = handedBack;
    m_lastCreated = {};
    // A platform that tracks ownership says so right after we placed data; one that cannot tell
    // (offscreen) never claims it, and there the data itself has to be compared.
    m_ownerKnown[mode] = owns(clipboard, mode);
}

bool ReportView::stillOurs(QClipboard::Mode mode) const
{
    const Placed& placed = m_placed[mode];
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (m_ownerKnown[mode] && !owns(clipboard, mode))
        return false; // another program has taken the clipboard over
    return placed.data && (!placed.handedBack || clipboard->mimeData(mode) == placed.data) &&
           clipboard->text(mode) == placed.text;
}

void ReportView::clearOwnClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (QClipboard::Mode mode : Modes) {
        // Windows tells of a new clipboard through the event loop, which may not have run since
        // the copy: a copy not yet seen is looked for now.
        if (!m_placed[mode].data)
            clipboardChanged(mode);
        Placed& placed = m_placed[mode];
        // Nothing of ours out there: leave the clipboard alone. An empty remembered text is never
        // a reason to clear, whatever the clipboard holds now.
        if (placed.text.isEmpty()) {
            placed = {};
            continue;
        }
        const bool ours = stillOurs(mode);
        placed = {}; // cleared now, or already replaced by someone else
        if (ours)
            clipboard->clear(mode);
    }
}

void ReportView::mousePressEvent(QMouseEvent* event)
{
    QTextEdit::mousePressEvent(event);
    m_pressed = event->button() == Qt::LeftButton;
    emit mousePressed();
}

void ReportView::mouseMoveEvent(QMouseEvent* event)
{
    QTextEdit::mouseMoveEvent(event);
    emit mouseMoved();
}

void ReportView::mouseReleaseEvent(QMouseEvent* event)
{
    // The view first hands a mouse selection to the selection clipboard, the handlers then see it.
    QTextEdit::mouseReleaseEvent(event);
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       viewport()->rect().contains(event->position().toPoint());
    m_pressed = false;
    emit mouseReleased();
    if (click)
        emit clicked();
}

} // namespace gui
