// One copy per user: the lock across real processes, the activation channel.
#include "SingleInstance.h"

#include <QtTest>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace pausewell::platform;

namespace {

const QString kProgram = QStringLiteral(PAUSEWELL_BIN_DIR "/pausewell");

// Where the program keeps its lock and socket when $XDG_RUNTIME_DIR is of no use.
QString fallbackDir() { return QStringLiteral("/tmp/pausewell-%1").arg(::getuid()); }

// Connects a raw client that sends `bytes` (possibly nothing) and stays open.
int rawClient(const QString &endpoint, const QByteArray &bytes) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(endpoint);
    memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    if (!bytes.isEmpty()) [[maybe_unused]]
        auto n = ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
    return fd;
}

// A socket bound at `path`; listening or not (a copy that died leaves one that is not).
int boundSocket(const QString &path, bool listening) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    memcpy(addr.sun_path, name.constData(), size_t(name.size()));
    if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 ||
        (listening && ::listen(fd, 4) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// What sits at a path, told apart well enough to see that it was left alone.
QString describe(const QString &path) {
    struct stat st {};
    const QByteArray name = QFile::encodeName(path);
    if (::lstat(name.constData(), &st) != 0)
        return QStringLiteral("nothing");
    if (S_ISSOCK(st.st_mode))
        return QStringLiteral("socket of uid %1, inode %2").arg(st.st_uid).arg(st.st_ino);
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("link to ") + QFile::symLinkTarget(path);
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("folder (mode %1) holding ").arg(st.st_mode & 07777, 0, 8) +
               QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(',');
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unreadable file");
    return QStringLiteral("file: ") + QString::fromUtf8(file.readAll());
}

ino_t inodeAt(const QString &path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Something accepts connections at `path`.
bool listensAt(const QString &path) {
    const int fd = rawClient(path, QByteArray());
    if (fd >= 0)
        ::close(fd);
    return fd >= 0;
}

// The listener has closed its end of a client: the client reads end of file.
bool hungUp(int fd) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0)
        return false;
    char byte = 0;
    const ssize_t n = ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno == ECONNRESET);
}

// Some process holds the lock file at `path`.
bool lockHeld(const QString &path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

} // namespace

class TestInstance : public QObject {
    Q_OBJECT
    QTemporaryDir runtime;
    QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    bool fallbackExisted = true;

    // The program with $XDG_RUNTIME_DIR set to `runtimeDir` (unset when null),
    // started in `cwd` when one is given.
    QProcess *launch(const QString &runtimeDir, const QString &cwd = {}) {
        auto *p = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (runtimeDir.isNull())
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        else
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (!cwd.isEmpty())
            p->setWorkingDirectory(cwd);
        p->start(kProgram, {});
        return p;
    }
    QProcess *launch() { return launch(runtime.path()); }

