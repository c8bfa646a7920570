/*
 * Checks a bolted joint's inputs, computes its three stresses and sizes its bolts. jointRefusal is
 * the gate: jointStresses calls it first and also rejects results that are not finite. jointDesign
 * does no validation of its own; in the shown callers it runs only after the joint has passed
 * jointRefusal and all three allowables are positive.
 */
#include "axial/joint_kernel.h"

#include "mechanics/member_sections.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace dremlo {
namespace {

// A value must be at least 1, fit in an int and have no fraction. NaN fails every comparison, so
// it is refused.
bool whole(double v) {
    return v >= 1 && v <= INT_MAX && v == std::floor(v);
}

// b − k·d, 0 where the holes take the whole width (0.9 − 3 × 0.3 leaves rounding, not a
// section to carry the force).
double netWidth(const Joint& j) {
    return negligibleAsZero(j.width - j.rowBolts * j.diameter, j.width);
}

} // namespace

std::optional<std::string> jointRefusal(const Joint& j) {
    if (!whole(j.bolts)) return "螺栓数n须为正整数！";
    if (j.planes != 1 && j.planes != 2) return "每个螺栓的剪切面数须为1或2！";
    if (!(j.diameter > 0)) return "螺栓直径d须大于0！";
    if (!(j.bearing > 0)) return "挤压厚度t须大于0！";
    if (!(j.width > 0)) return "板宽b须大于0！";
    if (!whole(j.rowBolts)) return "危险截面上的螺栓数k须为正整数！";
    if (!(j.plate > 0)) return "板厚须大于0！";
    if (!(netWidth(j) > 0)) return "净截面宽度b−k·d须大于0！";
    return std::nullopt;
}

std::optional<JointStresses> jointStresses(const Joint& j) {
    if (jointRefusal(j)) return std::nullopt;
    const double area = std::numbers::pi * j.diameter * j.diameter / 4;
    // The sign of F is kept, so a compressive force gives negative stresses; callers compare
    // absolute values.
    const JointStresses s{j.force / (j.bolts * j.planes * area),
                          j.force / (j.bolts * j.diameter * j.bearing),
                          j.force / (netWidth(j) * j.plate)};
    if (!std::isfinite(s.shear) || !std::isfinite(s.bearing) || !std::isfinite(s.net))
        return std::nullopt;
    return s;
}

JointDesign jointDesign(const Joint& j, const JointAllowables& a) {
    const double force = std::fabs(j.force);
    // Shear: n·planes·πd²/4·[τ] ≥ F; bearing: n·d·t·[σbs] ≥ F.
    const double byShear = std::sqrt(4 * force / (j.bolts * j.planes * std::numbers::pi * a.shear));
    const double byBearing = force / (j.bolts * j.bearing * a.bearing);
    // The bound is the larger of the shear and bearing diameters. A larger d narrows the net
    // section, so the bound is the only candidate tried.
    JointDesign d{std::max(byShear, byBearing), std::nullopt, std::nullopt};
    const auto netPasses = [&](double diameter) {
        const double net = negligibleAsZero(j.width - j.rowBolts * diameter, j.width);
        return net > 0 && force / (net * j.plate) <= a.tension;
    };
    if (std::isfinite(d.diameterBound) && netPasses(d.diameterBound)) d.diameter = d.diameterBound;
    const double area = std::numbers::pi * j.diameter * j.diameter / 4;
    // Rounds up the larger of the two bolt counts required with the joint's own d. std::max keeps
    // at least one bolt when F is 0.
    const double bolts =
        std::ceil(std::max(force / (j.planes * area * a.shear),
                           force / (j.diameter * j.bearing * a.bearing)));
    if (netPasses(j.diameter) && std::isfinite(bolts) && bolts <= INT_MAX)
        d.bolts = std::max(1, static_cast<int>(bolts));
    return d;
}

} // namespace dremlo
