#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace pausewell::platform {

// One copy per user. The running copy holds a per-user lock and listens on an
// activation socket, both in the user's private runtime folder; a later launch
// finds the lock held, asks the running copy through the socket to come forward,
// and ends.
//
// The name is spelt two ways, as it always has been: the lock and a later
// launch's request say "PauseWELL", the running window listens as "PauseWell".
// The two meet because the socket is named after the lower-cased name
// (activationEndpoint).
inline constexpr char kInstanceName[] = "PauseWELL";
inline constexpr char kActivationName[] = "PauseWell";

// The start of main: true when this process is to run (it holds the lock, or no
// lock could be set up); false when another copy holds it, which has then been
// asked to come forward, and this one ends.
bool claimInstance();

// The pieces, each usable on its own.

// The user's private runtime folder, which holds both the lock and the socket:
// $XDG_RUNTIME_DIR when it is an absolute path to a folder of ours, not a link,
// closed to others; otherwise a private folder of our own. Empty when none can be
// had. Chosen on first use (main's claimInstance, before any other thread runs)
// and kept for the life of the process. When $XDG_RUNTIME_DIR names a folder that
// does not exist, it is pointed at the chosen folder from then on: nothing in this
// process may create the named one (Qt would), or the next launch would choose it.
QString privateRuntimeDir();

// A per-user lock that the kernel drops when the process ends, however it ends.
// The descriptor is deliberately never closed: holding it is the lock.
enum class LockResult {
    Acquired,    // we are the only copy
    HeldByOther, // another copy of this user's holds it
    Unguarded,   // the lock could not be set up; run anyway
};

LockResult acquireInstanceLock(const QString &name);

// Where the running copy listens: a socket in the user's private runtime folder,
// named after the message without regard to case ("PauseWELL" == "PauseWell").
QString activationEndpoint(const QString &messageName);

// The second launch's side: hand the running copy an activation request and
// return within about a second whatever the other side does. False when nothing
// could be delivered (no copy listening, timeout); the caller ends either way.
bool sendActivationRequest(const QString &messageName, int timeoutMs = 800);

// The running copy's side. Emits activationRequested() once per well-formed
// request; anything else on the socket is dropped without blocking.
class ActivationListener : public QObject {
    Q_OBJECT
public:
    explicit ActivationListener(QObject *parent = nullptr);
    ~ActivationListener() override;

    // False, and the program goes on without the channel, when the endpoint cannot
    // be had: something that is not a stale socket of ours sits at its path.
    bool listen(const QString &messageName);
    void stop();
    bool isListening() const;

    static constexpr int kMaxClients = 8;
    static constexpr int kClientTimeoutMs = 1000;

signals:
    void activationRequested();

private:
    void acceptClients();
    void readClient(QSocketNotifier *client);
    void dropClient(QSocketNotifier *client);
    void removeOwnSocket();

    int m_fd = -1; // the listening socket
    QSocketNotifier *m_listening = nullptr;
    // The socket file we bound, told by its inode: stop() removes it, never what
    // may have taken its place.
    QByteArray m_path;
    quint64 m_device = 0;
    quint64 m_inode = 0;
    // Clients still being read, by the notifier that watches each descriptor.
    QHash<QSocketNotifier *, QByteArray> m_received;
};

} // namespace pausewell::platform
