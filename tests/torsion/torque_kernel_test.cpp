#include "torsion/torque_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace dremlo {
namespace {

struct Loads {
    std::vector<float> couples, dists;
    TorqueLoads view() const { return {couples, dists}; }
};

struct TorqueCase {
    const char* what;
    Loads loads;
    float x;
    float expected;
};

TEST(TorqueKernel, InternalTorqueSumsTheLoadsLeftOfTheSection) {
    const Loads couple{{1000, 2}, {}};
    const Loads twoCouples{{1000, 1, -300, 3}, {}};
    const Loads dist{{}, {100, 1, 2}};
    const TorqueCase cases[] = {
        {"left of the couple", couple, 1, 0},
        {"at the couple: not counted", couple, 2, 0},
        {"just beyond the couple", couple, 2.0001f, 1000},
        {"beyond both couples", twoCouples, 4, 700},
        {"before the stretch", dist, 0.5f, 0},
        {"at its start", dist, 1, 0},
        {"inside it, linearly", dist, 2.5f, 150},
        {"at its end: the whole resultant", dist, 3, 200},
        {"beyond it", dist, 5, 200},
        {"couples and stretch together", {{50, 0}, {100, 1, 2}}, 2, 150},
        // 32-bit end of the stretch: 1 + 1e-8 rounds to 1, so x = 1 is at (not before) the end.
        {"end rounded to 32 bits", {{}, {1e8f, 1, 1e-8f}}, 1, 1e8f * 1e-8f},
        // 32-bit accumulation: 2^24 + 1 is not a 32-bit value.
        {"sum kept in 32 bits", {{16777216, 0, 1, 0}, {}}, 1, 16777216},
    };
    for (const auto& c : cases) {
        float prm = 0;
        addTorqueAt(c.loads.view(), c.x, prm);
        EXPECT_EQ(prm, c.expected) << c.what;
    }
    // It adds to what the caller passes.
    float prm = 5;
    addTorqueAt(couple.view(), 3, prm);
    EXPECT_EQ(prm, 1005);
}

TEST(TorqueKernel, ScaleBoundIsTheLargerOfPositiveAndNegativeSums) {
    struct Case {
        Loads loads;
        float start, expected;
    } const cases[] = {
        {{}, 0, 0},
        {{{1000, 1, -300, 2}, {}}, 0, 1000},
        {{{100, 1, -300, 2, -200, 3}, {}}, 0, 500},
        {{{150, 1}, {-50, 0, 4}}, 0, 200},
        {{{0, 1}, {}}, 0, 0},
        // What the caller passes counts with the positive sum.
        {{{5, 1, -12, 2}, {}}, 10, 15},
    };
    for (const auto& c : cases) {
        float prmmax = c.start;
        addScaleBound(c.loads.view(), prmmax);
        EXPECT_EQ(prmmax, c.expected);
    }
}

TEST(TorqueKernel, SampledCurveOfACoupleOnAFiveMetreShaft) {
    const Loads loads{{1000, 2}, {}};
    const TorqueCurve curve = sampleTorqueCurve(loads.view(), 5);
    // k runs from 0.01 in steps of 0.001; the rounding of the 64-bit sum ends it one step
    // short of 100.
    EXPECT_EQ(curve.torques.size(), 99990u);
    EXPECT_GT(curve.kEnd, 100);
    EXPECT_LT(curve.kEnd, 100 + kSampleStep / 2);
    EXPECT_EQ(curve.largest.torque, 1000);
    EXPECT_GT(curve.largest.k, 40);
    EXPECT_LT(curve.largest.k, 40.0015f);
    EXPECT_EQ(curve.smallest.torque, 0);
    EXPECT_EQ(curve.smallest.k, 0);
    EXPECT_EQ(curve.torques.front(), 0);
    EXPECT_EQ(curve.torques.back(), 1000);

    const Loads negative{{-500, 1, 200, 3}, {}};
    const TorqueCurve down = sampleTorqueCurve(negative.view(), 5);
    EXPECT_EQ(down.smallest.torque, -500);
    EXPECT_GT(down.smallest.k, 20);
    EXPECT_LT(down.smallest.k, 20.0015f);
    EXPECT_EQ(down.largest.torque, 0); // never positive: the first row keeps its start
    EXPECT_EQ(down.largest.k, 0);
}

TEST(TorqueKernel, ScanTakesTheLargestMagnitudeWithinEachSegment) {
    // 1000 at the left end, -1000 at 0.5 m: only the first half metre carries torque.
    const Loads loads{{1000, 0, -1000, 0.5f}, {}};
    EXPECT_EQ(largestTorqueOnSpan(loads.view(), 0, 1), 1000); // x = 0 itself gives 0
    EXPECT_EQ(largestTorqueOnSpan(loads.view(), 0, 0), 0);
    EXPECT_EQ(largestTorqueOnSpan(loads.view(), 1, 0.5f), 0); // an empty span
    const Loads reversed{{-700, 0}, {}};
    EXPECT_EQ(largestTorqueOnSpan(reversed.view(), 0, 1), 700);

    const std::vector<float> segments{1, 0.05f, 0, 1, 0.04f, 0};
    EXPECT_EQ(segmentTorques(loads.view(), segments), (std::vector<float>{1000, 0}));
    // A section at a segment boundary belongs to the scans of both segments.
    const Loads atBoundary{{1000, 0, -1000, 1}, {}};
    EXPECT_EQ(segmentTorques(atBoundary.view(), segments), (std::vector<float>{1000, 1000}));
}

TEST(TorqueKernel, StressTwistAndRedesignOfAOneSegmentShaft) {
    const double tau = shearStress(1000, 0.05f, 0);
    EXPECT_NEAR(tau, 16 * 1000 / (M_PI * 0.05 * 0.05 * 0.05) / 1e6, 1e-5);
    EXPECT_NEAR(tau, 40.74, 0.01);
    // A hollow section with d = D/2 loses 1/16 of its modulus.
    EXPECT_NEAR(shearStress(1000, 0.05f, 0.025f), tau * 16 / 15, 1e-5);

    const double theta = twistRate(1000, 0.05f, 0, 80);
    EXPECT_NEAR(theta, 1000 * 5760 / (M_PI * M_PI * 80 * std::pow(0.05, 4)) / 1e9, 1e-5);
    EXPECT_NEAR(theta, 1.167, 0.001);

    EXPECT_NEAR(redesignedDiameter(0.05f, static_cast<float>(tau), 40, 1.0 / 3), 0.0503, 1e-4);
    EXPECT_NEAR(redesignedDiameter(0.05f, static_cast<float>(theta), 1, 1.0 / 4), 0.0520, 1e-4);
    EXPECT_EQ(polarFactor(0.05f, 0.05f), 0);
}

TEST(TorqueKernel, LargestValueTakesTheFirstOfEqualOnes) {
    struct Case {
        std::vector<double> values;
        float value;
        int segment;
    } const cases[] = {
        {{1, 3, 3, 2}, 3, 2},  {{}, 0, 0}, {{0, 0}, 0, 0}, {{-1, -2}, 0, 0}, {{0.5}, 0.5f, 1},
        {{0.7, 0.7}, 0.7f, 1}, // 0.7 lies above its 32-bit value: equal all the same
    };
    for (const auto& c : cases) {
        const Critical critical = largestValue(c.values);
        EXPECT_EQ(critical.value, c.value);
        EXPECT_EQ(critical.segment, c.segment);
    }
}

} // namespace
} // namespace dremlo
