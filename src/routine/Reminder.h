#pragma once

#include "HeldEvents.h"
#include "Routine.h"
#include "Timings.h"

#include <QObject>
#include <QTimer>

namespace pausewell {

// The hourly reminder and the phases during which the hour and a second launch's
// request wait: the pause between the hour's chime and its routine, and the
// routine itself. Whoever shows it runs the hour (hour), starts the routine when
// the pause ends (routineDue), and acts on events handed back at a phase's end.
// An hour that comes while nobody can see the screen waits until someone can.
class Reminder : public QObject {
    Q_OBJECT
public:
    enum class State {
        Idle,    // nothing runs: the hour and a request are acted on at once
        Pause,   // the hour's chime plays; its routine starts when the pause ends
        Routine, // a routine runs
    };
    Q_ENUM(State)

    explicit Reminder(const Timings &timings, QObject *parent = nullptr);

    State state() const { return m_state; }
    Routine &routine() { return m_routine; }
    // The hour's timer: fires hour() every period, whatever happens in between.
    QTimer &hourTimer() { return m_hour; }

    // Starts the hours and seeds the draw.
    void start();
    // While a phase runs, the event is kept for its end (at most one of each)
    // and true is returned; false: act on it now.
    bool hold(HeldEvents::Event event);
    // The hour's chime plays: the pause begins.
    void beginPause();
    // Leaves the pause without a routine (Remind, or the chime failed).
    void cancelPause();
    // Start, or the pause's end: the routine runs (once).
    void startRoutine();
    // The program ends: nothing runs any more, nothing is handed back.
    void stop();
    // Whether nobody can see the screen (locked, screen saver, another window
    // fullscreen). Hours that come meanwhile wait, however many, and come as one
    // hour once it can be seen again; the hours' timer keeps its period.
    void setUnseen(bool unseen);
    bool hourWaiting() const { return m_hourWaiting; }

signals:
    void hour();
    void routineDue();
    // Kept events, handed back (queued) when a phase ends: the request first.
    void activationHandedBack();
    void tickHandedBack();
    void stateChanged(State state);

private:
    void setState(State state);
    void endPhase();
    void deliverHour(void (Reminder::*signal)());

    State m_state = State::Idle;
    bool m_unseen = false;
    bool m_hourWaiting = false;
    HeldEvents m_held;
    Routine m_routine;
    QTimer m_hour;
    QTimer m_pause;
};

} // namespace pausewell
