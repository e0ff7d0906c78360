#include "ui/Look.h"

#include "platform/Logging.h"
#include "ui/AdviceText.h"
#include "ui/LinkLabel.h"
#include "ui/NamedListAccessible.h"
#include "ui/ProgramStyle.h"

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace gui {

namespace {

// The windows are drawn in Verdana; where it is not installed, DejaVu Sans takes its place
// (similar metrics, shipped with most desktops).
void installFontFallbacks()
{
    const QString verdana = QStringLiteral("Verdana");
    const QString dejaVu = QStringLiteral("DejaVu Sans");
    // A substitute is only consulted when the family itself is missing.
    if (!QFont::substitutes(verdana).contains(dejaVu))
        QFont::insertSubstitution(verdana, dejaVu);
#ifdef Q_OS_WIN
    // Verdana has no Devanagari. Substitutes are also where Qt looks first for a letter the font
    // lacks: Windows' own Devanagari faces, Nirmala UI (Windows 8 on) and Mangal, both with bold,
    // rather than whichever Devanagari font comes first by name.
    for (const QString& devanagari : {QStringLiteral("Nirmala UI"), QStringLiteral("Mangal")}) {
        if (!QFont::substitutes(verdana).contains(devanagari))
            QFont::insertSubstitution(verdana, devanagari);
    }
#endif
}

} // namespace

void initialise()
{
    installFontFallbacks();
    if (!qobject_cast<ProgramStyle*>(QApplication::style()))
        QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
    // Set after the style, which may bring a palette of its own.
    QApplication::setPalette(designPalette());
    installLinkLabelAccessibility();
    installAdviceTextAccessibility();
    installNamedListAccessibility();
}

QPalette designPalette()
{
    const QColor face(240, 240, 240); // window and button face
    const QColor grey(109, 109, 109); // text that cannot be used
    const QColor shadow(160, 160, 160);
    QPalette palette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor text = disabled ? grey : QColor(Qt::black);
        palette.setColor(group, QPalette::Window, face);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, disabled ? face : QColor(Qt::white));
        palette.setColor(group, QPalette::AlternateBase, QColor(245, 245, 245));
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::PlaceholderText, grey);
        palette.setColor(group, QPalette::Button, face);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::BrightText, Qt::white);
        palette.setColor(group, QPalette::Light, Qt::white);
        palette.setColor(group, QPalette::Midlight, QColor(227, 227, 227));
        palette.setColor(group, QPalette::Mid, shadow);
        palette.setColor(group, QPalette::Dark, shadow);
        palette.setColor(group, QPalette::Shadow, QColor(105, 105, 105));
        palette.setColor(group, QPalette::Highlight, disabled ? shadow : QColor(0, 120, 215));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::Link, QColor(0, 0, 255));
        palette.setColor(group, QPalette::LinkVisited, QColor(128, 0, 128));
        palette.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 225));
        palette.setColor(group, QPalette::ToolTipText, Qt::black);
    }
    return palette;
}

void placeOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize size = window->frameGeometry().size();
    QRect place = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area);
    place.moveLeft(std::max(area.left(), place.left()));
    place.moveTop(std::max(area.top(), place.top()));
    window->move(place.topLeft());
}

const QIcon& programIcon()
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

QPixmap decorPicture(const QString& fileName, int size, const QWidget* shownOn)
{
    const qreal screenRatio = shownOn ? shownOn->devicePixelRatioF() : 1.0;
    // QIcon finds the "@2x" file next to the named one by itself.
    const QIcon picture(QStringLiteral(":/decor/") + fileName);
    QPixmap pixmap = picture.pixmap(QSize(size, size), screenRatio);
    if (pixmap.isNull())
        qCWarning(lcPictures, "the picture %ls could not be decoded", qUtf16Printable(fileName));
    return pixmap;
}

} // namespace gui
