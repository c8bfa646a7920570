/*
 * Checks the beam kernel's statics against hand solutions. For each determinate beam, the section
 * sums at chosen x are compared with free-body values. For an overhanging beam, the reactions from
 * overhangReactions are first appended to the point loads with reversed sign, so that the same
 * left-hand sums apply and must agree with the right-hand ones. Further tests show that the sum
 * functions add into their accumulators, that a zero span refuses any load, how the reference load
 * for scaling is formed, and that Extremes keep the first of equal values and skip non-finite
 * ones. Loads are flat float vectors: points as (force, x), distributed loads as (intensity,
 * start, length) and couples as (moment, x).
 */
#include "bending/beam_diagram.h"
#include "bending/beam_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace dremlo {
namespace {

// The shear and moment at x are floats because the kernel sums in float.
struct At {
    float x, q, m; // expected by hand statics
};

// a, l, ra and rb are read only for Support::Overhanging.
struct Beam {
    const char* name;
    Support support;
    double a, l; // overhanging beam: supports at a and a + l
    std::vector<float> points, dists, couples;
    float ra, rb; // overhanging beam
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

// The tolerance is 1e-4 absolute plus 1e-6 relative: at 5000 it is 0.0051.
void expectNear(float actual, float expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, 1e-4 + 1e-6 * std::fabs(expected)) << what;
}

TEST(BeamKernel, DeterminateBeamsAgreeWithHandStatics) {
    for (const Beam& beam : kBeams) {
        SCOPED_TRACE(beam.name);
        std::vector<float> points = beam.points;
        if (beam.support == Support::Overhanging) {
            // For the first overhanging case, the 1000 N load at 3 with supports at 1 and 5 gives
            // RB = 1000 × 2 / 4 = 500 and RA = 500.
            const auto r = overhangReactions({points, beam.dists, beam.couples}, beam.a, beam.l);
            ASSERT_TRUE(r);
            expectNear(r->ra, beam.ra, "RA");
            expectNear(r->rb, beam.rb, "RB");
            // The reactions enter the sums as upward loads at the supports.
            points.insert(points.end(), {-r->ra, static_cast<float>(beam.a), -r->rb,
                                         static_cast<float>(beam.a + beam.l)});
        }
        const BeamLoads loads{points, beam.dists, beam.couples};
        for (const At& at : beam.sections) {
            float q = 0, m = 0;
            // sectionSums returns the summing function for the support, and it adds into q and m,
            // which start at 0 here.
            sectionSums(beam.support)(loads, at.x, q, m);
            const std::string where = "at x = " + std::to_string(at.x);
            expectNear(q, at.q, "Q " + where);
            expectNear(m, at.m, "M " + where);
            if (beam.support == Support::Overhanging) {
                // In equilibrium the loads right of a section give what those left of it give.
                float qr = 0, mr = 0;
                // The right-hand sums match the left-hand ones only because the appended reactions
                // balance the beam.
                addRightSums(loads, at.x, qr, mr);
                expectNear(qr, q, "right-hand Q " + where);
                expectNear(mr, m, "right-hand M " + where);
            }
        }
    }
}

// The sums add to what is already there: q = 1 + 1000 = 1001, and m = 2 − 1000 × (5 − 0) = −4998.
TEST(BeamKernel, SumsAddIntoTheAccumulators) {
    const std::vector<float> points{1000, 5};
    float q = 1, m = 2;
    addRightSums({points, {}, {}}, 0, q, m);
    EXPECT_EQ(q, 1001);
    EXPECT_EQ(m, -4998);
}

// With l = 0 both supports stand at one point, so a force, a distributed load or a couple gives no
// reactions. An unloaded beam still gives 0 and 0.
TEST(BeamKernel, ReactionsOfASpanOfZero) {
    const std::vector<float> force{1000, 3}, dist{200, 1, 4}, couple{100, 3};
    EXPECT_FALSE(overhangReactions({force, {}, {}}, 1, 0));
    EXPECT_FALSE(overhangReactions({{}, dist, {}}, 1, 0));
    EXPECT_FALSE(overhangReactions({{}, {}, couple}, 1, 0));
    const auto unloaded = overhangReactions({}, 1, 0);
    ASSERT_TRUE(unloaded);
    EXPECT_EQ(unloaded->ra, 0);
    EXPECT_EQ(unloaded->rb, 0);
    // A result beyond 32 bits is not a reaction either.
    const std::vector<float> huge{3e38f, 0};
    // With the supports at 10 and 10.001, a load of 3e38 at 0 needs a reaction of about 3e38 ×
    // 10.001 / 0.001, well beyond the float range.
    EXPECT_FALSE(overhangReactions({huge, {}, {}}, 10, 1e-3));
}

TEST(BeamKernel, ReferenceLoad) {
    struct Case {
        std::vector<float> points, dists;
        float expected; // 1.4 · max(1e-7 + downward, |upward|)
    };
    const Case cases[] = {
        {{}, {}, 1.4e-7f},
        {{1000, 5}, {}, 1400},
        {{-500, 1, 200, 2}, {}, 700},
        {{100, 1}, {-50, 0, 4}, 280},
        {{}, {200, 1, 4}, 1120},
        // A negative length turns the resultant: never a reference of 0.
        {{}, {200, 0, -1}, 280},
        {{100, 1}, {-50, 0, -4}, 420},
    };
    for (const Case& c : cases) {
        // It starts at the same 1e-7 as the formula's term, so the unloaded case gives 1.4e-7. For
        // {-500 at 1, 200 at 2}, the downward total is 200 and the upward 500, so the result is
        // 1.4 × 500 = 700. For 100 down plus a −50 × 4 load, the totals are 100 down and 200 up,
        // giving 280.
        float prmmax = 1e-7f;
        addReferenceLoad(c.points, c.dists, prmmax);
        EXPECT_FLOAT_EQ(prmmax, c.expected);
    }
}

TEST(BeamKernel, ExtremesKeepTheFirstOfEqualValuesAndStartAtZero) {
    Extremes e;
    for (auto [p, v] : {std::pair{1.f, 3.f}, {2.f, 3.f}, {3.f, -1.f}, {4.f, -1.f}})
        e.update(p, v);
    // Neither infinity nor NaN replaces the recorded extremes.
    e.update(5, std::numeric_limits<float>::infinity());
    e.update(6, std::nanf(""));
    EXPECT_EQ(e.greatest.p, 1);
    EXPECT_EQ(e.greatest.value, 3);
    EXPECT_EQ(e.least.p, 3);
    EXPECT_EQ(e.least.value, -1);
    // A fresh Extremes starts least and greatest at (0, 0), so a beam with only positive values
    // reports a least of 0 at p = 0.
    Extremes positive;
    positive.update(7, 2);
    EXPECT_EQ(positive.least.p, 0);
    EXPECT_EQ(positive.least.value, 0);
}

} // namespace
} // namespace dremlo
