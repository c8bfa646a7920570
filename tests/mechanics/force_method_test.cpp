#include "mechanics/force_method.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace dremlo {
namespace {

struct ClosedForm {
    const char* name;
    IndeterminateBeam beam;
    std::vector<SupportReaction> reactions; // from the textbook's tables
};

constexpr double q = 1000, P = 1000, C = 1000, L = 4;

const std::vector<ClosedForm> kCases = {
    {"propped cantilever, uniform load: 3qL/8 at the prop, qL²/8 at the wall",
     {Restraint::FixedPinned, L, 0, {{}, {{q, 0, L}}, {}}},
     {{0, 5 * q* L / 8, q* L* L / 8}, {L, 3 * q* L / 8, 0}}},
    {"the same mirrored: fixed at the right",
     {Restraint::PinnedFixed, L, 0, {{}, {{q, 0, L}}, {}}},
     {{0, 3 * q* L / 8, 0}, {L, 5 * q* L / 8, -q* L* L / 8}}},
    {"propped cantilever, force at mid-span: 5P/16 at the prop, 3PL/16 at the wall",
     {Restraint::FixedPinned, L, 0, {{{P, L / 2}}, {}, {}}},
     {{0, 11 * P / 16, 3 * P* L / 16}, {L, 5 * P / 16, 0}}},
    {"propped cantilever, couple at the prop: half of it carried over to the wall",
     {Restraint::FixedPinned, L, 0, {{}, {}, {{C, L}}}},
     {{0, 3 * C / (2 * L), C / 2}, {L, -3 * C / (2 * L), 0}}},
    {"fixed-fixed, uniform load: qL²/12 at both ends",
     {Restraint::FixedFixed, L, 0, {{}, {{q, 0, L}}, {}}},
     {{0, q* L / 2, q* L* L / 12}, {L, q* L / 2, -q* L* L / 12}}},
    {"fixed-fixed, force at mid-span: PL/8 at both ends",
     {Restraint::FixedFixed, L, 0, {{{P, L / 2}}, {}, {}}},
     {{0, P / 2, P* L / 8}, {L, P / 2, -P* L / 8}}},
    {"fixed-fixed, force at a = 1, b = 3: Pab²/L², Pa²b/L²",
     {Restraint::FixedFixed, L, 0, {{{P, 1}}, {}, {}}},
     {{0, P * 9 * 6 / 64, P * 9 / 16}, {L, P * 1 * 10 / 64, -P * 3 / 16}}},
    {"two equal spans, uniform load: 5qL/4 at the middle support",
     {Restraint::Continuous, L, L, {{}, {{q, 0, 2 * L}}, {}}},
     {{0, 3 * q* L / 8, 0}, {L, 5 * q* L / 4, 0}, {2 * L, 3 * q* L / 8, 0}}},
    {"two equal spans, one loaded: 5qL/8 at the middle, -qL/16 at the far end",
     {Restraint::Continuous, L, L, {{}, {{q, 0, L}}, {}}},
     {{0, 7 * q* L / 16, 0}, {L, 5 * q* L / 8, 0}, {2 * L, -q* L / 16, 0}}},
};

class ForceMethodClosedForm : public ::testing::TestWithParam<ClosedForm> {};

TEST_P(ForceMethodClosedForm, GivesTheTextbookReactions) {
    const ClosedForm& c = GetParam();
    const auto s = solveForceMethod(c.beam);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->reactions.size(), c.reactions.size());
    for (std::size_t i = 0; i < c.reactions.size(); ++i) {
        const SupportReaction &got = s->reactions[i], &want = c.reactions[i];
        EXPECT_DOUBLE_EQ(got.x, want.x);
        EXPECT_NEAR(got.force, want.force, 1e-9 * q * L) << "support " << i;
        EXPECT_NEAR(got.couple, want.couple, 1e-9 * q * L * L) << "support " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ForceMethodClosedForm, ::testing::ValuesIn(kCases));

TEST(ForceMethod, FixedFixedUniformLoadHasQL2Over24AtMidSpan) {
    const auto s = solveForceMethod({Restraint::FixedFixed, L, 0, {{}, {{q, 0, L}}, {}}});
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->analysis.momentRange.largest.value, q * L * L / 24, 1e-9 * q * L * L);
    EXPECT_NEAR(s->analysis.momentRange.largest.x, L / 2, 1e-12);
    // The control sections: both ends, and mid-span where Q = 0.
    ASSERT_EQ(s->analysis.sections.size(), 3u);
    EXPECT_NEAR(s->analysis.sections.front().mRight, -q * L * L / 12, 1e-9 * q * L * L);
}

