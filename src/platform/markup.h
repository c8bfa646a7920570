#pragma once
// Text put into SVG, HTML or Qt rich text: the characters markup gives a meaning are escaped,
// and the control characters XML has no place for are left out.

#include "platform/language.h"

#include <string>
#include <string_view>

namespace dremlo {

std::string markupEscaped(const std::string& text);

// Rich text as a reader of `language` reads it: the text between each pair of tags is
// translated on its own, with the characters markup escapes read as they stand, so that a
// paragraph finds the entry of its sentence.
std::string markupIn(std::string_view html, Language language);

// An HTML document written in Chinese as a reader of `language` reads it: only the Chinese
// runs change, the markup, numbers and units pass as they stand, and the document says its
// language.
std::string documentIn(std::string html, Language language);

} // namespace dremlo
