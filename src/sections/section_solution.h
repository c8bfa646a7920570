#pragma once
// The worked solution of a built-up section: the table of parts, the centroid, the
// parallel-axis rule part by part, the rotation to the principal axes, Wz, i and S*z.

#include "mechanics/built_section.h"
#include "report/document.h"

#include <vector>

namespace dremlo {

inline constexpr const char* kPropertiesTitle = "截面几何性质的解题过程";

Document propertiesSolution(const std::vector<SectionPart>& parts, const SectionProperties& s);

// The table of parts as the report and the solution print it: part, shape, Ai, yi, zi, Ai·yi,
// Ai·zi.
Table partTable(const std::vector<SectionPart>& parts, const SectionProperties& s);

} // namespace dremlo
