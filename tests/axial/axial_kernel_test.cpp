// The axial bar and the joint against hand solutions: each support kind, heat, a gap that
// closes and one that stays open, a distributed load, and positions summed from typed lengths.
#include "axial/axial_kernel.h"
#include "axial/joint_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace dremlo {
namespace {

// One steel segment: EA = 200 GPa × 100 mm² = 2e7 N.
constexpr BarSegment kSteel{1, 100, 200};

// One hand-solved bar. Stresses and elongations are listed per segment in MPa and mm, each
// reaction is a position and a force, and elongation is the whole bar's in mm.
struct BarCase {
    const char* name;
    AxialBar bar;
    std::vector<double> stresses, elongations; // MPa, mm per segment
    std::vector<BarReaction> reactions;
    double elongation; // mm
};

TEST(AxialKernel, MatchesHandSolutions) {
    const BarCase cases[] = {
        {"fixed-free, end load", {AxialSupport::FixedFree, {kSteel}, {{10000, 1}}, {}},
         {100}, {0.5}, {{0, -10000}}, 0.5},
        {"free-fixed, load at the free end pointing left",
         {AxialSupport::FreeFixed, {kSteel}, {{-10000, 0}}, {}}, {100}, {0.5}, {{1, 10000}}, 0.5},
        {"fixed-fixed, load at the joint",
         {AxialSupport::FixedFixed, {kSteel, kSteel}, {{10000, 1}}, {}}, {50, -50}, {0.25, -0.25},
         {{0, -5000}, {2, -5000}}, 0},
        {"fixed-fixed, heated",
         {AxialSupport::FixedFixed, {kSteel}, {}, {}, 0, 50, 12e-6}, {-120}, {0},
         {{0, 12000}, {1, -12000}}, 0},
        {"gap that closes", {AxialSupport::FixedGap, {kSteel}, {{10000, 1}}, {}, 0.2}, {40},
         {0.2}, {{0, -4000}, {1, -6000}}, 0.2},
        {"gap that stays open", {AxialSupport::FixedGap, {kSteel}, {{10000, 1}}, {}, 0.6}, {100},
         {0.5}, {{0, -10000}}, 0.5},
        {"distributed load over the whole bar",
         {AxialSupport::FixedFree, {{2, 100, 200}}, {}, {{1000, 0, 2}}}, {20}, {0.1},
         {{0, -2000}}, 0.1},
        {"heated free bar: no stress, thermal elongation",
         {AxialSupport::FixedFree, {kSteel}, {}, {}, 0, 100, 1e-5}, {0}, {1}, {{0, 0}}, 1},
    };
    // The cases are checked by hand. End load: 10000 N / 100 mm² = 100 MPa and 10000 × 1 / 2e7 m =
    // 0.5 mm. Heated fixed bar: −EAαΔT = −2e7 × 12e-6 × 50 = −12000 N, or −120 MPa. A closing gap
    // allows 0.2 mm, so N = 2e7 × 0.2e-3 = 4000 N, and the gap side takes the other 6000 N.
    // Distributed load: 2000 N at the fixed end gives 20 MPa, and ql²/(2EA) = 1000 × 4 / 4e7 m =
    // 0.1 mm. Free heated bar: αΔT·l = 1e-5 × 100 m = 1 mm.
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = solveBar(c.bar);
        ASSERT_TRUE(s);
        ASSERT_EQ(s->segments.size(), c.stresses.size());
        for (std::size_t i = 0; i < c.stresses.size(); ++i) {
            // The stress tolerance is relative to the 200 GPa modulus of the cases: 2e-7 MPa.
            EXPECT_NEAR(s->segments[i].stress, c.stresses[i], 1e-9 * 200);
            EXPECT_NEAR(s->segments[i].elongation, c.elongations[i], 1e-12);
        }
        ASSERT_EQ(s->reactions.size(), c.reactions.size());
        for (std::size_t i = 0; i < c.reactions.size(); ++i) {
            EXPECT_DOUBLE_EQ(s->reactions[i].x, c.reactions[i].x);
            EXPECT_NEAR(s->reactions[i].force, c.reactions[i].force, 1e-8);
        }
        EXPECT_NEAR(s->elongation, c.elongation, 1e-12);
    }
}

TEST(AxialKernel, ControlSectionsCarryTheJumpsAndZeroOutsideTheBar) {
    // Fixed at the left: 3000 N at 1 m and -1000 N at 2 m.
    const AxialBar bar{AxialSupport::FixedFree, {kSteel, kSteel}, {{3000, 1}, {-1000, 2}}, {}};
    const auto s = solveBar(bar);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->sections.size(), 3u);
    // Each row is (x, N just left, N just right). The first segment carries 3000 − 1000 = 2000 N
    // and the second −1000 N. Outside the bar the force is 0, at x = 0 on the left and at x = 2 on
    // the right.
    const double expected[][3] = {{0, 0, 2000}, {1, 2000, -1000}, {2, -1000, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(s->sections[i].x, expected[i][0]);
        EXPECT_DOUBLE_EQ(s->sections[i].nLeft, expected[i][1]);
        EXPECT_DOUBLE_EQ(s->sections[i].nRight, expected[i][2]);
    }
    EXPECT_EQ(s->sections[0].u, 0);
    // The displacement at 1 m is 2000 × 1 / 2e7 = 1e-4 m, which is 0.1 mm.
    EXPECT_DOUBLE_EQ(s->sections[1].u, 0.1); // 2000 N × 1 m / 2e7 N
    // 2000 N / 100 mm² = 20 MPa in tension and −1000 / 100 = −10 MPa in compression. The checks
    // that follow show barSafe takes the tension limit first and the compression limit as a
    // positive magnitude, passing when the limit equals the stress.
    EXPECT_DOUBLE_EQ(s->largestTension, 20);
    EXPECT_DOUBLE_EQ(s->largestCompression, -10);
    EXPECT_TRUE(barSafe(*s, 20, 10));
    EXPECT_FALSE(barSafe(*s, 19.9, 10));
    EXPECT_FALSE(barSafe(*s, 20, 9.9));
}

