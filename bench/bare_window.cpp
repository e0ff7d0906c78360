// The yardstick for the start-up benchmark: the least a Qt Widgets program does to put one
// window of the main window's size on the screen. bench/startup.sh times it against the program.
//
//   bench_bare_window          an empty window: Qt never loads a font
//   bench_bare_window --text   the same window with one line of text, so that the font set-up
//                              (fontconfig, one font file) that any window with text pays is in
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt Window"));
    // The main window's client area, 553 x 379, plus about a menu bar's height.
    window.setFixedSize(553, 400);
    if (QApplication::arguments().contains(QStringLiteral("--text")))
        new QLabel(QStringLiteral("Start My Tamberlo Now"), &window);
    window.show();
    return QApplication::exec();
}
