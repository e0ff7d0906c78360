#pragma once

#include <QPlainTextEdit>

#include <functional>

namespace gui {

// A plain text box whose text the user cannot make longer than a limit. Whatever would pass it
// (a paste, a drop, a typed key, an input method's text) is refused whole, before anything is
// laid out, and refused() is emitted; the box keeps what it held, and a paste stays on the
// clipboard. The program's own setPlainText() is not limited.
class LimitedTextEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    // The length of a text as the box counts it; never less than the text's size(), so that a
    // huge insertion is refused without being measured.
    using Measure = std::function<qsizetype(const QString& text)>;

    explicit LimitedTextEdit(QWidget* parent = nullptr);

    // No limit until this is called.
    void setLimit(qsizetype limit, Measure measure);
    qsizetype limit() const { return m_limit; }

    // Whether the text would stay within the limit with inserted in place of the selection.
    bool fits(const QString& inserted) const;

signals:
    void refused();

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    qsizetype m_limit = -1;
    Measure m_measure;
};

} // namespace gui
