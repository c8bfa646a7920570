// Plane stress: the section at α, the principal stresses and their direction, τmax and the four
// strength theories, against hand calculations and against what a principal stress must be.

#include "stress/stress_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace dremlo::stress {
namespace {

struct StateCase {
    const char* name;
    PlaneStress state;
    double alpha;
    double sigmaAlpha, tauAlpha, s1, s2, s3, alpha0, tauMax;
};

// Test names carry the case's name; this keeps the raw bytes out of them.
void PrintTo(const StateCase& c, std::ostream* out) {
    *out << c.name;
}

class States : public ::testing::TestWithParam<StateCase> {};

TEST_P(States, AgreeWithTheHandCalculation) {
    const StateCase& c = GetParam();
    const Inclined at = inclined(c.state, c.alpha);
    const Principal p = principal(c.state);
    EXPECT_NEAR(at.sigma, c.sigmaAlpha, 1e-4);
    EXPECT_NEAR(at.tau, c.tauAlpha, 1e-4);
    EXPECT_NEAR(p.s1, c.s1, 1e-4);
    EXPECT_NEAR(p.s2, c.s2, 1e-4);
    EXPECT_NEAR(p.s3, c.s3, 1e-4);
    EXPECT_NEAR(p.alpha0, c.alpha0, 1e-4);
    EXPECT_NEAR(p.tauMax, c.tauMax, 1e-4);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    StressState, States,
    ::testing::Values(
        // C = 50, R = √2900; tan2α0 = -0.4, 2α0 in the fourth quadrant.
        StateCase{"FourthQuadrant", {100, 0, 20}, 30,
                  57.679492, 53.301270, 103.851648, 0, -3.851648, -10.900704, 53.851648},
        // α repeats every half turn.
        StateCase{"HalfTurnLater", {100, 0, 20}, 210,
                  57.679492, 53.301270, 103.851648, 0, -3.851648, -10.900704, 53.851648},
        // Pure shear: 2α0 = ∓90°, the principal stresses ±τ at ∓45°.
        StateCase{"PureShear", {0, 0, 50}, 45, -50, 0, 50, 0, -50, -45, 50},
        StateCase{"PureShearNegative", {0, 0, -50}, -45, -50, 0, 50, 0, -50, 45, 50},
        // τx = 0 with σy the larger: the larger principal stress lies across, at 90°.
        StateCase{"LargerAcross", {-40, 60, 0}, 90, 60, 0, 60, 0, -40, 90, 50},
        // Uniaxial compression: σ1 = σ2 = 0, and τmax comes from the circle through the origin.
        StateCase{"Compression", {-80, 0, 0}, 45, -40, -40, 0, 0, -80, 90, 40},
        // -τx > 0 and σx - σy < 0 give 2α0 = 135°; -τx < 0 and σx - σy < 0 give -135°.
        StateCase{"SecondQuadrant", {-20, 40, -30}, 67.5,
                  52.426407, 0, 52.426407, 0, -32.426407, 67.5, 42.426407},
        StateCase{"ThirdQuadrant", {-20, 40, 30}, -67.5,
                  52.426407, 0, 52.426407, 0, -32.426407, -67.5, 42.426407},
        // Both in-plane stresses tensile: τmax is half of σ1, across the plane.
        StateCase{"BothTensile", {80, 40, 0}, 0, 80, 0, 80, 40, 0, 0, 40},
        // Every direction principal: α0 is 0.
        StateCase{"EveryDirection", {30, 30, 0}, 25, 30, 0, 30, 30, 0, 0, 15}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(StressState, QuarterTurnsAreExact) {
    struct Case {
        double degrees, sin, cos;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{90, 1, 0}, Case{180, 0, -1}, Case{-90, -1, 0},
                          Case{270, -1, 0}, Case{450, 1, 0}, Case{-360, 0, 1}}) {
        const SinCos sc = sinCosDegrees(c.degrees);
        EXPECT_EQ(sc.sin, c.sin) << c.degrees;
        EXPECT_EQ(sc.cos, c.cos) << c.degrees;
    }
    EXPECT_NEAR(sinCosDegrees(30).sin, 0.5, 1e-15);
    EXPECT_NEAR(sinCosDegrees(-120).cos, -0.5, 1e-15);
    // On the x face and the y face the section carries the given stresses, with no rounding.
    const PlaneStress s{100, -30, 20};
    EXPECT_EQ(inclined(s, 0).sigma, 100);
    EXPECT_EQ(inclined(s, 0).tau, 20);
    EXPECT_EQ(inclined(s, 90).sigma, -30);
    EXPECT_EQ(inclined(s, 90).tau, -20);
}

// For any state: α0 is the direction of the greatest σα (as a direction, modulo 180°) and
// carries no shear, the two in-plane principal stresses keep σx + σy and σxσy - τx², and the
// three are sorted with τmax half their spread.
TEST(StressState, PrincipalDirectionIsWhereTheNormalStressPeaks) {
    std::mt19937_64 rng(23);
    std::uniform_real_distribution<double> stress(-500, 500);
    for (int trial = 0; trial < 300; ++trial) {
        const PlaneStress s{stress(rng), stress(rng), trial % 7 == 0 ? 0.0 : stress(rng)};
        const Principal p = principal(s);
        const double scale = std::max({std::fabs(s.sx), std::fabs(s.sy), std::fabs(s.tx)});
        SCOPED_TRACE(testing::Message() << s.sx << " " << s.sy << " " << s.tx);
        EXPECT_GT(p.alpha0, -90);
        EXPECT_LE(p.alpha0, 90);
        EXPECT_NEAR(inclined(s, p.alpha0).sigma, p.inPlaneMax, 1e-9 * scale);
        EXPECT_NEAR(inclined(s, p.alpha0).tau, 0, 1e-9 * scale);
        EXPECT_NEAR(inclined(s, p.alpha0 + 90).sigma, p.inPlaneMin, 1e-9 * scale);
        EXPECT_NEAR(p.inPlaneMax + p.inPlaneMin, s.sx + s.sy, 1e-9 * scale);
        EXPECT_NEAR(p.inPlaneMax * p.inPlaneMin, s.sx * s.sy - s.tx * s.tx, 1e-9 * scale * scale);
        double peak = -1e300, at = 0;
        for (int tenth = -899; tenth <= 900; ++tenth)
            if (const double sigma = inclined(s, tenth / 10.0).sigma; sigma > peak) {
                peak = sigma;
                at = tenth / 10.0;
            }
        const double apart = std::fmod(std::fabs(at - p.alpha0), 180.0);
        EXPECT_LE(std::min(apart, 180 - apart), 0.1);
        EXPECT_GE(p.s1, p.s2);
        EXPECT_GE(p.s2, p.s3);
        EXPECT_TRUE(p.s1 == 0 || p.s2 == 0 || p.s3 == 0);
        EXPECT_DOUBLE_EQ(p.tauMax, (p.s1 - p.s3) / 2);
    }
}

TEST(StressState, RanksNameEachPrincipalStress) {
    struct Case {
        PlaneStress state;
        Ranks ranks;
    };
    for (const Case& c : {Case{{100, 0, 20}, {1, 3, 2}}, Case{{80, 40, 0}, {1, 2, 3}},
                          Case{{-80, -40, 0}, {2, 3, 1}}, Case{{0, 0, 0}, {1, 2, 3}},
                          Case{{-80, 0, 0}, {1, 3, 2}}}) {
        const Ranks r = ranks(principal(c.state));
        EXPECT_EQ(r.ofMax, c.ranks.ofMax) << c.state.sx << " " << c.state.sy;
        EXPECT_EQ(r.ofMin, c.ranks.ofMin) << c.state.sx << " " << c.state.sy;
        EXPECT_EQ(r.ofZero, c.ranks.ofZero) << c.state.sx << " " << c.state.sy;
    }
}

TEST(StressState, FourStrengthTheories) {
    struct Case {
        double s1, s2, s3, mu;
        Theories expected;
    };
    const Case cases[] = {
        // σr4 = √(½(100² + 50² + 150²)) = √17500.
        {100, 0, -50, 0.3, {100, 115, 150, 132.287566}},
        // Uniaxial tension: every theory gives σ.
        {160, 0, 0, 0.25, {160, 160, 160, 160}},
        // Pure shear τ: σr3 = 2τ, σr4 = √3·τ.
        {50, 0, -50, 0.3, {50, 65, 100, 86.602540}},
    };
    for (const Case& c : cases) {
        Principal p;
        p.s1 = c.s1;
        p.s2 = c.s2;
        p.s3 = c.s3;
        const Theories t = theories(p, c.mu);
        EXPECT_NEAR(t.r1, c.expected.r1, 1e-6);
        EXPECT_NEAR(t.r2, c.expected.r2, 1e-6);
        EXPECT_NEAR(t.r3, c.expected.r3, 1e-6);
        EXPECT_NEAR(t.r4, c.expected.r4, 1e-6);
    }
}

} // namespace
} // namespace dremlo::stress
