#pragma once
// The axial bar's worked solution: the reactions by equilibrium (or, for the indeterminate
// bars, by the compatibility of the bar released at its right end), N per stretch by the
// method of sections, σ = N/A and Δl per segment, and the checks.

#include "axial/axial_kernel.h"
#include "report/document.h"

namespace dremlo {

inline constexpr const char* kAxialSolutionTitle = "轴向拉压杆的解题过程";

// [σt] and [σc] in MPa; a value not positive leaves its check out.
Document axialSolution(const AxialBar& bar, double allowedTension, double allowedCompression);

} // namespace dremlo
