#pragma once

#include "ExerciseDraw.h"
#include "Timings.h"

#include <QObject>
#include <QTimer>

namespace pausewell {

// The routine: six positions, each a fresh draw from the catalogue, each on screen
// for one position's time, then the end. Whoever shows it listens to
// positionShown and reports a position that cannot be shown with fail().
class Routine : public QObject {
    Q_OBJECT
public:
    enum class State { Idle, Running };
    Q_ENUM(State)

    explicit Routine(const Timings &timings, QObject *parent = nullptr);

    State state() const { return m_state; }
    bool isRunning() const { return m_state == State::Running; }
    // The position on screen (1..6), 0 when no routine runs.
    int position() const { return m_position; }
    ExerciseDraw &draw() { return m_draw; }

    // Idle: starts at position 1. Running: does nothing (a routine never restarts).
    void start();
    // The position on screen could not be shown: the routine ends, not completed.
    void fail();
    // Ends a running routine without a word (the program is ending).
    void stop();

signals:
    // Position (1..6) is due, with catalogue entry `index`.
    void positionShown(int position, int index);
    void ended(bool completed);

private:
    void next();
    void finish(bool completed);

    State m_state = State::Idle;
    int m_position = 0;
    ExerciseDraw m_draw;
    QTimer m_exercise;
};

} // namespace pausewell