    // The running copy is up once it listens for activation requests.
    bool waitUntilListening() {
        const QString endpoint = activationEndpoint(QStringLiteral("PauseWELL"));
        return QTest::qWaitFor([&] { return QFileInfo(endpoint).exists(); }, 20000);
    }

private slots:
    void initTestCase() {
        QVERIFY(runtime.isValid());
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        fallbackExisted = QFileInfo::exists(fallbackDir());
    }
    void cleanupTestCase() {
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
        // The fallback folder our copies made goes, unless a copy started meanwhile holds its lock.
        if (fallbackExisted)
            return;
        const QByteArray lock =
            QFile::encodeName(fallbackDir() + QStringLiteral("/PauseWELL.lock"));
        const int fd = ::open(lock.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(lock.constData());
        if (fd >= 0)
            ::close(fd);
        ::rmdir(QFile::encodeName(fallbackDir()).constData()); // only if nothing else is in it
    }

    // The program's two spellings of its name reach the same socket.
    void endpointIgnoresCase() {
        QCOMPARE(activationEndpoint(QString::fromLatin1(kInstanceName)),
                 activationEndpoint(QString::fromLatin1(kActivationName)));
        QVERIFY(activationEndpoint(QStringLiteral("PauseWELL")).startsWith(runtime.path() + '/'));
    }

    void secondLaunchHandsOverAndKilledCopyFreesTheName() {
        QProcess *first = launch();
        QVERIFY(first->waitForStarted());
        QVERIFY(waitUntilListening());

        QProcess *second = launch();
        QVERIFY(second->waitForFinished(5000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);

        // However the first copy ends, the name is free for the next one.
        ::kill(pid_t(first->processId()), SIGKILL);
        QVERIFY(first->waitForFinished(5000));
        // The killed copy's socket is still there. A second name for it keeps its
        // inode from going to a new file, so a socket made anew is told by its inode.
        const QString endpoint = activationEndpoint(QStringLiteral("PauseWELL"));
        const QString pinned = runtime.path() + QStringLiteral("/stale-socket");
        const ino_t stale = inodeAt(endpoint);
        QVERIFY(stale != 0);
        QCOMPARE(
            ::link(QFile::encodeName(endpoint).constData(), QFile::encodeName(pinned).constData()),
            0);
        const auto unpin = qScopeGuard([&] { QFile::remove(pinned); });
        QProcess *third = launch();
        QVERIFY(third->waitForStarted());
        QVERIFY(!third->waitForFinished(1500)); // runs, does not hand over
        // and took over the stale socket: a new one in its place, listening.
        QVERIFY(QTest::qWaitFor(
            [&] {
                const ino_t now = inodeAt(endpoint);
                return now != 0 && now != stale && listensAt(endpoint);
            },
            20000));

        // Termination by the session (logoff, kill) is a clean end with code 0.
        third->terminate();
        QVERIFY(third->waitForFinished(10000));
        QCOMPARE(third->exitStatus(), QProcess::NormalExit);
        QCOMPARE(third->exitCode(), 0);
    }

    void lockIsExclusiveWithinTheUser() {
        // Our own process takes the lock under a name of its own, a child cannot.
        QCOMPARE(acquireInstanceLock(QStringLiteral("lock-test")), LockResult::Acquired);
        QProcess child;
        child.start(QStringLiteral("flock"),
                    {QStringLiteral("-n"), runtime.path() + QStringLiteral("/lock-test.lock"),
                     QStringLiteral("true")});
        QVERIFY(child.waitForFinished(5000));
        QVERIFY(child.exitCode() != 0);
    }

    void listenerAcceptsOnlyWellFormedRequests() {
        ActivationListener listener;
        QVERIFY(listener.listen(QStringLiteral("PauseWell")));
        QSignalSpy requests(&listener, &ActivationListener::activationRequested);
        const QString endpoint = activationEndpoint(QStringLiteral("PauseWELL"));

        // Garbage, an oversized message, a silent client and a flood: all ignored.
        QList<int> fds;
        fds << rawClient(endpoint, QByteArray("\x00\xff garbage\n", 11));
        fds << rawClient(endpoint, QByteArray(1 << 16, 'a'));
        fds << rawClient(endpoint, QByteArray("activate")); // never finished
        fds << rawClient(endpoint, QByteArray());
        for (int i = 0; i < 40; ++i)
            fds << rawClient(endpoint, QByteArray());
        QTest::qWait(ActivationListener::kClientTimeoutMs + 500);
        QCOMPARE(requests.size(), 0);
        for (int fd : fds)
            if (fd >= 0)
                ::close(fd);

        // The event loop stayed free, and a real request still gets through.
        QElapsedTimer clock;
        clock.start();
        QVERIFY(sendActivationRequest(QStringLiteral("PauseWELL")));
        QTRY_COMPARE(requests.size(), 1);
        QVERIFY(sendActivationRequest(QStringLiteral("PAUSEWELL")));
        QTRY_COMPARE(requests.size(), 2);

        listener.stop();
        QVERIFY(!sendActivationRequest(QStringLiteral("PauseWELL"))); // nobody listens: no hang
        QTest::qWait(100);
        QCOMPARE(requests.size(), 2);
    }

    // One client at a time, from connect to the listener hanging up: only the exact
    // request, however it arrives, is acted on, and every client is let go in the end
    // (a silent or unfinished one when its time is up).
    void listenerClient_data() {
        QTest::addColumn<QList<QByteArray>>("pieces"); // sent apart, in this order
        QTest::addColumn<bool>("hangsUp");             // the client ends its side after them
        QTest::addColumn<int>("requests");
        const QByteArray request("activate\n");
        QTest::newRow("request") << QList<QByteArray>{request} << false << 1;
        QTest::newRow("request in pieces") << QList<QByteArray>{"acti", "va", "te\n"} << false << 1;
        QTest::newRow("request, then hang up") << QList<QByteArray>{request} << true << 1;
        QTest::newRow("garbage") << QList<QByteArray>{QByteArray("\x00\xff garbage\n", 11)} << false
                                 << 0;
        QTest::newRow("oversized") << QList<QByteArray>{QByteArray(1 << 16, 'a')} << false << 0;
        QTest::newRow("request and a byte more") << QList<QByteArray>{request + 'x'} << false << 0;
        QTest::newRow("two requests at once") << QList<QByteArray>{request + request} << false << 0;
        QTest::newRow("silent") << QList<QByteArray>{} << false << 0;
        QTest::newRow("unfinished request") << QList<QByteArray>{"activate"} << false << 0;
        QTest::newRow("hangs up half-way") << QList<QByteArray>{"activ"} << true << 0;
    }
    void listenerClient() {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(bool, hangsUp);
        QFETCH(int, requests);
        ActivationListener listener;
        QVERIFY(listener.listen(QStringLiteral("PauseWell")));
        QSignalSpy spy(&listener, &ActivationListener::activationRequested);
        const int fd = rawClient(activationEndpoint(QStringLiteral("PauseWELL")),
                                 pieces.isEmpty() ? QByteArray() : pieces.takeFirst());
        QVERIFY(fd >= 0);
        const auto end = qScopeGuard([fd] { ::close(fd); });
        for (const QByteArray &piece : pieces) {
            QTest::qWait(50); // lets the listener read what came before on its own
            QCOMPARE(::send(fd, piece.constData(), size_t(piece.size()), MSG_NOSIGNAL),
                     ssize_t(piece.size()));
        }
        if (hangsUp)
            QCOMPARE(::shutdown(fd, SHUT_WR), 0);
        // The listener signals before it lets a client go.
        QTRY_VERIFY_WITH_TIMEOUT(hungUp(fd), ActivationListener::kClientTimeoutMs + 10000);
        QCOMPARE(spy.size(), requests);
    }

    // A flood of clients is refused at once, unread, beyond the few being read; once
    // those are let go the channel serves again.
    void listenerRefusesClientsBeyondTheLimit() {
        ActivationListener listener;
        QVERIFY(listener.listen(QStringLiteral("PauseWell")));
        QSignalSpy requests(&listener, &ActivationListener::activationRequested);
        const QString endpoint = activationEndpoint(QStringLiteral("PauseWELL"));
        QList<int> held;
        const auto end = qScopeGuard([&held] {
            for (int fd : held)
                ::close(fd);
        });
        for (int i = 0; i < ActivationListener::kMaxClients; ++i) {
            held << rawClient(endpoint, QByteArray());
            QVERIFY(held.last() >= 0);
        }
        const int extra = rawClient(endpoint, QByteArray("activate\n"));
        QVERIFY(extra >= 0);
        held << extra;
        QTRY_VERIFY(hungUp(extra));
        QCOMPARE(requests.size(), 0);

        for (int fd : held)
            QTRY_VERIFY_WITH_TIMEOUT(hungUp(fd), ActivationListener::kClientTimeoutMs + 10000);
        QVERIFY(sendActivationRequest(QStringLiteral("PauseWELL")));
        QTRY_COMPARE(requests.size(), 1);
    }

    // stop() lets its clients go at once and acts on nothing they send afterwards; it
    // removes the socket it made, but not a file that has taken its place.
    void listenerStop_data() {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("our socket") << false;
        QTest::newRow("a file put in its place") << true;
    }
    void listenerStop() {
        QFETCH(bool, replaced);
        const QString endpoint = activationEndpoint(QStringLiteral("PauseWELL"));
        ActivationListener listener;
        QVERIFY(listener.listen(QStringLiteral("PauseWell")));
        QSignalSpy requests(&listener, &ActivationListener::activationRequested);
        // No access options: the mode the umask gives, the private folder keeps others out.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        QCOMPARE(QFileInfo(endpoint).isSymLink(), false);
        struct stat st {};
        QCOMPARE(::lstat(QFile::encodeName(endpoint).constData(), &st), 0);
        QVERIFY(S_ISSOCK(st.st_mode));
        QCOMPARE(st.st_mode & 0777, 0777 & ~mask);

        // Connections are taken in order: once the later request is acted on, the
        // half-sent one is being read.
        const int partial = rawClient(endpoint, QByteArray("activ"));
        QVERIFY(partial >= 0);
        const auto end = qScopeGuard([partial] { ::close(partial); });
        QVERIFY(sendActivationRequest(QStringLiteral("PauseWELL")));
        QTRY_COMPARE(requests.size(), 1);
        if (replaced) {
            const QString other = endpoint + QStringLiteral(".other");
            QFile file(other);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("someone else's\n");
            file.close();
            QCOMPARE(::rename(QFile::encodeName(other).constData(),
                              QFile::encodeName(endpoint).constData()),
                     0);
        }

        listener.stop();
        QVERIFY(!listener.isListening());
        QVERIFY(hungUp(partial));
        [[maybe_unused]] auto n = ::send(partial, "ate\n", 4, MSG_NOSIGNAL);
        QTest::qWait(100);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(describe(endpoint),
                 replaced ? QStringLiteral("file: someone else's\n") : QStringLiteral("nothing"));
        QFile::remove(endpoint);
    }

    // Only a socket of ours that nobody listens on is a leftover to replace; the
    // listener leaves anything else at its path as it was and runs without the channel.
    void occupiedEndpoint_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("regular file") << "file" << false;
        QTest::newRow("link to a file") << "link" << false;
        QTest::newRow("dangling link") << "dangling link" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("live socket (a copy the lock did not see)") << "live socket" << false;
        QTest::newRow("another user's socket") << "foreign socket" << false;
        QTest::newRow("our socket left by a copy that died") << "stale socket" << true;
    }
    void occupiedEndpoint() {
        QFETCH(QString, kind);
        QFETCH(bool, replaced);
        const QString endpoint = activationEndpoint(QStringLiteral("PauseWELL"));
        const QString target = runtime.path() + QStringLiteral("/link-target");
        QFile::remove(target);
        QVERIFY(!QFileInfo::exists(endpoint) && !QFileInfo(endpoint).isSymLink());

        int fd = -1;
        if (kind == "file") {
            QFile file(endpoint);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("a user's notes\n");
        } else if (kind == "link" || kind == "dangling link") {
            if (kind == "link") {
                QFile file(target);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("kept");
            }
            QVERIFY(QFile::link(target, endpoint));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(endpoint + QStringLiteral("/inside")));
        } else {
            fd = boundSocket(endpoint, kind == "live socket");
            QVERIFY(fd >= 0);
            if (kind == "foreign socket") {
                if (::getuid() != 0)
                    QSKIP("needs root to give a socket to another user");
                QCOMPARE(::lchown(QFile::encodeName(endpoint).constData(), 65534, 65534), 0);
            }
        }
        const QString before = describe(endpoint);
        const QString targetBefore = describe(target);

        {
            ActivationListener listener;
            QCOMPARE(listener.listen(QStringLiteral("PauseWell")), replaced);
            QCOMPARE(listener.isListening(), replaced);
            if (!replaced) {
                QCOMPARE(describe(endpoint), before);
                QCOMPARE(describe(target), targetBefore);
            } else {
                QVERIFY(describe(endpoint) != before); // a new socket in its place
                QSignalSpy requests(&listener, &ActivationListener::activationRequested);
                QVERIFY(sendActivationRequest(QStringLiteral("PauseWELL")));
                QTRY_COMPARE(requests.size(), 1);
            }
        }
        if (kind == "live socket") {
            // Its owner still gets connections.
            const int client = rawClient(endpoint, QByteArray());
            QVERIFY(client >= 0);
            ::close(client);
        }
        // Leaving: the listener that never listened removed nothing either.
        if (!replaced)
            QCOMPARE(describe(endpoint), before);

        if (fd >= 0)
            ::close(fd);
        if (QFileInfo(endpoint).isDir())
            QVERIFY(QDir(endpoint).removeRecursively());
        else if (!replaced) // the listener took its own socket away with it
            QVERIFY(QFile::remove(endpoint));
        QFile::remove(target);
    }

