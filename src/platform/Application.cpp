#include "Application.h"

#include "ErrorBox.h"
#include "Translations.h"

#include <QDialog>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <exception>
#include <fcntl.h>
#include <malloc.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pausewell::platform {
namespace {

bool g_eventLoopEntered = false;
QByteArray g_platformWarning; // Qt names the real cause (no display) just before its fatal error
// Written by the signal handler, read by the UI thread. Never closed: a signal can
// come at any moment up to the process's end, and a closed, reused descriptor
// would receive its byte.
int g_signalPipe[2] = {-1, -1};
volatile std::sig_atomic_t g_signalled = 0;
bool g_ending = false;

void fatalToExit(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    const QByteArray text = message.toLocal8Bit();
    if (type != QtFatalMsg) {
        // The display went away under the running program: the session is over
        // (logoff, shutdown, the X server ended). Qt would exit with 1; for us it
        // is an ordinary end, and there is nothing left to show or clean up.
        if (g_eventLoopEntered && text.startsWith("The X11 connection broke")) {
            std::fprintf(stderr, "%s\n", text.constData());
            std::fflush(stderr);
            ::_exit(0);
        }
        if (!g_eventLoopEntered && g_platformWarning.isEmpty() && context.category &&
            qstrncmp(context.category, "qt.qpa", 6) == 0)
            g_platformWarning = text;
        std::fprintf(stderr, "%s\n", text.constData());
        return;
    }
    // Qt would abort (and dump core) on a fatal error such as "no display".
    const QByteArray cause = g_platformWarning.isEmpty() ? text : g_platformWarning;
    // Said in the user's language, but the cause is Qt's own text.
    const QString said =
        translateEarly("Application", g_eventLoopEntered
                                          ? QT_TRANSLATE_NOOP("Application", "cannot continue: %1")
                                          : QT_TRANSLATE_NOOP("Application", "cannot start: %1"))
            .arg(QString::fromLocal8Bit(cause));
    std::fprintf(stderr, "pausewell: %s\n", said.toLocal8Bit().constData());
    std::fflush(stderr);
    ::_exit(1);
}

void onTerminationSignal(int) {
    const int savedErrno = errno;
    g_signalled = 1;
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(g_signalPipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

void catchTerminationSignals() {
    if (g_signalPipe[0] >= 0)
        return;
    // Without a way to wake the event loop, the default action (ending the process)
    // is better than a signal that is noted and never acted on.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signalPipe) != 0) {
        g_signalPipe[0] = g_signalPipe[1] = -1;
        return;
    }
    struct sigaction sa {};
    sa.sa_handler = onTerminationSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &sa, nullptr);
}

bool endRequested() { return g_ending || g_signalled; }

void endProgram() {
    g_ending = true;
    if (!qApp)
        return;
    // A box runs an event loop of its own: close each one, so that nothing waits
    // for its OK. The code after a box sees endRequested() and opens no other.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *box = qobject_cast<QDialog *>(window); box && box->isVisible())
            box->done(QDialog::Rejected);
        // Nothing comes (back) on screen from now on: a window whose showing opened
        // the box would otherwise be mapped for a moment as the box returns.
        window->setAttribute(Qt::WA_DontShowOnScreen);
    }
    // Ends every running loop of the UI thread. A loop that has not started yet
    // (the main one, while a start-up box is open) is skipped by main.
    QCoreApplication::exit(0);
}

void prepareProcess() {
    qInstallMessageHandler(fatalToExit);
    // A Wayland client can neither stay on top nor place itself: prefer XWayland
    // unless the user picked a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // The window paints with the CPU; a GL context would cost ~80 MB for nothing.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    // Decoding allocates on streaming threads; each would get a malloc arena of its
    // own that keeps its pages after the thread ends. One arena lets the freed
    // memory go back to the system. Set before any thread exists (Qt starts some).
    mallopt(M_ARENA_MAX, 1);
    // Streaming threads come from GLib's shared pool, which would keep finished
    // ones idling for 15 s; an idle program keeps none. GLib is loaded with Qt and
    // GStreamer, but this layer is not built against it.
    using SetMaxUnusedThreads = void (*)(int);
    if (auto setMaxUnused = reinterpret_cast<SetMaxUnusedThreads>(
            ::dlsym(RTLD_DEFAULT, "g_thread_pool_set_max_unused_threads")))
        setMaxUnused(0);
}

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("pausewell"));
    setApplicationDisplayName(QString::fromLatin1(kApplicationTitle));
    // The window decides when the program ends (an error box closing while the
    // window is hidden must not end it).
    setQuitOnLastWindowClosed(false);
    g_eventLoopEntered = true;
#ifndef QT_NO_SESSIONMANAGER
    // The autostart entry starts the program at login; a session manager that
    // restored it too would start it with an option it does not take.
    connect(this, &QGuiApplication::saveStateRequest, this, [](QSessionManager &manager) {
        manager.setRestartHint(QSessionManager::RestartNever);
    });
#endif
    catchTerminationSignals(); // if main did not already
    if (g_signalPipe[0] >= 0) {
        // Bytes written before this point wait in the pipe: the first event loop
        // that runs (an error box's, or the main one) handles them.
        auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &Application::terminationSignalled);
    }
}

void Application::terminationSignalled() {
    char buf[16];
    while (::read(g_signalPipe[0], buf, sizeof buf) > 0) {
    }
    endProgram();
}

bool Application::event(QEvent *event) {
    // A session manager ending the session delivers Quit: the same clean end as a
    // termination signal, whatever box is open.
    if (event->type() == QEvent::Quit) {
        endProgram();
        return true;
    }
    return QApplication::event(event);
}

bool Application::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        showErrorBox(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        showErrorBox(QCoreApplication::translate("Application", "Unknown error"));
    }
    return false;
}

} // namespace pausewell::platform
