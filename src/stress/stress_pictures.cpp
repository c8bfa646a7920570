#include "stress/stress_pictures.h"

#include "platform/diagram.h"
#include "platform/label_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace dremlo {
namespace {

using stress::Principal;
using Side = LabelLayout::Side;

constexpr Color kAxis = kRed;
constexpr Color kOther = 0xA0A0A0; // the two circles through the origin, guide lines
constexpr Color kTurn = 0x008000;  // the section at α and its angle
constexpr Color kPoint = kBlack;

// Twips per user unit of Mohr's circle, alike across and up, so that the circle is round.
constexpr float kMohrUnit = 50;
// User units of the element picture across its width.
constexpr float kElementSpan = 60;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// An arc of the shared drawing; with a layout, texts keep off it.
void arc(PictureBox& p, double cx, double cy, double r, double from, double to, Color color,
         bool dotted = false, int chords = 0, LabelLayout* clear = nullptr) {
    drawArc(p, cx, cy, r, from, to, color, dotted, chords,
            [clear](float x1, float y1, float x2, float y2) {
                if (clear) clear->avoidLine(x1, y1, x2, y2);
            });
}

// A marked point: a small ring around a smaller one.
void mark(PictureBox& p, LabelLayout& layout, double x, double y) {
    arc(p, x, y, 0.7, 0, 360, kPoint, false, 12);
    arc(p, x, y, 0.35, 0, 360, kPoint, false, 8);
    layout.avoidPoint(static_cast<float>(x), static_cast<float>(y), 0.8f);
}

// The side of a point that faces away from a centre.
Side away(double dx, double dy) {
    if (dx >= 0) return dy >= 0 ? Side::NorthEast : Side::SouthEast;
    return dy >= 0 ? Side::NorthWest : Side::SouthWest;
}

// 1, 2 or 5 times a power of ten, the first at least `raw`.
double tickStep(double raw) {
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double f : {1.0, 2.0, 5.0})
        if (f * power >= raw) return f * power;
    return 10 * power;
}

std::string pair(double a, double b) {
    return "(" + resultText(a) + ", " + resultText(b) + ")";
}

} // namespace

std::string principalName(int rank) {
    static const char* const kNames[] = {"σ1", "σ2", "σ3"};
    return kNames[std::clamp(rank, 1, 3) - 1];
}

