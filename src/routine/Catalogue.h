#pragma once

#include <array>
#include <string_view>

namespace pausewell {

// A media file's name inside the media folder: "\Stretch\tada.wav" -> "tada.wav".
constexpr std::string_view mediaFileName(std::string_view relativeName) {
    return relativeName.substr(relativeName.rfind('\\') + 1);
}

// The chime, named relative to the media root like the videos.
inline constexpr char kChime[] = "\\Stretch\\tada.wav";

// One desk stretch: the heading for the label ("&&" shows one "&"), the
// instructions for the text box and the video's name relative to the media root.
struct Exercise {
    std::string_view title;
    std::string_view instructions;
    std::string_view video;

    // The video's file name inside the media folder ("Stretch01.mpg").
    constexpr std::string_view fileName() const { return mediaFileName(video); }
};

inline constexpr int kExerciseCount = 17;

// The fixed list the routine draws from, looked up by index 0 .. kExerciseCount-1.
const Exercise &exercise(int index);

const std::array<Exercise, kExerciseCount> &catalogue();

} // namespace pausewell
