#pragma once
// The rows of the section-properties calculator's parts table (jmModule::jmPartTab) as the
// parts they stand for: shape 1 rectangle, 2 circle, 3 rolled profile; the profile by its
// place in the tables from 1 (0 for none); mirror and hole as 0 or 1.

#include "mechanics/built_section.h"

#include <array>
#include <span>

namespace dremlo {

inline constexpr int kPartColumns = 10;

// `row` holds kPartColumns cells.
SectionPart partOfRow(std::span<const double> row);
std::array<double, kPartColumns> rowOfPart(const SectionPart& part);

} // namespace dremlo
