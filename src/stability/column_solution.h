#pragma once
// The worked solution of the critical-load calculator: section, slenderness and its limits,
// the regime and why, the critical stress and load.

#include "report/document.h"
#include "stability/column_kernel.h"

#include <string>

namespace dremlo {

inline constexpr const char* kColumnSolutionTitle = "临界压力计算的解题过程";

struct ColumnCheck {
    std::string support; // the end supports as the list names them
    double lengthFactor = 1;
    double length = 0; // m
    column::Shape shape = column::Shape::Rectangle;
    double first = 0, second = 0; // b and h, or D and d, m; a profile's A (m²) and least i (m)
    column::Material material{};  // E GPa, a and b MPa, σs MPa
    double proportionalLimit = 0; // σp, MPa
    std::string profile;          // the rolled profile's designation; none for a built-up one
};

Document columnSolution(const ColumnCheck& check);

} // namespace dremlo
