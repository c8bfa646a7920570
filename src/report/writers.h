#pragma once
// The two renderings of a document: plain text, one string a line (for scripts, tests and
// copying), and rich text in the subset of HTML that Qt's rich-text widgets show.

#include "report/document.h"

#include <string>
#include <vector>

namespace dremlo {

// Headings stand after a blank line, formulas and tables are indented by two blanks, table
// columns are padded to line up (a CJK character counts two), no line ends in a blank.
std::vector<std::string> plainLines(const Document& document);

std::string richText(const Document& document);

} // namespace dremlo
