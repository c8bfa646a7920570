#pragma once
// The worked solution of the beam calculator: reactions from the equilibrium equations, Q(x)
// and M(x) on every stretch, the control sections and the exact extremes.

#include "mechanics/member_sections.h"
#include "report/document.h"

namespace dremlo {

inline constexpr const char* kBeamSolutionTitle = "梁内力计算的解题过程";

Document beamSolution(const BeamModel& beam);

// The sentence a reaction (or reaction couple) that came out negative gets: it acts the other
// way round. Nothing for one that is 0 beside `scale` or positive.
void explainNegative(Document& d, const std::string& symbol, double value, bool couple,
                     double scale);

} // namespace dremlo
