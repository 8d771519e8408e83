#include "SingleInstance.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace pausewell::platform {
namespace {

constexpr char kRequest[] = "activate\n";
constexpr qsizetype kRequestSize = sizeof(kRequest) - 1;

// A folder we may trust: a real directory (not a link), ours, and closed to others.
bool isPrivateDir(const QByteArray &path) {
    struct stat st {};
    if (path.isEmpty() || ::lstat(path.constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

// Waits for fd to become ready for `events`, never longer than what is left of the budget.
bool waitFor(int fd, short events, const QElapsedTimer &clock, int timeoutMs) {
    for (;;) {
        const int left = timeoutMs - static_cast<int>(clock.elapsed());
        if (left <= 0)
            return false;
        pollfd p{fd, events, 0};
        const int r = ::poll(&p, 1, left);
        if (r > 0)
            return (p.revents & events) != 0;
        if (r == 0 || errno != EINTR)
            return false;
    }
}

// Connects to `path` without waiting: true when something accepts there.
bool someoneListens(const QByteArray &path) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof(addr.sun_path))
        return false;
    std::memcpy(addr.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return true; // cannot tell: leave it alone
    const int r = ::connect(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof(addr));
    const bool listening = r == 0 || errno == EAGAIN || errno == EINPROGRESS;
    ::close(fd);
    return listening;
}

// Makes the path free for our socket. Only a socket of ours that nobody listens on
// any more (one left by a copy that died) is removed; anything else there (a file,
// a link, a folder, another user's or a live socket) is not ours to delete, and
// the path stays taken.
bool freeEndpoint(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISSOCK(st.st_mode) || st.st_uid != ::getuid() || someoneListens(name))
        return false;
    return ::unlink(name.constData()) == 0 || errno == ENOENT;
}

} // namespace

bool claimInstance() {
    const QString name = QString::fromLatin1(kInstanceName);
    if (acquireInstanceLock(name) != LockResult::HeldByOther)
        return true;
    sendActivationRequest(name); // this copy ends whether or not it got through
    return false;
}

namespace {

// The one rule for where the lock and the socket live; privateRuntimeDir applies it once.
QString chooseRuntimeDir() {
    const QByteArray named = qgetenv("XDG_RUNTIME_DIR");
    // A relative path would name another folder for each folder a launch starts in.
    if (named.startsWith('/') && isPrivateDir(named))
        return QString::fromLocal8Bit(named);

    // No usable runtime folder: make (or reuse) /tmp/pausewell-<uid>, but only
    // once it is proven to be ours and private; never a shared path on trust.
    const QByteArray fallback = QByteArray("/tmp/pausewell-") + QByteArray::number(::getuid());
    if (::mkdir(fallback.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    if (!isPrivateDir(fallback))
        return {};

    // Qt creates a named runtime folder that is missing (0700, ours), and the next
    // launch would take its lock in there while we hold ours here. Name our folder
    // instead for the rest of this process: the named one is not ours to make.
    struct stat st {};
    if (!named.isEmpty() && ::lstat(named.constData(), &st) != 0 && errno == ENOENT)
        qputenv("XDG_RUNTIME_DIR", fallback);
    return QString::fromLocal8Bit(fallback);
}

} // namespace

QString privateRuntimeDir() {
    // Decided once: the lock and the socket must never end up in two folders.
    static const QString dir = chooseRuntimeDir();
    return dir;
}

LockResult acquireInstanceLock(const QString &name) {
    const QString dir = privateRuntimeDir();
    if (dir.isEmpty())
        return LockResult::Unguarded;
    const QByteArray path =
        QFile::encodeName(dir + QLatin1Char('/') + name + QLatin1String(".lock"));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return LockResult::Unguarded;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return LockResult::Acquired; // fd stays open for the life of the process
    const int err = errno;
    ::close(fd);
    return err == EWOULDBLOCK ? LockResult::HeldByOther : LockResult::Unguarded;
}

QString activationEndpoint(const QString &messageName) {
    const QString dir = privateRuntimeDir();
    if (dir.isEmpty())
        return {};
    return dir + QLatin1Char('/') + messageName.toLower() + QLatin1String(".activation");
}

bool sendActivationRequest(const QString &messageName, int timeoutMs) {
    const QByteArray path = QFile::encodeName(activationEndpoint(messageName));
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof(addr.sun_path))
        return false;
    std::memcpy(addr.sun_path, path.constData(), static_cast<std::size_t>(path.size()));

    // Plain non-blocking socket: the second launch needs no event loop and must
    // never hang on a busy or stuck running copy.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    QElapsedTimer clock;
    clock.start();
    bool sent = false;
    int r = ::connect(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof(addr));
    if (r != 0 && (errno == EINPROGRESS || errno == EAGAIN)) {
        int err = 0;
        socklen_t len = sizeof(err);
        if (waitFor(fd, POLLOUT, clock, timeoutMs) &&
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0)
            r = 0;
    }
    if (r == 0) {
        qsizetype done = 0;
        while (done < kRequestSize) {
            const ssize_t n = ::send(fd, kRequest + done,
                                     static_cast<std::size_t>(kRequestSize - done), MSG_NOSIGNAL);
            if (n > 0) {
                done += n;
            } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
                if (!waitFor(fd, POLLOUT, clock, timeoutMs))
                    break;
            } else {
                break;
            }
        }
        sent = done == kRequestSize;
    }
    ::close(fd);
    return sent;
}

ActivationListener::ActivationListener(QObject *parent) : QObject(parent) {}

ActivationListener::~ActivationListener() { stop(); }

bool ActivationListener::listen(const QString &messageName) {
    stop();
    const QString endpoint = activationEndpoint(messageName);
    if (endpoint.isEmpty())
        return false;
    if (!freeEndpoint(endpoint))
        return false; // the program runs without the channel
    m_server = new QLocalServer(this);
    // No access options: with them Qt binds elsewhere and renames the socket into
    // place, replacing whatever appeared at the path meanwhile. A plain bind never
    // replaces anything, and the private runtime folder already keeps others out.
    m_server->setSocketOptions(QLocalServer::NoOptions);
    m_server->setMaxPendingConnections(kMaxClients);
    connect(m_server, &QLocalServer::newConnection, this, &ActivationListener::acceptClients);
    if (m_server->listen(endpoint))
        return true;
    delete m_server;
    m_server = nullptr;
    return false;
}

void ActivationListener::stop() {
    if (!m_server)
        return;
    // Disconnect first so nothing that arrives while we tear down is acted on.
    m_server->disconnect(this);
    for (QLocalSocket *client : m_server->findChildren<QLocalSocket *>())
        client->disconnect(this);
    m_server->close();
    delete m_server;
    m_server = nullptr;
    m_received.clear();
}

bool ActivationListener::isListening() const { return m_server && m_server->isListening(); }

void ActivationListener::acceptClients() {
    while (m_server && m_server->hasPendingConnections()) {
        QLocalSocket *client = m_server->nextPendingConnection();
        if (!client)
            break;
        if (m_received.size() >= kMaxClients) {
            // A flood of connections: refuse rather than queue work on the UI thread.
            client->abort();
            client->deleteLater();
            continue;
        }
        m_received.insert(client, {});
        client->setReadBufferSize(kRequestSize + 1);
        connect(client, &QLocalSocket::readyRead, this, [this, client] { readClient(client); });
        connect(client, &QLocalSocket::disconnected, this, [this, client] { dropClient(client); });
        // A client that connects and never writes is cut off.
        QTimer::singleShot(kClientTimeoutMs, client, [this, client] { dropClient(client); });
        readClient(client);
    }
}

void ActivationListener::readClient(QLocalSocket *client) {
    const auto it = m_received.find(client);
    if (it == m_received.end())
        return;
    QByteArray &got = it.value();
    got += client->read(kRequestSize + 1 - got.size());
    const QByteArray expected(kRequest, kRequestSize);
    if (got == expected) {
        dropClient(client);
        emit activationRequested();
    } else if (!expected.startsWith(got)) {
        dropClient(client); // garbage or oversized: ignore it
    }
}

void ActivationListener::dropClient(QLocalSocket *client) {
    if (!m_received.remove(client))
        return;
    client->disconnect(this);
    client->abort();
    client->deleteLater();
}

} // namespace pausewell::platform
