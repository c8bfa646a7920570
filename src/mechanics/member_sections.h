#pragma once
// The exact internal forces of a beam and the exact internal torque of a shaft as piecewise
// polynomials, and their control sections: the sections where a load starts, ends or acts,
// with the values just left and just right of each. 64-bit throughout, over the loads as the
// tables store them.
//
// Beam conventions (those of the beam calculator): positions in m from the left end; a force
// or an intensity is positive downward, a couple positive counterclockwise, a reaction
// positive upward; Q is positive when the forces on the part left of the section add up
// upward, M positive when the beam sags. So dM/dx = Q.
// Shaft: the torque at a section is the sum of the couples applied left of it, as entered.

#include "mechanics/piecewise.h"
#include "mechanics/positions.h"

#include <optional>
#include <vector>

namespace dremlo {

// A value below this fraction of its scale is 0: what is left of sums that cancel. A
// quantity's scale is the larger of its largest magnitude along the member and the size of
// the member's loads (LoadScale), so a quantity that is residue throughout is 0 too.
inline constexpr double kNegligible = 1e-9;
// `value`, or 0 (never -0) when it is negligible beside `scale`.
double negligibleAsZero(double value, double scale);

struct Force {
    double p, x; // N (N·m for a shaft's couple), m
};
struct Stretch {
    double w, start, length; // intensity N/m (N·m/m on a shaft), start m, length m
};
struct Couple {
    double c, x; // N·m, m
};

struct MemberLoads {
    std::vector<Force> forces;
    std::vector<Stretch> stretches;
    std::vector<Couple> couples;
};

// The size of a member's loads: forces Σ|P| + Σ|q|·|l| (N; on a shaft the torque
// Σ|T| + Σ|t|·|l|, N·m), moments that times the member's length plus Σ|M| (N·m); the forces
// take Σ|M|/length too, the support forces couples alone make.
struct LoadScale {
    double force = 0, moment = 0;
};
LoadScale loadScale(const MemberLoads& loads, double length);

enum class BeamKind { LeftFixed, RightFixed, Overhanging };

struct BeamModel {
    BeamKind kind = BeamKind::LeftFixed;
    double length = 0;   // from the left end to the right end
    double a = 0, l = 0; // the beam with overhangs: supports A at a and B at a + l
    MemberLoads loads;
};

// Upward reactions of the beam with overhangs, each from the moment equation about the other
// support, 0 where negligible beside the loads. Nothing when the span is 0 and the beam carries a load.
struct SupportReactions {
    double ra = 0, rb = 0;
};
std::optional<SupportReactions> exactReactions(const BeamModel& beam);

struct BeamSection {
    double x, qLeft, qRight, mLeft, mRight;
};

struct BeamAnalysis {
    // On [0, length], one break at every control section.
    PiecewisePolynomial shear, moment;
    std::optional<SupportReactions> reactions; // the beam with overhangs
    std::vector<BeamSection> sections;         // ascending x, one per break
    Range shearRange, momentRange;             // over the beam, with positions
    double shearScale = 0, momentScale = 0;    // against which a value is negligible
};

// Control sections: both ends, the supports, every force and couple, both ends of every
// distributed load, each if it lies on the beam, and every point inside a distributed load
// where Q changes sign. A cantilever is taken from its free end: the left-fixed one from the
// loads right of a section, the right-fixed one from those left of it; the beam with
// overhangs from the loads and the reactions left of it. Nothing when the length is not
// positive, the reactions cannot be made or a value leaves the range of a double.
std::optional<BeamAnalysis> analyseBeam(const BeamModel& beam);

// Q and M just left and just right of x; both the same off the control sections, 0 off the
// beam. A position within kSameSection of the length of a control section is that section.
BeamSection sectionAt(const BeamAnalysis& beam, double x);

// The positions the loads stand at, as typed (typedPositions): forces, couples and the starts
// of distributed loads, then the ends of distributed loads.
std::vector<double> loadPositions(const MemberLoads& loads, double length);

struct ShaftModel {
    double length = 0;
    std::vector<Couple> couples;
    std::vector<Stretch> stretches; // distributed couples
};

struct TorqueSection {
    double x, tLeft, tRight;
};

struct ShaftAnalysis {
    PiecewisePolynomial torque; // on [0, length], one break at every control section
    std::vector<TorqueSection> sections;
    Range torqueRange;
    double torqueScale = 0; // against which a value is negligible
};

// The positions the shaft's couples and distributed couples stand at, as typed.
std::vector<double> loadPositions(const ShaftModel& shaft);

// Control sections: both ends, every couple, both ends of every distributed couple, each if
// it lies on the shaft. Nothing when the length is not positive or a value is out of range.
std::optional<ShaftAnalysis> analyseShaft(const ShaftModel& shaft);

} // namespace dremlo
