/*
 * Checks the beam kernel against free-body statics worked by hand. Each beam in kBeams becomes a
 * BeamModel built from its loads alone. For an overhanging beam, exactReactions must first give
 * the hand reactions, which are then added as upward point loads. After that, the left-hand or
 * right-hand sums and sectionAt of analyseBeam must match the hand Q and M at every listed
 * section. Smaller tests pin down how the sums accumulate, the zero-span case, the reference load
 * and the reporting of extremes.
 */
#include "bending/beam_diagram.h"
#include "mechanics/beam_kernel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace dremlo {
namespace {

// One section and its hand values; sections next to a couple sit a little off it (1.9 and 2.1)
// because M jumps there.
struct At {
    double x, q, m; // expected by hand statics
};

// Point loads and couples are (value, position) pairs, and distributed loads are (intensity,
// start, length) triples: {100, 1, 2} covers 1 to 3, so Q at 0 is 200. The beam length is not
// stored; the test takes it as the largest section x.
struct Beam {
    const char* name;
    Support support;
    double a, l; // overhanging beam: supports at a and a + l
    std::vector<double> points, dists, couples;
    double ra, rb; // overhanging beam
    std::vector<At> sections;
};

// Values by hand: free-body equilibrium of the part beside each section.
const std::vector<Beam> kBeams = {
    {"left-fixed, force at the free end",
     Support::LeftFixed,
     0,
     0,
     {1000, 5},
     {},
     {},
     0,
     0,
     {{0, 1000, -5000}, {2.5f, 1000, -2500}, {5, 0, 0}}},
    {"left-fixed, uniform load over the whole length",
     Support::LeftFixed,
     0,
     0,
     {},
     {200, 0, 4},
     {},
     0,
     0,
     {{0, 800, -1600}, {1, 600, -900}, {4, 0, 0}}},
    {"left-fixed, load on part of the length",
     Support::LeftFixed,
     0,
     0,
     {},
     {100, 1, 2},
     {},
     0,
     0,
     {{0, 200, -400}, {1, 200, -200}, {2, 100, -50}, {3, 0, 0}}},
    {"left-fixed, couple",
     Support::LeftFixed,
     0,
     0,
     {},
     {},
     {300, 2},
     0,
     0,
     {{0, 0, 300}, {1.9f, 0, 300}, {2.1f, 0, 0}}},
    {"right-fixed, force at the free end",
     Support::RightFixed,
     0,
     0,
     {1000, 0},
     {},
     {},
     0,
     0,
     {{0, 0, 0}, {2, -1000, -2000}, {5, -1000, -5000}}},
    {"right-fixed, load on part of the length",
     Support::RightFixed,
     0,
     0,
     {},
     {100, 1, 2},
     {},
     0,
     0,
     {{1, 0, 0}, {2, -100, -50}, {3, -200, -200}, {5, -200, -600}}},
    {"right-fixed, couple and force",
     Support::RightFixed,
     0,
     0,
     {400, 1},
     {},
     {-250, 3},
     0,
     0,
     {{2, -400, -400}, {4, -400, -950}}},
    {"overhanging, force between the supports",
     Support::Overhanging,
     1,
     4,
     {1000, 3},
     {},
     {},
     500,
     500,
     {{0.5f, 0, 0}, {1.5f, 500, 250}, {2.5f, 500, 750}, {4, -500, 500}, {5.5f, 0, 0}}},
    {"overhanging, uniform load over the span",
     Support::Overhanging,
     1,
     4,
     {},
     {200, 1, 4},
     {},
     400,
     400,
     {{2, 200, 300}, {3, 0, 400}, {4.5f, -300, 175}}},
    {"overhanging, couple in the span",
     Support::Overhanging,
     1,
     4,
     {},
     {},
     {100, 3},
     25,
     -25,
     {{2, 25, 25}, {4, 25, -25}, {5.5f, 0, 0}}},
    {"overhanging, force on the left overhang",
     Support::Overhanging,
     1,
     4,
     {600, 0},
     {},
     {},
     750,
     -150,
     {{0.5f, -600, -300}, {2, 150, -450}, {3, 150, -300}}},
    {"overhanging, loads on both overhangs",
     Support::Overhanging,
     2,
     6,
     {300, 0, 900, 10},
     {120, 2, 6},
     {},
     460,
     1460,
     {{1, -300, -300}, {5, -200, -660}, {9, 900, -900}}},
};

// An absolute 1e-9 keeps zero expectations from demanding exact zeros, and 1e-12 relative covers
// the large moments.
void expectNear(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, 1e-9 + 1e-12 * std::fabs(expected)) << what;
}

// Any support that is not one of the two fixed ends is treated as overhanging.
BeamKind kindOf(Support support) {
    return support == Support::LeftFixed    ? BeamKind::LeftFixed
           : support == Support::RightFixed ? BeamKind::RightFixed
                                            : BeamKind::Overhanging;
}

