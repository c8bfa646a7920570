#include "mechanics/torque_kernel.h"
#include "torsion/twist_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace dremlo {
namespace {

struct Loads {
    std::vector<double> couples, dists;
    TorqueLoads view() const { return {couples, dists}; }
};

ShaftAnalysis analysed(const Loads& loads, double length) {
    const auto shaft = analyseShaft(shaftModel(loads.view(), length));
    EXPECT_TRUE(shaft);
    return shaft.value_or(ShaftAnalysis{});
}

// Hand-solved: T(x) is the sum of the couples left of x, a distributed couple counting over the
// part of its stretch left of x.
TEST(TorqueKernel, SectionQueryGivesTheExactTorqueJustLeftOfTheSection) {
    const Loads couple{{1000, 2}, {}};
    const Loads dist{{}, {100, 1, 2}};
    // Pulleys of 9549·P/n with P = 10, -4, -6 kW at n = 300 r/min: nothing beyond the last.
    const Loads balanced{{coupleOfPower(10, 9549, 300), 0.5, coupleOfPower(-4, 9549, 300), 1.5,
                          coupleOfPower(-6, 9549, 300), 2.5},
                         {}};
    struct Case {
        const char* what;
        const Loads& loads;
        double x, expected;
    } const cases[] = {
        {"left of the couple", couple, 1, 0},
        {"at the couple: it acts on the right-hand part", couple, 2, 0},
        {"just beyond the couple", couple, 2.0001, 1000},
        {"at the right end", couple, 5, 1000},
        {"beyond the right end: the value there", couple, 6, 1000},
        {"at the left end", couple, 0, 0},
        {"inside the stretch, linearly", dist, 2.5, 150},
        {"at its end: the whole resultant", dist, 3, 200},
        {"between the pulleys", balanced, 1, 9549.0 * 10 / 300},
        {"beyond the last pulley: balanced powers leave 0", balanced, 2.75, 0},
        {"a typed sum within 1e-9 of a section is that section", {{100, 0.3}, {}}, 0.1 + 0.2, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(torqueJustLeftOf(analysed(c.loads, 5), c.x), c.expected) << c.what;
    EXPECT_EQ(torqueJustLeftOf(analysed(balanced, 3), 2.75), 0.0) << "exactly 0, not rounding";
}

TEST(TorqueKernel, ScaleBoundIsTheLargerOfPositiveAndNegativeSums) {
    struct Case {
        Loads loads;
        double start, expected;
    } const cases[] = {
        {{}, 0, 0},
        {{{1000, 1, -300, 2}, {}}, 0, 1000},
        {{{100, 1, -300, 2, -200, 3}, {}}, 0, 500},
        {{{150, 1}, {-50, 0, 4}}, 0, 200},
        // What the caller passes counts with the positive sum.
        {{{5, 1, -12, 2}, {}}, 10, 15},
    };
    for (const auto& c : cases) {
        double prmmax = c.start;
        addScaleBound(c.loads.view(), prmmax);
        EXPECT_EQ(prmmax, c.expected);
    }
}

TEST(TorqueKernel, DiagramExtremesAreExactWithTheirPercentOfTheLength) {
    const DiagramExtremes up = diagramExtremes(analysed({{1000, 2}, {}}, 5));
    EXPECT_EQ(up.largest.torque, 1000);
    EXPECT_EQ(up.largest.k, 40);      // at the couple, not one sample past it
    EXPECT_EQ(up.smallest.torque, 0); // never above 0: 0 at k = 0
    EXPECT_EQ(up.smallest.k, 0);

    const DiagramExtremes down = diagramExtremes(analysed({{-500, 1, 200, 3}, {}}, 5));
    EXPECT_EQ(down.smallest.torque, -500);
    EXPECT_EQ(down.smallest.k, 20);
    EXPECT_EQ(down.largest.torque, 0);

    // 12.5 kN·m/m over 4 m less a couple of 50 kN·m at its end: exactly 0 there, not 1e-12.
    const DiagramExtremes closed = diagramExtremes(analysed({{-50000, 4.4}, {12500, 0.4, 4}}, 5));
    EXPECT_DOUBLE_EQ(closed.largest.torque, 50000);
    EXPECT_EQ(closed.smallest.torque, 0);
    EXPECT_EQ(kSampleCount, 99990u);
}

// Stepped shafts solved by hand: τ = 16T/(πD³), θ = 32T/(πGD⁴)·180/π for solid segments.
TEST(TorqueKernel, SteppedShaftJudgesEachSegmentOnItsOwnSideOfAStep) {
    const double pi = std::numbers::pi;
    const auto tau = [&](double t, double d) { return 16 * t / (pi * d * d * d) / 1e6; };
    // Couples 1500, -500, -600, -400 N·m at 0, 1, 2, 3 m; segments of 1 m, D = 80, 50, 40 mm:
    // T = 1500, 1000 and 400 N·m in them.
    ShaftModel loads{3, {{1500, 0}, {-500, 1}, {-600, 2}, {-400, 3}}, {}};
    const std::vector<ShaftSegment> segments{{1, 0.08, 0}, {1, 0.05, 0}, {1, 0.04, 0}};
    const auto r = checkSegments(loads, segments, 80);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->size(), 3u);
    const double torques[] = {1500, 1000, 400}, outers[] = {0.08, 0.05, 0.04};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ((*r)[i].torque, torques[i]) << i;
        EXPECT_NEAR((*r)[i].stress, tau(torques[i], outers[i]), 1e-12) << i;
        EXPECT_NEAR((*r)[i].twist,
                    32 * torques[i] / (pi * 80e9 * std::pow(outers[i], 4)) * 180 / pi, 1e-12);
    }
    EXPECT_EQ(criticalSegment(*r, &SegmentResult::stress), 1u);
    EXPECT_NEAR((*r)[1].stress, 40.74, 0.005);
    EXPECT_EQ(criticalSegment(*r, &SegmentResult::twist), 1u); // 1000/0.05⁴ > 400/0.04⁴

    // A hollow segment with d = D/2 loses 1/16 of its modulus; G = 0 leaves the twist at 0.
    const std::vector<ShaftSegment> hollow{{1, 0.05, 0.025}};
    const auto h = checkSegments({1, {{1000, 0}}, {}}, hollow, 0);
    ASSERT_TRUE(h);
    EXPECT_NEAR((*h)[0].stress, tau(1000, 0.05) * 16 / 15, 1e-12);
    EXPECT_EQ((*h)[0].twist, 0);

    // Equal values: the first segment, compared as shown in 32 bits.
    const std::vector<ShaftSegment> twins{{1, 0.05, 0}, {1, 0.05, 0}};
    const auto t = checkSegments({2, {{1000, 0}}, {}}, twins, 80);
    ASSERT_TRUE(t);
    EXPECT_EQ(criticalSegment(*t, &SegmentResult::stress), 0u);

    EXPECT_NEAR(redesignedDiameter(0.05, tau(1000, 0.05), 40, 1.0 / 3), 0.0503, 1e-4);
}

TEST(TorqueKernel, StepsAtSummedDecimalsStandWhereTheCoupleIsTyped) {
    // Segments of 0.1, 0.2 and 0.3 m; the second step, 0.1 + 0.2 in binary, is the couple at
    // 0.3: segment 2 carries nothing, segment 3 the 1000 N·m (79.58 MPa at D = 40 mm).
    const ShaftModel loads{0.6, {{-1000, 0.3}, {1000, 0.6}}, {}};
    const std::vector<ShaftSegment> segments{{0.1, 0.05, 0}, {0.2, 0.025, 0}, {0.3, 0.04, 0}};
    const auto r = checkSegments(loads, segments, 80);
    ASSERT_TRUE(r);
    EXPECT_EQ((*r)[1].end, 0.3);
    EXPECT_EQ((*r)[2].start, 0.3);
    EXPECT_EQ((*r)[2].end, 0.6);
    EXPECT_EQ((*r)[1].torque, 0);
    EXPECT_EQ((*r)[2].torque, 1000);
    EXPECT_EQ(criticalSegment(*r, &SegmentResult::stress), 2u);
    EXPECT_NEAR((*r)[2].stress, 79.577, 0.001);
    // The same with a distributed couple ending at the step and no couple there.
    const ShaftModel spread{0.6, {{-1000, 0}, {1000, 0.6}}, {{1000 / 0.3, 0, 0.3}}};
    const auto s = checkSegments(spread, segments, 80);
    ASSERT_TRUE(s);
    EXPECT_EQ((*s)[2].start, 0.3);
    EXPECT_EQ((*s)[2].torque, 0);
}

TEST(TorqueKernel, SegmentsCoverTheShaftWithinTheSameSectionTolerance) {
    const std::vector<ShaftSegment> typed{{1.1, 0.05, 0}, {2.2, 0.05, 0}};
    EXPECT_TRUE(coversShaft(3.3, typed)); // 1.1 + 2.2 is not 3.3 in binary
    EXPECT_FALSE(coversShaft(5, typed));
    EXPECT_FALSE(coversShaft(3, typed));
}

} // namespace
} // namespace dremlo
