#pragma once
// The worked solution of an indeterminate beam by the force method: the degree of
// indeterminacy, the redundants and the basic system, each displacement term, the
// compatibility equations and their solution, the other reactions with their check, and then
// the determinate beam's internal forces.

#include "mechanics/force_method.h"
#include "report/document.h"

namespace dremlo {

inline constexpr const char* kIndeterminateSolutionTitle = "超静定梁的解题过程";

Document indeterminateSolution(const IndeterminateBeam& beam);

} // namespace dremlo
