#pragma once
// The worked solution of the combined bending-and-torsion check at its critical section.

#include "combined/strength_check.h"
#include "report/document.h"

namespace dremlo {

inline constexpr const char* kCombinedSolutionTitle = "弯扭组合强度校核的解题过程";

struct CombinedCheck {
    double outer = 0, inner = 0; // D, d in mm, 0 <= d < D
    double allowed = 0;          // [σ], MPa
    Theory theory = Theory::Third;
    double x = 0;         // the critical section, m
    SectionForces forces; // T, M1, M2 there, N·m
    // False for an exercise that gives no allowable: the stresses at the critical point and
    // both equivalent stresses, with no verdict.
    bool judged = true;
};

Document combinedSolution(const CombinedCheck& check);

} // namespace dremlo
