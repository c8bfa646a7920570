/*
 * Checks the shear and bending moment of beams, and the torque of shafts, against values solved by
 * hand. analyseBeam gives each control section in ascending order with its values just left and
 * just right, plus the extremes of moment and shear with their positions; exactReactions gives the
 * two support forces of a beam with overhangs; analyseShaft does the same for torque. Each result
 * is compared field by field within a tolerance scaled to the expected value, and invalid models
 * must come back empty.
 */
#include "mechanics/member_sections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace dremlo {
namespace {

// One hand-solved beam: each expected section is its position, the shear just left and right, and
// the moment just left and right, plus four extremes given as position and value.
struct BeamCase {
    const char* name;
    BeamModel beam;
    std::vector<BeamSection> sections; // by hand: free bodies beside each section
    // Where an extreme holds over a stretch, the hand value gives its leftmost point; the constant
    // shear of 1000 in the first cantilever is expected at 0.
    Extremum mMax, mMin, qMax, qMin;
};

// Beams solved by hand. Q just left / right, M just left / right at every control section.
const std::vector<BeamCase> kBeams = {
    {"left-fixed cantilever, force at the free end",
     {BeamKind::LeftFixed, 5, 0, 0, {{{1000, 5}}, {}, {}}},
     {{0, 0, 1000, 0, -5000}, {5, 1000, 0, 0, 0}},
     {5, 0},
     {0, -5000},
     {0, 1000},
     {0, 1000}},
    {"right-fixed cantilever, force at the free end",
     {BeamKind::RightFixed, 5, 0, 0, {{{1000, 0}}, {}, {}}},
     {{0, 0, -1000, 0, 0}, {5, -1000, 0, -5000, 0}},
     {0, 0},
     {5, -5000},
     {0, -1000},
     {0, -1000}},
    {"left-fixed cantilever, couple inside",
     {BeamKind::LeftFixed, 2, 0, 0, {{}, {}, {{100, 1}}}},
     {{0, 0, 0, 0, 100}, {1, 0, 0, 100, 0}, {2, 0, 0, 0, 0}},
     {0, 100},
     {1, 0},
     {0, 0},
     {0, 0}},
    {"simple span, uniform load: Q = 0 at midspan",
     {BeamKind::Overhanging, 4, 0, 4, {{}, {{200, 0, 4}}, {}}},
     {{0, 0, 400, 0, 0}, {2, 0, 0, 400, 400}, {4, -400, 0, 0, 0}},
     {2, 400},
     {0, 0},
     {0, 400},
     {4, -400}},
    {"overhanging beam, force in the span",
     {BeamKind::Overhanging, 6, 1, 4, {{{1000, 3}}, {}, {}}},
     {{0, 0, 0, 0, 0},
      {1, 0, 500, 0, 0},
      {3, 500, -500, 1000, 1000},
      {5, -500, 0, 0, 0},
      {6, 0, 0, 0, 0}},
     {3, 1000},
     {0, 0},
     {1, 500},
     {3, -500}},
    {"distributed load crossing both supports",
     {BeamKind::Overhanging, 8, 2, 4, {{}, {{100, 1, 6}}, {}}},
     {{0, 0, 0, 0, 0},
      {1, 0, 0, 0, 0},
      {2, -100, 200, -50, -50},
      {4, 0, 0, 150, 150},
      {6, -200, 100, -50, -50},
      {7, 0, 0, 0, 0},
      {8, 0, 0, 0, 0}},
     {4, 150},
     {2, -50},
     {2, 200},
     {6, -200}},
    {"couple at a support, forces on both overhangs",
     {BeamKind::Overhanging, 6, 1, 4, {{{100, 0}, {200, 6}}, {}, {{400, 5}}}},
     // RA = (100 * 5 - 200 * 1 + 400) / 4 = 175, RB = (-100 + 200 * 5 - 400) / 4 = 125.
     {{0, 0, -100, 0, 0}, {1, -100, 75, -100, -100}, {5, 75, 200, 200, -200}, {6, 200, 0, 0, 0}},
     {5, 200},
     {5, -200},
     {5, 200},
     {0, -100}},
};

// The tolerance is relative with an absolute floor: an expected 0 allows 1e-9, and an expected
// -5000 allows about 5e-6.
void expectNear(double actual, double expected) {
    EXPECT_NEAR(actual, expected, 1e-9 * (1 + std::fabs(expected)));
}

TEST(BeamSections, ControlSectionsAndExtremesByHand) {
    for (const BeamCase& c : kBeams) {
        SCOPED_TRACE(c.name);
        const auto result = analyseBeam(c.beam);
        ASSERT_TRUE(result);
        ASSERT_EQ(result->sections.size(), c.sections.size());
        for (std::size_t i = 0; i < c.sections.size(); ++i) {
            SCOPED_TRACE(i);
            const BeamSection &got = result->sections[i], &want = c.sections[i];
            expectNear(got.x, want.x);
            expectNear(got.qLeft, want.qLeft);
            expectNear(got.qRight, want.qRight);
            expectNear(got.mLeft, want.mLeft);
            expectNear(got.mRight, want.mRight);
        }
        // Each computed extremum is paired with its hand value, so the position and value of all
        // four are checked the same way.
        for (auto [got, want] : {std::pair{result->momentRange.largest, c.mMax},
                                 std::pair{result->momentRange.smallest, c.mMin},
                                 std::pair{result->shearRange.largest, c.qMax},
                                 std::pair{result->shearRange.smallest, c.qMin}}) {
            expectNear(got.x, want.x);
            expectNear(got.value, want.value);
        }
    }
}

TEST(BeamSections, ReactionsOfTheBeamWithOverhangs) {
    const BeamModel beam{BeamKind::Overhanging, 6, 1, 4, {{{1000, 3}}, {{200, 1, 4}}, {{100, 2}}}};
    const auto r = exactReactions(beam);
    ASSERT_TRUE(r);
    // The force at 3 is midway between the supports at 1 and 5, giving 500 to each; the load of
    // 200 from 1 over a length of 4 totals 800, giving 400 to each; the couple of 100 over the
    // span of 4 adds 25 at A and takes 25 from B.
    expectNear(r->ra, 500 + 400 + 25);
    expectNear(r->rb, 500 + 400 - 25);
}

TEST(BeamSections, LoadsOffTheBeamMakeNoSectionAndBadBeamsNone) {
    // A force beyond the free end still acts through the sums, as the diagrams show it.
    const auto off = analyseBeam({BeamKind::LeftFixed, 2, 0, 0, {{{10, 3}}, {}, {}}});
    ASSERT_TRUE(off);
    ASSERT_EQ(off->sections.size(), 2u);
    // The force of 10 at 3 gives -10 * 3 = -30 at the fixed end, yet only the sections at 0 and 2
    // appear.
    expectNear(off->sections[0].mRight, -30);

    EXPECT_FALSE(analyseBeam({BeamKind::LeftFixed, 0, 0, 0, {}}));
    EXPECT_FALSE(analyseBeam({BeamKind::RightFixed, -1, 0, 0, {}}));
    // With a zero span between the supports the beam is refused when a force loads it, while the
    // next line expects the same beam without loads to be accepted.
    EXPECT_FALSE(analyseBeam({BeamKind::Overhanging, 4, 2, 0, {{{10, 1}}, {}, {}}}));
    EXPECT_TRUE(analyseBeam({BeamKind::Overhanging, 4, 2, 0, {}}));
}

TEST(ShaftSections, TorqueJustLeftAndRightByHand) {
    const ShaftModel shaft{5, {{1000, 2}, {-300, 5}}, {{100, 3, 1}}};
    const auto result = analyseShaft(shaft);
    ASSERT_TRUE(result);
    // The couple of 1000 at 2 counts only to its right, the 100 spread over 3 to 4 raises the
    // torque to 1100, and past the end at 5 the torque falls to 0.
    const std::vector<TorqueSection> want = {
        {0, 0, 0}, {2, 0, 1000}, {3, 1000, 1000}, {4, 1100, 1100}, {5, 1100, 0}};
    ASSERT_EQ(result->sections.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        expectNear(result->sections[i].x, want[i].x);
        expectNear(result->sections[i].tLeft, want[i].tLeft);
        expectNear(result->sections[i].tRight, want[i].tRight);
    }
    expectNear(result->torqueRange.largest.value, 1100);
    expectNear(result->torqueRange.largest.x, 4);
    expectNear(result->torqueRange.smallest.value, 0);
    EXPECT_FALSE(analyseShaft({0, {}, {}}));
}

} // namespace
} // namespace dremlo
