#pragma once
// Pieces of solution text: numbers with units, sums of terms with the student's numbers, and
// polynomials in x, all written the way a hand solution writes them.

#include "mechanics/piecewise.h"

#include <cstddef>
#include <string>
#include <vector>

namespace dremlo {

// The parts appended one after the other (g++ 12 warns falsely, -Wrestrict, on
// "literal" + std::string in release builds).
template <class... Parts> std::string join(const Parts&... parts) {
    std::string text;
    ((text += parts), ...);
    return text;
}

// "1000 N·m"; values within 1e-9 of `scale` show as 0.
std::string quantity(double value, const std::string& unit, double scale = 0);

// A verdict: "σmax = 11.30654 MPa > [σc] = 11.30650 MPa: 不安全!", the two values written with
// as many digits as it takes to see which side wins; safe when value ≤ allowed. Pass the
// values as the check compares them.
std::string verdictLine(const std::string& symbol, double value, const std::string& allowedSymbol,
                        double allowed, const std::string& unit);

// A number as a factor of a product: "(-10)" for a negative one, "10" otherwise.
std::string factorText(double value, double scale = 0);

// "x" for 0, "(x - 3)" or "(x + 1.5)" otherwise.
std::string shiftedX(double at, double scale = 0);

// A sum built term by term: "1000 - 200 × (x - 1)"; "0" when it has no term.
class SumText {
  public:
    explicit SumText(double scale = 0) : scale_(scale) {}
    // coefficient × factor, or the coefficient alone when the factor is empty.
    SumText& add(double coefficient, const std::string& factor = "");
    bool empty() const { return text_.empty(); }
    std::string text() const { return text_.empty() ? "0" : text_; }

  private:
    double scale_;
    std::string text_;
};

// "700 + 100x - 50x²", ascending powers; "0" for the zero polynomial. Coefficients within
// 1e-9 of `scale` are left out; the others carry `digits` significant digits.
std::string polynomialText(const Polynomial& p, double scale = 0, int digits = 6);

// The fewest significant digits, 6 at least, with which polynomialText's coefficients, read
// back, give p's values on [from, to] within kFaithful of `largest` (the largest magnitude of
// the function the piece belongs to): an expanded M(x) whose terms nearly cancel needs more
// than 6 to reproduce the control sections.
inline constexpr double kFaithful = 1e-7;
int faithfulDigits(const Polynomial& p, double scale, double from, double to, double largest);
// The value as solutionNumber writes it with the fewest digits, 6 at least, that read back
// within kFaithful of `largest`: a table the expanded polynomials are checked against.
std::string faithfulNumber(double value, double scale, double largest);

// A stretch's equation lists the loads on its side as a textbook does up to this many; beyond
// it, a line says that it sums them and the polynomial follows, so that a solution grows
// with its loads, not with their square.
inline constexpr std::size_t kListedLoads = 8;

// "截面左侧12个载荷之和" (or 右侧): the line that stands for the terms it does not list.
std::string loadsSummed(std::size_t count, bool left);

// Loads ordered once by the position that decides on which side of a section each acts, so
// that the loads on one side are counted, and listed when few, without going through all.
class LoadSides {
  public:
    explicit LoadSides(const std::vector<double>& positions);
    // How many positions lie below `at` (or at it too, when `inclusive`).
    std::size_t countBelow(double at, bool inclusive) const;
    // The others: how many lie above `at` (or at it too, when `inclusive`).
    std::size_t countAbove(double at, bool inclusive) const {
        return order_.size() - countBelow(at, !inclusive);
    }
    // The indices of the `count` lowest (or highest) positions, in input order.
    std::vector<std::size_t> lowest(std::size_t count) const;
    std::vector<std::size_t> highest(std::size_t count) const;

  private:
    std::vector<std::size_t> order_;
    std::vector<double> sorted_;
};

struct Document;

// "Q(x) = 825 - 200 × (x - 1) = 1025 - 200x N (1 < x < 3 m)": a function on one stretch,
// first as the sum of its terms, then as a polynomial with faithfulDigits against `largest`;
// the sum is left out when the two read the same.
void addPiece(Document& d, const std::string& symbol, const std::string& terms,
              const Polynomial& piece, const std::string& unit, double from, double to,
              double scale, double largest);

} // namespace dremlo
