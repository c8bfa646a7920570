#pragma once
// The reader of problem files of version 1, whose keys named the forms' controls.

#include "problem/json_reader.h"
#include "problem/problem.h"

namespace dremlo::problem_json {

// The problem the file holds, by meaning; throws Refusal.
Problem readVersion1(Reader& reader, const json& root);

} // namespace dremlo::problem_json
