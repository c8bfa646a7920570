#pragma once
// Polynomials in x and functions made of them piece by piece between breakpoints: the exact
// form of the internal forces of a member (shear force, bending moment, torque) and of what
// follows from them by integration (slope, deflection, angle of twist). 64-bit throughout.
//
//   Polynomial p{1, -2, 3};                  // 1 - 2x + 3x^2, coefficients from x^0 up
//   p(2.0); p.derivative(); p.integral(0, 5) // value, derivative, antiderivative F(0) = 5
//   roots(p, a, b)                           // its real roots in [a, b], ascending
//
//   PiecewisePolynomial f;                   // pieces[i] holds on [breaks[i], breaks[i+1]]
//   f.leftLimit(i), f.rightLimit(i)          // just left / right of breaks[i]; 0 outside
//   f.integral(c)                            // continuous antiderivative, c at breaks.front()
//   f += Polynomial{c0, c1};                 // adds to every piece (constants of integration)
//   range(f), range(f, a, b)                 // exact largest and smallest value with positions

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace dremlo {

// Its coefficients are held in place: a member's pieces are many and small (degree 4 at most:
// a moment of degree 2 integrated twice, or a product of two moments), so a piece costs no
// heap allocation.
class Polynomial {
  public:
    // The most coefficients a polynomial holds; an operation that would need more throws
    // std::length_error, which no computation of the program's comes near.
    static constexpr std::size_t kMaxTerms = 8;

    Polynomial() = default; // the zero polynomial
    Polynomial(std::initializer_list<double> coefficients);
    explicit Polynomial(std::span<const double> coefficients);

    // Coefficients from x^0 upwards, without trailing zeros (empty for the zero polynomial).
    std::span<const double> coefficients() const { return {c_.data(), n_}; }
    double coefficient(std::size_t power) const { return power < n_ ? c_[power] : 0; }
    // Highest power with a nonzero coefficient; -1 for the zero polynomial.
    int degree() const { return static_cast<int>(n_) - 1; }
    bool isZero() const { return n_ == 0; }

    // Inline: a diagram evaluates 100,000 sections in a row.
    double operator()(double x) const {
        double sum = 0;
        for (std::size_t k = n_; k-- > 0;)
            sum = sum * x + c_[k];
        return sum;
    }
    Polynomial derivative() const;
    // The antiderivative F with F(at) = value.
    Polynomial integral(double at = 0, double value = 0) const;

    Polynomial& operator+=(const Polynomial& other);
    Polynomial& operator-=(const Polynomial& other);
    Polynomial& operator*=(double factor);
    // The product of two polynomials.
    friend Polynomial operator*(const Polynomial& a, const Polynomial& b);
    friend Polynomial operator+(Polynomial a, const Polynomial& b) { return a += b; }
    friend Polynomial operator-(Polynomial a, const Polynomial& b) { return a -= b; }
    friend Polynomial operator*(Polynomial a, double k) { return a *= k; }
    friend Polynomial operator*(double k, Polynomial a) { return a *= k; }
    // Coefficients past the degree are always +0.0, so the arrays compare as the polynomials.
    friend bool operator==(const Polynomial&, const Polynomial&) = default;

  private:
    // Drops trailing zeros, leaving every unused coefficient at +0.0.
    void trim();
    std::array<double, kMaxTerms> c_{};
    std::size_t n_ = 0;
};

// The real roots of p in [from, to], ascending, each once; none for the zero polynomial.
// Accurate to the last bits of a double: found on the stretches where p is monotone.
std::vector<double> roots(const Polynomial& p, double from, double to);

class PiecewisePolynomial {
  public:
    PiecewisePolynomial() = default;
    // breaks ascending, one more than pieces.
    PiecewisePolynomial(std::vector<double> breaks, std::vector<Polynomial> pieces);
    // The pieces between the ascending breaks, each the polynomial that `pieceAt` gives for a
    // point inside its stretch (the midpoint).
    static PiecewisePolynomial build(std::vector<double> breaks,
                                     const std::function<Polynomial(double)>& pieceAt);

    const std::vector<double>& breaks() const { return breaks_; }
    const std::vector<Polynomial>& pieces() const { return pieces_; }
    bool empty() const { return pieces_.empty(); }

    // The values just left and just right of breaks()[i]; 0 outside the domain, so
    // leftLimit(0) and rightLimit(last) are 0.
    double leftLimit(std::size_t i) const;
    double rightLimit(std::size_t i) const;
    // The value at x inside the domain, right-continuous (the last break takes its left
    // limit); 0 outside.
    double operator()(double x) const;

    // The continuous antiderivative with the value `atStart` at breaks().front().
    PiecewisePolynomial integral(double atStart = 0) const;
    PiecewisePolynomial derivative() const;
    PiecewisePolynomial& operator+=(const Polynomial& p);

    // The same function with further breaks (inside the domain) splitting pieces in two.
    PiecewisePolynomial refined(const std::vector<double>& extra) const;

  private:
    std::vector<double> breaks_;
    std::vector<Polynomial> pieces_;
};

// Values of a piecewise polynomial at ascending positions, walking its pieces once; a position
// off the domain takes the value at the nearer end. The function must not be empty. Inline,
// with the ends and the next break held by value: a diagram asks for 10,000 values or more in
// a row, and a step then costs one comparison.
class AscendingCursor {
  public:
    explicit AscendingCursor(const PiecewisePolynomial& f)
        : breaks_(f.breaks().data()), pieces_(f.pieces().data()), last_(f.pieces().size() - 1),
          front_(breaks_[0]), back_(breaks_[last_ + 1]), next_(breakAfter(0)) {}

    // The position clamped into the domain, and the index of the piece that holds it.
    std::pair<double, std::size_t> place(double x) {
        x = std::clamp(x, front_, back_);
        while (x >= next_)
            next_ = breakAfter(++i_);
        return {x, i_};
    }
    double operator()(double x) {
        const auto [at, i] = place(x);
        return pieces_[i](at);
    }

  private:
    // The break that ends piece i, but for the last piece, which runs to the end.
    double breakAfter(std::size_t i) const {
        return i < last_ ? breaks_[i + 1] : std::numeric_limits<double>::infinity();
    }
    const double* breaks_;
    const Polynomial* pieces_;
    std::size_t last_;
    double front_, back_, next_;
    std::size_t i_ = 0;
};

// The points strictly inside a piece's stretch where that piece vanishes, ascending; pieces
// that are zero throughout give none.
std::vector<double> interiorRoots(const PiecewisePolynomial& f);

struct Extremum {
    double x = 0, value = 0;
};
struct Range {
    Extremum largest, smallest;
};
// The exact largest and smallest value over the domain, limits at the breaks included;
// among equal values the leftmost. Both at (0, 0) for an empty function.
Range range(const PiecewisePolynomial& f);
// The same over the part of the domain within [from, to]; (0, 0) when they do not overlap.
Range range(const PiecewisePolynomial& f, double from, double to);
// The one of the two extremes of larger magnitude; the leftmost of two of equal magnitude.
Extremum largerMagnitude(const Range& range);

} // namespace dremlo
