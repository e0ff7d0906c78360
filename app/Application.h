#pragma once

#include "platform/InstanceLock.h"

#include <QObject>
#include <QString>

#include <memory>

class QProcessEnvironment;

namespace gui {
class frmMain;
class frmReferFriend;
} // namespace gui

namespace platform {
class Clock;
class MessageBoxes;
class RandomDraw;
class SettingsStore;
class WebPages;
} // namespace platform

namespace app {

// Everything the program asks of the platform, handed down to the windows.
struct Seams {
    platform::MessageBoxes& boxes;
    platform::WebPages& pages;
    platform::SettingsStore& store;
    platform::Clock& clock;
    platform::RandomDraw& random;
};

// The program from its start to its end: the single-instance check, the update reminder, the
// main window and, once that closes, the refer-a-friend window whose closing ends the program.
class Shell : public QObject {
    Q_OBJECT

public:
    explicit Shell(const Seams& seams, QObject* parent = nullptr);
    ~Shell() override;

    enum class Start { Running, Refused };
    // Runs start-up up to the main window with one promotional label in front, given the
    // single-instance lock and the answer it gave (it is tried before anything else). A refused
    // copy has shown its message, then called the running copy forward, and touched neither the
    // settings nor any window. A copy that runs comes forward whenever a later one calls.
    Start start(platform::InstanceLock& lock, platform::InstanceLock::Result locked);

    // Brings the window the user is to deal with now in front of the others, with the keyboard.
    void bringToFront();

    // Brings one of the two promotional labels of the main window to the front at random.
    void CoBrand_Randomize();

    // Shows the refer-a-friend window modeless and returns.
    void ShowReferFriendWindow();

    // Closes every window, one after the other, and then reports the end of the program.
    void EndApplication();

    gui::frmMain* mainWindow() const { return m_main.get(); }
    gui::frmReferFriend* referFriendWindow() const { return m_referFriend.get(); }

signals:
    // The program is over; the event loop is to end with exitStatus.
    void ended(int exitStatus);

private:
    void mainWindowUnloaded();

    Seams m_seams;
    // The shell owns both windows. The main window is destroyed once its own close has finished.
    std::unique_ptr<gui::frmMain> m_main;
    std::unique_ptr<gui::frmReferFriend> m_referFriend;
    qint16 intCoBrandRandomNumber = 0;
    bool m_ended = false;
};

// The name the settings are kept under: the executable's name without its extension.
QString settingsApplicationName();

// The window system to ask Qt for, given the environment; empty to leave the choice to Qt. On a
// Wayland desktop the program runs through XWayland (falling back to Wayland where there is no
// XWayland): there it can centre its windows and keep the refer-a-friend window on top, which
// Wayland leaves to the compositor, and the desktop draws its window frames. A QT_QPA_PLATFORM
// the user has set always wins.
QByteArray windowSystemFor(const QProcessEnvironment& environment);

// The program: runs until the refer-a-friend window closes and returns the exit status.
int run(int argc, char* argv[]);

} // namespace app
