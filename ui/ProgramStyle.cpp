#include "ui/ProgramStyle.h"

#include <QIcon>

namespace gui {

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

} // namespace gui
