#pragma once
// Problem files: UTF-8 JSON with a format name and a version. The reader checks everything
// (types, ranges, sizes) into a new Problem before anyone applies it, and says in the
// program's own words what is wrong with a file it refuses.

#include "problem/problem.h"

#include <optional>
#include <string>
#include <string_view>

namespace dremlo {

inline constexpr const char* kProblemFormat = "dremlo-problem";
inline constexpr int kProblemVersion = 2;
// Far above the largest problem the program can hold (fourteen tables of 1000 rows).
inline constexpr std::size_t kMaxProblemBytes = 4 << 20;

std::string problemToJson(const Problem& problem);

// The loads the problem's tables and the combined form's drawings hold, rows the calculators
// keep after them (the reactions) not counted.
int loadRowCount(const Problem& problem);

// A problem, or why the text is not one.
struct ProblemRead {
    std::optional<Problem> problem;
    std::string error;
};
ProblemRead problemFromJson(std::string_view text);

} // namespace dremlo