    // The program itself beside a file that is not its socket: it runs, a second
    // launch still ends at once with 0, and the file is untouched when it ends.
    void programRunsWithoutTheChannelBesideAForeignFile() {
        const QString endpoint = activationEndpoint(QStringLiteral("PauseWELL"));
        {
            QFile file(endpoint);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a socket\n");
        }
        QProcess *first = launch();
        QVERIFY(first->waitForStarted());
        QVERIFY(!first->waitForFinished(2000)); // runs
        QCOMPARE(describe(endpoint), QStringLiteral("file: not a socket\n"));

        QProcess *second = launch();
        QVERIFY(second->waitForFinished(5000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);

        first->terminate();
        QVERIFY(first->waitForFinished(10000));
        QCOMPARE(first->exitStatus(), QProcess::NormalExit);
        QCOMPARE(first->exitCode(), 0);
        QCOMPARE(describe(endpoint), QStringLiteral("file: not a socket\n"));
        QVERIFY(QFile::remove(endpoint));
    }

    // A copy too busy to take the request (its event loop does not run, so the
    // connection waits in the backlog) does not hold up a later launch, which ends
    // within the sender's documented second or so with the request delivered. The
    // bound is generous: a sender that waits for the busy copy takes its 10 s.
    void senderDoesNotWaitForABusyCopy() {
        const QString endpoint = activationEndpoint(QStringLiteral("PauseWELL"));
        const int server = boundSocket(endpoint, true);
        QVERIFY(server >= 0);
        int release[2];
        QCOMPARE(::pipe2(release, O_CLOEXEC), 0);
        // Busy for 10 s unless released, then gone: a sender that waits is late, not stuck.
        std::atomic<bool> gaveUp = false;
        std::thread busy([&] {
            pollfd p{release[0], POLLIN, 0};
            if (::poll(&p, 1, 10000) == 0) {
                gaveUp = true;
                ::close(server);
            }
        });
        const auto cleanup = qScopeGuard([&] {
            if (busy.joinable()) {
                [[maybe_unused]] auto n = ::write(release[1], "x", 1);
                busy.join();
            }
            ::close(release[0]);
            ::close(release[1]);
            if (!gaveUp)
                ::close(server);
            QFile::remove(endpoint);
        });

        QElapsedTimer clock;
        clock.start();
        const bool sent = sendActivationRequest(QStringLiteral("PauseWELL"));
        const qint64 took = clock.elapsed();
        [[maybe_unused]] auto n = ::write(release[1], "x", 1);
        busy.join();
        QVERIFY2(took < 5000, qPrintable(QStringLiteral("the sender took %1 ms").arg(took)));
        QVERIFY(sent);

        // The request waits for the copy to get to it.
        const int client = ::accept4(server, nullptr, nullptr, SOCK_CLOEXEC);
        QVERIFY(client >= 0);
        char got[16] = {};
        const ssize_t size = ::recv(client, got, sizeof got, MSG_DONTWAIT);
        ::close(client);
        QCOMPARE(QByteArray(got, size > 0 ? int(size) : 0), QByteArray("activate\n"));
    }

    // Where one copy keeps its lock and its socket, by what $XDG_RUNTIME_DIR names.
    // Both always sit in the same folder, so the second launch finds the first copy
    // and ends; a named folder that is not used is left exactly as it was, and one
    // that does not exist is not made (Qt would make it if told to use it).
    void runtimeFolder_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("used"); // false: the program's own fallback folder
        QTest::newRow("private folder") << "private" << true;
        QTest::newRow("folder that does not exist") << "missing" << false;
        QTest::newRow("folder open to others (0755)") << "open" << false;
        QTest::newRow("link to a private folder") << "link" << false;
        QTest::newRow("another user's folder") << "foreign" << false;
        QTest::newRow("relative path to a private folder") << "relative" << false;
        QTest::newRow("unset") << "unset" << false;
    }
    void runtimeFolder() {
        QFETCH(QString, kind);
        QFETCH(bool, used);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString named = scratch.filePath(kind);
        const QString target = scratch.filePath(QStringLiteral("target"));
        QString variable = named;
        if (kind == "private" || kind == "open" || kind == "foreign" || kind == "relative") {
            QVERIFY(QDir().mkdir(named));
            QCOMPARE(::chmod(QFile::encodeName(named).constData(), kind == "open" ? 0755 : 0700),
                     0);
        }
        if (kind == "link") {
            QVERIFY(QDir().mkdir(target));
            QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0700), 0);
            QVERIFY(QFile::link(target, named));
        } else if (kind == "foreign") {
            if (::getuid() != 0)
                QSKIP("needs root to give a folder to another user");
            QCOMPARE(::lchown(QFile::encodeName(named).constData(), 65534, 65534), 0);
        } else if (kind == "relative") {
            variable = kind; // launched from inside scratch
        } else if (kind == "unset") {
            variable = QString();
        }

        const QString folder = used ? named : fallbackDir();
        const QString lock = folder + QStringLiteral("/PauseWELL.lock");
        const QString endpoint = folder + QStringLiteral("/pausewell.activation");
        if (!used && lockHeld(lock))
            QSKIP("a copy of the program outside this test runs from the fallback folder");
        const QString before = describe(named);
        const QString targetBefore = describe(target);

        QProcess *first = launch(variable, scratch.path());
        // A row that fails must not leave its copy holding the fallback lock for the next.
        const auto end = qScopeGuard([first] {
            first->kill();
            first->waitForFinished(5000);
        });
        QVERIFY(first->waitForStarted());
        QVERIFY2(QTest::qWaitFor([&] { return listensAt(endpoint); }, 20000),
                 qPrintable(QStringLiteral("the first copy does not listen in ") + folder));
        QVERIFY2(lockHeld(lock), qPrintable(QStringLiteral("no lock held in ") + folder));

        QProcess *second = launch(variable, scratch.path());
        QVERIFY(second->waitForFinished(5000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);
        if (!used) {
            QCOMPARE(describe(named), before);
            QCOMPARE(describe(target), targetBefore);
        }

        first->terminate();
        QVERIFY(first->waitForFinished(10000));
        QCOMPARE(first->exitCode(), 0);
        if (!used) {
            QCOMPARE(describe(named), before);
            QCOMPARE(describe(target), targetBefore);
        }
    }
};

QTEST_GUILESS_MAIN(TestInstance)
#include "tst_instance.moc"
