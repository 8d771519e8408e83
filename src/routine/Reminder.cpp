#include "Reminder.h"

#include <utility>

namespace pausewell {

Reminder::Reminder(const Timings &timings, QObject *parent)
    : QObject(parent), m_routine(timings, this) {
    // Coarse: at an hour's period Qt allows it a second's slack, so it wakes us only when due.
    m_hour.setTimerType(Qt::CoarseTimer);
    m_hour.setInterval(timings.reminderPeriodMs);
    m_pause.setSingleShot(true);
    m_pause.setTimerType(Qt::PreciseTimer);
    m_pause.setInterval(timings.reminderPauseMs);
    connect(&m_hour, &QTimer::timeout, this, [this] { deliverHour(&Reminder::hour); });
    connect(&m_pause, &QTimer::timeout, this, &Reminder::routineDue);
    connect(&m_routine, &Routine::ended, this, [this] { endPhase(); });
}

void Reminder::start() {
    m_routine.draw().seedFromClock();
    m_hour.start();
}

bool Reminder::hold(HeldEvents::Event event) {
    if (m_state == State::Idle)
        return false;
    m_held.begin();
    return m_held.hold(event);
}

void Reminder::beginPause() {
    if (m_state != State::Idle)
        return;
    setState(State::Pause);
    m_pause.start();
}

void Reminder::cancelPause() {
    if (m_state != State::Pause)
        return;
    m_pause.stop();
    endPhase();
}

void Reminder::startRoutine() {
    if (m_state == State::Routine)
        return;
    m_pause.stop(); // started from the pause: not a second time when it ends
    setState(State::Routine);
    m_routine.start();
}

void Reminder::stop() {
    m_hour.stop();
    m_pause.stop();
    m_routine.stop();
    m_held.end();
    m_hourWaiting = false;
    setState(State::Idle);
}

void Reminder::setUnseen(bool unseen) {
    m_unseen = unseen;
    if (!unseen && std::exchange(m_hourWaiting, false))
        emit hour();
}

// The hour, or the tick a phase kept: shown now, or kept until the screen is seen.
void Reminder::deliverHour(void (Reminder::*signal)()) {
    if (m_unseen)
        m_hourWaiting = true;
    else
        emit(this->*signal)();
}

void Reminder::endPhase() {
    setState(State::Idle);
    const int pending = m_held.end();
    // Queued, as the events would have been had they waited in the event loop
    // (an error box's, if one opens now): the request first.
    if (pending & HeldEvents::Activation)
        QTimer::singleShot(0, this, &Reminder::activationHandedBack);
    if (pending & HeldEvents::Tick)
        QTimer::singleShot(0, this, [this] { deliverHour(&Reminder::tickHandedBack); });
}

void Reminder::setState(State state) {
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

} // namespace pausewell
