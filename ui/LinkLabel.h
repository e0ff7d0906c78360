#pragma once

#include <QLabel>

namespace gui {

// Makes link labels known to assistive technology as links with a press action.
void installLinkLabelAccessibility();

// A label that works as a link: pointing-hand pointer, a click (or Space or Enter while it has the
// keyboard focus) emits clicked(), and screen readers see a link with a press action. An underlined
// link draws its own underline, below the marks that hang under Devanagari letters.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);

public slots:
    void click();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool drawsItsUnderline() const;
    void paintUnderlinedText();

    bool m_pressed = false;
};

} // namespace gui
