#include "DesktopState.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace pausewell {
namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name, int length) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(length), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_connection_t *connectionFor(const QWidget *window) {
    const auto *x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !window->testAttribute(Qt::WA_WState_Created))
        return nullptr;
    return x11->connection();
}

xcb_atom_t wmStateAtom(xcb_connection_t *connection) {
    static constexpr char kName[] = "WM_STATE";
    return atom(connection, kName, int(sizeof kName) - 1);
}

} // namespace

DesktopHold desktopHold(QWidget *window) {
    xcb_connection_t *connection = connectionFor(window);
    const xcb_atom_t wmState = connection ? wmStateAtom(connection) : xcb_atom_t(XCB_ATOM_NONE);
    if (wmState == XCB_ATOM_NONE)
        return DesktopHold::NoWindow;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, xcb_window_t(window->winId()), wmState, wmState, 0, 1);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply)
        return DesktopHold::NoWindow;
    // ICCCM WM_STATE: WithdrawnState (0), NormalState (1), IconicState (3).
    if (reply->type != wmState || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) < 4)
        return DesktopHold::Released;
    const uint32_t state = *static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    return state == 0 ? DesktopHold::Released : DesktopHold::Held;
}

bool markWithdrawnWindowNormal(QWidget *window) {
    xcb_connection_t *connection = connectionFor(window);
    const xcb_atom_t wmState = connection ? wmStateAtom(connection) : xcb_atom_t(XCB_ATOM_NONE);
    if (wmState == XCB_ATOM_NONE)
        return false;
    // ICCCM WM_STATE: state NormalState (1), no icon window.
    const uint32_t normal[2] = {1, XCB_WINDOW_NONE};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), wmState,
                        wmState, 32, 2, normal);
    xcb_flush(connection);
    return true;
}

} // namespace pausewell
