/*
 * Polynomials keep their coefficients in a fixed array with a count of the terms in use, and every
 * operation strips trailing zeros, so the count is always degree + 1 and the slots past it stay
 * zero. roots() cuts an interval at the roots of the derivative, found by the same function one
 * degree lower, and bisects each monotone stretch where the sign changes. Piecewise functions pair
 * ascending breaks with one polynomial per stretch, and their operations build new functions.
 * range over [from, to] cuts out a smaller function and hands it to range over the whole.
 */
#include "mechanics/piecewise.h"

#include "mechanics/by_position.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace dremlo {

namespace {

void tooMany() {
    throw std::length_error("polynomial of more terms than it holds");
}

} // namespace

Polynomial::Polynomial(std::initializer_list<double> coefficients)
    : Polynomial(std::span<const double>(coefficients.begin(), coefficients.size())) {}

// Trailing zeros, -0.0 included since it compares equal to 0, are dropped before the size check,
// so an input longer than kMaxTerms passes when its excess is all zeros.
Polynomial::Polynomial(std::span<const double> coefficients) {
    std::size_t n = coefficients.size();
    while (n > 0 && coefficients[n - 1] == 0)
        --n;
    if (n > kMaxTerms) tooMany();
    std::copy_n(coefficients.begin(), n, c_.begin());
    n_ = n;
}

void Polynomial::trim() {
    // Assigning +0.0 also replaces a trailing -0.0, so a dropped slot reads like one never used.
    while (n_ > 0 && c_[n_ - 1] == 0)
        c_[--n_] = 0.0;
}

Polynomial Polynomial::derivative() const {
    Polynomial d;
    // Each term moves one slot lower, times its old power: {1, -2, 3} gives {-2, 6}; a constant
    // gives the zero polynomial.
    for (std::size_t k = 1; k < n_; ++k)
        d.c_[k - 1] = static_cast<double>(k) * c_[k];
    d.n_ = n_ > 0 ? n_ - 1 : 0;
    d.trim();
    return d;
}

Polynomial Polynomial::integral(double at, double value) const {
    // Checked before any write, since the result needs slot n_, one past the highest in use.
    if (n_ + 1 > kMaxTerms) tooMany();
    Polynomial result;
    for (std::size_t k = 0; k < n_; ++k)
        result.c_[k + 1] = c_[k] / static_cast<double>(k + 1);
    result.n_ = n_ + 1;
    result.trim();
    // For p = {2}, integral(1, 5) first makes 2x, worth 2 at 1, then adds 3 to give 3 + 2x.
    return result += Polynomial{value - result(at)};
}

Polynomial& Polynomial::operator+=(const Polynomial& other) {
    // Slots of other past its count are zero, so looping to other.n_ suffices; trim() then catches
    // cancelled top terms, as in x² + (-x²).
    n_ = std::max(n_, other.n_);
    for (std::size_t k = 0; k < other.n_; ++k)
        c_[k] += other.c_[k];
    trim();
    return *this;
}

Polynomial& Polynomial::operator-=(const Polynomial& other) {
    return *this += other * -1.0;
}

Polynomial& Polynomial::operator*=(double factor) {
    for (std::size_t k = 0; k < n_; ++k)
        c_[k] *= factor;
    trim();
    return *this;
}

Polynomial operator*(const Polynomial& a, const Polynomial& b) {
    // Returning early also keeps a.n_ + b.n_ - 1 from wrapping round when a count is 0.
    if (a.isZero() || b.isZero()) return {};
    // Term counts add less one: (1 + x)(1 - x) needs 3 terms and yields 1 + 0x - x².
    const std::size_t n = a.n_ + b.n_ - 1;
    if (n > Polynomial::kMaxTerms) tooMany();
    Polynomial c;
    for (std::size_t i = 0; i < a.n_; ++i)
        for (std::size_t j = 0; j < b.n_; ++j)
            c.c_[i + j] += a.c_[i] * b.c_[j];
    c.n_ = n;
    c.trim();
    return c;
}

namespace {

// Whether p(x) is zero within the rounding of its evaluation.
bool vanishes(const Polynomial& p, double x) {
    // bound sums |c_k|·|x|^k, the size of the terms Horner's rule combines, so the tolerance grows
    // with them.
    double bound = 0, power = 1;
    for (double c : p.coefficients()) {
        bound += std::fabs(c) * power;
        power *= std::fabs(x);
    }
    return std::fabs(p(x)) <= 8 * DBL_EPSILON * bound;
}

// The root of p between u and v, where p changes sign, by halving to the last bit.
double bisect(const Polynomial& p, double u, double v) {
    // Needs opposite signs at u and v; the end whose sign matches the midpoint's moves, keeping
    // the sign change between them.
    const bool uNegative = p(u) < 0;
    for (;;) {
        const double m = u + (v - u) / 2;
        // Once no double lies strictly between u and v, the midpoint rounds onto an end.
        if (m <= u || m >= v) break;
        const double fm = p(m);
        if (fm == 0) return m;
        if ((fm < 0) == uNegative)
            u = m;
        else
            v = m;
    }
    return std::fabs(p(u)) <= std::fabs(p(v)) ? u : v;
}

} // namespace

