/*
 * Checks polynomials, whose coefficients run from the lowest degree up, and piecewise polynomials
 * built from ascending breaks with one polynomial for each interval between them. The tests trace
 * values, derivatives, integrals fixed at a point, roots in a closed interval, one-sided limits at
 * breaks, and exact extremes with their positions.
 */
#include "mechanics/piecewise.h"

#include <gtest/gtest.h>

#include <vector>

namespace dremlo {
namespace {

TEST(Polynomial, EvaluatesDifferentiatesAndIntegratesWithAConstant) {
    const Polynomial p{1, -2, 3}; // 1 - 2x + 3x^2
    EXPECT_DOUBLE_EQ(p(2), 9);
    EXPECT_EQ(p.derivative(), (Polynomial{-2, 6}));
    // The constant makes the integral equal 5 at 1: 1 - 1 + 1 + c = 5 gives c = 4.
    const Polynomial f = p.integral(1, 5); // x - x^2 + x^3 + 4
    EXPECT_EQ(f, (Polynomial{4, 1, -1, 1}));
    EXPECT_DOUBLE_EQ(f(1), 5);
    EXPECT_EQ(p - p, Polynomial{});
    EXPECT_EQ((Polynomial{0, 0, 0}).degree(), -1);
    const Polynomial doubled = p * 2;
    EXPECT_EQ(std::vector<double>(doubled.coefficients().begin(), doubled.coefficients().end()),
              (std::vector<double>{2, -4, 6}));
    EXPECT_EQ(p * (Polynomial{1, 1}), (Polynomial{1, -1, 1, 3})); // (1 - 2x + 3x²)(1 + x)
    EXPECT_EQ(p * (Polynomial{}), Polynomial{});
}

TEST(Polynomial, RootsInAnInterval) {
    struct Case {
        const char* name;
        Polynomial p;
        double from, to;
        std::vector<double> roots;
    };
    // Roots at the ends of the closed interval count, a double root is listed once, and roots come
    // in ascending order; -6 + 11x - 6x² + x³ is (x - 1)(x - 2)(x - 3).
    const Case cases[] = {
        {"three simple roots", {-6, 11, -6, 1}, 0, 4, {1, 2, 3}},
        {"only those inside", {-6, 11, -6, 1}, 1.5, 2.5, {2}},
        {"roots at both ends", {-6, 11, -6, 1}, 1, 3, {1, 2, 3}},
        {"double root", {1, -2, 1}, 0, 2, {1}},
        {"no real root", {1, 0, 1}, -5, 5, {}},
        {"linear", {-3, 2}, 0, 2, {1.5}},
        {"constant", {4}, 0, 2, {}},
        {"zero", {}, 0, 2, {}},
        {"quartic, irrational roots",
         {2, 0, -4, 0, 1},
         0,
         3,
         {0.7653668647301796, 1.8477590650225735}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> found = roots(c.p, c.from, c.to);
        ASSERT_EQ(found.size(), c.roots.size());
        for (std::size_t i = 0; i < found.size(); ++i)
            EXPECT_NEAR(found[i], c.roots[i], 1e-14);
    }
}

// f = 1 on [0, 1), x on [1, 3], a jump at 0 and at 3 to the outside.
PiecewisePolynomial step() {
    return {{0, 1, 3}, {Polynomial{1}, Polynomial{0, 1}}};
}

TEST(PiecewisePolynomial, LimitsValuesAndContinuousIntegral) {
    const PiecewisePolynomial f = step();
    // leftLimit and rightLimit take the index of a break, not a position: index 2 is the break at
    // 3, where x reaches 3 from the left and the outside is 0.
    EXPECT_EQ(f.leftLimit(0), 0);
    EXPECT_EQ(f.rightLimit(0), 1);
    EXPECT_EQ(f.leftLimit(1), 1);
    EXPECT_EQ(f.rightLimit(1), 1);
    EXPECT_EQ(f.leftLimit(2), 3);
    EXPECT_EQ(f.rightLimit(2), 0);
    EXPECT_EQ(f(2), 2);
    // At the last break f takes the left piece's value, and at 4, outside the breaks, f is 0.
    EXPECT_EQ(f(3), 3);
    EXPECT_EQ(f(4), 0);

    // F(x) = 2 + x on [0, 1], 2.5 + x^2 / 2 on [1, 3]: continuous at 1.
    const PiecewisePolynomial F = f.integral(2);
    EXPECT_DOUBLE_EQ(F.leftLimit(1), 3);
    EXPECT_DOUBLE_EQ(F.rightLimit(1), 3);
    EXPECT_DOUBLE_EQ(F(3), 7);
    EXPECT_EQ(F.derivative().pieces(), f.pieces());

    PiecewisePolynomial g = f;
    // The constant is added to every piece, so at 0.5 the piece 1 becomes 0.
    g += Polynomial{-1};
    EXPECT_EQ(g(0.5), 0);
    // 2 becomes a new break inside [1, 3], while 5 lies beyond the last break and adds none.
    const PiecewisePolynomial h = f.refined({2, 5});
    EXPECT_EQ(h.breaks(), (std::vector<double>{0, 1, 2, 3}));
    EXPECT_EQ(h(2.5), 2.5);
}

TEST(PiecewisePolynomial, ExactRangeWithPositions) {
    // x (4 - x) on [0, 4] peaks at 2; then -1 on [4, 5].
    const PiecewisePolynomial f{{0, 4, 5}, {Polynomial{0, 4, -1}, Polynomial{-1}}};
    const Range r = range(f);
    EXPECT_DOUBLE_EQ(r.largest.x, 2);
    EXPECT_DOUBLE_EQ(r.largest.value, 4);
    // At 4 the left piece gives 0 and the right piece gives -1; the smallest value takes the
    // one-sided -1 at the break.
    EXPECT_DOUBLE_EQ(r.smallest.x, 4);
    EXPECT_DOUBLE_EQ(r.smallest.value, -1);
    // x(4 - x) vanishes only at the breaks 0 and 4, and -1 never vanishes, so no root is interior.
    EXPECT_EQ(interiorRoots(f), std::vector<double>{});
    EXPECT_EQ(interiorRoots(PiecewisePolynomial{{0, 2}, {Polynomial{-1, 1}}}),
              std::vector<double>{1});
    const Range part = range(f, 3, 4.5); // x (4 - x) falls from 3 to 0, then -1
    EXPECT_DOUBLE_EQ(part.largest.x, 3);
    EXPECT_DOUBLE_EQ(part.largest.value, 3);
    EXPECT_DOUBLE_EQ(part.smallest.value, -1);
    const Range none = range(PiecewisePolynomial{});
    EXPECT_EQ(none.largest.value, 0);
}

} // namespace
} // namespace dremlo
