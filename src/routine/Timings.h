#pragma once

namespace pausewell {

// The program's durations. The standard values are the product's; tests run the
// same code with shorter ones.
struct Timings {
    int positionMs = 28000;     // one exercise, from the start of its video
    int reminderPauseMs = 2000; // chime to routine, on the hourly reminder
    int reminderPeriodMs = 3600000;
};

inline constexpr int kRoutinePositions = 6;

} // namespace pausewell
