#pragma once
// Text put into SVG, HTML or Qt rich text: the characters markup gives a meaning are escaped,
// and the control characters XML has no place for are left out.

#include <string>

namespace dremlo {

std::string markupEscaped(const std::string& text);

} // namespace dremlo
