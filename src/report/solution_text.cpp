/*
 * Writes the pieces of a hand-worked solution: quantities, verdicts, factors, signed sums and
 * polynomials in x. Every number goes through solutionNumber, so values negligible against a scale
 * read as 0. LoadSides sorts the load positions once, so counting the loads on one side of a
 * section takes a binary search, and picking them takes a slice. faithfulDigits and faithfulNumber
 * raise the digit count from 6 until the printed text, read back, matches the polynomial or the
 * value within kFaithful of `largest`. addPiece writes one stretch's formula with those digits.
 */
#include "report/solution_text.h"

#include "report/document.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace dremlo {

std::string quantity(double value, const std::string& unit, double scale) {
    return solutionNumber(value, scale) + (unit.empty() ? "" : " " + unit);
}

std::string verdictLine(const std::string& symbol, double value, const std::string& allowedSymbol,
                        double allowed, const std::string& unit) {
    // A value equal to the allowed one counts as safe. A NaN compares false, so it reads as
    // unsafe.
    const bool safe = value <= allowed;
    const auto [v, a] = contrastedNumbers(value, allowed);
    return join(symbol, " = ", v, " ", unit, safe ? " ≤ " : " > ", allowedSymbol, " = ", a, " ",
                unit, ": ", safe ? "安全!" : "不安全!");
}

std::string factorText(double value, double scale) {
    const std::string text = solutionNumber(value, scale);
    // The parentheses keep a product such as "2 × (-10)" from reading as a subtraction.
    return text[0] == '-' ? "(" + text + ")" : text;
}

std::string shiftedX(double at, double scale) {
    // The sign goes into the operator, not the number: 3 gives "(x - 3)" and -1.5 gives "(x +
    // 1.5)".
    const std::string text = solutionNumber(std::fabs(at), scale);
    if (text == "0") return "x";
    return join("(x ", at > 0 ? "-" : "+", " ", text, ")");
}

SumText& SumText::add(double coefficient, const std::string& factor) {
    const std::string magnitude = solutionNumber(std::fabs(coefficient), scale_);
    // A term that prints as "0" is skipped whole, so it leaves no stray sign. The first kept term
    // carries its own minus: add(-5) then add(3, "x") gives "-5 + 3 × x".
    if (magnitude == "0") return *this;
    const bool negative = coefficient < 0;
    if (!text_.empty())
        text_ += negative ? " - " : " + ";
    else if (negative)
        text_ += '-';
    text_ += magnitude;
    if (!factor.empty()) text_ += join(" × ", factor);
    return *this;
}

std::string polynomialText(const Polynomial& p, double scale, int digits) {
    static const char* const powers[] = {"", "x", "x²", "x³", "x⁴", "x⁵"};
    std::string text;
    for (std::size_t k = 0; k < p.coefficients().size(); ++k) {
        const double c = p.coefficient(k);
        std::string magnitude = solutionNumber(std::fabs(c), scale, digits);
        if (magnitude == "0") continue;
        const std::string power = k < std::size(powers) ? powers[k] : join("x^", std::to_string(k));
        // Above the constant, a coefficient printing as 1 is dropped: -1·x² reads "- x²". Powers
        // above 5 are written "x^6" and so on.
        if (k > 0 && magnitude == "1") magnitude.clear();
        if (!text.empty())
            text += c < 0 ? " - " : " + ";
        else if (c < 0)
            text += '-';
        text += magnitude;
        text += power;
    }
    return text.empty() ? "0" : text;
}

std::string loadsSummed(std::size_t count, bool left) {
    return join(left ? "截面左侧" : "截面右侧", std::to_string(count), "个载荷之和");
}

LoadSides::LoadSides(const std::vector<double>& positions) : order_(positions.size()) {
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    // stable_sort keeps input order among loads at the same position. order_ maps each sorted rank
    // to an input index. sorted_ holds the positions in that order for the binary searches.
    std::stable_sort(order_.begin(), order_.end(),
                     [&](std::size_t a, std::size_t b) { return positions[a] < positions[b]; });
    sorted_.reserve(order_.size());
    for (std::size_t i : order_)
        sorted_.push_back(positions[i]);
}

std::size_t LoadSides::countBelow(double at, bool inclusive) const {
    // For positions {1, 3, 3} and at = 3, inclusive gives 3 and exclusive gives 1.
    const auto end = inclusive ? std::upper_bound(sorted_.begin(), sorted_.end(), at)
                               : std::lower_bound(sorted_.begin(), sorted_.end(), at);
    return static_cast<std::size_t>(end - sorted_.begin());
}

std::vector<std::size_t> LoadSides::lowest(std::size_t count) const {
    // `count` must not exceed the number of positions. Sorting turns the slice back from position
    // order into input order.
    std::vector<std::size_t> out(order_.begin(),
                                 order_.begin() + static_cast<std::ptrdiff_t>(count));
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::size_t> LoadSides::highest(std::size_t count) const {
    std::vector<std::size_t> out(order_.end() - static_cast<std::ptrdiff_t>(count), order_.end());
    std::sort(out.begin(), out.end());
    return out;
}

namespace {

// A number as solutionNumber wrote it, read back whatever the locale.
double readBack(const std::string& text) {
    double value = 0;
    // from_chars ignores the locale. On text it cannot read, such as "—", it leaves value at 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

int faithfulDigits(const Polynomial& p, double scale, double from, double to, double largest) {
    constexpr int kMostDigits = 17; // every double reads back exactly
    constexpr int kChecks = 32;     // points on the stretch besides its ends
    // Tries 6 to 16 digits. If none is faithful, 17 is returned, since every double reads back
    // exactly with that many.
    for (int digits = 6; digits < kMostDigits; ++digits) {
        // The coefficients as the text gives them, a dropped one as 0.
        std::vector<double> shown;
        for (double c : p.coefficients()) {
            const std::string text = solutionNumber(c, scale, digits);
            shown.push_back(readBack(text));
        }
        const Polynomial read(shown);
        bool faithful = true;
        for (int i = 0; i <= kChecks && faithful; ++i) {
            // The 33 points run from `from` to `to`. The last is set to `to` itself rather than
            // computed from the step.
            const double x = i == kChecks ? to : from + (to - from) * i / kChecks;
            // The tolerance is absolute against the function's largest magnitude: with largest
            // 1000 it is 1e-4, even where p(x) is near zero.
            faithful = std::fabs(read(x) - p(x)) <= kFaithful * std::fabs(largest);
        }
        if (faithful) return digits;
    }
    return kMostDigits;
}

std::string faithfulNumber(double value, double scale, double largest) {
    std::string text = solutionNumber(value, scale);
    // "0" and "—" stop the search because more digits cannot change them.
    for (int digits = 7; digits <= 17 && text != "0" && text != "—" &&
                         std::fabs(readBack(text) - value) > kFaithful * std::fabs(largest);
         ++digits)
        text = solutionNumber(value, scale, digits);
    return text;
}

void addPiece(Document& d, const std::string& symbol, const std::string& terms,
              const Polynomial& piece, const std::string& unit, double from, double to,
              double scale, double largest) {
    const std::string polynomial =
        polynomialText(piece, scale, faithfulDigits(piece, scale, from, to, largest));
    // When the sum of terms already reads like the polynomial, the numbers part is emptied. The
    // result then reads, e.g., "1025 - 200x N (1 < x < 3 m)".
    d.formula(symbol, terms == polynomial ? "" : terms,
              polynomial + " " + unit + " (" + solutionNumber(from, scale) + " < x < " +
                  solutionNumber(to, scale) + " m)");
}

} // namespace dremlo
