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

} // namespace

bool markWithdrawnWindowNormal(QWidget *window) {
    const auto *x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || !window->testAttribute(Qt::WA_WState_Created))
        return false;
    xcb_connection_t *connection = x11->connection();
    static constexpr char kName[] = "WM_STATE";
    const xcb_atom_t wmState = atom(connection, kName, int(sizeof kName) - 1);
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
