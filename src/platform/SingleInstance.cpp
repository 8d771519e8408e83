#include "SingleInstance.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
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

// The socket address of that path; false if the path is too long for one.
bool socketAddress(const QByteArray &path, sockaddr_un *addr) {
    *addr = sockaddr_un{};
    addr->sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof(addr->sun_path))
        return false;
    std::memcpy(addr->sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

// Connects to `path` without waiting: true when something accepts there.
bool someoneListens(const QByteArray &path) {
    sockaddr_un addr;
    if (!socketAddress(path, &addr))
        return false;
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
    sockaddr_un addr;
    if (path.isEmpty() || !socketAddress(path, &addr))
        return false;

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

namespace {

// Connections the kernel holds until the event loop takes them, as many as
// QLocalServer allowed; beyond that a later launch's connect waits or fails.
constexpr int kBacklog = 50;

// How long to leave the listening socket alone when accept() fails for want of
// descriptors: the connection stays queued, and retrying at once would spin.
constexpr int kAcceptRetryMs = 100;

// Off the event loop before its descriptor goes, and deleted later: it may be the
// notifier that is signalling right now.
void closeClient(QSocketNotifier *client) {
    client->setEnabled(false);
    ::close(static_cast<int>(client->socket()));
    client->deleteLater();
}

} // namespace

ActivationListener::ActivationListener(QObject *parent) : QObject(parent) {}

ActivationListener::~ActivationListener() { stop(); }

bool ActivationListener::listen(const QString &messageName) {
    stop();
    const QString endpoint = activationEndpoint(messageName);
    if (endpoint.isEmpty())
        return false;
    if (!freeEndpoint(endpoint))
        return false; // the program runs without the channel
    const QByteArray path = QFile::encodeName(endpoint);
    sockaddr_un addr;
    if (!socketAddress(path, &addr))
        return false;

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A plain bind never replaces anything: whatever appeared at the path since
    // freeEndpoint() looked makes it fail, and stays. The socket gets the mode the
    // umask gives; the private runtime folder already keeps others out.
    struct stat st {};
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof(addr)) != 0 ||
        ::lstat(path.constData(), &st) != 0) {
        ::close(fd);
        return false;
    }
    m_path = path;
    m_device = st.st_dev;
    m_inode = st.st_ino;
    if (::listen(fd, kBacklog) != 0) {
        ::close(fd);
        removeOwnSocket();
        return false;
    }
    m_fd = fd;
    m_listening = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_listening, &QSocketNotifier::activated, this, &ActivationListener::acceptClients);
    return true;
}

void ActivationListener::stop() {
    // Clients first, so nothing that arrives while we tear down is acted on.
    for (QSocketNotifier *client : m_received.keys())
        closeClient(client);
    m_received.clear();
    if (m_listening) {
        m_listening->setEnabled(false);
        m_listening->deleteLater();
        m_listening = nullptr;
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    removeOwnSocket();
}

bool ActivationListener::isListening() const { return m_fd >= 0; }

void ActivationListener::removeOwnSocket() {
    if (m_path.isEmpty())
        return;
    // Only the socket we bound: anything put in its place meanwhile is not ours.
    struct stat st {};
    if (::lstat(m_path.constData(), &st) == 0 && S_ISSOCK(st.st_mode) &&
        static_cast<quint64>(st.st_dev) == m_device && static_cast<quint64>(st.st_ino) == m_inode)
        ::unlink(m_path.constData());
    m_path.clear();
}

void ActivationListener::acceptClients() {
    // One connection per wake-up: the notifier fires again while more wait, and the
    // event loop gets its turn in between.
    int fd = -1;
    do {
        fd = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
            m_listening->setEnabled(false);
            QTimer::singleShot(kAcceptRetryMs, m_listening, [this, notifier = m_listening] {
                if (notifier == m_listening) // not one stop() has let go of
                    notifier->setEnabled(true);
            });
        }
        return; // EAGAIN: nothing waits after all; ECONNABORTED: the client left
    }
    if (m_received.size() >= kMaxClients) {
        // A flood of connections: refuse rather than queue work on the UI thread.
        ::close(fd);
        return;
    }
    auto *client = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    m_received.insert(client, {});
    connect(client, &QSocketNotifier::activated, this, [this, client] { readClient(client); });
    // A client that connects and never writes is cut off.
    QTimer::singleShot(kClientTimeoutMs, client, [this, client] { dropClient(client); });
    readClient(client);
}

void ActivationListener::readClient(QSocketNotifier *client) {
    const auto it = m_received.find(client);
    if (it == m_received.end())
        return;
    QByteArray &got = it.value();
    // One byte more than a request tells an oversized message from it.
    char buffer[kRequestSize + 1];
    bool ended = false;
    while (got.size() < kRequestSize + 1) {
        const ssize_t n = ::recv(static_cast<int>(client->socket()), buffer,
                                 static_cast<std::size_t>(kRequestSize + 1 - got.size()), 0);
        if (n > 0) {
            got.append(buffer, n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            ended = n == 0 || errno != EAGAIN;
            break;
        }
    }
    const QByteArray expected(kRequest, kRequestSize);
    if (got == expected) {
        dropClient(client);
        emit activationRequested();
    } else if (ended || !expected.startsWith(got)) {
        dropClient(client); // garbage, oversized or gone half-way: ignore it
    }
}

void ActivationListener::dropClient(QSocketNotifier *client) {
    if (m_received.remove(client))
        closeClient(client);
}

} // namespace pausewell::platform