void drawMohrCircle(PictureBox& picture, const stress::PlaneStress& s, double alpha) {
    const stress::Circle circle = stress::mohrCircle(s);
    const Principal p = stress::principal(s);
    const stress::Inclined at = stress::inclined(s, alpha);
    const stress::Ranks rank = stress::ranks(p);

    picture.cls();
    const double w = picture.width() / kMohrUnit, h = picture.height() / kMohrUnit;
    picture.scale(0, static_cast<float>(h), static_cast<float>(w), 0);

    // Everything drawn lies within σ3..σ1 across and ±max(R, τmax) up: the origin, both faces,
    // the three circles. The region leaves the margins to the axes' titles and ticks.
    const double lo = std::min(0.0, p.inPlaneMin), hi = std::max(0.0, p.inPlaneMax);
    const double reach = std::max(circle.radius, p.tauMax);
    const double left = 9, right = w - 14, bottom = 7, top = h - 8;
    double span = std::max(hi - lo, 2 * reach);
    if (!(span > 0)) span = 1; // a state of no stress: an origin, with a scale of 1 MPa
    // Stresses go in as fractions of the span, so that the tiniest (subnormal) span scales
    // without overflowing.
    const double fit = std::min(right - left, top - bottom);
    const double midX = (left + right) / 2, midY = (bottom + top) / 2, midS = lo / 2 + hi / 2;
    const auto X = [&](double sigma) { return midX + fit * ((sigma - midS) / span); };
    const auto Y = [&](double tau) { return midY + fit * (tau / span); };
    const auto units = [&](double stress) { return fit * (stress / span); };
    const auto f = [](double v) { return static_cast<float>(v); };
    const double x0 = X(0), y0 = Y(0);

    LabelLayout layout(picture);
    // The axes, arrowed.
    picture.line(1, f(y0), f(w - 2), f(y0), kAxis);
    drawArrowhead(picture, w - 2, y0, 0, 1.5, kAxis);
    picture.line(f(x0), 1.5f, f(x0), f(h - 2), kAxis);
    drawArrowhead(picture, x0, h - 2, 90, 1.5, kAxis);
    layout.avoidLine(1, f(y0), f(w - 2), f(y0));
    layout.avoidLine(f(x0), 1.5f, f(x0), f(h - 2));

    // The two circles through the origin, dotted, and the circle of the plane.
    for (double end : {p.inPlaneMax, p.inPlaneMin})
        if (end != 0) arc(picture, X(end / 2), y0, units(std::fabs(end) / 2), 0, 360, kOther, true);
    const double cx = X(circle.centre), r = units(circle.radius);
    if (r > 0) arc(picture, cx, y0, r, 0, 360, kBlue);

    // τmax on the greatest circle, dropped to the σ axis.
    const double tx = X((p.s1 + p.s3) / 2), ty = Y(p.tauMax);
    if (p.tauMax > 0) picture.line(f(tx), f(y0), f(tx), f(ty), kOther);

    // The faces joined through the centre.
    const double dxX = X(s.sx), dxY = Y(s.tx), dyX = X(s.sy), dyY = Y(-s.tx);
    picture.line(f(dxX), f(dxY), f(dyX), f(dyY), kBlack);

    // The section at α: 2α from the x face about the centre, the way α turns.
    const double turn = 2 * std::fmod(alpha, 180.0);
    const double ax = X(at.sigma), ay = Y(at.tau);
    const bool turned = r > 0 && turn != 0;
    if (r > 0) picture.line(f(cx), f(y0), f(ax), f(ay), kTurn);
    double angleAnchorX = 0, angleAnchorY = 0, middle = 0;
    if (turned) {
        const double from = std::atan2(s.tx, (s.sx - s.sy) / 2) * 180 / std::numbers::pi;
        const double ra = std::clamp(0.35 * r, 3.0, 9.0);
        arc(picture, cx, y0, ra, from, from + turn, kTurn, false, 0, &layout);
        drawArrowhead(picture, cx + ra * std::cos(radians(from + turn)),
                  y0 + ra * std::sin(radians(from + turn)), from + turn + (turn > 0 ? 90 : -90),
                  1.2, kTurn);
        middle = from + turn / 2;
        angleAnchorX = cx + ra * std::cos(radians(middle));
        angleAnchorY = y0 + ra * std::sin(radians(middle));
    }

    // The points, each marked before any text is placed, so that no text covers one.
    mark(picture, layout, dxX, dxY);
    mark(picture, layout, dyX, dyY);
    mark(picture, layout, ax, ay);
    mark(picture, layout, cx, y0);
    for (double v : {p.inPlaneMax, p.inPlaneMin, 0.0})
        mark(picture, layout, X(v), y0);
    if (p.tauMax > 0) mark(picture, layout, tx, ty);

    // The axes' titles and the origin first, then the points, the angle and the radius.
    layout.place(f(w - 2), f(y0), "σ(MPa)", Side::SouthWest);
    layout.place(f(x0), f(h - 2), "τ(MPa)", Side::East);
    layout.place(f(x0), f(y0), "O", Side::SouthWest);
    layout.place(f(dxX), f(dxY), "Dx" + pair(s.sx, s.tx), away(dxX - cx, dxY - y0));
    layout.place(f(dyX), f(dyY), "Dy" + pair(s.sy, -s.tx), away(dyX - cx, dyY - y0));
    layout.place(f(ax), f(ay), "Dα" + pair(at.sigma, at.tau), away(ax - cx, ay - y0));

    // Principal stresses of equal value share their point and their text: "σ2=σ3=0".
    std::vector<std::pair<int, double>> principals{
        {rank.ofMax, p.inPlaneMax}, {rank.ofMin, p.inPlaneMin}, {rank.ofZero, 0.0}};
    std::sort(principals.begin(), principals.end());
    for (std::size_t i = 0; i < principals.size();) {
        std::string text;
        const double value = principals[i].second;
        for (; i < principals.size() && principals[i].second == value; ++i)
            text += principalName(principals[i].first) + "=";
        const Side side = value > circle.centre   ? Side::SouthEast
                          : value < circle.centre ? Side::SouthWest
                                                  : Side::South;
        layout.place(f(X(value)), f(y0), text + resultText(value), side);
    }
    if (p.tauMax > 0) layout.place(f(tx), f(ty), "τmax=" + resultText(p.tauMax), Side::North);
    layout.place(f(cx), f(y0), "C" + pair(circle.centre, 0), Side::South);
    if (r > 0)
        layout.place(f((cx + dxX) / 2), f((y0 + dxY) / 2), "R=" + resultText(circle.radius),
                     away(-(dxY - y0), dxX - cx));
    if (turned)
        layout.place(f(angleAnchorX), f(angleAnchorY), "2α=" + resultText(turn) + "°",
                     away(std::cos(radians(middle)), std::sin(radians(middle))));

    // Ticks every 1, 2 or 5 times a power of ten, numbered where there is room; none where the
    // span is too small for its step to be a number.
    const double step = tickStep(span / 8);
    if (!(step > 0) || !std::isfinite(step)) return;
    const double unitStep = units(step);
    const float tickH = layout.height();
    // At most a few dozen: the step is an eighth of the span, which the region holds.
    for (double i = std::ceil(((2 - x0) / unitStep)), n = 0; n < 100; ++i, ++n) {
        const double x = x0 + i * unitStep;
        if (x > w - 5) break;
        if (x < 2 || i == 0) continue;
        picture.line(f(x), f(y0), f(x), f(y0 + 1), kAxis);
        const std::string text = resultText(i * step);
        layout.placeAt(f(x - layout.width(text) / 2), f(y0 - 0.4), text);
    }
    for (double j = std::ceil((2 - y0) / unitStep), n = 0; n < 100; ++j, ++n) {
        const double y = y0 + j * unitStep;
        if (y > h - 5) break;
        if (y < 2 || j == 0) continue;
        picture.line(f(x0), f(y), f(x0 + 1), f(y), kAxis);
        const std::string text = resultText(j * step);
        layout.placeAt(f(x0 - 0.4 - layout.width(text)), f(y + tickH / 2), text);
    }
}

