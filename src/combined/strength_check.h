#pragma once
// The strength check of a shaft under bending in two planes and torsion, by the third and the
// fourth strength theory, from the exact analyses of what its three diagrams were drawn from.

#include "state/links.h"

#include <array>
#include <optional>

namespace dremlo {

// The diagrams drawn so far; a missing one counts as zero everywhere.
struct ShaftDiagrams {
    const DrawnTorsion* torsion = nullptr;
    std::array<const DrawnBending*, 2> planes{};
    bool any() const { return torsion || planes[0] || planes[1]; }
};

// The longest member among the diagrams, m.
double shaftLength(const ShaftDiagrams& diagrams);

// Internal forces at one section, N·m.
struct SectionForces {
    double torque = 0, moment1 = 0, moment2 = 0;
};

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
    double stress = 0;    // MPa
    double x = 0;         // m
    SectionForces forces; // on the side of x where the stress is the largest
};
// The section of the largest equivalent stress along the shaft. A diagram counts only over its
// own member, 0 to its length. M₁² + M₂² + k·T² is a polynomial between the control sections
// of the three members, so its largest value lies at a stretch's end (each side of a section
// taken apart) or where its derivative vanishes; the leftmost of equal ones. Nothing when an
// analysis cannot be made (a length that is not positive, values beyond range).
std::optional<CriticalSection> criticalSection(const ShaftDiagrams& diagrams, Theory theory,
                                               double modulus);

} // namespace dremlo
