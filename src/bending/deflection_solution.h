#pragma once
// The worked solution of the slope and deflection: EI·w″ = M(x) on every stretch, integrated
// twice with its constants, the conditions at the supports and between the stretches that fix
// them, θ and w at the control sections, the largest deflection and the stiffness check.

#include "bending/deflection_kernel.h"
#include "report/document.h"

namespace dremlo {

inline constexpr const char* kDeflectionSolutionTitle = "挠度计算的解题过程";

// E in GPa, I in cm⁴, the allowable deflection [w] in mm, as the form takes them.
struct DeflectionInputs {
    double modulus = 0, inertia = 0, allowed = 0;
    // False for an exercise that gives no allowable: the largest deflection, with no verdict.
    bool judged = true;
};

Document deflectionSolution(const BeamModel& beam, const DeflectionInputs& inputs);

} // namespace dremlo
