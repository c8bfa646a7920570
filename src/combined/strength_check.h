#pragma once
// The strength check of a shaft under bending in two planes and torsion, by the third and the
// fourth strength theory, over copies of the loads its three diagrams were drawn from.

#include "bending/beam_diagram.h"
#include "state/links.h"
#include "torsion/torque_kernel.h"

#include <array>
#include <optional>
#include <vector>

namespace dremlo {

// The diagrams drawn so far; a missing one counts as zero everywhere.
struct ShaftDiagrams {
    const DrawnTorsion* torsion = nullptr;
    std::array<const DrawnBending*, 2> planes{};
    bool any() const { return torsion || planes[0] || planes[1]; }
};

// Internal forces at one section (N·m). A diagram counts only over its own member, 0 to its
// length; beyond it the shaft carries nothing of it.
struct SectionForces {
    float torque = 0, moment1 = 0, moment2 = 0;
};
SectionForces forcesAt(const ShaftDiagrams& diagrams, float x);

// The longest member among the diagrams, m.
double shaftLength(const ShaftDiagrams& diagrams);

// A section the check examines: evaluated at x, reported at `position`, which is the load's
// own position for a section just beside a load.
struct CheckSection {
    float x, position;
};
// In ascending order: 10,000 equal steps over the shaft and both sides of every load position,
// but never a load's own position, where the calculators' routines would mix the value left of
// one load with the value right of another.
std::vector<CheckSection> checkSections(const ShaftDiagrams& diagrams);

enum class Theory { Third, Fourth };

// Section modulus in bending of a ring (d = 0: a solid shaft), mm³, diameters in mm.
double sectionModulus(double outer, double inner);
// Equivalent stress in MPa of the section forces (N·m) on a section modulus W (mm³):
// √(M² + T²)/W by the third theory, √(M² + 0.75·T²)/W by the fourth, M = √(M₁² + M₂²).
double equivalentStress(Theory theory, const SectionForces& forces, double modulus);

// The stresses at the critical point of a section, the surface point of the greatest bending
// stress, MPa: σx = √(M1² + M2²)/W and τx = T/Wp with Wp = 2W, σy = 0; [σ] left at 0. Its
// σr3 and σr4 are the equivalent stresses above.
PointStress criticalPoint(const SectionForces& forces, double modulus);

struct CriticalSection {
    double stress = 0; // MPa
    float x = 0;       // m
    float at = 0;      // where its forces were evaluated: x, or just beside the load at x
};
// The section with the largest equivalent stress; the leftmost of equal ones. A stress that
// is not finite (loads beyond range) is returned at once, at its section.
CriticalSection criticalSection(const ShaftDiagrams& diagrams, Theory theory, double modulus);

} // namespace dremlo
