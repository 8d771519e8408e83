#pragma once

#include <array>
#include <string_view>

namespace pausewell {

// One desk stretch: the heading for the label ("&&" shows one "&"), the
// instructions for the text box and the video's name relative to the media root.
struct Exercise {
    std::string_view title;
    std::string_view instructions;
    std::string_view video;

    // The video's file name inside the media folder ("Stretch01.mpg").
    constexpr std::string_view fileName() const { return video.substr(video.rfind('\\') + 1); }
};

inline constexpr int kExerciseCount = 17;

// The fixed list the routine draws from, looked up by index 0 .. kExerciseCount-1.
const Exercise &exercise(int index);

const std::array<Exercise, kExerciseCount> &catalogue();

} // namespace pausewell
