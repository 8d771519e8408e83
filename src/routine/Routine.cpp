/*
 * Steps a routine through kRoutinePositions positions. start() shows the first position at once,
 * and the single-shot timer calls next() for each later one. After the last position's time,
 * next() ends the routine as completed, while fail() ends it as not completed.
 */
#include "Routine.h"

namespace pausewell {

Routine::Routine(const Timings &timings, QObject *parent) : QObject(parent) {
    m_exercise.setSingleShot(true);
    m_exercise.setTimerType(Qt::PreciseTimer);
    m_exercise.setInterval(timings.positionMs);
    connect(&m_exercise, &QTimer::timeout, this, &Routine::next);
}

void Routine::start() {
    if (m_state == State::Running)
        return;
    m_state = State::Running;
    next();
}

void Routine::next() {
    if (m_position == kRoutinePositions) {
        finish(true);
        return;
    }
    // The position is stored before the emit, so a listener's fail() or stop() (which reset
    // m_position to 0) shows up in the check below and the timer stays off.
    const int position = ++m_position;
    emit positionShown(position, m_draw.next());
    // The listener may have failed this position (or stopped the routine) meanwhile.
    if (m_state == State::Running && m_position == position)
        m_exercise.start();
}

void Routine::fail() {
    if (m_state == State::Running)
        finish(false);
}

void Routine::stop() {
    m_exercise.stop();
    m_state = State::Idle;
    m_position = 0;
}

void Routine::finish(bool completed) {
    stop();
    emit ended(completed);
}

} // namespace pausewell
