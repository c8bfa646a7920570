// The strength check of a shaft in bending and torsion, against hand calculations.

#include "combined/strength_check.h"
#include "stress/stress_state.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace dremlo {
namespace {

// A 2 m shaft: T = 3000 N·m between couples at 0.5 m and 1.5 m; plane 1 a cantilever fixed at
// the left with 1000 N at its tip, M1 = -1000 (2 - x); plane 2 the same with 500 N at 1 m,
// M2 = -500 (1 - x) up to 1 m. The worst section is just right of 0.5 m: M1 = -1500,
// M2 = -250, T = 3000 N·m.
struct HandShaft {
    DrawnTorsion torsion{2, {3000, 0.5f, -3000, 1.5f}, {}};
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
        const CriticalSection worst =
            criticalSection(shaft.diagrams(), c.theory, sectionModulus(c.outer, c.inner));
        EXPECT_NEAR(worst.stress, c.stress, c.stress * 1e-6) << c.outer << "/" << c.inner;
        EXPECT_EQ(worst.x, 0.5f);
    }
}

TEST(StrengthCheck, AMissingDiagramCountsAsZero) {
    const HandShaft shaft;
    const double w = sectionModulus(50, 0);
    // Torsion alone: 3000 N·m all along (0.5, 1.5], first met just right of 0.5 m.
    const CriticalSection torsion = criticalSection({&shaft.torsion, {}}, Theory::Third, w);
    EXPECT_NEAR(torsion.stress, 3e6 / w, 1e-3);
    EXPECT_EQ(torsion.x, 0.5f);
    // The second plane alone: its largest moment, 500 N·m at the fixed end.
    const CriticalSection plane2 =
        criticalSection({nullptr, {nullptr, &shaft.plane2}}, Theory::Fourth, w);
    EXPECT_NEAR(plane2.stress, 5e5 / w, 1e-3);
    EXPECT_EQ(plane2.x, 0);
}

TEST(StrengthCheck, EachDiagramActsOnlyOverItsOwnMember) {
    // A 1 m cantilever fixed at the right with 100 N at its free end: its left-hand sums would
    // keep growing beyond the fixed end, where there is no beam.
    const DrawnTorsion torsion{3, {10, 0}, {}};
    const DrawnBending short1{Support::RightFixed, 1, {100, 0}, {}, {}};
    const ShaftDiagrams diagrams{&torsion, {&short1, nullptr}};
    EXPECT_FLOAT_EQ(forcesAt(diagrams, 1).moment1, -100);
    EXPECT_EQ(forcesAt(diagrams, 2).moment1, 0);
    EXPECT_EQ(forcesAt(diagrams, 2).torque, 10);
    EXPECT_EQ(forcesAt(diagrams, 3.5f).torque, 0);
    EXPECT_EQ(shaftLength(diagrams), 3);
    const CriticalSection worst = criticalSection(diagrams, Theory::Third, 1);
    EXPECT_NEAR(worst.stress, std::sqrt(100.0 * 100 + 10 * 10) * 1000, 1);
    EXPECT_EQ(worst.x, 1);
}

TEST(StrengthCheck, NeverMixesTheTwoSidesOfALoad) {
    // T = 3000x up to 1 m, then 0 after a couple of -3000 N·m at 1 m; M = -2000 (1 - x) left of
    // 1 m and -2000 (2 - x) right of it (2000 N at the tip, a couple at 1 m). At 1 m itself
    // the torsion routine gives the torque left of the couple and the beam routine the moment
    // right of its couple: √(3000² + 2000²) would stand nowhere on the shaft. The worst real
    // section is just left of 1 m, T = 3000, M = 0.
    const DrawnTorsion torsion{2, {-3000, 1}, {3000, 0, 1}};
    const DrawnBending plane{Support::LeftFixed, 2, {2000, 2}, {}, {2000, 1}};
    const CriticalSection worst = criticalSection({&torsion, {&plane, nullptr}}, Theory::Third, 1);
    EXPECT_NEAR(worst.stress, 3e6, 1);
    EXPECT_EQ(worst.x, 1);
}

