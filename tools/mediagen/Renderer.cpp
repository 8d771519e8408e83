/*
 * Paints one frame of an exercise animation: a figure, optionally on an office chair, seen through
 * a fixed yaw and pitch camera that projects 3D points in metres without perspective. frameClip
 * samples the solved pose across the whole clip once and fixes a scale and origin, and renderFrame
 * then solves the body at the frame's time, fills the floor and shadow, and passes the pose to a
 * Scene. Scene turns each body part into a closure tagged with a depth, and paint sorts the
 * closures back to front so nearer parts cover farther ones. The progress bar and hold dots are
 * painted last, over everything.
 */
#include "Renderer.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <functional>

namespace mediagen {
namespace {

namespace colour {
const QColor background(0xF6, 0xF8, 0xFA);
const QColor floor(0xEA, 0xEE, 0xF2);
const QColor shadow(0xDD, 0xE3, 0xE9);
const QColor shirt(0x4F, 0x9E, 0x9A);
const QColor trousers(0x52, 0x64, 0x7C);
const QColor skin(0xE6, 0xB9, 0x96);
const QColor palm(0xF7, 0xDE, 0xCB);
const QColor backOfHand(0xD9, 0xA8, 0x84);
const QColor hair(0x5A, 0x46, 0x36);
const QColor shoe(0x3E, 0x4A, 0x58);
const QColor eye(0x3A, 0x33, 0x2E);
const QColor seat(0xA9, 0xB3, 0xBE);
const QColor chairFrame(0x85, 0x91, 0x9E);
const QColor track(0xE1, 0xE6, 0xEB);
const QColor progress(0xB4, 0xC3, 0xD1);
const QColor dot(0x6F, 0xA8, 0xA6);
} // namespace colour

// Each part is stroked twice, first with a wider pen in this darker colour and then with a
// narrower pen in the fill colour, so the darker band left around the edge reads as an outline.
QColor outlineOf(const QColor &c) { return c.darker(135); }

// Something to paint, ordered back to front by depth.
struct Item {
    // Position along towardsViewer(): larger values are nearer the viewer and are painted later.
    double depth;
    // Captures finished screen geometry by value, so it can run after the method that built it has
    // returned.
    std::function<void(QPainter &)> paint;
};

// Holds references to the Framing and Body, so both must outlive it. Call chair() and figure() to
// collect items, then paint(), which reorders m_items in place.
class Scene {
public:
    Scene(const Framing &framing, const Body &body) : m_framing(framing), m_body(body) {}

    void chair();
    void figure();
    void paint(QPainter &p);

private:
    QPointF pt(const Vec3 &v) const { return m_framing.project(v); }
    double px(double metres) const { return metres * m_framing.scale; }
    void capsule(const Vec3 &a, const Vec3 &b, double width, const QColor &c, double bias);
    void hand(Side s, double bias);
    void head();
    void torso();
    // Returns c unchanged or darker, depending on how far depth lies behind the body's centre.
    QColor shade(const QColor &c, double depth) const;

