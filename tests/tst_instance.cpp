// One copy per user: the lock across real processes, the activation channel.
#include "SingleInstance.h"

#include <QtTest>

#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace pausewell::platform;

namespace {

const QString kProgram = QStringLiteral(PAUSEWELL_BIN_DIR "/pausewell");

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
        return QStringLiteral("folder holding ") +
               QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(',');
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unreadable file");
    return QStringLiteral("file: ") + QString::fromUtf8(file.readAll());
}

} // namespace

class TestInstance : public QObject {
    Q_OBJECT
    QTemporaryDir runtime;
    QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");

    QProcess *launch() {
        auto *p = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(kProgram, {});
        return p;
    }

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
    }
    void cleanupTestCase() { qputenv("XDG_RUNTIME_DIR", savedRuntime); }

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
        QProcess *third = launch();
        QVERIFY(third->waitForStarted());
        QVERIFY(!third->waitForFinished(1500)); // runs, does not hand over
        QVERIFY(waitUntilListening());          // and took over the stale socket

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

    void senderDoesNotWaitForABusyCopy() {
        // A listener whose thread never runs its event loop: the request still goes out at once.
        ActivationListener listener;
        QVERIFY(listener.listen(QStringLiteral("PauseWELL")));
        QVERIFY(sendActivationRequest(QStringLiteral("PauseWELL"), 800));
    }
};

QTEST_GUILESS_MAIN(TestInstance)
#include "tst_instance.moc"
