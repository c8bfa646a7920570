#pragma once
// The worked solution of the section strength check: the section's properties, the internal
// forces taken from the last beam calculation, each stress and its verdict.

#include "report/document.h"

#include <array>

namespace dremlo {

inline constexpr const char* kSectionSolutionTitle = "梁截面强度校核的解题过程";

enum class SectionShape { Box, Ring, ThreeRectangles, Profile };

struct Profile;

struct SectionCheck {
    SectionShape shape = SectionShape::Box;
    // Box: B, b, H, h; ring: D, d; three rectangles: b1, h1, b2, h2, b3, h3 (mm).
    std::array<double, 6> size{};
    std::array<double, 3> allowed{}; // [σt], [σc], [τ], MPa
    double shear = 0, moment = 0;    // |Q|max N, |M|max N·m, as the beam calculation left them
    double greatest = 0, negatedLeast = 0; // M+ and -M-, N·m
    // False for an exercise that gives no allowables: the stresses, with no verdicts.
    bool judged = true;
    const Profile* profile = nullptr; // the rolled I-beam
};

// A section that cannot carry the forces gets the check's own message.
Document sectionCheckSolution(const SectionCheck& check);

} // namespace dremlo
