// The strength check of a shaft in bending and torsion, against hand calculations.

#include "combined/strength_check.h"
#include "stress/stress_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace dremlo {
namespace {

// A 2 m shaft: T = 3000 N·m between couples at 0.5 m and 1.5 m; plane 1 a cantilever fixed at
// the left with 1000 N at its tip, M1 = -1000 (2 - x); plane 2 the same with 500 N at 1 m,
// M2 = -500 (1 - x) up to 1 m. The worst section is just right of 0.5 m: M1 = -1500,
// M2 = -250, T = 3000 N·m.
struct HandShaft {
    DrawnTorsion torsion{2, {3000, 0.5, -3000, 1.5}, {}};
    DrawnBending plane1{Support::LeftFixed, 2, {1000, 2}, {}, {}};
    DrawnBending plane2{Support::LeftFixed, 2, {500, 1}, {}, {}};
    ShaftDiagrams diagrams() const { return {&torsion, {&plane1, &plane2}}; }
};

TEST(StrengthCheck, SectionModulusOfSolidAndHollowShafts) {
    EXPECT_NEAR(sectionModulus(50, 0), 12271.846303, 1e-6);
    EXPECT_NEAR(sectionModulus(60, 30), 19880.391011, 1e-6);
}

TEST(StrengthCheck, AgreesWithTheHandCalculation) {
    // √(1500² + 250² + 3000²) = 3363.406 N·m and √(1500² + 250² + 0.75·3000²) = 3010.399 N·m,
    // over W = πD³/32·(1 - (d/D)⁴).
    struct Case {
        double outer, inner;
        Theory theory;
        double stress;
    };
    const HandShaft shaft;
    for (const Case& c :
         {Case{50, 0, Theory::Third, 274.074979}, Case{50, 0, Theory::Fourth, 245.309350},
          Case{60, 30, Theory::Third, 169.182085}, Case{60, 30, Theory::Fourth, 151.425525}}) {
        const auto worst =
            criticalSection(shaft.diagrams(), c.theory, sectionModulus(c.outer, c.inner));
        ASSERT_TRUE(worst);
        EXPECT_NEAR(worst->stress, c.stress, c.stress * 1e-6) << c.outer << "/" << c.inner;
        EXPECT_EQ(worst->x, 0.5);
        EXPECT_EQ(worst->forces.torque, 3000);
        EXPECT_EQ(worst->forces.moment1, -1500);
        EXPECT_EQ(worst->forces.moment2, -250);
    }
}

TEST(StrengthCheck, AMissingDiagramCountsAsZero) {
    const HandShaft shaft;
    const double w = sectionModulus(50, 0);
    // Torsion alone: 3000 N·m all along (0.5, 1.5], first met just right of 0.5 m.
    const auto torsion = criticalSection({&shaft.torsion, {}}, Theory::Third, w);
    ASSERT_TRUE(torsion);
    EXPECT_NEAR(torsion->stress, 3e6 / w, 1e-3);
    EXPECT_EQ(torsion->x, 0.5);
    // The second plane alone: its largest moment, 500 N·m at the fixed end.
    const auto plane2 = criticalSection({nullptr, {nullptr, &shaft.plane2}}, Theory::Fourth, w);
    ASSERT_TRUE(plane2);
    EXPECT_NEAR(plane2->stress, 5e5 / w, 1e-3);
    EXPECT_EQ(plane2->x, 0);
}

TEST(StrengthCheck, EachDiagramActsOnlyOverItsOwnMember) {
    // A 1 m cantilever fixed at the right with 100 N at its free end: its left-hand sums would
    // keep growing beyond the fixed end, where there is no beam.
    const DrawnTorsion torsion{3, {10, 0}, {}};
    const DrawnBending short1{Support::RightFixed, 1, {100, 0}, {}, {}};
    const ShaftDiagrams diagrams{&torsion, {&short1, nullptr}};
    EXPECT_EQ(shaftLength(diagrams), 3);
    const auto worst = criticalSection(diagrams, Theory::Third, 1);
    ASSERT_TRUE(worst);
    EXPECT_NEAR(worst->stress, std::sqrt(100.0 * 100 + 10 * 10) * 1000, 1e-6);
    EXPECT_EQ(worst->x, 1);
    EXPECT_EQ(worst->forces.moment1, -100);
}

TEST(StrengthCheck, NeverMixesTheTwoSidesOfALoad) {
    // T = 3000x up to 1 m, then 0 after a couple of -3000 N·m at 1 m; M = -2000 (1 - x) left of
    // 1 m and -2000 (2 - x) right of it (2000 N at the tip, a couple at 1 m). Taken from two
    // sides of 1 m, √(3000² + 2000²) would stand nowhere on the shaft. The worst real section
    // is just left of 1 m, T = 3000, M = 0.
    const DrawnTorsion torsion{2, {-3000, 1}, {3000, 0, 1}};
    const DrawnBending plane{Support::LeftFixed, 2, {2000, 2}, {}, {2000, 1}};
    const auto worst = criticalSection({&torsion, {&plane, nullptr}}, Theory::Third, 1);
    ASSERT_TRUE(worst);
    EXPECT_NEAR(worst->stress, 3e6, 1e-6);
    EXPECT_EQ(worst->x, 1);
    EXPECT_EQ(worst->forces.moment1, 0);
}

TEST(StrengthCheck, FindsTheLargestStressInsideAStretch) {
    // A simply supported 2 m span under 1000 N/m, drawn with its reactions as upward forces:
    // M = 1000x - 500x², largest at midspan, 500 N·m, where no load stands.
    const DrawnBending plane{Support::Overhanging, 2, {-1000, 0, -1000, 2}, {1000, 0, 2}, {}};
    const auto worst = criticalSection({nullptr, {&plane, nullptr}}, Theory::Third, 1);
    ASSERT_TRUE(worst);
    EXPECT_NEAR(worst->x, 1, 1e-12);
    EXPECT_NEAR(worst->forces.moment1, 500, 1e-9);
    EXPECT_NEAR(worst->stress, 5e5, 1e-6);
}

TEST(StrengthCheck, LoadsBeyondRangeGiveNoAnswer) {
    const DrawnTorsion torsion{1, {1e308, 0.2, 1e308, 0.4}, {}};
    EXPECT_FALSE(criticalSection({&torsion, {}}, Theory::Fourth, 1));
}

// The stress state at the critical point gives back the check's equivalent stresses: σr3 and σr4
// of its principal stresses are √(M² + T²)/W and √(M² + 0.75T²)/W.
TEST(StrengthCheck, CriticalPointCarriesTheEquivalentStresses) {
    const double modulus = sectionModulus(60, 30);
    for (const SectionForces& forces :
         {SectionForces{3000, -1500, -250}, SectionForces{-3000, 0, 0}, SectionForces{0, 800, 600},
          SectionForces{0, 0, 0}, SectionForces{1e-3f, 4e7f, -2e7f}}) {
        const PointStress point = criticalPoint(forces, modulus);
        EXPECT_EQ(point.sigmaY, 0);
        EXPECT_GE(point.sigmaX, 0);
        const stress::Principal p = stress::principal({point.sigmaX, point.sigmaY, point.tauX});
        const stress::Theories t = stress::theories(p, 0.3);
        for (const auto& [theory, value] :
             {std::pair{Theory::Third, t.r3}, std::pair{Theory::Fourth, t.r4}}) {
            const double expected = equivalentStress(theory, forces, modulus);
            EXPECT_NEAR(value, expected, 1e-13 * expected)
                << forces.torque << " " << forces.moment1;
            // As both forms show it.
            EXPECT_EQ(static_cast<float>(value), static_cast<float>(expected));
        }
    }
}

} // namespace
} // namespace dremlo