    const Framing &m_framing;
    const Body &m_body;
    std::vector<Item> m_items;
};

QColor Scene::shade(const QColor &c, double depth) const {
    // Limbs on the far side of the body sit a little darker so left and right stay apart.
    const double centre = m_framing.depth(lerp(m_body.pelvis, m_body.neck, 0.5));
    // Example: if the body centre has depth 0.10, a limb at 0.05 falls below 0.06 and is darkened,
    // while a limb at 0.07 keeps its colour.
    return depth < centre - 0.04 ? c.darker(114) : c;
}

void Scene::capsule(const Vec3 &a, const Vec3 &b, double width, const QColor &c, double bias) {
    const double d = (m_framing.depth(a) + m_framing.depth(b)) / 2;
    const QColor fill = shade(c, d);
    const QPointF pa = pt(a), pb = pt(b);
    const double w = std::max(1.5, px(width));
    m_items.push_back(
        {d + bias, [pa, pb, w, fill](QPainter &p) {
             p.setPen(QPen(outlineOf(fill), w + 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.drawLine(pa, pb);
             p.setPen(QPen(fill, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.drawLine(pa, pb);
         }});
}

void Scene::chair() {
    // A plain office chair: seat, backrest on a post, gas lift and a five-spoke base.
    const double seatTop = bone::seatHeight;
    const double front = 0.30, rear = -0.14, half = 0.23;
    // The arguments come as (x, depth, height) and are reordered into Vec3 {x, y, z}, so the seat
    // polygons below read as width, then front-to-back, then height.
    const auto seatAt = [&](double x, double z, double y) { return pt({x, y, z}); };
    QPolygonF top{seatAt(-half, rear, seatTop), seatAt(half, rear, seatTop),
                  seatAt(half, front, seatTop), seatAt(-half, front, seatTop)};
    QPolygonF under{seatAt(-half, rear, seatTop - 0.06), seatAt(half, rear, seatTop - 0.06),
                    seatAt(half, front, seatTop - 0.06), seatAt(-half, front, seatTop - 0.06)};
    const QPointF backLow = pt({0, seatTop + 0.02, rear - 0.02});
    const QPointF backMid = pt({0, seatTop + 0.2, rear - 0.04});
    QPolygonF back{pt({-0.2, seatTop + 0.2, rear - 0.05}), pt({0.2, seatTop + 0.2, rear - 0.05}),
                   pt({0.19, seatTop + 0.52, rear - 0.08}),
                   pt({-0.19, seatTop + 0.52, rear - 0.08})};
    const QPointF postTop = pt({0, seatTop - 0.06, 0.08});
    const QPointF postLow = pt({0, 0.1, 0.08});
    std::vector<std::pair<QPointF, QPointF>> spokes;
    for (int i = 0; i < 5; ++i) {
        // The spokes start at 90° and step by 72°, so the first one points along +z, the side the
        // seat's front edge is on. Each is 0.3 m long, 0.06 m above the floor, and centred on the
        // post at z = 0.08.
        const double a = rad(90 + 72.0 * i);
        spokes.push_back({postLow, pt({0.3 * std::cos(a), 0.06, 0.08 + 0.3 * std::sin(a)})});
    }
    const double thin = std::max(1.5, px(0.035));
    const double post = std::max(2.0, px(0.05));
    const double rim = std::max(2.0, px(0.05));
    const QColor seatCol = colour::seat, frameCol = colour::chairFrame;
    // A depth of -1e3 sorts the whole chair ahead of the figure's items, whose depths are dot
    // products of positions in metres, so the chair is painted first, behind the body.
    m_items.push_back({-1e3, [=](QPainter &p) {
                           p.setPen(QPen(frameCol, thin, Qt::SolidLine, Qt::RoundCap));
                           for (const auto &[a, b] : spokes)
                               p.drawLine(a, b);
                           p.setPen(QPen(frameCol, post, Qt::SolidLine, Qt::RoundCap));
                           p.drawLine(postTop, postLow);
                           p.drawLine(backLow, backMid);
                           // Back, underside and top are drawn in that order, first as outlines
                           // and then as fills, so the seat top covers its underside.
                           p.setPen(QPen(outlineOf(seatCol), rim + 1.5, Qt::SolidLine, Qt::RoundCap,
                                         Qt::RoundJoin));
                           p.setBrush(outlineOf(seatCol));
                           p.drawPolygon(back);
                           p.drawPolygon(under);
                           p.drawPolygon(top);
                           p.setPen(QPen(seatCol, rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                           p.setBrush(seatCol);
                           p.drawPolygon(back);
                           p.drawPolygon(under);
                           p.drawPolygon(top);
                       }});
}

// The shirt is a six-point outline from the shoulders to the waist, with offsets in the chest
// frame, and on to the hips, with offsets in world space. The 0.17 m round-joined pen rounds its
// corners and gives it bulk beyond the polygon.
void Scene::torso() {
    const Mat3 &c = m_body.chest;
    const Vec3 waistL = m_body.spineMid + c * Vec3{0.14, -0.02, 0};
    const Vec3 waistR = m_body.spineMid + c * Vec3{-0.14, -0.02, 0};
    QPolygonF shirt{pt(m_body.shoulder[Left] + c * Vec3{-0.02, 0.01, 0}),
                    pt(m_body.shoulder[Right] + c * Vec3{0.02, 0.01, 0}),
                    pt(waistR),
                    pt(m_body.pelvis + Vec3{-0.13, 0.03, 0}),
                    pt(m_body.pelvis + Vec3{0.13, 0.03, 0}),
                    pt(waistL)};
    const double thick = px(0.17);
    // This is the same midpoint that shade() treats as the body's centre.
    const double d = m_framing.depth(lerp(m_body.pelvis, m_body.neck, 0.5));
    const QColor fill = colour::shirt;
    m_items.push_back({d, [shirt, thick, fill](QPainter &p) {
                           p.setPen(QPen(outlineOf(fill), thick + 1.6, Qt::SolidLine, Qt::RoundCap,
                                         Qt::RoundJoin));
                           p.setBrush(fill);
                           p.drawPolygon(shirt);
                           p.setPen(QPen(fill, thick, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                           p.drawPolygon(shirt);
                       }});
}

void Scene::head() {
    const Vec3 toViewer = m_framing.towardsViewer();
    const QPointF centre = pt(m_body.headCentre);
    const double r = px(bone::headRadius);
    // Hair covers the back and top: a disc of the head's size pushed towards the back of the
    // head, further when the face is turned to the viewer so only the top stays dark.
    const Vec3 toBack = m_body.head * Vec3{0, 0.6, -0.8};
    const QPointF shift = pt(m_body.headCentre + toBack) - centre;
    const double shiftLen = std::hypot(shift.x(), shift.y());
    // When the face points straight at the viewer (dot 1), cover is 0.8r. When it points straight
    // away (dot -1), cover is 1.7r.
    const double cover = r * std::min(1.9, 0.8 + 0.45 * (1 - dot(m_body.face(), toViewer)));
    const QPointF hairCentre =
        shiftLen > 1e-6 ? centre + shift * ((2 * r - cover) / shiftLen) : centre;
    // The +0.02 lifts the head just in front of parts that share its depth.
    const double d = m_framing.depth(m_body.headCentre) + 0.02;

    std::vector<QPointF> eyes;
    for (double x : {-0.036, 0.036}) {
        const Vec3 e = m_body.headCentre + m_body.head * Vec3{x, 0.012, 0.095};
        // An eye is kept only while it faces the viewer enough, so a turned head shows one eye or
        // none.
        if (dot(normalized(e - m_body.headCentre), toViewer) > 0.2)
            eyes.push_back(pt(e));
    }
    std::vector<QPointF> ears;
    for (double x : {-0.1, 0.1}) {
        const Vec3 e = m_body.headCentre + m_body.head * Vec3{x, -0.005, -0.005};
        // The stricter 0.35 threshold shows an ear only once the head is turned well to that side.
        if (dot(normalized(e - m_body.headCentre), toViewer) > 0.35)
            ears.push_back(pt(e));
    }
    const double facing = dot(m_body.face(), toViewer);
    const QPointF noseRoot = pt(m_body.headCentre + m_body.head * Vec3{0, -0.005, 0.1});
    const QPointF noseTip = pt(m_body.headCentre + m_body.head * Vec3{0, -0.025, 0.122});
    const QPointF mouth = pt(m_body.headCentre + m_body.head * Vec3{0, -0.055, 0.092});
    const QPointF neckTop = pt(m_body.headCentre + m_body.head * Vec3{0, -0.06, -0.01});
    const double eyeR = std::max(0.9, px(0.011));
    const double neckW = px(0.075);
    const QPointF neckBase = pt(m_body.neck);

    // Drawing order is neck, head disc, nose, ears, hair, eyes and mouth, so the hair covers part
    // of the ears and the eyes sit on top of the hair.
    m_items.push_back({d, [=](QPainter &p) {
                           const QColor sk = colour::skin;
                           p.setPen(QPen(outlineOf(sk), neckW + 1.6, Qt::SolidLine, Qt::RoundCap));
                           p.drawLine(neckTop, neckBase);
                           p.setPen(QPen(sk, neckW, Qt::SolidLine, Qt::RoundCap));
                           p.drawLine(neckTop, neckBase);
                           QPainterPath headPath;
                           headPath.addEllipse(centre, r, r);
                           p.setPen(QPen(outlineOf(sk), 1.0));
                           p.setBrush(sk);
                           p.drawPath(headPath);
                           // The nose is left out once the face turns well away from the viewer.
                           if (facing > -0.2) {
                               p.setPen(QPen(outlineOf(sk), std::max(1.2, r * 0.16), Qt::SolidLine,
                                             Qt::RoundCap));
                               p.drawLine(noseRoot, noseTip);
                           }
                           p.setPen(Qt::NoPen);
                           p.setBrush(sk.darker(112));
                           for (const QPointF &e : ears)
                               p.drawEllipse(e, r * 0.16, r * 0.24);
                           QPainterPath cap;
                           cap.addEllipse(hairCentre, r, r);
                           QPainterPath bigger;
                           // Clipping the hair to a disc 0.6 px larger than the head keeps it
                           // inside the silhouette while still covering the head's outline.
                           bigger.addEllipse(centre, r + 0.6, r + 0.6);
                           p.setBrush(colour::hair);
                           p.drawPath(cap.intersected(bigger));
                           p.setBrush(colour::eye);
                           for (const QPointF &e : eyes)
                               p.drawEllipse(e, eyeR, eyeR);
                           if (facing > 0.45) {
                               p.setPen(QPen(sk.darker(150), std::max(0.8, r * 0.1), Qt::SolidLine,
                                             Qt::RoundCap));
                               // The mouth's half-width scales with facing, so it narrows as the
                               // head turns away.
                               const QPointF w(r * 0.22 * facing, 0);
                               p.drawLine(mouth - w, mouth + w);
                           }
                       }});
}

void Scene::hand(Side s, double bias) {
    const Hand &h = m_body.hand[s];
    constexpr double grow = bone::handDraw;
    // F runs along the fingers, N is the palm's normal and T points towards the thumb side; the
    // palm runs from the wrist to the knuckle along F.
    const Vec3 F = h.fingers, N = h.palm, T = h.thumb;
    const double palmLen = bone::palm * grow;
    const Vec3 knuckle = h.wrist + F * palmLen;
    const QPolygonF palmShape{pt(h.wrist + T * 0.028 * grow), pt(knuckle + T * 0.04 * grow),
                              pt(knuckle - T * 0.04 * grow), pt(h.wrist - T * 0.028 * grow)};
    const bool palmShows = dot(N, m_framing.towardsViewer()) > 0;
    const double d = m_framing.depth(h.wrist + F * 0.05) + bias;

    std::vector<QPolygonF> fingers;
    const double offsets[4] = {0.03, 0.01, -0.01, -0.03};
    for (int i = 0; i < 4; ++i) {
        // The first finger's curl is scaled by (1 − point), so point = 1 holds it straight while
        // the others curl.
        const double curl = i == 0 ? h.shape.curl * (1 - h.shape.point) : h.shape.curl;
        // offsets / 0.03 gives ±1 and ±1/3, so the outer fingers fan out most: with spread = 1
        // they tilt 0.35 towards T, and the inner ones 0.117.
        const double fan = h.shape.spread * 0.35 * (offsets[i] / 0.03);
        const Vec3 dir = normalized(F + T * fan);
        const double a = rad(curl * 85);
        const Vec3 root = knuckle + T * offsets[i] * grow;
        // The second segment bends at twice the angle of the first. With curl = 1, a = 85°, so the
        // middle segment turns 85° towards −N and the tip segment 170°, folding back under the
        // palm.
        const Vec3 mid = root + (dir * std::cos(a) - N * std::sin(a)) * (0.045 * grow);
        const Vec3 tip =
            mid + (dir * std::cos(2 * a) - N * std::sin(2 * a)) * ((i == 3 ? 0.032 : 0.04) * grow);
        fingers.push_back(QPolygonF{pt(root), pt(mid), pt(tip)});
    }
    // The thumb bends at most 50°, against 85° for the fingers.
    const double ta = rad(h.shape.curl * 50);
    const Vec3 thumbRoot = h.wrist + T * 0.03 * grow + F * 0.02 * grow;
    const Vec3 thumbDir = normalized(T * (0.75 + 0.3 * h.shape.spread) + F * 0.65);
    const Vec3 thumbTip = thumbRoot + (thumbDir * std::cos(ta) - N * std::sin(ta)) * (0.065 * grow);
    const QPolygonF thumb{pt(thumbRoot), pt(thumbTip)};

    // Palm and back of the hand differ in tone so a turning hand can be followed.
    const QColor fill = shade(palmShows ? colour::palm : colour::backOfHand, d);
    const double fw = std::max(1.3, px(0.02 * grow));
    const double pw = std::max(1.5, px(0.025));
    m_items.push_back(
        {d, [=](QPainter &p) {
             const QColor line = outlineOf(fill);
             p.setPen(QPen(line, fw + 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             for (const QPolygonF &f : fingers)
                 p.drawPolyline(f);
             p.drawPolyline(thumb);
             p.setPen(QPen(line, pw + 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.setBrush(line);
             p.drawPolygon(palmShape);
             p.setPen(QPen(fill, fw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             for (const QPolygonF &f : fingers)
                 p.drawPolyline(f);
             p.drawPolyline(thumb);
             p.setPen(QPen(fill, pw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.setBrush(fill);
             p.drawPolygon(palmShape);
         }});
}

void Scene::figure() {
    torso();
    head();
    // The arms always get a bias of at least 0.001 to 0.002, so the forearm paints over the upper
    // arm and the hand over the forearm when their depths tie.
    const double armBias = m_body.seated ? 0.05 : 0.0; // seated arms rest on top of the lap
    for (Side s : {Left, Right}) {
        capsule(m_body.hip[s], m_body.knee[s], 0.13, colour::trousers, 0);
        capsule(m_body.knee[s], m_body.ankle[s], 0.105, colour::trousers, 0);
        // The shoe starts 3 cm below and 3 cm behind the ankle, so it covers the heel.
        capsule(m_body.ankle[s] + Vec3{0, -0.03, -0.03}, m_body.toe[s], 0.075, colour::shoe, 0);
        capsule(m_body.shoulder[s], m_body.elbow[s], 0.085, colour::shirt, armBias);
        capsule(m_body.elbow[s], m_body.wrist[s], 0.07, colour::skin, armBias + 0.001);
        hand(s, armBias + 0.002);
    }
}

void Scene::paint(QPainter &p) {
    // A stable sort keeps insertion order among equal depths, so of two items at the same depth
    // the one added later paints on top.
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const Item &a, const Item &b) { return a.depth < b.depth; });
    for (const Item &i : m_items)
        i.paint(p);
}

} // namespace

// Orthographic projection: the point is turned about the vertical axis by yaw, then tilted by
// pitch, and the depth axis is dropped. Screen y is flipped because image y grows downward. With
// yaw 0 and pitch 0, (0.1, 1, 0) maps to origin + (0.1·scale, −scale).
QPointF Framing::project(const Vec3 &p) const {
    const double a = rad(camera.yaw), e = rad(camera.pitch);
    const double x = p.x * std::cos(a) + p.z * std::sin(a);
    const double z = -p.x * std::sin(a) + p.z * std::cos(a);
    const double y = p.y * std::cos(e) - z * std::sin(e);
    return {origin.x() + x * scale, origin.y() - y * scale};
}

// Larger values are nearer the camera.
double Framing::depth(const Vec3 &p) const { return dot(p, towardsViewer()); }

Vec3 Framing::towardsViewer() const {
    const double a = rad(camera.yaw), e = rad(camera.pitch);
    // With yaw 0 and pitch 0 this is (0, 0, 1), so the +z side of the body faces the camera.
    return {-std::sin(a) * std::cos(e), std::sin(e), std::cos(a) * std::cos(e)};
}

int frameCount(const Clip &clip) { return static_cast<int>(std::lround(clip.duration() * kFps)); }

Framing frameClip(const Clip &clip, int width, int height) {
    // Fit the whole movement, chair and floor included, with a calm margin; the clip keeps
    // this framing throughout.
    Framing f;
    f.camera = clip.camera;
    // With scale 1, take() gathers bounds in metres, which is why its pads are given in metres.
    f.scale = 1.0;
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    const auto take = [&](const Vec3 &v, double pad) {
        // Points below cropBelow are ignored, so the fit can cut off the lower body.
        if (v.y < clip.cropBelow)
            return;
        const QPointF q = f.project(v);
        minX = std::min(minX, q.x() - pad);
        maxX = std::max(maxX, q.x() + pad);
        minY = std::min(minY, q.y() - pad);
        maxY = std::max(maxY, q.y() + pad);
    };
    // The pose is sampled every 0.2 s, so a pose between samples can reach slightly past the
    // fitted bounds.
    for (double t = 0; t <= clip.duration(); t += 0.2) {
        const Body b = solve(clip, t);
        take(b.headCentre, bone::headRadius + 0.02);
        for (Side s : {Left, Right}) {
            for (const Vec3 &v : {b.shoulder[s], b.elbow[s], b.wrist[s], b.knee[s], b.toe[s]})
                take(v, 0.07);
            // A point 0.2 m out along the fingers accounts for the hand's reach.
            take(b.hand[s].wrist + b.hand[s].fingers * 0.2, 0.03);
        }
    }
    if (clip.chair) {
        for (double x : {-0.3, 0.3})
            for (double z : {-0.25, 0.4})
                take({x, bone::seatHeight + 0.5, z}, 0.02);
    }
    for (double x : {-0.35, 0.35})
        for (double z : {-0.25, 0.6})
            take({x, 0, z}, 0.02);
    const double margin = 10, bar = 8;
    // The tighter of the width and height fits wins, and 8 px is kept free at the bottom for the
    // progress bar. Example: with a width of 320 px and a span of 2 m, the width fit is (320 − 20)
    // / 2 = 150 px per metre.
    f.scale =
        std::min((width - 2 * margin) / (maxX - minX), (height - 2 * margin - bar) / (maxY - minY));
    // The scale is capped at 170 px per metre, so a small movement isn't enlarged to fill the
    // frame.
    f.scale = std::min(f.scale, 170.0);
    const double cx = (minX + maxX) / 2 * f.scale, cy = (minY + maxY) / 2 * f.scale;
    // The origin is shifted so the centre of the bounds, in pixels, lands at the middle of the
    // area above the bar.
    f.origin = QPointF(width / 2.0 - cx, (height - bar) / 2.0 - cy);
    return f;
}

void renderFrame(QImage &image, const Clip &clip, const Framing &framing, int frame) {
    const double t = static_cast<double>(frame) / kFps;
    const Body body = solve(clip, t);
    image.fill(colour::background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Floor: a soft band with a shadow under the figure.
    const double w = image.width(), h = image.height();
    // The floor fill begins at the projected height of a point 0.6 m behind the origin.
    const double horizon = framing.project({0, 0, -0.6}).y();
    p.fillRect(QRectF(0, horizon, w, h - horizon), colour::floor);
    const QPointF foot = framing.project({0, 0, 0.15});
    const double spread = 0.42 * framing.scale;
    // The shadow flattens as the pitch drops: at pitch 0 the floor is seen edge-on and the ellipse
    // shrinks to its 2 px minimum.
    const double flat = std::max(2.0, spread * std::sin(rad(framing.camera.pitch)) * 1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::shadow);
    p.drawEllipse(foot, spread, flat);

    Scene scene(framing, body);
    if (clip.chair)
        scene.chair();
    scene.figure();
    scene.paint(p);

    // Progress along the bottom edge, and dots that fill while a pose is held.
    const double barY = h - 5;
    p.setPen(QPen(colour::track, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, barY), QPointF(w - 12, barY));
    // The clamp keeps the bar within the track even if t runs past the clip's end.
    const double done = std::clamp(t / clip.duration(), 0.0, 1.0);
    p.setPen(QPen(colour::progress, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, barY), QPointF(12 + (w - 24) * done, barY));
    for (const Hold &hold : clip.holds) {
        // A hold is active on [start, end).
        if (t < hold.start || t >= hold.end)
            continue;
        const double step = (hold.end - hold.start) / hold.count;
        // Example: a hold from 2 s to 5 s with count 3 gives step 1, so at t = 3.4 s, (1.4 / 1) +
        // 1 = 2 dots are lit.
        const int lit = std::min(hold.count, static_cast<int>((t - hold.start) / step) + 1);
        for (int i = 0; i < hold.count; ++i) {
            // The dots are right-aligned near the top-right corner, 9 px apart, with the last one
            // 12 px in from the edge.
            const QPointF c(w - 12 - (hold.count - 1 - i) * 9.0, 11);
            p.setPen(QPen(colour::dot, 1.2));
            p.setBrush(i < lit ? colour::dot : Qt::transparent);
            p.drawEllipse(c, 3.0, 3.0);
        }
    }
}

} // namespace mediagen
