#include "stress/stress_state.h"

#include "mechanics/member_sections.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace dremlo::stress {

SinCos sinCosDegrees(double degrees) {
    // The nearest quarter turn exactly, the rest (at most 45°) by the library.
    const double turn = std::fmod(degrees, 360.0);
    const double quarters = std::nearbyint(turn / 90);
    const double rest = (turn - 90 * quarters) * std::numbers::pi / 180;
    const double s = std::sin(rest), c = std::cos(rest);
    switch ((static_cast<int>(quarters) % 4 + 4) % 4) {
    case 1:
        return {c, -s};
    case 2:
        return {-s, -c};
    case 3:
        return {-c, s};
    default:
        return {s, c};
    }
}

namespace {

// What rounding leaves of a stress that is 0 (cos 60° is not exactly ½ in binary) is 0,
// measured against the stresses given.
double stressScale(const PlaneStress& s) {
    return std::fabs(s.sx) + std::fabs(s.sy) + std::fabs(s.tx);
}

} // namespace

Inclined inclined(const PlaneStress& s, double alpha) {
    // σα and τα repeat every half turn of α; reducing first keeps 2α finite for any α.
    const SinCos twice = sinCosDegrees(2 * std::fmod(alpha, 180.0));
    const double mean = (s.sx + s.sy) / 2, half = (s.sx - s.sy) / 2;
    const double scale = stressScale(s);
    return {negligibleAsZero(mean + half * twice.cos - s.tx * twice.sin, scale),
            negligibleAsZero(half * twice.sin + s.tx * twice.cos, scale)};
}

Circle mohrCircle(const PlaneStress& s) {
    return {(s.sx + s.sy) / 2, std::hypot((s.sx - s.sy) / 2, s.tx)};
}

Principal principal(const PlaneStress& s) {
    const Circle c = mohrCircle(s);
    Principal p;
    p.inPlaneMax = negligibleAsZero(c.centre + c.radius, stressScale(s));
    p.inPlaneMin = negligibleAsZero(c.centre - c.radius, stressScale(s));
    std::array<double, 3> sorted{p.inPlaneMax, p.inPlaneMin, 0.0};
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    p.s1 = sorted[0];
    p.s2 = sorted[1];
    p.s3 = sorted[2];
    p.tauMax = (p.s1 - p.s3) / 2;
    p.everyDirection = s.sx == s.sy && s.tx == 0;
    // sin2α0 has the sign of −τx and cos2α0 that of σx − σy, which fixes the quadrant of 2α0.
    // A τx of 0 counts as +0, so that α0 is 90°, not −90°, when σy is the larger.
    const double rising = s.tx == 0 ? 0.0 : -s.tx;
    const double twice = std::atan2(rising, (s.sx - s.sy) / 2);
    p.alpha0 = p.everyDirection ? 0.0 : twice / std::numbers::pi * 90;
    if (p.alpha0 <= -90) p.alpha0 += 180; // an angle that rounded onto −90° is the direction 90°
    return p;
}

Ranks ranks(const Principal& p) {
    return {p.inPlaneMax < 0 ? 2 : 1, p.inPlaneMin < 0 ? 3 : 2,
            1 + (p.inPlaneMax >= 0 ? 1 : 0) + (p.inPlaneMin >= 0 ? 1 : 0)};
}

Theories theories(const Principal& p, double mu) {
    const double d12 = p.s1 - p.s2, d23 = p.s2 - p.s3, d31 = p.s3 - p.s1;
    return {p.s1, p.s1 - mu * (p.s2 + p.s3), p.s1 - p.s3,
            std::sqrt((d12 * d12 + d23 * d23 + d31 * d31) / 2)};
}

} // namespace dremlo::stress
