/*
 * Checks the torsion kernel against twists worked out by hand for stepped, solid and hollow
 * shafts. shaftTwist takes couples as (torque, position) pairs, distributed couples as (intensity
 * per metre, start, length) triples, segments as (length, outer D, inner d) triples, and G in GPa.
 * It returns nothing when the input cannot be computed. The expected values take the twist as zero
 * at x = 0 and the internal torque at x as the sum of the loads to its left, so phi is the
 * integral of T / (G·Ip) from the left end.
 */
#include "torsion/twist_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace dremlo {
namespace {

// Passed to shaftTwist as it stands; the hand figures scale it by 1e9 to get N/m².
constexpr double kG = 80; // GPa
const double kPi = std::numbers::pi;

// Two segments of 1.5 m: solid D = 0.05 m, then hollow D = 0.04 m, d = 0.02 m.
const std::vector<double> kStepped{1.5, 0.05, 0, 1.5, 0.04, 0.02};
// G·Ip of each segment by hand, N·m².
const double kSolid = kG * 1e9 * kPi * std::pow(0.05, 4) / 32;
// Worked: kSolid = 80e9·π·6.25e-6/32 ≈ 49 087 N·m² and kHollow = 80e9·π·(2.56e-6 − 1.6e-7)/32 ≈ 18
// 850 N·m², so the hollow half twists about 2.6 times as much per N·m.
const double kHollow =
    kG * 1e9 * kPi * (std::pow(0.04, 4) - std::pow(0.02, 4)) / 32;

// Up to 1 m no couple lies to the left, so T = 0 and phi stays 0. From 1 to 2 m T = 1000 and
// crosses the joint at 1.5. Past 2 m T = 1000 − 1500 = −500 and untwists the hollow part.
TEST(TwistKernel, CouplesTwistEachSegmentByItsOwnStiffness) {
    // 1000 N·m at 1 m, -1500 N·m at 2 m.
    const std::vector<double> couples{1000, 1, -1500, 2};
    const auto t = shaftTwist({couples, {}}, kStepped, kG);
    ASSERT_TRUE(t);
    // at15 ≈ 500 / 49 087 ≈ 0.0102 rad and at2 ≈ 0.0102 + 0.0265 = 0.0367 rad; at3 falls back to
    // about 0.0102 rad, so the largest twist sits at the couple at 2 m.
    const double at15 = 1000 * 0.5 / kSolid, at2 = at15 + 1000 * 0.5 / kHollow;
    const double at3 = at2 - 500 * 1.0 / kHollow;
    const std::vector<double> breaks{0, 1, 1.5, 2, 3};
    ASSERT_EQ(t->phi.breaks(), breaks);
    EXPECT_EQ(t->phi(0), 0.0);
    EXPECT_EQ(t->phi(1), 0.0);
    EXPECT_NEAR(t->phi(1.5), at15, 1e-16);
    EXPECT_NEAR(t->phi(2), at2, 1e-16);
    EXPECT_NEAR(t->phi(3), at3, 1e-16);
    EXPECT_NEAR(t->largest.value, at2, 1e-16);
    EXPECT_EQ(t->largest.x, 2);
}

// In doubles 0.1 + 0.2 is 0.30000000000000004 and 0.1 + 0.2 + 0.3 is 0.6000000000000001, so the
// exact comparisons below require the joints and the length to equal the typed 0.3 and 0.6.
TEST(TwistKernel, StretchesEndAtTypedPositionsNotAtTheirBinarySums) {
    // Segments of 0.1, 0.2 and 0.3 m with couples at 0.3 and 0.6: no stretch of no length.
    const std::vector<double> segments{0.1, 0.05, 0, 0.2, 0.025, 0, 0.3, 0.04, 0};
    const std::vector<double> couples{-1000, 0.3, 1000, 0.6};
    const auto t = shaftTwist({couples, {}}, segments, kG);
    ASSERT_TRUE(t);
    const std::vector<double> at{0, 0.1, 0.3, 0.6};
    EXPECT_EQ(t->joints, at);
    EXPECT_EQ(t->phi.breaks(), at);
    EXPECT_EQ(t->length, 0.6);
}

TEST(TwistKernel, ADistributedCoupleTwistsQuadratically) {
    // 200 N·m/m from 0.5 m over 2 m on a solid shaft 3 m long: T = 200 (x - 0.5) inside.
    const std::vector<double> solid{3, 0.05, 0};
    const std::vector<double> dists{200, 0.5, 2};
    const auto t = shaftTwist({{}, dists}, solid, kG);
    ASSERT_TRUE(t);
    const std::vector<double> breaks{0, 0.5, 2.5, 3};
    ASSERT_EQ(t->phi.breaks(), breaks);
    // Inside the load T rises linearly, so at 1.5 m phi = ∫ from 0.5 to 1.5 of 200(x − 0.5) dx /
    // kSolid = 100 / kSolid.
    EXPECT_NEAR(t->phi(1.5), 200 * 1.0 / 2 / kSolid, 1e-16);
    // At 3 m: 400 N·m² from the 2 m ramp plus the full 400 N·m over the last 0.5 m, 600 / kSolid
    // in all.
    EXPECT_NEAR(t->phi(3), (200 * 4.0 / 2 + 400 * 0.5) / kSolid, 1e-16);
}

TEST(TwistKernel, ANegativeTwistCanBeTheLargest) {
    const std::vector<double> couples{-1000, 0};
    const auto t = shaftTwist({couples, {}}, kStepped, kG);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->largest.x, 3);
    // A −1000 N·m couple at x = 0 loads the whole shaft: about −0.0306 − 0.0796 = −0.110 rad at 3
    // m, and largest keeps that sign.
    EXPECT_NEAR(t->largest.value, -1000 * 1.5 / kSolid - 1000 * 1.5 / kHollow, 1e-16);
}

TEST(TwistKernel, RefusesSegmentsWithoutASection) {
    struct Case {
        std::vector<double> segments;
        int bad;
    };
    // Each of these makes a segment bad: zero length, zero outer diameter, or an inner diameter
    // equal to the outer or negative. firstBadSegment counts from 1 and gives 0 when every segment
    // is usable.
    for (const Case& c : {Case{{1, 0.05, 0}, 0}, Case{{0, 0.05, 0}, 1}, Case{{1, 0, 0}, 1},
                          Case{{1, 0.05, 0, 1, 0.04, 0.04}, 2},
                          Case{{1, 0.05, 0, 1, 0.04, -0.01}, 2}}) {
        EXPECT_EQ(firstBadSegment(c.segments), c.bad);
        EXPECT_EQ(shaftTwist({}, c.segments, kG).has_value(), c.bad == 0);
    }
    // A G of zero or below, or an empty segment list, also gives no result.
    EXPECT_FALSE(shaftTwist({}, kStepped, 0));
    EXPECT_FALSE(shaftTwist({}, kStepped, -80));
    EXPECT_FALSE(shaftTwist({}, {}, kG));
}

TEST(TwistKernel, AnUnloadedShaftDoesNotTwist) {
    const auto t = shaftTwist({}, kStepped, kG);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->phi(3), 0.0);
    EXPECT_EQ(t->largest.value, 0.0);
}

} // namespace
} // namespace dremlo