TEST(AxialKernel, AJointSummedFromTypedLengthsIsTheTypedLoadPosition) {
    // 0.1 + 0.2 is 0.30000000000000004: the load typed at 0.3 stands at that joint, so the
    // second segment carries no part of it and no stretch of zero length appears.
    const AxialBar bar{AxialSupport::FixedFree,
                       {{0.1, 100, 200}, {0.2, 100, 200}, {0.3, 50, 200}},
                       {{1000, 0.3}},
                       {}};
    const auto s = solveBar(bar);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->sections.size(), 4u);
    // Exact equality: the section sits at the typed 0.3 and not at the summed 0.30000000000000004.
    EXPECT_EQ(s->sections[2].x, 0.3);
    // The 1000 N load acts on the first two segments, giving 1000 / 100 = 10 MPa in each.
    EXPECT_DOUBLE_EQ(s->segments[1].stress, 10);
    EXPECT_EQ(s->segments[2].stress, 0);
}

TEST(AxialKernel, RefusesWhatCannotBeABar) {
    // FixedGap is used so that the gap argument reaches the checks.
    const auto bar = [](std::vector<BarSegment> segments, std::vector<AxialForce> forces,
                        double gap = 0) {
        return AxialBar{AxialSupport::FixedGap, std::move(segments), std::move(forces), {}, gap};
    };
    // The result is 1-based: the zero-length second segment gives 2, and a negative area in the
    // first gives 1.
    EXPECT_EQ(firstBadBarSegment(bar({kSteel, {0, 100, 200}}, {})), 2);
    EXPECT_EQ(firstBadBarSegment(bar({{1, -5, 200}}, {})), 1);
    EXPECT_EQ(firstBadBarSegment(bar({kSteel}, {})), 0);
    // A load counts as on the bar for 0 ≤ x ≤ length, so x = 1 on a 1 m bar is accepted.
    EXPECT_TRUE(loadOffBar(bar({kSteel}, {{1, 1.5}})));
    EXPECT_TRUE(loadOffBar(bar({kSteel}, {{1, -0.1}})));
    EXPECT_FALSE(loadOffBar(bar({kSteel}, {{1, 1}})));
    // A negative gap, a zero-length bar and a bar with no segments each give no solution.
    EXPECT_FALSE(solveBar(bar({kSteel}, {}, -0.1)));
    EXPECT_FALSE(solveBar(bar({{0, 100, 200}}, {})));
    EXPECT_FALSE(solveBar(bar({}, {})));
}

TEST(JointKernel, StressesChecksAndDesign) {
    const Joint joint{100000, 4, 2, 20, 10, 200, 2, 12};
    const auto s = jointStresses(joint);
    ASSERT_TRUE(s);
    // Shear: F / (n · planes · πd²/4) with d = 20 mm, which is 100000 / (4 × 2 × 100π). Bearing:
    // 100000 / (4 × 20 × 10) = 125 MPa. Net section: (200 − 2 × 20) × 12 = 1920 mm².
    EXPECT_NEAR(s->shear, 100000 / (4 * 2 * M_PI * 100), 1e-12);
    EXPECT_DOUBLE_EQ(s->bearing, 125);
    EXPECT_DOUBLE_EQ(s->net, 100000.0 / (160 * 12));

    // Bearing governs: d ≥ F/(n·t·[σbs]) = 100000/(4 × 10 × 100) = 25 mm, and the net
    // section (200 - 2 × 25) × 12 = 1800 mm² carries 55.6 MPa ≤ 60.
    const JointDesign design = jointDesign(joint, {60, 100, 60});
    ASSERT_TRUE(design.diameter);
    EXPECT_DOUBLE_EQ(*design.diameter, 25);
    ASSERT_TRUE(design.bolts);
    EXPECT_EQ(*design.bolts, 5); // 100000/(20 × 10 × 100) = 5
    // A net section too weak for any d: no diameter, and more bolts do not help.
    const JointDesign weak = jointDesign(joint, {60, 100, 40});
    EXPECT_FALSE(weak.diameter);
    EXPECT_FALSE(weak.bolts);
}

TEST(JointKernel, RefusesAJointThatCannotBeChecked) {
    const Joint good{1000, 2, 1, 10, 5, 100, 1, 5};
    struct Case {
        double Joint::*field;
        double value;
    };
    // The width-10 case leaves a net width of 10 − 1 × 10 = 0 with good's single bolt of diameter
    // 10 per row.
    for (const Case c : {Case{&Joint::bolts, 0}, {&Joint::bolts, 1.5}, {&Joint::planes, 3},
                         {&Joint::diameter, 0}, {&Joint::bearing, -1}, {&Joint::width, 0},
                         {&Joint::rowBolts, 0}, {&Joint::plate, 0}, {&Joint::width, 10}}) {
        Joint j = good;
        // A pointer to a member changes one field per case and leaves the rest as in good, so each
        // refusal comes from that field alone.
        j.*c.field = c.value;
        EXPECT_TRUE(jointRefusal(j)) << c.value;
        EXPECT_FALSE(jointStresses(j));
    }
    EXPECT_FALSE(jointRefusal(good));
}

} // namespace
} // namespace dremlo
