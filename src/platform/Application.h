#pragma once

#include <QApplication>

namespace pausewell::platform {

// The session ends the program with SIGTERM (logoff, shutdown, kill), SIGHUP (its
// terminal or session went away) or SIGINT (Ctrl+C). Called first thing in main,
// so that no such signal is lost: one that arrives before the application object
// exists, or while no event loop runs, is handled as soon as one does.
void catchTerminationSignals();

// True once the program has been asked to end, even if the request has not been
// handled yet. Nothing new (an error box, a routine) should start then.
bool endRequested();

// Ends the program with exit code 0 from whatever state it is in: every open error
// box is closed, and every event loop (the boxes' and the main one) returns, so
// the stack unwinds back to main. Safe to call more than once.
void endProgram();

// Process set-up done before the application object exists: choose a Qt platform
// that can keep a window on top and place it, avoid a GL context the program has
// no use for, turn Qt's fatal start-up errors into a clear message and exit code 1
// instead of an abort, and make the process-wide memory and thread settings the
// media layer relies on (one malloc arena, no idle pooled threads).
void prepareProcess();

// The application object. An exception that escapes an event handler is shown in
// the error box instead of crossing the event loop. Termination signals and a
// session manager's quit end the program through endProgram().
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

protected:
    bool event(QEvent *event) override;

private:
    void terminationSignalled();
};

} // namespace pausewell::platform
