#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

class QWidget;

// The look shared by the program's windows: fonts, the program icon and the decorative pictures.
namespace ui {

// The windows are drawn in Verdana; where it is not installed, DejaVu Sans takes its place
// (similar metrics, shipped with most desktops). Call once before the first window is made;
// calling again changes nothing.
void installFontFallbacks();

// The program icon in the sizes windows need, decoded once.
const QIcon& ProgramIcon();

// A decorative picture from the program's resources by file name ("name-panel.png"), at size
// device-independent pixels, sharp on high-density screens (the "@2x" file is used there).
QPixmap DecorPicture(const QString& fileName, int size, const QWidget* shownOn);

} // namespace ui
