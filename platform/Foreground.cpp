#include "platform/Foreground.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#if QT_CONFIG(xcb)
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>
#endif

namespace platform {

namespace {

#if QT_CONFIG(xcb)
struct Freer {
    void operator()(void* reply) const { std::free(reply); }
};

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, Freer> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// X11 takes a change of the keyboard focus only when it is stamped later than the last one, and
// Qt stamps its own with the time of the last event it saw, which can be long past: the window
// would stay behind the one that had the keyboard. So the request is made again, stamped now:
// through the window manager, as a direct action of the user's, where there is one; otherwise to
// the X server itself.
void activateNow(QWindow* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    const xcb_screen_t* screen =
        connection ? xcb_setup_roots_iterator(xcb_get_setup(connection)).data : nullptr;
    if (!screen)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t managerCheck = atomNamed(connection, "_NET_SUPPORTING_WM_CHECK");
    const std::unique_ptr<xcb_get_property_reply_t, Freer> manager(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, screen->root, managerCheck, XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    if (manager && xcb_get_property_value_length(manager.get()) > 0) {
        xcb_client_message_event_t request = {};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = id;
        request.type = atomNamed(connection, "_NET_ACTIVE_WINDOW");
        request.data.data32[0] = 2; // a direct action of the user's
        request.data.data32[1] = XCB_CURRENT_TIME;
        char event[32] = {};
        std::memcpy(event, &request, sizeof request);
        xcb_send_event(connection, 0, screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, event);
    } else {
        // Without a manager the window is viewable once mapped, and Qt's map went first.
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    }
    xcb_flush(connection);
}
#endif

} // namespace

void bringToForeground(QWidget* window)
{
    if (!window)
        return;
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
#if QT_CONFIG(xcb)
    if (window->windowHandle() && QGuiApplication::platformName() == QLatin1String("xcb"))
        activateNow(window->windowHandle());
#endif
}

} // namespace platform