std::vector<double> roots(const Polynomial& p, double from, double to) {
    std::vector<double> found;
    // The negated test also rejects a NaN end.
    if (p.degree() < 1 || !(from <= to)) return found;
    if (p.degree() == 1) {
        const double r = -p.coefficient(0) / p.coefficient(1);
        if (r >= from && r <= to) found.push_back(r);
        return found;
    }
    // Between consecutive stationary points p is monotone: at most one root in each stretch.
    std::vector<double> cuts{from};
    // Only stationary points past the last cut are kept, so no stretch has zero length, as one
    // lying at from itself would.
    for (double s : roots(p.derivative(), from, to))
        if (s > cuts.back()) cuts.push_back(s);
    if (to > cuts.back()) cuts.push_back(to);
    // Only a value past the last found is added, so a root found both at a cut and by bisection
    // appears once.
    auto add = [&](double r) {
        if (found.empty() || r > found.back()) found.push_back(r);
    };
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        const double u = cuts[i];
        // A cut where p vanishes is a root itself, which catches double roots at stationary
        // points, where no sign changes.
        const bool uRoot = vanishes(p, u);
        if (uRoot) add(u);
        if (i + 1 == cuts.size()) break;
        const double v = cuts[i + 1];
        // For x² - 1 on [-2, 2] the cuts -2, 0, 2 give 3, -1, 3, so bisection finds -1 and 1.
        if (!uRoot && !vanishes(p, v) && (p(u) < 0) != (p(v) < 0)) add(bisect(p, u, v));
    }
    return found;
}

PiecewisePolynomial::PiecewisePolynomial(std::vector<double> breaks, std::vector<Polynomial> pieces)
    : breaks_(std::move(breaks)), pieces_(std::move(pieces)) {
    // No pieces and at most one break is the empty function; breaks without pieces throw.
    if (pieces_.empty() && breaks_.size() <= 1)
        breaks_.clear();
    else if (breaks_.size() != pieces_.size() + 1)
        throw std::invalid_argument("a piecewise polynomial needs one break more than pieces");
}

PiecewisePolynomial PiecewisePolynomial::build(std::vector<double> breaks,
                                               const std::function<Polynomial(double)>& pieceAt) {
    std::vector<Polynomial> pieces;
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i)
        pieces.push_back(pieceAt(breaks[i] + (breaks[i + 1] - breaks[i]) / 2));
    return {std::move(breaks), std::move(pieces)};
}

double PiecewisePolynomial::leftLimit(std::size_t i) const {
    if (i == 0 || i > pieces_.size()) return 0;
    return pieces_[i - 1](breaks_[i]);
}

double PiecewisePolynomial::rightLimit(std::size_t i) const {
    if (i >= pieces_.size()) return 0;
    return pieces_[i](breaks_[i]);
}

double PiecewisePolynomial::operator()(double x) const {
    if (empty() || x < breaks_.front() || x > breaks_.back()) return 0;
    // With breaks {0, 1, 2}, x = 1 finds break 2 and takes piece 1; at x = 2 the search returns
    // end, index 2, clamped to piece 1.
    const auto after = std::upper_bound(breaks_.begin(), breaks_.end(), x);
    const auto piece =
        std::min(static_cast<std::size_t>(after - breaks_.begin()) - 1, pieces_.size() - 1);
    return pieces_[piece](x);
}

PiecewisePolynomial PiecewisePolynomial::integral(double atStart) const {
    std::vector<Polynomial> pieces;
    // Each piece's antiderivative starts where the previous one ended: pieces 1 and -1 on {0, 1,
    // 2} give x, reaching 1, then 2 - x.
    double value = atStart;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        pieces.push_back(pieces_[i].integral(breaks_[i], value));
        value = pieces.back()(breaks_[i + 1]);
    }
    return {breaks_, std::move(pieces)};
}

PiecewisePolynomial PiecewisePolynomial::derivative() const {
    std::vector<Polynomial> pieces;
    for (const Polynomial& p : pieces_)
        pieces.push_back(p.derivative());
    return {breaks_, std::move(pieces)};
}

PiecewisePolynomial& PiecewisePolynomial::operator+=(const Polynomial& p) {
    // p is in the global x, not shifted to each piece's start.
    for (Polynomial& piece : pieces_)
        piece += p;
    return *this;
}

