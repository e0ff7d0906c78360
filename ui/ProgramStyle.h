#pragma once

#include <QProxyStyle>

namespace gui {

// The desktop's own style with corrections for this program's fixed-size, brightly coloured windows:
// - drop-down lists open as ordinary lists of a few entries with a scroll bar, where some styles
//   would open a column of every entry as tall as the screen;
// - dialog buttons carry icons only when the desktop's icon theme has them, instead of Qt's
//   dated fallback pictures;
// - the control with the keyboard focus is ringed in its own text colour, which stands out from its
//   face as its text does: the styles' pale blue rings vanish on the peach and orange backgrounds;
// - underlined item texts (a check box that is a link) are underlined below the marks that
//   Devanagari hangs under its letters, where the fonts' own underline would strike through them.
class ProgramStyle final : public QProxyStyle {
    Q_OBJECT

public:
    explicit ProgramStyle(const QString& baseStyleKey);

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
};

} // namespace gui
