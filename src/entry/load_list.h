#pragma once
// The loads a table holds, one line a row, for the student to see what was entered without
// opening the dialog again (the tooltip of a dialog's button).

#include "state/load_table.h"

#include <string>

namespace dremlo {

// Point loads: value and position ("1: 1000 N·m, x = 2 m").
std::string pointLoadList(const LoadTable& table, bool entered, double count, const char* unit);
// Distributed loads: intensity, start and length ("1: 100 N/m, x = 1 m … 3 m").
std::string stretchLoadList(const LoadTable& table, bool entered, double count, const char* unit);

} // namespace dremlo
