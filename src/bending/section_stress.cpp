/*
 * Plain stress formulas for the section check. Each one divides through quotient and returns an
 * empty optional instead of dividing by zero, so callers can tell an unusable section from a
 * stress. Moments arrive in N·m and are multiplied by 1000 into N·mm against mm dimensions, which
 * yields MPa. The three-rectangle functions build on neutralAxis, which threeRectangleStresses and
 * threeRectangleShear each recompute from the same dimensions. lightestIBeam walks the I-beam list
 * and returns the first profile whose bending and shear stresses both pass.
 */
#include "bending/section_stress.h"

#include "mechanics/profiles.h"

namespace dremlo::section {

int symmetricAllowable(double tension, double compression) {
    // A zero compression allowable counts as not given, so tension (0) governs. Compression (1)
    // governs only when it is both given and stricter.
    return compression != 0 && compression < tension ? 1 : 0;
}

namespace {

std::optional<double> quotient(double numerator, double denominator) {
    // Only an exact zero is refused; a tiny or negative denominator still divides.
    if (denominator == 0) return std::nullopt;
    return numerator / denominator;
}

} // namespace

std::optional<double> boxBending(double moment, double B, double H, double b, double h) {
    // M·1000/Wz with Wz = (B·H³ − b·h³)/(6H) simplifies to this single quotient.
    return quotient(6 * moment * H * 1000, B * (H * H * H) - b * (h * h * h));
}

std::optional<double> profileBending(double moment, double Wx) {
    return quotient(moment * 1000, Wx);
}

std::optional<double> profileShear(double shear, double d, double IxSx) {
    return quotient(shear, d * IxSx);
}

std::optional<ChosenBeam> lightestIBeam(double moment, double shear, double allowed,
                                        double allowedShear) {
    // The first profile that passes, in the order profilesOf returns them, is chosen.
    for (const Profile* p : profilesOf(ProfileKind::IBeam, true)) {
        const double sigma = *profileBending(moment, p->Wx);
        const double tau = *profileShear(shear, p->d, p->IxSx);
        // Both stresses must pass, and a stress equal to its allowable counts as passing.
        if (sigma <= allowed && tau <= allowedShear) return ChosenBeam{p, sigma, tau};
    }
    return std::nullopt;
}

std::optional<double> rectangleShear(double shear, double B, double H) {
    return quotient(1.5 * shear, H * B);
}

std::optional<double> ringBending(double moment, double D, double d) {
    // This is M·1000/Wz with Wz = π(D⁴ − d⁴)/(32D).
    return quotient(32 * moment * D * 1000, kPi * (D * D * D * D - d * d * d * d));
}

std::optional<double> circleShear(double shear, double D) {
    return quotient(16 * shear, 3 * kPi * (D * D));
}

std::optional<NeutralAxis> neutralAxis(const ThreeRectangles& s) {
    const double area = s.h2 * s.b2 + s.b1 * s.h1 + s.h3 * s.b3;
    if (area == 0) return std::nullopt;
    // Example: b1=100, h1=20, b2=10, h2=160, b3=100, h3=20 give an area of 5600 and yc = (20000 +
    // 160000 + 380000)/5600 = 100 mm.
    const double yc = (s.b3 * s.h3 * s.h3 / 2 + (s.h2 / 2 + s.h3) * s.h2 * s.b2 +
                       (s.h2 + s.h3 + s.h1 / 2) * s.h1 * s.b1) /
                      area;
    // Each rectangle's own term plus its area times its centroid's distance squared; the
    // distance takes the heights below the centroid off yc one at a time.
    auto term = [](double b, double h, double distance) {
        return b * (h * h * h) / 12 + b * h * (distance * distance);
    };
    const double inertia = term(s.b3, s.h3, yc - s.h3 / 2) +
                           term(s.b2, s.h2, yc - s.h3 - s.h2 / 2) +
                           term(s.b1, s.h1, yc - s.h3 - s.h2 - s.h1 / 2);
    return NeutralAxis{yc, inertia, s.h1 + s.h2 + s.h3};
}

std::optional<TensionCompression> threeRectangleStresses(const ThreeRectangles& s, double greatest,
                                                         double negatedLeast) {
    const std::optional<NeutralAxis> axis = neutralAxis(s);
    // Zero inertia is refused as well, because every fibre stress divides by it.
    if (!axis || axis->inertia == 0) return std::nullopt;
    const double bottom = axis->yc, top = axis->height - axis->yc;
    auto stress = [&](double moment, double fibre) {
        return 1000 * moment * fibre / axis->inertia;
    };
    const double s1 = stress(greatest, bottom), s2 = stress(negatedLeast, top);
    const double s3 = stress(greatest, top), s4 = stress(negatedLeast, bottom);
    return TensionCompression{s2 > s1 ? s2 : s1, s4 > s3 ? s4 : s3};
}

std::optional<NeutralAxisShear> shearAtNeutralAxis(double shear, const NeutralAxisShear& part) {
    // The stress is filled in on a copy of part, so S*, Iz and b stay with it for display.
    const auto tau = quotient(shear * part.staticMoment, part.inertia * part.width);
    if (!tau) return std::nullopt;
    NeutralAxisShear result = part;
    result.stress = *tau;
    return result;
}

std::optional<NeutralAxisShear> boxShear(double shear, double B, double H, double b, double h) {
    // For a box, S* above the axis is (B·H² − b·h²)/8 and the cut width is B − b. The trailing 0
    // is the stress slot that shearAtNeutralAxis fills.
    return shearAtNeutralAxis(
        shear, {(B * H * H - b * h * h) / 8, (B * (H * H * H) - b * (h * h * h)) / 12, B - b, 0});
}

std::optional<NeutralAxisShear> ringShear(double shear, double D, double d) {
    return shearAtNeutralAxis(shear, {(D * D * D - d * d * d) / 12,
                                      kPi * (D * D * D * D - d * d * d * d) / 64, D - d, 0});
}

std::optional<NeutralAxisShear> threeRectangleShear(double shear, const ThreeRectangles& s) {
    const auto axis = neutralAxis(s);
    if (!axis) return std::nullopt;
    const double yc = axis->yc;
    struct Part {
        double b, bottom, top;
    };
    const Part parts[] = {{s.b3, 0, s.h3}, {s.b2, s.h3, s.h3 + s.h2}, {s.b1, s.h3 + s.h2, axis->height}};
    double moment = 0;
    double width = -1;
    for (const Part& p : parts) {
        if (p.top <= p.bottom) continue; // a rectangle of no height
        // Only the part of each rectangle above yc counts. For the example section, the web from
        // 100 to 180 adds 10·80·40 = 32000, and the top flange adds 100·20·90 = 180000, giving S*
        // = 212000 mm³.
        const double from = p.bottom > yc ? p.bottom : yc;
        if (p.top > from) moment += p.b * (p.top - from) * ((from + p.top) / 2 - yc);
        // The width the neutral axis cuts; where it runs along a joint, the narrower one.
        if (p.bottom <= yc && yc <= p.top && (width < 0 || p.b < width)) width = p.b;
    }
    // No rectangle spans yc only when every height is zero, and then there is no width to divide
    // by.
    if (width < 0) return std::nullopt;
    return shearAtNeutralAxis(shear, {moment, axis->inertia, width, 0});
}

} // namespace dremlo::section
