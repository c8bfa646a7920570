#pragma once
// Slope and deflection of a statically determinate beam from EI·w″ = M, M as the moment
// diagram shows it (positive when the beam sags), w positive upward and θ = w′ positive
// counterclockwise. M is integrated twice exactly on its pieces; the two constants come from
// the supports: a fixed end has w = θ = 0, the beam with overhangs w = 0 at both supports.

#include "mechanics/member_sections.h"

#include <optional>
#include <vector>

namespace dremlo {

struct BeamDeflection {
    // On [0, length], breaks at every control section of the beam and wherever θ = 0 inside.
    PiecewisePolynomial slope;      // θ, rad
    PiecewisePolynomial deflection; // w, m
    Range slopeRange, deflectionRange;
    Extremum largest; // largest |w| with its position, the leftmost of equal ones
    // Ascending: both ends, the supports, every load and couple and both ends of every
    // distributed load on the beam, and every point inside where θ = 0.
    std::vector<double> sections;
    // The moment's scale (loads and M) carried through EI: a θ below kNegligible of
    // slopeScale, a w below it of deflectionScale, is 0.
    double slopeScale = 0, deflectionScale = 0;
    double slopeAt(double x) const { return negligibleAsZero(slope(x), slopeScale); }
    double deflectionAt(double x) const {
        return negligibleAsZero(deflection(x), deflectionScale);
    }
};

// `rigidity` is EI in N·m². Nothing when it is not positive, the beam cannot be analysed, the
// supports of the beam with overhangs stand at one point, or a value leaves the range of numbers.
std::optional<BeamDeflection> beamDeflection(const BeamModel& beam, double rigidity);

} // namespace dremlo
