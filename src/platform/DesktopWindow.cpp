#include "DesktopWindow.h"

#include "Xcb.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace pausewell::platform {
namespace {

xcb_connection_t *connectionFor(const QWidget *window) {
    const auto *x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !window->testAttribute(Qt::WA_WState_Created))
        return nullptr;
    return x11->connection();
}

using xcb::atom;

// Whether the window offers the ICCCM WM_TAKE_FOCUS protocol (Qt always does).
// Without it, and with the input hint false, the window is in the "no input"
// model, which even the window managers that focus every new window whatever its
// user time (fluxbox, icewm) honour.
void setOffersTakeFocus(QWidget *window, bool offer) {
    xcb_connection_t *connection = connectionFor(window);
    if (!connection)
        return;
    const xcb_atom_t protocols = atom(connection, "WM_PROTOCOLS");
    const xcb_atom_t takeFocus = atom(connection, "WM_TAKE_FOCUS");
    if (protocols == XCB_ATOM_NONE || takeFocus == XCB_ATOM_NONE)
        return;
    const auto id = xcb_window_t(window->winId());
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, id, protocols, XCB_ATOM_ATOM, 0, 32);
    const auto reply = xcb::owned(xcb_get_property_reply(connection, cookie, nullptr));
    std::vector<xcb_atom_t> list;
    if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        list.assign(atoms, atoms + xcb_get_property_value_length(reply.get()) / 4);
    }
    const auto found = std::find(list.begin(), list.end(), takeFocus);
    if (offer == (found != list.end()))
        return;
    if (offer)
        list.push_back(takeFocus);
    else
        list.erase(found);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, protocols, XCB_ATOM_ATOM, 32,
                        uint32_t(list.size()), list.data());
    xcb_flush(connection);
}

} // namespace

DesktopWindow::DesktopWindow(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this,
            &DesktopWindow::followPrimaryScreen);
    followPrimaryScreen(QGuiApplication::primaryScreen());
}

void DesktopWindow::followPrimaryScreen(QScreen *screen) {
    disconnect(m_screenGeometry);
    disconnect(m_screenArea);
    if (screen) {
        m_screenGeometry =
            connect(screen, &QScreen::geometryChanged, this, &DesktopWindow::screenAreaChanged);
        m_screenArea = connect(screen, &QScreen::availableGeometryChanged, this,
                               &DesktopWindow::screenAreaChanged);
    }
    emit screenAreaChanged();
}

void DesktopWindow::showQuietly() {
    hide();
    if (testAttribute(Qt::WA_WState_Created))
        destroy(); // the native window only: the widgets and their state stay
    // Normal, told to nobody: Qt would map an iconified native window to restore
    // it (taking the focus), or create one at once with the old flags.
    overrideWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    // The "no input" model from the first map on: the input hint false (Qt sets
    // it from the flag when it creates the window), no WM_TAKE_FOCUS, and a user
    // time of 0 for the window managers that go by that.
    m_keyboardAway = true;
    overrideWindowFlags(windowFlags() | Qt::WindowDoesNotAcceptFocus);
    create();
    QWindow *window = windowHandle();
    setOffersTakeFocus(this, false);
    window->installEventFilter(this);
    window->setProperty("_q_showWithoutActivating", true); // read by Qt as it maps the window
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    window->setProperty("_q_showWithoutActivating", QVariant());
}

void DesktopWindow::giveKeyboardBack() {
    if (!m_keyboardAway)
        return;
    m_keyboardAway = false;
    // Changed on the native window alone: QWidget::setWindowFlag would unmap it.
    overrideWindowFlags(windowFlags() & ~Qt::WindowDoesNotAcceptFocus);
    if (QWindow *window = windowHandle()) {
        window->setFlag(Qt::WindowDoesNotAcceptFocus, false);
        setOffersTakeFocus(this, true);
        window->removeEventFilter(this);
    }
}

bool DesktopWindow::eventFilter(QObject *watched, QEvent *event) {
    if (m_keyboardAway && watched == windowHandle()) {
        // The pointer moving over the window gives the keyboard back, so the window
        // manager focuses it on a click as any window (some grant no request of
        // ours); a pointer that merely rests where the window appears does not.
        // A click that came too fast for that asks for the focus itself, before
        // the press reaches a button, so the button acts as it always does.
        if (event->type() == QEvent::MouseMove) {
            giveKeyboardBack();
        } else if (event->type() == QEvent::MouseButtonPress) {
            giveKeyboardBack();
            activateWindow();
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace pausewell::platform
