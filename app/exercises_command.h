#pragma once
// dremlo --exercises 0,3,7 --students FILE OUT.pdf: the teacher's set without a window.

#include "platform/language.h"

#include <optional>

namespace dremlo {

// The exit status when the command line asks for a set, nothing otherwise. A bad template
// number, a student list that cannot be read or a PDF that cannot be written is told in one
// line on standard error. The set is written in `language`.
std::optional<int> exercisesCommand(int argc, char* argv[], Language language);

} // namespace dremlo