TEST(StrengthCheck, SectionsCoverTheShaftAndBothSidesOfEveryLoad) {
    const HandShaft shaft;
    const std::vector<CheckSection> sections = checkSections(shaft.diagrams());
    ASSERT_FALSE(sections.empty());
    EXPECT_EQ(sections.front().x, 0);
    EXPECT_EQ(sections.back().x, std::nextafter(2.0f, 0.0f)); // the tip load stands at 2 m
    EXPECT_EQ(sections.back().position, 2);
    for (std::size_t i = 1; i < sections.size(); ++i) {
        ASSERT_LT(sections[i - 1].x, sections[i].x);
        EXPECT_LE(sections[i].x - sections[i - 1].x, 2.0f / 10000 * 1.001f);
    }
    for (float load : {0.5f, 1.5f, 1.0f})
        for (float side : {-1.0f, 1.0f}) {
            const float x = std::nextafter(load, side * INFINITY);
            EXPECT_TRUE(
                std::any_of(sections.begin(), sections.end(),
                            [&](const CheckSection& s) { return s.x == x && s.position == load; }))
                << load << " " << side;
        }
    EXPECT_TRUE(std::none_of(sections.begin(), sections.end(),
                             [](const CheckSection& s) { return s.x == 0.5f || s.x == 1; }));
}

// The check sweeps the sections with running sums and evaluates exactly only where the largest
// stress may lie; its answer must be that of evaluating every section, to the bit. Random
// shafts, many loads at shared positions, stretches of zero or negative length, members of
// different lengths and plateaus of a lone torque try the bounds.
CriticalSection everySection(const ShaftDiagrams& diagrams, Theory theory, double modulus) {
    CriticalSection worst;
    bool first = true;
    for (const CheckSection& s : checkSections(diagrams)) {
        const double stress = equivalentStress(theory, forcesAt(diagrams, s.x), modulus);
        if (!std::isfinite(stress)) return {stress, s.position};
        if (first || stress > worst.stress) worst = {stress, s.position};
        first = false;
    }
    return worst;
}

class RandomShaft {
  public:
    explicit RandomShaft(unsigned seed) : random_(seed) {}
    float value(float scale) {
        return std::uniform_real_distribution<float>(-scale, scale)(random_);
    }
    // Positions on a grid now and then, so that loads share them.
    float position(float length) {
        const float x = std::uniform_real_distribution<float>(0, length)(random_);
        return pick(3) == 0 ? std::round(x * 4) / 4 : x;
    }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    std::vector<float> rows(int n, float length, float scale) {
        std::vector<float> out;
        for (int i = 0; i < n; ++i)
            out.insert(out.end(), {value(scale), position(length)});
        return out;
    }
    std::vector<float> stretches(int n, float length, float scale) {
        std::vector<float> out;
        for (int i = 0; i < n; ++i) {
            const float start = position(length);
            const float stretch = pick(8) == 0   ? 0.0f
                                  : pick(8) == 0 ? -value(1)
                                                 : position(length / 2);
            out.insert(out.end(), {value(scale), start, stretch});
        }
        return out;
    }

  private:
    std::mt19937 random_;
};

TEST(StrengthCheck, SweepGivesTheAnswerOfEverySectionToTheBit) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        RandomShaft r(seed);
        const int n = 1 + r.pick(seed % 4 == 0 ? 60 : 12);
        const auto length = [&] {
            return static_cast<float>(1 + r.pick(6)) + (r.pick(2) ? 0.5f : 0);
        };
        const DrawnTorsion torsion{length(), r.rows(n, 6, 1000), r.stretches(n, 6, 300)};
        const Support supports[] = {Support::LeftFixed, Support::RightFixed, Support::Overhanging};
        DrawnBending planes[2];
        for (DrawnBending& b : planes)
            b = {supports[r.pick(3)], length(), r.rows(n, 6, 2000), r.stretches(n, 6, 500),
                 r.rows(n, 6, 300)};
        const int shape = r.pick(4); // all three, torsion alone, one plane alone, no torsion
        const ShaftDiagrams diagrams{
            shape == 3 ? nullptr : &torsion,
            {shape == 1 ? nullptr : &planes[0], shape == 1 || shape == 2 ? nullptr : &planes[1]}};
        for (Theory theory : {Theory::Third, Theory::Fourth}) {
            const double modulus = sectionModulus(40 + r.pick(30), r.pick(20));
            const CriticalSection swept = criticalSection(diagrams, theory, modulus);
            const CriticalSection every = everySection(diagrams, theory, modulus);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(swept.stress),
                      std::bit_cast<std::uint64_t>(every.stress))
                << "seed " << seed << ": " << swept.stress << " against " << every.stress;
            ASSERT_EQ(std::bit_cast<std::uint32_t>(swept.x), std::bit_cast<std::uint32_t>(every.x))
                << "seed " << seed;
        }
    }
}

TEST(StrengthCheck, LoadsBeyondRangeGiveNoFiniteAnswer) {
    const DrawnTorsion torsion{1, {3e38f, 0.2f, 3e38f, 0.4f}, {}};
    const CriticalSection worst = criticalSection({&torsion, {}}, Theory::Fourth, 1);
    EXPECT_FALSE(std::isfinite(worst.stress));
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
