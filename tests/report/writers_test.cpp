/*
 * Checks the text helpers a written solution is built from: numbers cut to six significant digits,
 * sums and polynomials set as by hand, the verdict line against an allowed value, and the Document
 * writers that give both aligned plain lines and escaped rich text. Each test compares exact
 * strings, so any change in spacing, digits or markup fails here.
 */
#include "report/solution_text.h"
#include "report/writers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace dremlo {
namespace {

TEST(SolutionNumber, SixSignificantDigitsNeverInfOrNan) {
    struct Case {
        double value, scale;
        const char* text;
    };
    // A scale decides what counts as zero: 3e-13 beside 1000 prints as 0, while -1e-12 with no
    // scale keeps its exponent. Infinity and NaN both print as a dash.
    const Case cases[] = {
        {95.49, 0, "95.49"},
        {8640000, 0, "8640000"},
        {2.45436926e-5, 0, "2.45437e-5"},
        {1.2850256e7, 0, "1.28503e7"},
        {-0.1041666, 0, "-0.104167"},
        {3e-13, 1000, "0"},
        {-1e-12, 0, "-1e-12"},
        {std::numeric_limits<double>::infinity(), 0, "—"},
        {std::nan(""), 0, "—"},
        {0.5, 0, "0.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(solutionNumber(c.value, c.scale), c.text) << c.value;
}

TEST(SolutionText, SumsAndPolynomialsAsAHandSolutionWritesThem) {
    SumText sum;
    EXPECT_EQ(sum.text(), "0");
    // add returns the sum itself so calls chain; the zero term is dropped, a negative coefficient
    // becomes a minus sign, and shiftedX(-2) reads as (x + 2).
    sum.add(300).add(-200, shiftedX(1)).add(0, "x").add(-50, shiftedX(-2));
    EXPECT_EQ(sum.text(), "300 - 200 × (x - 1) - 50 × (x + 2)");
    EXPECT_EQ(polynomialText(Polynomial{-400, 500, -100}), "-400 + 500x - 100x²");
    EXPECT_EQ(polynomialText(Polynomial{0, 1}), "x");
    // The constant 1e-12 vanishes against the scale 1000, leaving only 2x.
    EXPECT_EQ(polynomialText(Polynomial{1e-12, 2}, 1000), "2x");
    EXPECT_EQ(factorText(-10), "(-10)");
}

TEST(SolutionText, AVerdictShowsWhichSideWins) {
    struct Case {
        double value, allowed;
        const char* line;
    };
    // Values that agree to the usual digits are both printed with more, until they differ:
    // 11.30654 against 11.3065 shows five decimals each. Equal values count as safe.
    const Case cases[] = {
        {11.30654, 11.3065, "σ = 11.30654 MPa > [σ] = 11.30650 MPa: 不安全!"},
        {11.3065, 11.30654, "σ = 11.30650 MPa ≤ [σ] = 11.30654 MPa: 安全!"},
        {40, 40, "σ = 40 MPa ≤ [σ] = 40 MPa: 安全!"},
        {100, 90, "σ = 100 MPa > [σ] = 90 MPa: 不安全!"},
        {1.0000000000000002, 1, "σ = 1.0000000000000002 MPa > [σ] = 1.0000000000000000 MPa: 不安全!"},
        {2.5e-7, 2.50000001e-7, "σ = 2.50000000e-7 MPa ≤ [σ] = 2.50000001e-7 MPa: 安全!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(verdictLine("σ", c.value, "[σ]", c.allowed, "MPa"), c.line);
}

TEST(Writers, PlainLinesLineUpAndRichTextEscapes) {
    Document d;
    d.heading("标题", 1)
        .paragraph("a < b & c")
        .heading("一、表")
        .formula("τ = T/Wp", "1000 / 2", "500 MPa")
        .table({{"x (m)", "T左"}, {{"0", "1000"}, {"12.5", "-3"}}});
    const std::vector<std::string> lines = plainLines(d);
    // A heading after other lines gets a blank line before it, formula parts join with " = ", and
    // table columns pad to their widest cell plus two spaces: "x (m)" is five wide, so "0" is
    // followed by six spaces.
    const std::vector<std::string> want = {
        "标题",         "a < b & c",     "",           "一、表", "  τ = T/Wp = 1000 / 2 = 500 MPa",
        "  x (m)  T左", "  0      1000", "  12.5   -3"};
    EXPECT_EQ(lines, want);
    const std::string html = richText(d);
    EXPECT_NE(html.find("<p>a &lt; b &amp; c</p>"), std::string::npos);
    // The result is bold, with a non-breaking space between value and unit.
    EXPECT_NE(html.find("<b>500&nbsp;MPa</b>"), std::string::npos);
    EXPECT_NE(html.find("<thead><tr><th>x (m)</th><th>T左</th></tr></thead>"), std::string::npos);
}

// A formula's variables are italic, as a textbook sets them; upright words and markup are not.
TEST(Writers, FormulaVariablesAreItalic) {
    // Latin symbols turn italic; Greek letters, digits and words such as max or sqrt stay upright,
    // and & is still escaped.
    const std::pair<const char*, const char*> cases[] = {
        {"τ = T/Wp", "τ = <i>T</i>/<i>Wp</i>"},
        {"Mmax = τmax × Wp", "<i>M</i>max = τmax × <i>Wp</i>"},
        {"δ11 = l³/(3EI)", "δ11 = <i>l</i>³/(3<i>EI</i>)"},
        {"σcr = π²E/λ²", "σcr = π²<i>E</i>/λ²"},
        {"sqrt(a & b)", "sqrt(<i>a</i> &amp; <i>b</i>)"},
    };
    for (const auto& [symbols, italic] : cases) {
        Document d;
        d.formula(symbols, "", "");
        EXPECT_NE(richText(d).find(italic), std::string::npos) << richText(d);
    }
}

TEST(Writers, UnitsStayWithTheirValues) {
    const std::string nbsp = "&nbsp;", joiner = "&#8288;";
    // A space before a unit becomes non-breaking, and a word joiner follows the slash inside a
    // unit, so no line breaks there.
    const std::pair<std::string, std::string> cases[] = {
        {"43.5 MPa", "43.5" + nbsp + "MPa"},
        {"-2.75 + 55x - 275x² N·m (0.1 < x < 0.11 m)",
         "-2.75 + 55x - 275x²" + nbsp + "N·m (0.1 < x < 0.11" + nbsp + "m)"},
        {"q = 200 N·m/m, 3 kN/m",
         "q = 200" + nbsp + "N·m/" + joiner + "m, 3" + nbsp + "kN/" + joiner + "m"},
        {"集度 (N/m)", "集度 (N/" + joiner + "m)"},
        {"Iz = 2.45×10⁻⁵ m⁴，x = 1 m处", "Iz = 2.45×10⁻⁵" + nbsp + "m⁴，x = 1" + nbsp + "m处"},
        {"θ = 0.5 °/m, n = 300 r/min",
         "θ = 0.5" + nbsp + "°/" + joiner + "m, n = 300" + nbsp + "r/" + joiner + "min"},
        // Glued already, or no unit at all: as it stands.
        {"|M|max= 51866.25Nm", "|M|max= 51866.25Nm"},
        {"Mmax = τmax × Wp", "Mmax = τmax × Wp"},
        {"1 mode 2 Nx", "1 mode 2 Nx"},
    };
    for (const auto& [text, bound] : cases)
        EXPECT_EQ(unitsBound(text), bound) << text;
}

} // namespace
} // namespace dremlo
