#include "Presence.h"

#include "Xcb.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace pausewell::platform {
namespace {

const QString kLogin1 = QStringLiteral("org.freedesktop.login1");
const QString kSessionInterface = QStringLiteral("org.freedesktop.login1.Session");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// The screen savers that say whether they are active: service, path, interface.
struct ScreenSaver {
    const char *service, *path, *interface;
};
constexpr ScreenSaver kScreenSavers[] = {
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"org.freedesktop.ScreenSaver", "/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver"},
};

// Calls without waiting; `done` runs with the reply when it comes, never on an error.
template <typename Done>
void callAsync(QObject *owner, const QDBusConnection &bus, const QDBusMessage &call, Done done) {
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), owner);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, owner,
                     [done](QDBusPendingCallWatcher *finished) {
                         finished->deleteLater();
                         if (!finished->isError() && !finished->reply().arguments().isEmpty())
                             done(finished->reply().arguments().constFirst());
                     });
}

using xcb::atom;
using xcb::owned;

// Changes our client's event mask on a window; an error (the window has gone) is dropped.
void selectEvents(xcb_connection_t *connection, xcb_window_t window, uint32_t mask) {
    const xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(connection, window, XCB_CW_EVENT_MASK, &mask);
    xcb_discard_reply(connection, cookie.sequence);
}

// One of this program's own windows (the main window, an error box).
bool ours(xcb_window_t window) {
    for (const QWindow *own : QGuiApplication::allWindows())
        if (own->handle() && xcb_window_t(own->winId()) == window)
            return true;
    return false;
}

} // namespace

Presence::Presence(QObject *parent) : QObject(parent) {
    // Once the event loop runs: the window is shown first, and never waits for a
    // bus to answer its connection.
    QTimer::singleShot(0, this, [this] {
        watchSession();
        watchScreenSavers();
        watchFullscreen();
    });
}

Presence::~Presence() {
    if (m_connection)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

// --- logind: our session's LockedHint

void Presence::watchSession() {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    const QString managerPath = QStringLiteral("/org/freedesktop/login1");
    const QString manager = QStringLiteral("org.freedesktop.login1.Manager");
    const QString id = qEnvironmentVariable("XDG_SESSION_ID");
    QDBusMessage call = id.isEmpty()
                            ? QDBusMessage::createMethodCall(kLogin1, managerPath, manager,
                                                             QStringLiteral("GetSessionByPID"))
                                  << quint32(::getpid())
                            : QDBusMessage::createMethodCall(kLogin1, managerPath, manager,
                                                             QStringLiteral("GetSession"))
                                  << id;
    callAsync(this, bus, call,
              [this](const QVariant &path) { watchSession(path.value<QDBusObjectPath>().path()); });
}

void Presence::watchSession(const QString &path) {
    if (path.isEmpty() || !m_sessionPath.isEmpty())
        return;
    m_sessionPath = path;
    // Watched before it is read, so a change in between is not lost. Any sender:
    // a service name would make Qt ask the bus for its owner and wait.
    QDBusConnection::systemBus().connect(
        QString(), path, kProperties, QStringLiteral("PropertiesChanged"), this,
        SLOT(sessionPropertiesChanged(QString, QVariantMap, QStringList)));
    readLockedHint();
}

void Presence::readLockedHint() {
    QDBusMessage get =
        QDBusMessage::createMethodCall(kLogin1, m_sessionPath, kProperties, QStringLiteral("Get"))
        << kSessionInterface << QStringLiteral("LockedHint");
    callAsync(this, QDBusConnection::systemBus(), get, [this](const QVariant &value) {
        m_locked = value.value<QDBusVariant>().variant().toBool();
        update();
    });
}

void Presence::sessionPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                        const QStringList &invalidated) {
    if (interface != kSessionInterface)
        return;
    const QString hint = QStringLiteral("LockedHint");
    if (changed.contains(hint)) {
        m_locked = changed.value(hint).toBool();
        update();
    } else if (invalidated.contains(hint)) {
        readLockedHint();
    }
}

// --- The session's screen saver

void Presence::watchScreenSavers() {
    // Only a session's own bus: without its address libdbus would launch a bus
    // of our own (dbus-launch), which no screen saver is on and which outlives us.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    for (const ScreenSaver &saver : kScreenSavers) {
        const QString service = QString::fromLatin1(saver.service);
        const QString path = QString::fromLatin1(saver.path);
        const QString interface = QString::fromLatin1(saver.interface);
        bus.connect(QString(), path, interface, QStringLiteral("ActiveChanged"), this,
                    SLOT(screenSaverChanged(bool)));
        callAsync(
            this, bus,
            QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetActive")),
            [this](const QVariant &active) {
                if (active.toBool())
                    screenSaverChanged(true);
            });
    }
}

