#pragma once
// A worked solution as a document: headings, paragraphs, formulas (symbols, then the numbers
// put in, then the result) and tables. Built by pure code, written out as plain text or as
// rich text; it knows nothing of forms.
//
// Texts are whole phrases with numbers between them, never two phrases glued together, so
// that a catalogue of phrases can translate them.

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace dremlo {

struct Heading {
    std::string text;
    int level = 2; // 1 the title, 2 a section, 3 a subsection
};

struct Paragraph {
    std::string text;
};

// "symbols = numbers = result", e.g. "τ = T/Wp", "1000/1.9635e-5", "50.9296 MPa". Either of
// the last two may be empty.
struct Formula {
    std::string symbols, numbers, result;
};

struct Table {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

using Block = std::variant<Heading, Paragraph, Formula, Table>;

struct Document {
    std::vector<Block> blocks;

    Document& heading(std::string text, int level = 2);
    Document& paragraph(std::string text);
    Document& formula(std::string symbols, std::string numbers, std::string result);
    Document& table(Table table);
};

// A document that only says why there is nothing to solve yet.
Document notice(const std::string& title, const std::string& sentence);

// A number as a solution shows it: 6 significant digits without trailing zeros, a power of
// ten written as e-5 beyond 1e7 or below 1e-4; values within 1e-9 of `scale` show as 0, and a
// value that is not finite as "—". More `digits` where a text must reproduce a value closely.
std::string solutionNumber(double value, double scale = 0, int digits = 6);

// Two values a verdict compares, as solutionNumber writes them, or, where those texts are the
// same but the values are not, both with as many more digits as it takes to tell them apart
// ("11.30654" and "11.30650"), so that the line shows which side wins.
std::pair<std::string, std::string> contrastedNumbers(double a, double b);

} // namespace dremlo
