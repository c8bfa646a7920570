#include "bending/deflection_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace dremlo {
namespace {

constexpr double kEI = 2e6; // N·m²: E = 200 GPa, I = 1000 cm⁴

// A beam with its expected slope and deflection at a few sections, from the textbook formulas.
struct Known {
    double x, theta, w;
};
struct DeflectionCase {
    std::string name;
    BeamModel beam;
    std::vector<Known> known;
    Extremum largest; // largest |w|
};

BeamModel cantilever(BeamKind kind, double length, MemberLoads loads) {
    return {kind, length, 0, 0, std::move(loads)};
}
BeamModel overhanging(double a, double l, double b, MemberLoads loads) {
    return {BeamKind::Overhanging, a + l + b, a, l, std::move(loads)};
}

std::vector<DeflectionCase> cases() {
    const double p = 1000, q = 200, c = 300;
    return {
        {"LeftFixedEndLoad",
         cantilever(BeamKind::LeftFixed, 5, {{{p, 5}}, {}, {}}),
         {{0, 0, 0}, {5, -p * 25 / (2 * kEI), -p * 125 / (3 * kEI)}},
         {5, -p * 125 / (3 * kEI)}},
        {"LeftFixedUniformLoad",
         cantilever(BeamKind::LeftFixed, 4, {{}, {{q, 0, 4}}, {}}),
         {{4, -q * 64 / (6 * kEI), -q * 256 / (8 * kEI)}},
         {4, -q * 256 / (8 * kEI)}},
        {"LeftFixedCoupleAtTheEnd", // M = C all along: w = C x² / 2EI
         cantilever(BeamKind::LeftFixed, 2, {{}, {}, {{c, 2}}}),
         {{1, c / kEI, c / (2 * kEI)}, {2, 2 * c / kEI, 2 * c / kEI}},
         {2, 2 * c / kEI}},
        {"RightFixedLoadAtTheFreeEnd",
         cantilever(BeamKind::RightFixed, 5, {{{p, 0}}, {}, {}}),
         {{0, p * 25 / (2 * kEI), -p * 125 / (3 * kEI)}, {5, 0, 0}},
         {0, -p * 125 / (3 * kEI)}},
        {"SimpleSpanCentralLoad", // the overhangs of length 0
         overhanging(0, 4, 0, {{{p, 2}}, {}, {}}),
         {{0, -p * 16 / (16 * kEI), 0}, {2, 0, -p * 64 / (48 * kEI)}, {4, p * 16 / (16 * kEI), 0}},
         {2, -p * 64 / (48 * kEI)}},
        {"LoadAtTheTipOfTheRightOverhang", // w = -P c² (l + c) / 3EI at the tip, c = 1
         overhanging(1, 4, 1, {{{p, 6}}, {}, {}}),
         {{1, p * 4 / (6 * kEI), 0}, {5, -p * 4 / (3 * kEI), 0}, {6, -p * (4.0 / 3 + 0.5) / kEI, -p * 5 / (3 * kEI)}},
         {6, -p * 5 / (3 * kEI)}},
    };
}

class Deflection : public ::testing::TestWithParam<DeflectionCase> {};

TEST_P(Deflection, MatchesTheTextbookFormulas) {
    const DeflectionCase& c = GetParam();
    const auto r = beamDeflection(c.beam, kEI);
    ASSERT_TRUE(r);
    const double scale = std::fabs(c.largest.value);
    for (const Known& k : c.known) {
        EXPECT_NEAR(r->slope(k.x), k.theta, 1e-12 * scale) << "θ at " << k.x;
        EXPECT_NEAR(r->deflection(k.x), k.w, 1e-12 * scale) << "w at " << k.x;
    }
    EXPECT_NEAR(r->largest.x, c.largest.x, 1e-9);
    EXPECT_NEAR(r->largest.value, c.largest.value, 1e-12 * scale);
}

INSTANTIATE_TEST_SUITE_P(Beams, Deflection, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

TEST(DeflectionKernel, TheSectionWhereTheSlopeVanishesIsAControlSection) {
    // Simple span of 4 m, load at a = 1 m: the deflection is largest in the longer part, at
    // √((L² − a²)/3) from the right support.
    const auto r = beamDeflection(overhanging(0, 4, 0, {{{1000, 1}}, {}, {}}), kEI);
    ASSERT_TRUE(r);
    const double at = 4 - std::sqrt(5.0);
    const auto& breaks = r->slope.breaks();
    ASSERT_EQ(breaks.size(), 4u); // 0, the load, θ = 0, 4
    EXPECT_NEAR(breaks[2], at, 1e-12);
    EXPECT_EQ(r->slope(breaks[2]), 0.0);
    EXPECT_NEAR(r->largest.x, at, 1e-12);
    EXPECT_EQ(r->deflection.breaks(), breaks);
    EXPECT_EQ(r->sections, breaks);
}

TEST(DeflectionKernel, WhereOnlyTheShearVanishesIsNoSectionOfTheTable) {
    // A uniform load over a simple span: Q = 0 at midspan, where θ = 0 as well; over a
    // cantilever Q = 0 only at the free end.
    const auto span = beamDeflection(overhanging(0, 4, 0, {{}, {{100, 0, 4}}, {}}), kEI);
    ASSERT_TRUE(span);
    EXPECT_EQ(span->sections, (std::vector<double>{0, 2, 4}));
    // Two loads on the span: Q vanishes inside the distributed one, θ elsewhere.
    const auto two = beamDeflection(overhanging(0, 4, 0, {{{1000, 3}}, {{100, 0, 1}}, {}}), kEI);
    ASSERT_TRUE(two);
    ASSERT_EQ(two->sections.size(), 5u); // 0, the end of q, θ = 0, the force, 4
    EXPECT_NEAR(two->slope(two->sections[2]), 0, 1e-15);
}

TEST(DeflectionKernel, AnUnloadedBeamStaysStraight) {
    for (const BeamModel& beam : {cantilever(BeamKind::RightFixed, 3, {}), overhanging(1, 2, 1, {})}) {
        const auto r = beamDeflection(beam, kEI);
        ASSERT_TRUE(r);
        for (double x : {0.0, 1.5, 3.0}) {
            EXPECT_EQ(r->slope(x), 0.0);
            EXPECT_EQ(r->deflection(x), 0.0);
        }
        EXPECT_EQ(r->largest.value, 0.0);
    }
}

TEST(DeflectionKernel, RefusesWhatCannotBeComputed) {
    const BeamModel loaded = cantilever(BeamKind::LeftFixed, 5, {{{1000, 5}}, {}, {}});
    EXPECT_FALSE(beamDeflection(loaded, 0));
    EXPECT_FALSE(beamDeflection(loaded, -1));
    EXPECT_FALSE(beamDeflection(loaded, INFINITY));
    EXPECT_FALSE(beamDeflection(cantilever(BeamKind::LeftFixed, 0, {}), kEI));
    // Both supports at one point: nothing fixes the beam's rotation.
    EXPECT_FALSE(beamDeflection(overhanging(1, 0, 1, {}), kEI));
    EXPECT_FALSE(beamDeflection(loaded, 1e-306)); // w leaves the range of numbers
}

} // namespace
} // namespace dremlo

namespace dremlo {
namespace {

TEST(DeflectionKernel, AFixedEndNeitherTurnsNorMovesAtAnyScale) {
    // Right-fixed cantilevers: θ and w at the wall are 0, not what the constants leave.
    const BeamModel beams[] = {
        {BeamKind::RightFixed, 1.3, 0, 0, {{}, {{1000, 0, 1.3}}, {}}},
        {BeamKind::RightFixed, 0.7, 0, 0, {{{0.3, 0.1}}, {{7, 0.1, 0.2}}, {{-2, 0.3}}}},
    };
    for (const BeamModel& beam : beams) {
        const auto d = beamDeflection(beam, 2.1e5);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->slopeAt(beam.length), 0.0);
        EXPECT_EQ(d->deflectionAt(beam.length), 0.0);
        EXPECT_FALSE(std::signbit(d->slopeAt(beam.length)));
        EXPECT_NE(d->slopeAt(0), 0.0);
    }
}

} // namespace
} // namespace dremlo