void Presence::screenSaverChanged(bool active) {
    m_saverActive = active;
    update();
}

// --- X11: the active window, fullscreen on the primary screen

void Presence::watchFullscreen() {
    const auto *x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    auto *connection = x11->connection();
    m_connection = connection;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    m_activeAtom = atom(connection, "_NET_ACTIVE_WINDOW");
    m_stateAtom = atom(connection, "_NET_WM_STATE");
    m_fullscreenAtom = atom(connection, "_NET_WM_STATE_FULLSCREEN");
    // Added to whatever Qt already listens to on the root: the mask is per client.
    const auto attributes = owned(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, m_root), nullptr));
    selectEvents(connection, m_root,
                 (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE);
    QCoreApplication::instance()->installNativeEventFilter(this);
    followActiveWindow();
}

bool Presence::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    switch (event->response_type & 0x7f) {
    case XCB_PROPERTY_NOTIFY: {
        const auto *notify = static_cast<const xcb_property_notify_event_t *>(message);
        if ((notify->window == m_root && notify->atom == m_activeAtom) ||
            (notify->window == m_active && m_active != 0 && notify->atom == m_stateAtom))
            followActiveWindow();
        break;
    }
    // The active window closed or hidden: some window managers leave it named active.
    case XCB_UNMAP_NOTIFY:
        if (m_active != 0 &&
            static_cast<const xcb_unmap_notify_event_t *>(message)->window == m_active)
            followActiveWindow();
        break;
    case XCB_DESTROY_NOTIFY:
        if (m_active != 0 &&
            static_cast<const xcb_destroy_notify_event_t *>(message)->window == m_active)
            followActiveWindow();
        break;
    }
    return false; // Qt sees every event as before
}

void Presence::followActiveWindow() {
    auto *connection = static_cast<xcb_connection_t *>(m_connection);
    const auto activeReply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, m_root, m_activeAtom, XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    xcb_window_t active = XCB_WINDOW_NONE;
    if (activeReply && activeReply->format == 32 &&
        xcb_get_property_value_length(activeReply.get()) == 4)
        active = *static_cast<const xcb_window_t *>(xcb_get_property_value(activeReply.get()));
    if (active != XCB_WINDOW_NONE && ours(active))
        active = XCB_WINDOW_NONE; // our own window never hides the reminder
    if (active != m_active) {
        // Only another program's window: our own keeps the events Qt asked for. The
        // one left may be ours by now: a stale id at start-up, reused for our window.
        if (m_active != 0 && !ours(m_active))
            selectEvents(connection, m_active, XCB_EVENT_MASK_NO_EVENT);
        m_active = active;
        if (active != XCB_WINDOW_NONE)
            selectEvents(connection, active,
                         XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    }
    bool fullscreen = false;
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (active != XCB_WINDOW_NONE && primary) {
        // Asked together: one round trip.
        const auto stateCookie =
            xcb_get_property(connection, 0, active, m_stateAtom, XCB_ATOM_ATOM, 0, 64);
        const auto geometryCookie = xcb_get_geometry(connection, active);
        const auto originCookie = xcb_translate_coordinates(connection, active, m_root, 0, 0);
        const auto attributesCookie = xcb_get_window_attributes(connection, active);
        const auto state = owned(xcb_get_property_reply(connection, stateCookie, nullptr));
        const auto geometry = owned(xcb_get_geometry_reply(connection, geometryCookie, nullptr));
        const auto origin =
            owned(xcb_translate_coordinates_reply(connection, originCookie, nullptr));
        const auto attributes =
            owned(xcb_get_window_attributes_reply(connection, attributesCookie, nullptr));
        if (state && geometry && origin && attributes &&
            attributes->map_state == XCB_MAP_STATE_VIEWABLE && state->format == 32) {
            const auto *atoms =
                static_cast<const xcb_atom_t *>(xcb_get_property_value(state.get()));
            const int count = xcb_get_property_value_length(state.get()) / 4;
            for (int i = 0; i < count && !fullscreen; ++i)
                fullscreen = atoms[i] == m_fullscreenAtom;
            // In device pixels, as X has it.
            const QRect screen = primary->geometry();
            const qreal ratio = primary->devicePixelRatio();
            const QRect native(screen.topLeft() * ratio, screen.size() * ratio);
            fullscreen = fullscreen && native.intersects(QRect(origin->dst_x, origin->dst_y,
                                                               geometry->width, geometry->height));
        }
    }
    if (fullscreen != m_fullscreen) {
        m_fullscreen = fullscreen;
        update();
    }
}

void Presence::update() {
    const bool seen = !m_locked && !m_saverActive && !m_fullscreen;
    if (seen == m_seen)
        return;
    m_seen = seen;
    emit seenChanged(seen);
}

} // namespace pausewell::platform
