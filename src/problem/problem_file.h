#pragma once
// Problem files on disk. Saving writes a temporary file beside the target and renames it over
// the target, so a crash or a full disk never leaves half a problem behind.

#include "problem/problem_json.h"

#include <optional>
#include <string>

namespace dremlo {

// Writes `content` to `path` atomically; the reason in words on failure, the target untouched.
std::optional<std::string> writeFileAtomically(const std::string& path, const std::string& content);

std::optional<std::string> saveProblemFile(const std::string& path, const Problem& problem);
ProblemRead readProblemFile(const std::string& path);

} // namespace dremlo
