#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QVariantMap>

namespace pausewell::platform {

// Whether someone can see the screen: not while the session is locked (logind's
// LockedHint), its screen saver is active (org.freedesktop / org.gnome
// ScreenSaver), or another program's window fills the primary screen
// (_NET_WM_STATE_FULLSCREEN on the active window). Every bus call is
// asynchronous; without a bus or a service, the screen counts as seen.
class Presence : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit Presence(QObject *parent = nullptr);
    ~Presence() override;

    bool seen() const { return m_seen; }
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    void seenChanged(bool seen);

private slots:
    void sessionPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                  const QStringList &invalidated);
    void screenSaverChanged(bool active);

private:
    void watchSession();
    void watchSession(const QString &path);
    void readLockedHint();
    void watchScreenSavers();
    void watchFullscreen();
    void followActiveWindow();
    void update();

    bool m_seen = true;
    bool m_locked = false;
    bool m_saverActive = false;
    bool m_fullscreen = false;
    QString m_sessionPath;
    // X11 (xcb ids, 0 when not on X11).
    void *m_connection = nullptr;
    quint32 m_root = 0, m_active = 0;
    quint32 m_activeAtom = 0, m_stateAtom = 0, m_fullscreenAtom = 0;
};

} // namespace pausewell::platform