void drawPrincipalElement(PictureBox& picture, const Principal& p) {
    const stress::Ranks rank = stress::ranks(p);
    picture.cls();
    const float halfX = kElementSpan / 2;
    const float halfY = picture.width() > 0 ? halfX * picture.height() / picture.width() : halfX;
    picture.scale(-halfX, halfY, halfX, -halfY);
    LabelLayout layout(picture);

    const double a = 7;      // half the element's side
    const double reach = 24; // the x axis and the principal direction, as far as the angle's arc
    const double u = radians(p.alpha0);
    const double ux = std::cos(u), uy = std::sin(u), vx = -uy, vy = ux;
    const auto f = [](double v) { return static_cast<float>(v); };

    // The x axis for reference, and the element turned by α0.
    picture.line(0, 0, f(reach + 4), 0, kOther);
    drawArrowhead(picture, reach + 4, 0, 0, 1.5, kOther);
    layout.avoidLine(0, 0, f(reach + 4), 0);
    const double corners[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}; // along u and v
    const auto cornerAt = [&](int i) {
        const double cu = a * corners[i % 4][0], cv = a * corners[i % 4][1];
        return std::pair{cu * ux + cv * vx, cu * uy + cv * vy};
    };
    for (int i = 0; i < 4; ++i) {
        const auto [x1, y1] = cornerAt(i);
        const auto [x2, y2] = cornerAt(i + 1);
        picture.line(f(x1), f(y1), f(x2), f(y2), kBlack);
    }
    const float corner = f(a * std::sqrt(2.0));
    layout.avoid({-corner, -corner, corner, corner});

    // Arrows on all four faces, as long as the stress is large beside the other one.
    const double largest = std::max(std::fabs(p.inPlaneMax), std::fabs(p.inPlaneMin));
    struct Face {
        double dx, dy, stress;
        int rank;
    };
    double outerMax = a; // how far the arrows along the principal direction reach
    struct Name {
        double x, y, dx, dy;
        int rank;
    };
    std::vector<Name> names; // placed once every stroke is drawn
    for (const Face& face :
         {Face{ux, uy, p.inPlaneMax, rank.ofMax}, Face{vx, vy, p.inPlaneMin, rank.ofMin}}) {
        if (face.stress == 0) continue;
        const double length = 3 + 6 * std::fabs(face.stress) / largest;
        const double from = a + 0.6, to = from + length;
        if (face.dx == ux && face.dy == uy) outerMax = to;
        for (double side : {1.0, -1.0}) {
            const double dx = side * face.dx, dy = side * face.dy;
            picture.line(f(from * dx), f(from * dy), f(to * dx), f(to * dy), kBlue);
            layout.avoidLine(f(from * dx), f(from * dy), f(to * dx), f(to * dy));
            const double angle = std::atan2(dy, dx) * 180 / std::numbers::pi;
            if (face.stress > 0)
                drawArrowhead(picture, to * dx, to * dy, angle, 1.5, kBlue);
            else
                drawArrowhead(picture, from * dx, from * dy, angle + 180, 1.5, kBlue);
        }
        names.push_back({to * face.dx, to * face.dy, face.dx, face.dy, face.rank});
    }

    // The angle α0 from the x axis to the direction of the larger in-plane stress.
    const double middle = radians(p.alpha0 / 2);
    if (p.alpha0 != 0) {
        picture.line(f(outerMax * ux), f(outerMax * uy), f(reach * ux), f(reach * uy), kOther);
        layout.avoidLine(f(outerMax * ux), f(outerMax * uy), f(reach * ux), f(reach * uy));
        arc(picture, 0, 0, reach - 2, 0, p.alpha0, kTurn, false, 0, &layout);
    }

    // The angle's name first, outside its arc, then the stresses' at their arrows.
    if (p.alpha0 != 0)
        layout.place(f((reach - 2) * std::cos(middle)), f((reach - 2) * std::sin(middle)), "α0",
                     away(std::cos(middle), std::sin(middle)));
    for (const Name& n : names)
        layout.place(f(n.x), f(n.y), principalName(n.rank), away(n.dx, n.dy));
    layout.place(f(reach + 4), 0, "x", Side::South);
}

} // namespace dremlo
