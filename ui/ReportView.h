#pragma once

#include <QClipboard>
#include <QPointer>
#include <QTextEdit>

class QMimeData;

namespace gui {

// The read-only view the report is written into. It reports the mouse and remembers what it
// puts on the clipboard, so that exactly that, and nothing another program put there, can be
// taken off again.
class ReportView : public QTextEdit {
    Q_OBJECT

public:
    explicit ReportView(QWidget* parent = nullptr);

    // Empties every clipboard mode that still holds text this view placed there. Whatever another
    // program (or another control) has put there since is left alone.
    void clearOwnClipboard();

signals:
    void clicked();
    void mousePressed();
    void mouseMoved();
    void mouseReleased();

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Placed {
        QPointer<const QMimeData> data;
        QString text;
        bool handedBack = false; // the clipboard hands back this very object while it holds it
    };
    static constexpr int ModeCount = 2; // QClipboard::Clipboard and QClipboard::Selection

    void clipboardChanged(QClipboard::Mode mode);
    bool stillOurs(QClipboard::Mode mode) const;

    mutable Placed m_lastCreated;      // the last selection handed out, not yet seen on a clipboard
    Placed m_placed[ModeCount];        // what each mode received from this view
    bool m_ownerKnown[ModeCount] = {}; // whether the platform reports who owns the mode
    bool m_pressed = false;
};

} // namespace gui