TEST(ForceMethod, FlexibilitiesAreTheStandardCases) {
    // EI·δ for a unit load: l³/3 at a cantilever's tip; l/3 and -l/6 for the end couples of a
    // simple beam; a²b²/(3l) under the middle support.
    const auto tip = solveForceMethod({Restraint::FixedPinned, L, 0, {{{P, 1}}, {}, {}}});
    const auto ends = solveForceMethod({Restraint::FixedFixed, L, 0, {{{P, 1}}, {}, {}}});
    const auto middle = solveForceMethod({Restraint::Continuous, 3, 5, {{{P, 1}}, {}, {}}});
    ASSERT_TRUE(tip && ends && middle);
    EXPECT_NEAR(tip->flexibility[0][0], L * L * L / 3, 1e-12);
    EXPECT_NEAR(ends->flexibility[0][0], L / 3, 1e-12);
    EXPECT_NEAR(ends->flexibility[1][1], L / 3, 1e-12);
    EXPECT_NEAR(ends->flexibility[0][1], -L / 6, 1e-12);
    EXPECT_NEAR(ends->flexibility[1][0], -L / 6, 1e-12);
    EXPECT_NEAR(middle->flexibility[0][0], 9.0 * 25 / 24, 1e-12);
    // One load's share of ΔiP is the whole ΔiP when it is the only load.
    EXPECT_NEAR(releasedDisplacement(*middle, 0, {{{P, 1}}, {}, {}}), middle->loadTerms[0],
                1e-9 * std::fabs(middle->loadTerms[0]));
}

// The stretches the solution writes Mohr's integral out on add up, in order, to the very
// EI·ΔiP the equations take.
TEST(ForceMethod, MohrStretchesAddUpToTheLoadTerms) {
    const MemberLoads mixed{{{1200, 0.7}, {-300, 2.9}, {500, 4}},
                            {{800, 0.5, 1.5}, {-250, 2, 1.6}},
                            {{900, 1.3}, {-400, 0}}};
    for (const Restraint r : {Restraint::FixedPinned, Restraint::PinnedFixed, Restraint::FixedFixed,
                              Restraint::Continuous}) {
        const auto s = solveForceMethod({r, 1.8, 2.2, mixed});
        ASSERT_TRUE(s);
        for (std::size_t i = 0; i < s->redundants.size(); ++i) {
            double sum = 0, from = 0;
            for (const MohrStretch& m : mohrStretches(*s, i)) {
                EXPECT_EQ(m.from, from); // the stretches tile the beam
                from = m.to;
                sum += m.integral;
            }
            EXPECT_EQ(from, beamLength({r, 1.8, 2.2, mixed}));
            EXPECT_EQ(sum, s->loadTerms[i]);
        }
    }
}

TEST(ForceMethod, RefusesWhatCannotBeSolved) {
    const MemberLoads load{{{P, 1}}, {}, {}};
    EXPECT_FALSE(solveForceMethod({Restraint::FixedPinned, 0, 0, load}));
    EXPECT_FALSE(solveForceMethod({Restraint::FixedFixed, -2, 0, load}));
    EXPECT_FALSE(solveForceMethod({Restraint::Continuous, 4, 0, load}));
    EXPECT_FALSE(solveForceMethod({Restraint::FixedPinned, 4, 0, {{{1e308, 2}}, {}, {}}}));
    // A beam without loads has no reactions and no internal forces.
    const auto empty = solveForceMethod({Restraint::Continuous, 4, 4, {}});
    ASSERT_TRUE(empty);
    for (const SupportReaction& r : empty->reactions)
        EXPECT_EQ(r.force, 0);
}

} // namespace
} // namespace dremlo

namespace dremlo {
namespace {

// Values that are 0 by theory are 0, not residue, even where the whole quantity is residue:
// "0" is measured against the loads, not against the value's own largest.
TEST(ZeroAtAnyScale, ReactionsThatVanishAreExactlyZero) {
    const auto exactZero = [](double v) { return v == 0 && !std::signbit(v); };
    // Fixed at both ends under opposite couples at the third points: no support force.
    IndeterminateBeam fixedFixed{Restraint::FixedFixed, 8.6, 0, {{}, {}, {{1000, 2.2}, {-1000, 6.4}}}};
    const auto s = solveForceMethod(fixedFixed);
    ASSERT_TRUE(s);
    for (const SupportReaction& r : s->reactions)
        EXPECT_TRUE(exactZero(r.force)) << r.x << ": " << r.force;
    // The beam with overhangs: 300 N at 0 and 150 N at B balance about A, so RB = 0.
    const BeamModel overhang{BeamKind::Overhanging, 0.45, 0.1, 0.2,
                             {{{300, 0}, {150, 0.1 + 0.2}}, {}, {}}};
    const auto r = exactReactions(overhang);
    ASSERT_TRUE(r);
    EXPECT_TRUE(exactZero(r->rb)) << r->rb;
    const auto a = analyseBeam(overhang);
    ASSERT_TRUE(a);
    EXPECT_TRUE(exactZero(a->sections.back().qLeft));
}

} // namespace
} // namespace dremlo
