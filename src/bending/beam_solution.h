#pragma once
// The worked solution of the beam calculator: reactions from the equilibrium equations, Q(x)
// and M(x) on every stretch, the control sections and the exact extremes.

#include "mechanics/member_sections.h"
#include "report/document.h"

namespace dremlo {

inline constexpr const char* kBeamSolutionTitle = "梁内力计算的解题过程";

Document beamSolution(const BeamModel& beam);

} // namespace dremlo