PiecewisePolynomial PiecewisePolynomial::refined(const std::vector<double>& extra) const {
    if (empty()) return *this;
    std::vector<double> inside;
    for (double x : extra)
        if (x > breaks_.front() && x < breaks_.back()) inside.push_back(x);
    if (inside.empty()) return *this;
    // The breaks ascend already: only the extra ones are sorted, then merged in.
    sortByPosition(inside.begin(), inside.end());
    std::vector<double> breaks(breaks_.size() + inside.size());
    std::merge(breaks_.begin(), breaks_.end(), inside.begin(), inside.end(), breaks.begin());
    // unique drops an extra equal to an existing break or to another extra.
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    // The middles ascend: the piece around each is found by walking on from the last.
    AscendingCursor along(*this);
    // Each new stretch lies within one old stretch, so its midpoint picks that old piece.
    return build(std::move(breaks), [&](double mid) { return pieces_[along.place(mid).second]; });
}

std::vector<double> interiorRoots(const PiecewisePolynomial& f) {
    std::vector<double> found;
    const auto& b = f.breaks();
    // Roots at a piece's own ends are dropped even when roots() reports them.
    for (std::size_t i = 0; i < f.pieces().size(); ++i)
        for (double r : roots(f.pieces()[i], b[i], b[i + 1]))
            if (r > b[i] && r < b[i + 1]) found.push_back(r);
    return found;
}

Range range(const PiecewisePolynomial& f) {
    Range r;
    bool first = true;
    // Later values replace an extreme only when strictly beyond it, so ties keep the first found,
    // scanning left to right.
    auto consider = [&](double x, double value) {
        if (first || value > r.largest.value) r.largest = {x, value};
        if (first || value < r.smallest.value) r.smallest = {x, value};
        first = false;
    };
    const auto& b = f.breaks();
    for (std::size_t i = 0; i < f.pieces().size(); ++i) {
        const Polynomial& p = f.pieces()[i];
        // Both ends of each piece count, so the left and right limits at each break are each
        // considered.
        consider(b[i], p(b[i]));
        // A piece of degree 1 or less takes its extremes at its ends.
        if (p.degree() >= 2)
            for (double s : roots(p.derivative(), b[i], b[i + 1]))
                consider(s, p(s));
        consider(b[i + 1], p(b[i + 1]));
    }
    return r;
}

Extremum largerMagnitude(const Range& range) {
    const double high = std::fabs(range.largest.value), low = std::fabs(range.smallest.value);
    if (low > high || (low == high && range.smallest.x < range.largest.x)) return range.smallest;
    return range.largest;
}

Range range(const PiecewisePolynomial& f, double from, double to) {
    // An empty, reversed or NaN interval gives both extremes at (0, 0).
    if (f.empty() || !(from < to)) return {};
    // Only the pieces between `from` and `to`, found by search: each segment of a member takes
    // its own range, and a pass over the whole function for each would grow as n².
    const std::vector<double>& all = f.breaks();
    const auto inside = [&](double x) { return x > all.front() && x < all.back(); };
    const auto first = std::lower_bound(all.begin(), all.end(), from);
    std::vector<double> breaks;
    std::vector<Polynomial> pieces;
    // Both ends outside the domain: whole pieces from the first break at or after from up to the
    // last break at or before to; none when both lie off one side.
    if (!inside(from) && !inside(to)) {
        // The stretches of f itself that lie within [from, to].
        for (auto i = static_cast<std::size_t>(first - all.begin());
             i + 1 < all.size() && all[i + 1] <= to; ++i) {
            if (breaks.empty()) breaks.push_back(all[i]);
            breaks.push_back(all[i + 1]);
            pieces.push_back(f.pieces()[i]);
        }
    } else {
        // The breaks of f refined by `from` and `to` that lie within [from, to], each stretch
        // with the piece of f around its middle, as refined() makes them.
        if (inside(from)) breaks.push_back(from);
        for (auto it = first; it != all.end() && *it <= to; ++it)
            breaks.push_back(*it);
        if (inside(to)) breaks.push_back(to);
        sortByPosition(breaks.begin(), breaks.end());
        breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
        // A single break spans nothing; clearing it gives the empty function instead of a mismatch
        // that throws.
        if (breaks.size() < 2) breaks.clear();
        for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
            const double mid = breaks[i] + (breaks[i + 1] - breaks[i]) / 2;
            // Each midpoint lies strictly inside the domain, so the piece index found is in range.
            const auto after = std::upper_bound(all.begin(), all.end(), mid);
            pieces.push_back(f.pieces()[static_cast<std::size_t>(after - all.begin()) - 1]);
        }
    }
    return range(PiecewisePolynomial(std::move(breaks), std::move(pieces)));
}

} // namespace dremlo
