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

// Headings of level 1 (the title) become <hN> for N = `titleLevel`, the levels below them the
// next ones: a solution inside a page that has headings of its own starts below them.
std::string richText(const Document& document, int titleLevel = 2);

// Markup in which each unit is held to the value before it and kept whole: the blank between
// "43.5" and "MPa" becomes a no-break space, and a word joiner follows each "/" of a unit
// ("N·m/m"), so that no line ends inside a quantity. Units after a blank, a digit or "(" count;
// nothing else changes.
std::string unitsBound(const std::string& text);

} // namespace dremlo