TEST(BeamKernel, DeterminateBeamsAgreeWithHandStatics) {
    for (const Beam& beam : kBeams) {
        SCOPED_TRACE(beam.name);
        // This is a copy because the reactions are appended to it, while the model is built from
        // the loads without them so that the kernel finds the reactions itself.
        std::vector<double> points = beam.points;
        const BeamLoads given{points, beam.dists, beam.couples};
        double length = 0;
        for (const At& at : beam.sections)
            length = std::max(length, at.x);
        BeamModel model{kindOf(beam.support), length, beam.a, beam.l, memberLoads(given)};
        if (beam.support == Support::Overhanging) {
            // Worked example for both overhangs: supports at 2 and 8, with 300 at 0, 720 over 2 to
            // 8 and 900 at 10. Moments about A give 6·RB = -600 + 2160 + 7200, so RB = 1460 and RA
            // = 1920 - 1460 = 460.
            const auto r = exactReactions(model);
            ASSERT_TRUE(r);
            expectNear(r->ra, beam.ra, "RA");
            expectNear(r->rb, beam.rb, "RB");
            // The reactions enter the sums as upward loads at the supports.
            points.insert(points.end(), {-r->ra, beam.a, -r->rb, beam.a + beam.l});
        }
        const auto exact = analyseBeam(model);
        ASSERT_TRUE(exact);
        const BeamLoads loads{points, beam.dists, beam.couples};
        // A left-fixed beam is free to the right of each section, so the right-hand sums need no
        // fixed-end reaction. Every other case sums from the left, an overhanging beam once its
        // reactions are included.
        const bool fromRight = beam.support == Support::LeftFixed;
        for (const At& at : beam.sections) {
            const std::string where = "at x = " + std::to_string(at.x);
            double q = 0, m = 0;
            (fromRight ? addRightSums : addLeftSums)(loads, at.x, q, m);
            expectNear(q, at.q, "Q " + where);
            expectNear(m, at.m, "M " + where);
            // sectionAt gives both sides of the section, and only the side matching the hand sum
            // is compared.
            const BeamSection s = sectionAt(*exact, at.x);
            expectNear(fromRight ? s.qRight : s.qLeft, at.q, "exact Q " + where);
            expectNear(fromRight ? s.mRight : s.mLeft, at.m, "exact M " + where);
            if (beam.support == Support::Overhanging) {
                // In equilibrium the loads right of a section give what those left of it give.
                double qr = 0, mr = 0;
                addRightSums(loads, at.x, qr, mr);
                expectNear(qr, q, "right-hand Q " + where);
                expectNear(mr, m, "right-hand M " + where);
            }
        }
    }
}

// The sums add to what is already in q and m rather than overwrite it: 1 + 1000 and 2 - 1000·5.
TEST(BeamKernel, SumsAddIntoTheAccumulators) {
    const std::vector<double> points{1000, 5};
    double q = 1, m = 2;
    addRightSums({points, {}, {}}, 0, q, m);
    EXPECT_EQ(q, 1001);
    EXPECT_EQ(m, -4998);
}

TEST(BeamKernel, ReactionsOfASpanOfZero) {
    // The span l between supports at 1 and 1 + l is the parameter. With l = 0, any force,
    // distributed load or couple has no reactions, while an unloaded beam still gets zero
    // reactions.
    const auto reactions = [](MemberLoads loads, double l) {
        return exactReactions({BeamKind::Overhanging, 5, 1, l, std::move(loads)});
    };
    EXPECT_FALSE(reactions({{{1000, 3}}, {}, {}}, 0));
    EXPECT_FALSE(reactions({{}, {{200, 1, 4}}, {}}, 0));
    EXPECT_FALSE(reactions({{}, {}, {{100, 3}}}, 0));
    const auto unloaded = reactions({}, 0);
    ASSERT_TRUE(unloaded);
    EXPECT_EQ(unloaded->ra, 0);
    EXPECT_EQ(unloaded->rb, 0);
}

TEST(BeamKernel, ReferenceLoad) {
    struct Case {
        std::vector<double> points, dists;
        double expected; // 1.4 · max(1e-7 + downward, |upward|)
    };
    // The third value of a distributed load is its length, so {200, 1, 4} is 800 N downward and
    // gives 1.4·800 = 1120.
    const Case cases[] = {
        {{}, {}, 1.4e-7},
        {{1000, 5}, {}, 1400},
        {{-500, 1, 200, 2}, {}, 700},
        {{100, 1}, {-50, 0, 4}, 280},
        {{}, {200, 1, 4}, 1120},
        // A negative length turns the resultant: never a reference of 0.
        {{}, {200, 0, -1}, 280},
        {{100, 1}, {-50, 0, -4}, 420},
    };
    for (const Case& c : cases) {
        double prmmax = 1e-7;
        addReferenceLoad(c.points, c.dists, prmmax);
        EXPECT_NEAR(prmmax, c.expected, 1e-9 * c.expected);
    }
}

// Range points are (x, value) on a length of 4, so x = 2 is 50 % and x = 3 is 75 %. A diagram with
// no negative value reports its least as 0 at 0 %, not as its smallest positive value.
TEST(BeamKernel, ExtremesInPercentOfTheLengthNeverOfTheWrongSign) {
    const Range both{{2, 3}, {3, -1}};
    const Extremes e = extremesOf(both, 4);
    EXPECT_EQ(e.greatest.p, 50);
    EXPECT_EQ(e.greatest.value, 3);
    EXPECT_EQ(e.least.p, 75);
    EXPECT_EQ(e.least.value, -1);
    const Extremes positive = extremesOf({{1, 2}, {3, 1}}, 4);
    EXPECT_EQ(positive.least.p, 0);
    EXPECT_EQ(positive.least.value, 0);
}

} // namespace
} // namespace dremlo
