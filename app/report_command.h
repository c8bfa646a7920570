#pragma once
// dremlo --report PROBLEM.dremlo OUT.pdf|OUT.html: the calculation report without a window.

#include "platform/language.h"

#include <optional>

namespace dremlo {

// The exit status when the command line asks for a report, nothing otherwise. A problem that
// cannot be read or a report that cannot be written is told in one line on standard error.
std::optional<int> reportCommand(int argc, char* argv[], Language language);

} // namespace dremlo
