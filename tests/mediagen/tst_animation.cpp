// The keyframe tables, solved through the skeleton: every clip is playable and seamless, the
// figure stays in the picture, and the key moments show what the instructions say.

#include "Catalogue.h"
#include "Exercises.h"
#include "Renderer.h"
#include "Skeleton.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

using namespace mediagen;

namespace {

// The fingertip is the wrist moved along the fingers' vector by bone::handReach; the floor,
// picture and meeting checks all use this point.
Vec3 fingertip(const Body &b, Side s) {
    return b.hand[s].wrist + b.hand[s].fingers * bone::handReach;
}

// A point along the fingers at 0.6 of bone::palm scaled by bone::handDraw, used for palm contacts
// instead of the fingertips.
Vec3 palmCentre(const Body &b, Side s) {
    return b.hand[s].wrist + b.hand[s].fingers * (bone::palm * bone::handDraw * 0.6);
}

// Dereferences clipFor's result directly, so the name must be one clipFor knows.
Body at(const char *file, double t) { return solve(*clipFor(file), t); }

// Where a point lands in the clip's own picture, in pixels: what a viewer actually sees move.
QPointF onScreen(const char *file, const Vec3 &p) { return frameClip(*clipFor(file)).project(p); }

// A palm's dot product with this vector is negative when the viewer sees the back of the hand and
// positive when the palm faces the viewer, as the arm rotation moments read it.
Vec3 towardsViewer(const char *file) { return frameClip(*clipFor(file)).towardsViewer(); }

// Lets the limits in moments be written in degrees.
double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// How far a frame's forward axis is turned towards the figure's right, in degrees.
double turnedRight(const Mat3 &frame) {
    // The frame's local z axis: atan2(-x, z) is 0 when it points along +z, and f = {-1, 0, 0}
    // gives atan2(1, 0) = 90, which counts as a full turn to the right.
    const Vec3 f = frame * Vec3{0, 0, 1};
    return degrees(std::atan2(-f.x, f.z));
}

// How far the chest leans back from upright, in degrees.
double leanBack(const Body &b) {
    // The chest's local up axis: {0, 0.98, -0.17} gives atan2(0.17, 0.98), about 10 degrees back,
    // while upright gives 0.
    const Vec3 up = b.chest * Vec3{0, 1, 0};
    return degrees(std::atan2(-up.z, up.y));
}

// The midpoint between the two shoulders.
Vec3 shoulders(const Body &b) { return lerp(b.shoulder[Left], b.shoulder[Right], 0.5); }

// A shrug lifts the shoulders towards the ears, so it is measured against the head.
double shoulderToHead(const Body &b) { return b.headCentre.y - shoulders(b).y; }

// Seen from the front, a turned chest shows as shoulders drawn closer together across the picture.
double shoulderSpanOnScreen(const char *file, const Body &b) {
    // An absolute pixel width; the trunk twist moment divides it by the width at time 0, so a
    // ratio below 0.5 means the span has halved.
    return std::abs(onScreen(file, b.shoulder[Left]).x() - onScreen(file, b.shoulder[Right]).x());
}

// Something measurable at one moment of one clip, which must come out below `limit`.
struct Moment {
    // Also the test row's name.
    const char *name;
    const char *file;
    double time;
    // Receives the body solved at time; the moment passes only when the result is strictly below
    // limit, so each check is written as something that must come out small or negative.
    std::function<double(const Body &)> measure;
    // A negative limit demands a margin: -35 against -turnedRight(chest) needs a turn of more than
    // 35 degrees to the right.
    double limit;
};

const std::vector<Moment> &moments() {
    // A function-local static, so the table and its lambdas are built once and both the _data slot
    // and the test slot index the same entries.
    static const std::vector<Moment> all{
        {"shoulder shrug: seated, thighs level", "Stretch03.mpg", 2.1,
         [](const Body &b) { return b.seated ? std::abs(b.knee[Left].y - b.hip[Left].y) : 1.0; },
         0.15},
        {"shoulder shrug: arms hang loose beside the seat", "Stretch03.mpg", 2.1,
         [](const Body &b) {
             // Starting at -1 makes the result the worst of both sides' margins, and also requires
             // any passing result to be at most -1.
             double worst = -1;
             for (Side s : {Left, Right})
                 worst = std::max({worst, b.wrist[s].y - (b.shoulder[s].y - 0.45),
                                   0.2 - std::abs(b.wrist[s].x)});
             return worst;
         },
         0.0},
        {"shoulder shrug: shoulders lifted towards the ears", "Stretch03.mpg", 2.1,
         [](const Body &b) { return shoulderToHead(b) - shoulderToHead(at("Stretch03.mpg", 0)); },
         -0.07},
        {"shoulder shrug: the lift shows in the picture", "Stretch03.mpg", 2.1,
         [](const Body &b) {
             // The shoulders' midpoint must sit more than 10 pixels lower in picture y than at the
             // clip's first frame.
             return onScreen("Stretch03.mpg", shoulders(b)).y() -
                    onScreen("Stretch03.mpg", shoulders(at("Stretch03.mpg", 0))).y();
         },
         -10},
        {"shoulder shrug: rolled back", "Stretch03.mpg", 2.9,
         [](const Body &b) { return shoulders(b).z - shoulders(at("Stretch03.mpg", 0)).z; }, -0.04},
        {"finger stretch: fingertips meet at chin level", "Stretch05.mpg", 2.5,
         [](const Body &b) { return length(fingertip(b, Left) - fingertip(b, Right)); }, 0.03},
        {"finger stretch: hands lowered to the chest", "Stretch05.mpg", 6.3,
         [](const Body &b) { return fingertip(b, Left).y - (b.neck.y - 0.05); }, 0.0},
        {"finger stretch: fingers turned towards the body", "Stretch05.mpg", 10.0,
         [](const Body &b) { return b.hand[Left].fingers.z + b.hand[Right].fingers.z; }, -1.0},
        {"palm press: palms together", "Stretch06.mpg", 7.0,
         [](const Body &b) { return length(palmCentre(b, Left) - palmCentre(b, Right)); }, 0.06},
        {"palm press: at chest level", "Stretch06.mpg", 7.0,
         [](const Body &b) { return palmCentre(b, Left).y - b.neck.y; }, -0.1},
        {"wingspread: hands behind the head", "Stretch07.mpg", 7.0,
         [](const Body &b) { return b.wrist[Left].z + b.wrist[Right].z - 2 * b.headCentre.z; },
         -0.1},
        {"wingspread: elbows drawn back", "Stretch07.mpg", 7.0,
         [](const Body &b) { return b.elbow[Left].z + b.elbow[Right].z; }, 0.0},
        {"hands over eyes: palms on the eyes", "Stretch12.mpg", 6.0,
         [](const Body &b) {
             // The eyes stand as a point 0.1 ahead of the head centre along face(). The two palm
             // distances are summed, so 0.07 each would pass and 0.09 each would not.
             const Vec3 eyes = b.headCentre + b.face() * 0.1;
             return length(palmCentre(b, Left) - eyes) + length(palmCentre(b, Right) - eyes);
         },
         0.16},
        {"hands overhead: hands above the head", "Stretch14.mpg", 5.0,
         [](const Body &b) { return b.headCentre.y + 0.15 - b.wrist[Right].y; }, 0.0},
        {"hands overhead: leaning to the right", "Stretch14.mpg", 9.0,
         [](const Body &b) { return b.neck.x; }, -0.08},
        {"hands overhead: then to the left", "Stretch14.mpg", 16.0,
         [](const Body &b) { return -b.neck.x; }, -0.08},
        {"chin tuck: finger on the chin", "Stretch17.mpg", 10.0,
         [](const Body &b) {
             // The chin is an offset in the head's own frame (-0.085 in y, 0.09 in z), rotated by
             // the head so it follows a tucked head.
             const Vec3 chin = b.headCentre + b.head * Vec3{0, -0.085, 0.09};
             return length(fingertip(b, Right) - chin);
         },
         0.03},
        {"chin tuck: head moved back", "Stretch17.mpg", 10.0,
         [](const Body &b) { return b.headCentre.z - b.neck.z; }, -0.02},
        {"hands to floor: fingertips reach the floor", "Stretch19.mpg", 8.0,
         [](const Body &b) { return std::max(fingertip(b, Left).y, fingertip(b, Right).y); }, 0.05},
        {"elbow extension: fists while bent", "Stretch20.mpg", 2.4,
         [](const Body &b) { return -b.hand[Left].shape.curl; }, -0.9},
        {"elbow extension: arms straight, fingers spread", "Stretch20.mpg", 5.2,
         [](const Body &b) {
             // A wrist within 0.5 of its shoulder counts as a bent arm and fails with 1.0; only a
             // straight arm is judged by its fingers' spread.
             return length(b.wrist[Left] - b.shoulder[Left]) < 0.5 ? 1.0
                                                                   : -b.hand[Left].shape.spread;
         },
         -0.9},
        {"trunk twist: left hand on the right knee", "Stretch26.mpg", 7.0,
         [](const Body &b) { return length(b.wrist[Left] - b.knee[Right]); }, 0.2},
        {"trunk twist: chest turned 35 degrees or more to the right", "Stretch26.mpg", 7.0,
         [](const Body &b) { return -turnedRight(b.chest); }, -35},
        {"trunk twist: looking over the right shoulder", "Stretch26.mpg", 7.0,
         [](const Body &b) { return -turnedRight(b.head); }, -75},
        {"trunk twist: the shoulders' span across the picture halves", "Stretch26.mpg", 7.0,
         [](const Body &b) {
             // The shoulder width on screen at 7 s as a fraction of the width at 0 s.
             return shoulderSpanOnScreen("Stretch26.mpg", b) /
                    shoulderSpanOnScreen("Stretch26.mpg", at("Stretch26.mpg", 0));
         },
         0.5},
        {"trunk twist: back to the centre between the sides", "Stretch26.mpg", 12.0,
         [](const Body &b) {
             // Both chest and head must face within 3 degrees of forward on either side, hence the
             // absolute values and the max.
             return std::max(std::abs(turnedRight(b.chest)), std::abs(turnedRight(b.head)));
         },
         3},
        {"trunk twist: then right hand on the left knee", "Stretch26.mpg", 18.6,
         [](const Body &b) { return length(b.wrist[Right] - b.knee[Left]); }, 0.2},
        {"trunk twist: chest turned 35 degrees or more to the left", "Stretch26.mpg", 18.6,
         [](const Body &b) { return turnedRight(b.chest); }, -35},
        {"trunk twist: looking over the left shoulder", "Stretch26.mpg", 18.6,
         [](const Body &b) { return turnedRight(b.head); }, -75},
        {"arm rotation: arms out to the sides at shoulder height", "Stretch28.mpg", 3.0,
         [](const Body &b) {
             // For each arm, the wrist must be within 0.12 of shoulder height and at least 0.6 out
             // from the centre. The worst of the four margins must fall below 0.
             double worst = -1;
             for (Side s : {Left, Right})
                 worst = std::max({worst, std::abs(b.wrist[s].y - b.shoulder[s].y) - 0.12,
                                   0.6 - std::abs(b.wrist[s].x)});
             return worst;
         },
         0.0},
        {"arm rotation: palms down at first", "Stretch28.mpg", 3.0,
         [](const Body &b) { return b.hand[Left].palm.y + b.hand[Right].palm.y; }, -1.8},
        {"arm rotation: the viewer sees the backs of the hands, broadly", "Stretch28.mpg", 3.0,
         [](const Body &b) {
             // Taking the max of the two dot products means both hands must show their backs, each
             // with a dot product below -0.5.
             const Vec3 v = towardsViewer("Stretch28.mpg");
             return std::max(dot(b.hand[Left].palm, v), dot(b.hand[Right].palm, v));
         },
         -0.5},
        {"arm rotation: palms turned up", "Stretch28.mpg", 9.0,
         [](const Body &b) { return -(b.hand[Left].palm.y + b.hand[Right].palm.y); }, -1.8},
        {"arm rotation: then the viewer sees the palms, broadly", "Stretch28.mpg", 6.3,
         [](const Body &b) {
             // Taking the min, negated, means both palms must face the viewer, each with a dot
             // product above 0.5.
             const Vec3 v = towardsViewer("Stretch28.mpg");
             return -std::min(dot(b.hand[Left].palm, v), dot(b.hand[Right].palm, v));
         },
         -0.5},
        {"arm rotation: upright before the arch", "Stretch28.mpg", 6.3,
         [](const Body &b) { return std::abs(leanBack(b)); }, 2},
        {"arm rotation: back arched while held", "Stretch28.mpg", 9.0,
         [](const Body &b) { return -leanBack(b); }, -10},
        {"arm rotation: arched again on the second hold", "Stretch28.mpg", 19.5,
         [](const Body &b) { return -leanBack(b); }, -10},
    };
    return all;
}

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name.
class AnimationTest : public QObject {
    Q_OBJECT

private slots:
    void clipIsWellFormed_data();
    void clipIsWellFormed();
    void momentShowsTheInstruction_data();
    void momentShowsTheInstruction();
    void sidesAreSwitched();
    void shrugRepeats();
};

// One row per catalogue entry, so an exercise without an animation table fails here.
void AnimationTest::clipIsWellFormed_data() {
    QTest::addColumn<QString>("file");
    for (const pausewell::Exercise &e : pausewell::catalogue()) {
        const QString file = QString::fromUtf8(e.fileName());
        QTest::newRow(qPrintable(file)) << file;
    }
}

void AnimationTest::clipIsWellFormed() {
    QFETCH(QString, file);
    const Clip *clip = clipFor(file.toStdString());
    QVERIFY2(clip, "no animation for this video");
    // The keys must start at 0 and never go back in time; equal times are allowed.
    QCOMPARE(clip->keys.front().time, 0.0);
    for (std::size_t i = 1; i < clip->keys.size(); ++i)
        QVERIFY2(clip->keys[i].time >= clip->keys[i - 1].time, qPrintable(QString::number(i)));
    // The same 20 to 28 second range that tst_output checks on the encoded videos.
    QVERIFY(clip->duration() >= 20.0 && clip->duration() <= 28.0);

    const Framing framing = frameClip(*clip);
    const QRectF picture(0, 0, kWidth, kHeight);
    const Body start = solve(*clip, 0);
    double moved = 0;
    // The frame at frameCount is included, so the final frame is checked as well.
    for (int f = 0; f <= frameCount(*clip); ++f) {
        const double t = static_cast<double>(f) / kFps;
        const Body b = solve(*clip, t);
        for (Side s : {Left, Right}) {
            const QString when =
                QStringLiteral("%1 side at %2 s").arg(s == Left ? "left" : "right").arg(t);
            // A target the limb cannot reach means the hand or foot is not where the table says.
            QVERIFY2(b.armShort[s] < 0.03,
                     qPrintable(QStringLiteral("arm %1 short, ").arg(b.armShort[s]) + when));
            // Legs get a tighter tolerance than arms (0.02 against 0.03).
            QVERIFY2(b.legShort[s] < 0.02, qPrintable("leg short, " + when));
            // A fingertip may dip at most 0.01 below y = 0.
            QVERIFY2(fingertip(b, s).y > -0.01, qPrintable("hand below the floor " + when));
            // Only fingertips at or above the clip's cropBelow height must land inside the
            // picture; lower ones may fall outside it.
            if (fingertip(b, s).y >= clip->cropBelow)
                QVERIFY2(picture.contains(framing.project(fingertip(b, s))),
                         qPrintable("hand out of the picture " + when));
            // Keeps the largest distance any wrist or shoulder moves from frame 0, so a clip that
            // barely moves fails the 0.05 check.
            moved = std::max(moved, length(b.wrist[s] - start.wrist[s]));
            moved = std::max(moved, length(b.shoulder[s] - start.shoulder[s]));
        }
        // The top of the head, one head radius above its centre, must stay in the picture on every
        // frame.
        QVERIFY2(picture.contains(framing.project(b.headCentre + Vec3{0, bone::headRadius, 0})),
                 qPrintable(QStringLiteral("head out of the picture at %1 s").arg(t)));
    }
    QVERIFY(moved > 0.05);

    // The program loops the video: the last frame must lead straight back into the first.
    const Body end = solve(*clip, clip->duration());
    for (Side s : {Left, Right}) {
        // Wrists, elbows and head at the clip's duration must be within 0.001 of where they were
        // at 0.
        QVERIFY(length(end.wrist[s] - start.wrist[s]) < 0.001);
        QVERIFY(length(end.elbow[s] - start.elbow[s]) < 0.001);
    }
    QVERIFY(length(end.headCentre - start.headCentre) < 0.001);
}

void AnimationTest::momentShowsTheInstruction_data() {
    QTest::addColumn<int>("index");
    // Rows are named after the moment, and only its index travels through the row.
    for (std::size_t i = 0; i < moments().size(); ++i)
        QTest::newRow(moments()[i].name) << static_cast<int>(i);
}

void AnimationTest::momentShowsTheInstruction() {
    QFETCH(int, index);
    const Moment &m = moments()[static_cast<std::size_t>(index)];
    const Clip *clip = clipFor(m.file);
    QVERIFY(clip);
    const double value = m.measure(solve(*clip, m.time));
    // Strictly below: a value equal to the limit fails, and the message reports both numbers.
    QVERIFY2(value < m.limit,
             qPrintable(QStringLiteral("%1 not below %2").arg(value).arg(m.limit)));
}

void AnimationTest::sidesAreSwitched() {
    // Where the instructions say to switch sides, each arm has a turn: in each half of the clip
    // the working arm is the one whose fingers point up (the other hand rests or presses across).
    struct Case {
        const char *file;
        Side first;
    };
    for (const Case &c : {Case{"Stretch01.mpg", Right}, Case{"Stretch09.mpg", Right},
                          Case{"Stretch25.mpg", Right}}) {
        const Clip *clip = clipFor(c.file);
        QVERIFY(clip);
        const double half = clip->duration() / 2;
        // Zero-initialised, so a hand whose fingers never point up stays at 0 for that half.
        std::array<std::array<double, 2>, 2> fingersUp{}; // [half][side]
        // Samples every 0.2 s and keeps, for each half, the highest fingers.y each hand reaches.
        for (double t = 0; t < clip->duration(); t += 0.2) {
            const Body b = solve(*clip, t);
            // A sample exactly at half counts towards the second half.
            const int h = t < half ? 0 : 1;
            for (Side s : {Left, Right})
                fingersUp[h][s] = std::max(fingersUp[h][s], b.hand[s].fingers.y);
        }
        const Side second = c.first == Left ? Right : Left;
        // The first side must beat the other by more than 0.3 in the first half, and the second
        // side must do the same in the second half.
        QVERIFY2(fingersUp[0][c.first] > fingersUp[0][second] + 0.3, c.file);
        QVERIFY2(fingersUp[1][second] > fingersUp[1][c.first] + 0.3, c.file);
    }
}

void AnimationTest::shrugRepeats() {
    // Several shrugs, each a visible lift that drops all the way back before the next.
    const Clip *clip = clipFor("Stretch03.mpg");
    QVERIFY(clip);
    // The gap between head and shoulders at frame 0 is the resting reference.
    const double rest = shoulderToHead(solve(*clip, 0));
    int shrugs = 0;
    bool lifted = false;
    for (int f = 0; f <= frameCount(*clip); ++f) {
        const double gap = shoulderToHead(solve(*clip, static_cast<double>(f) / kFps));
        // Two thresholds. With rest at 0.30, a shrug begins once the gap falls below 0.23 and
        // counts only when it rises back above 0.295, so wobble near a single threshold is not
        // counted twice.
        if (!lifted && gap < rest - 0.07) {
            lifted = true;
        } else if (lifted && gap > rest - 0.005) {
            lifted = false;
            ++shrugs;
        }
    }
    // A shrug still lifted at the last frame is never counted and fails here.
    QVERIFY2(!lifted, "the clip ends with the shoulders still up");
    QVERIFY2(shrugs >= 3, qPrintable(QStringLiteral("%1 shrugs").arg(shrugs)));
}

// Runs the tests with only a QCoreApplication, without a GUI application.
QTEST_GUILESS_MAIN(AnimationTest)
#include "tst_animation.moc"
