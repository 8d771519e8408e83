/*
 * Reads and writes ICCCM window-manager properties of a Qt top-level window over Qt's own XCB
 * connection. Every public function first fetches that connection, which exists only on the xcb
 * platform once the native window has been created; without it they return NoWindow or false, or
 * do nothing. desktopHold reads WM_STATE, markWithdrawnWindowNormal overwrites it with
 * NormalState, and setMapsNormal rewrites WM_HINTS so the next map starts in NormalState. Reads
 * are blocking round trips to the server, and each write is flushed at once.
 */
#include "DesktopState.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace pausewell {
namespace {

// Interns the atom with only_if_exists 0, so the server creates it if absent; a failed reply gives
// XCB_ATOM_NONE, which callers treat as having no X11 window.
xcb_atom_t atom(xcb_connection_t *connection, const char *name, int length) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(length), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Checking WA_WState_Created first keeps the later winId() calls from creating a native window as
// a side effect.
xcb_connection_t *connectionFor(const QWidget *window) {
    const auto *x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !window->testAttribute(Qt::WA_WState_Created))
        return nullptr;
    return x11->connection();
}

xcb_atom_t wmStateAtom(xcb_connection_t *connection) {
    // sizeof counts the terminating NUL, which the atom length must not include.
    static constexpr char kName[] = "WM_STATE";
    return atom(connection, kName, int(sizeof kName) - 1);
}

} // namespace

DesktopHold desktopHold(QWidget *window) {
    xcb_connection_t *connection = connectionFor(window);
    const xcb_atom_t wmState = connection ? wmStateAtom(connection) : xcb_atom_t(XCB_ATOM_NONE);
    if (wmState == XCB_ATOM_NONE)
        return DesktopHold::NoWindow;
    // One 32-bit unit is enough: only the state field is read, not the icon window after it.
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, xcb_window_t(window->winId()), wmState, wmState, 0, 1);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // A failed request counts as NoWindow, but a missing, mistyped or short property means the
    // window manager deleted it, so Released.
    if (!reply)
        return DesktopHold::NoWindow;
    // ICCCM WM_STATE: WithdrawnState (0), NormalState (1), IconicState (3).
    if (reply->type != wmState || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) < 4)
        return DesktopHold::Released;
    const uint32_t state = *static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    // Only Withdrawn (0) is Released; Normal (1), Iconic (3) or any other value counts as Held.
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
    // The change request waits in the output buffer until flushed, since no reply is awaited.
    xcb_flush(connection);
    return true;
}

void setMapsNormal(QWidget *window) {
    xcb_connection_t *connection = connectionFor(window);
    if (!connection)
        return;
    // ICCCM WM_HINTS: flags, input, initial_state, icon pixmap, icon window,
    // icon x, icon y, icon mask, window group.
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection, 0, xcb_window_t(window->winId()), XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, 9);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // Zeroed, so a missing or short WM_HINTS leaves the unread fields, flags included, at 0; the
    // copy is capped at 36 bytes.
    uint32_t hints[9] = {};
    if (reply && reply->type == XCB_ATOM_WM_HINTS && reply->format == 32) {
        const int length = std::min(xcb_get_property_value_length(reply.get()), int(sizeof hints));
        std::memcpy(hints, xcb_get_property_value(reply.get()), size_t(std::max(length, 0)));
    }
    constexpr uint32_t kStateHint = 1u << 1;
    constexpr uint32_t kNormalState = 1;
    // After an iconify, flags with bit 1 set and initial_state 3 (Iconic) fall through: the bit
    // stays set and initial_state becomes 1.
    if ((hints[0] & kStateHint) && hints[2] == kNormalState)
        return;
    hints[0] |= kStateHint;
    hints[2] = kNormalState;
    // All nine fields are written back, so the other hints keep the values just read.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                        XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hints);
    xcb_flush(connection);
}

} // namespace pausewell
