#pragma once
// The worked solution of an indeterminate beam by the force method: the degree of
// indeterminacy, the redundants and the basic system, each displacement term, the
// compatibility equations and their solution, the other reactions with their check, and then
// the determinate beam's internal forces, then the deflection and the stiffness check.

#include "bending/deflection_solution.h"
#include "mechanics/force_method.h"
#include "report/document.h"

#include <optional>

namespace dremlo {

inline constexpr const char* kIndeterminateSolutionTitle = "超静定梁的解题过程";

// The forces alone, as an exercise on the reactions asks.
Document indeterminateSolution(const IndeterminateBeam& beam);
// The form's: with the deflection part, from the inputs the form judges with; without E and I
// it says what the form says.
Document indeterminateSolution(const IndeterminateBeam& beam,
                               const std::optional<DeflectionInputs>& deflection);

} // namespace dremlo
