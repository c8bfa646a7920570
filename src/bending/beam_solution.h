#pragma once
// The worked solution of the beam calculator: reactions from the equilibrium equations, Q(x)
// and M(x) on every stretch, the control sections and the exact extremes.

#include "mechanics/member_sections.h"
#include "report/document.h"

#include <string>
#include <vector>

namespace dremlo {

inline constexpr const char* kBeamSolutionTitle = "梁内力计算的解题过程";

// A support reaction where it acts: its name ("RA"), the force upward and the couple
// counterclockwise (0 where the support lets the beam turn).
struct NamedReaction {
    std::string name;
    double x, force, couple;
};

// What the jumps are told from: the support reactions and the loads proper. A determinate
// beam's follow from its model; the force method's model carries its redundants among the
// loads, so its solution names them itself.
struct BeamActions {
    std::vector<NamedReaction> reactions;
    MemberLoads loads;
};

Document beamSolution(const BeamModel& beam);
Document beamSolution(const BeamModel& beam, const BeamActions& actions);

// The sentence a reaction (or reaction couple) that came out negative gets: it acts the other
// way round. Nothing for one that is 0 beside `scale` or positive.
void explainNegative(Document& d, const std::string& symbol, double value, bool couple,
                     double scale);

} // namespace dremlo
