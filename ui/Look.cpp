#include "ui/Look.h"

#include <QFont>
#include <QWidget>

namespace ui {

void installFontFallbacks()
{
    const QString verdana = QStringLiteral("Verdana");
    const QString dejaVu = QStringLiteral("DejaVu Sans");
    // A substitute is only consulted when the family itself is missing.
    if (!QFont::substitutes(verdana).contains(dejaVu))
        QFont::insertSubstitution(verdana, dejaVu);
}

const QIcon& ProgramIcon()
{
    // Built once: every size is decoded when it is added, and each window hands all of them to
    // the window system. The desktop's menus take the larger sizes from the installed theme.
    static const QIcon icon = [] {
        QIcon sizes;
        for (int size : {16, 32, 48, 64})
            sizes.addFile(QStringLiteral(":/icons/cv-tamberlo-%1.png").arg(size), QSize(size, size));
        return sizes;
    }();
    return icon;
}

QPixmap DecorPicture(const QString& fileName, int size, const QWidget* shownOn)
{
    // QIcon finds the "@2x" file next to the named one by itself.
    const QIcon picture(QStringLiteral(":/decor/") + fileName);
    const qreal ratio = shownOn ? shownOn->devicePixelRatioF() : 1.0;
    return picture.pixmap(QSize(size, size), ratio);
}

} // namespace ui
