#pragma once

#include <QProxyStyle>

namespace gui {

// The desktop's own style with two corrections for this program's fixed-size windows:
// - drop-down lists open as ordinary lists of a few entries with a scroll bar, where some styles
//   would open a column of every entry as tall as the screen;
// - dialog buttons carry icons only when the desktop's icon theme has them, instead of Qt's
//   dated fallback pictures.
class ProgramStyle final : public QProxyStyle {
    Q_OBJECT

public:
    explicit ProgramStyle(const QString& baseStyleKey);

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

} // namespace gui
