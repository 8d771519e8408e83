/*
 * Holds the fixed table of desk stretches the routine draws from and hands it out whole or one
 * entry at a time. Each entry pairs a title, instructions and a video path relative to the media
 * root. QT_TRANSLATE_NOOP only marks the texts for the translation tools, so the table itself
 * keeps the English wording and the translation happens wherever the texts are shown, under
 * context "Exercise". The table is a constexpr array with static storage, built at compile time,
 * so every reference handed out stays valid for the whole run and no call order is needed.
 */
#include "Catalogue.h"

#include <QtGlobal>

#include <stdexcept>

namespace pausewell {
namespace {

// The texts are the program's own, typos included; they are shown exactly as written.
// Marked for translation here; the window shows them translated (context "Exercise").
constexpr std::array<Exercise, kExerciseCount> kCatalogue{{
    {QT_TRANSLATE_NOOP("Exercise", "Reach for the Sky,"),
     QT_TRANSLATE_NOOP(
         "Exercise",
         "Sit with a straight back with both hands in lap. Lift one arm out to the side, then "
         "reach up and over your head. Spread fingers. Lower arm and repeat on other side."),
     "\\Stretch\\Stretch01.mpg"},
    {QT_TRANSLATE_NOOP("Exercise", "Shoulder Shrug,"),
     QT_TRANSLATE_NOOP(
         "Exercise",
         "Let your arms relax at your sides. Slowly lift your shoulders straight up, roll them "
         "back, then drop them down to the starting position. Repeat several times."),
     "\\Stretch\\Stretch03.mpg"},
    {QT_TRANSLATE_NOOP("Exercise", "Finger Stretch,"),
     QT_TRANSLATE_NOOP("Exercise", "With fingertips (but not palms) touching, lower your hands "
                                   "from chin level to chest level. Rotate fingers toward body"),
     "\\Stretch\\Stretch05.mpg"},
    {QT_TRANSLATE_NOOP("Exercise", "Palm Press,"),
     QT_TRANSLATE_NOOP("Exercise",
                       "With palms touching, lower your hands from chin level to chest level."),
     "\\Stretch\\Stretch06.mpg"},
    {QT_TRANSLATE_NOOP("Exercise", "Wingspread,"),
     QT_TRANSLATE_NOOP(
         "Exercise",
         "With hands clasped behind head, move elbows backward and hold for a few seconds."),
     "\\Stretch\\Stretch07.mpg"},
    {QT_TRANSLATE_NOOP("Exercise", "Inverted Wrist Flexor Stretch,"),
     QT_TRANSLATE_NOOP("Exercise",
                       "With elbow bent and fingers pointing upward, apply mild pressure to "
                       "fingers as you straighten your arm out in front of you. Switch sides."),
     "\\Stretch\\Stretch09.mpg"},
    {QT_TRANSLATE_NOOP("Exercise", "Wrist Extensor,"),
     QT_TRANSLATE_NOOP("Exercise",
                       "With arm straight out in front of you and fingers pointing to the ground, "
                       "apply mild presure on knuckles bending the wrist slightly further."),
     "\\Stretch\\Stretch11.mpg"},
    {QT_TRANSLATE_NOOP("Exercise", "Hands Over Eyes,"),
     QT_TRANSLATE_NOOP("Exercise", "Start with hands up. Cover eyes with palms. Hold for a count "
                                   "of 5, then return hands to starting position."),
     "\\Stretch\\Stretch12.mpg"},
    {QT_TRANSLATE_NOOP("Exercise", "Hands Overhead,"),
     QT_TRANSLATE_NOOP(
         "Exercise",
         "Interlock fingers and extend over head. Lean to one side and then the other."),
     "\\Stretch\\Stretch14.mpg"},
    {QT_TRANSLATE_NOOP("Exercise", "Chin Tuck,"),
     QT_TRANSLATE_NOOP("Exercise", "Sit up, exhale, and place finger on chin. Relax your neck and "
                                   "move head back so chin tucks in."),
     "\\Stretch\\Stretch17.mpg"},
    {QT_TRANSLATE_NOOP("Exercise", "Arms Overhead,"),
     QT_TRANSLATE_NOOP("Exercise", "Raise arms overhead, touching palms together. Reach slightly "
                                   "upwards. Return to starting position."),
     "\\Stretch\\Stretch18.mpg"},
    {QT_TRANSLATE_NOOP("Exercise", "Hands to Floor,"),
     QT_TRANSLATE_NOOP("Exercise",
                       "Sit towards the front of your seat. Lean forward and touch the floor. "
                       "Gently inhale and arch your mid-back. Return to sitting position."),
     "\\Stretch\\Stretch19.mpg"},
    {QT_TRANSLATE_NOOP("Exercise", "Elbow && Finger Extension,"),
     QT_TRANSLATE_NOOP("Exercise", "Start with elbows bent, arms parallel to the floor, and "
                                   "fingers clenched. Straighten arms out in front of you, while "
                                   "spreading fingers and extending wrists. Repeat several times."),
     "\\Stretch\\Stretch20.mpg"},
    {QT_TRANSLATE_NOOP("Exercise", "Mid Back Stretch,"),
     QT_TRANSLATE_NOOP(
         "Exercise",
         "With both arms straight out in front of you, pull one wrist away from yourself just a "
         "bit further. Arch your back slightly, and take a deep breath."),
     "\\Stretch\\Stretch21.mpg"},
    {QT_TRANSLATE_NOOP("Exercise", "Wrist Flexor Stretch,"),
     QT_TRANSLATE_NOOP(
         "Exercise",
         "With one arm straight out in front of you, palm facing out and fingers pointing up, pull "
         "fingers with mild presure back towards your body. Switch sides."),
     "\\Stretch\\Stretch25.mpg"},
    {QT_TRANSLATE_NOOP("Exercise", "Trunk Twist,"),
     QT_TRANSLATE_NOOP("Exercise",
                       "Place left hand on right leg. Twist torso to the right, looking over "
                       "shoulder. Return to the center and repeat to the other side."),
     "\\Stretch\\Stretch26.mpg"},
    {QT_TRANSLATE_NOOP("Exercise", "Standing Arm Rotation,"),
     QT_TRANSLATE_NOOP("Exercise",
                       "With arms out to your sides, palms facing down, slowly rotate arms so "
                       "palms face upwards. Arch your back slightly, and hold for a few seconds."),
     "\\Stretch\\Stretch28.mpg"},
}};

} // namespace

// Returns the table itself by reference, not a copy, in the same order that exercise() indexes it.
// A caller walking it sees kExerciseCount entries, 17, starting with "Reach for the Sky," at
// position 0.
const std::array<Exercise, kExerciseCount> &catalogue() { return kCatalogue; }

// Looks up one stretch by position, with no clamping or wrapping. An index outside 0 ..
// kExerciseCount-1 throws std::out_of_range rather than returning some entry, so a caller that
// picks indexes itself must stay in that range or handle the exception.
const Exercise &exercise(int index) {
    // Both ends are tested while the index is still a signed int. A negative value cast to
    // std::size_t first would become a huge number, and the upper test alone would then catch it
    // only by accident of wrapping. For example, -1 and 17 are both rejected here, while 0 and 16
    // pass.
    if (index < 0 || index >= kExerciseCount)
        throw std::out_of_range("exercise index out of range");
    // The cast happens only after the range check, so it never wraps. Index 16 yields the last
    // entry, "Standing Arm Rotation,", and index 0 the first. The reference points into static
    // storage and so outlives any caller.
    return kCatalogue[static_cast<std::size_t>(index)];
}

} // namespace pausewell
