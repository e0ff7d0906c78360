#pragma once

#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QString>

class QWidget;

// The look shared by the program's windows: fonts, colours, the program icon and the decorative
// pictures.
namespace gui {

// Sets up what every window of the program relies on, once per process after the application
// object exists and before the first window: the font fallbacks, the program's style and colours,
// and the accessible interfaces of its own controls. The windows are drawn in Verdana, with DejaVu
// Sans in its place where it is missing. The program's start and every widget test
// call it; calling it again changes nothing.
void initialise();

// The colours the windows were designed with: the light system colours of a classic desktop.
// The windows fix their own backgrounds (peach, orange, dark blue), so their texts, lists, boxes
// and buttons keep these colours whatever the desktop's theme is, dark ones included.
QPalette designPalette();

// Places a window in the middle of the available area of its screen; a window larger than that
// area is placed at its top left, so that its title bar can always be reached. (Where the window
// system places windows itself, as on Wayland, this is only a wish.)
void placeOnScreen(QWidget* window);

// The program icon in the sizes windows need, decoded once.
const QIcon& programIcon();

// A decorative picture from the program's resources by file name ("name-panel.png"), at size
// device-independent pixels, sharp on high-density screens (the "@2x" file is used there).
QPixmap decorPicture(const QString& fileName, int size, const QWidget* shownOn);

} // namespace gui
