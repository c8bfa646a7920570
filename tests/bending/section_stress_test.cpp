#include "bending/section_stress.h"
#include "platform/convert.h"

#include <gtest/gtest.h>

namespace dremlo::section {
namespace {

TEST(SectionStress, BoxAndRing) {
    struct Case {
        const char* name;
        std::optional<double> stress;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"solid rectangle σ", boxBending(10000, 100, 200, 0, 0), 15},
        {"solid rectangle τ", rectangleShear(20000, 100, 200), 1.5},
        {"box σ", boxBending(10000, 100, 200, 80, 180), 35.98848368522073},
        {"solid circle σ = 32/π", ringBending(1000, 100, 0), 10.185916357881302},
        {"solid circle τ = 16/(3π)", circleShear(10000, 100), 1.6976527263135504},
        {"ring σ", ringBending(1000, 100, 50), 10.864977448406723},
        // Inconsistent dimensions are used as typed; only a zero denominator has no result.
        {"inner wider than outer", boxBending(1000, 100, 200, 200, 200), -1.5},
        {"empty box", boxBending(10000, 0, 0, 0, 0), std::nullopt},
        {"inner box equal to outer", boxBending(10000, 100, 200, 100, 200), std::nullopt},
        {"flat rectangle τ", rectangleShear(20000, 100, 0), std::nullopt},
        {"ring of equal diameters", ringBending(1000, 50, 50), std::nullopt},
        {"ring of opposite diameters", ringBending(1000, 50, -50), std::nullopt},
        {"circle of no diameter τ", circleShear(10000, 0), std::nullopt},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.stress.has_value(), c.expected.has_value()) << c.name;
        if (c.expected) {
            EXPECT_DOUBLE_EQ(*c.stress, *c.expected) << c.name;
        }
    }
}

TEST(SectionStress, ThreeRectangles) {
    struct Case {
        const char* name;
        ThreeRectangles s;
        double greatest, negatedLeast;
        double yc, inertia, tension, compression;
    };
    const Case cases[] = {
        // Symmetric I: both extremes at either fibre under M⁺.
        {"I",
         {100, 20, 10, 160, 100, 20},
         10000,
         0,
         100,
         35946666.666666664,
         27.81899109792285,
         27.81899109792285},
        // T without a bottom flange: the bottom fibre governs under both moments.
        {"T",
         {120, 20, 20, 120, 0, 0},
         5000,
         3000,
         95,
         8840000,
         53.73303167420814,
         32.23981900452489},
        // Upside-down T under M⁻ alone: the top fibre is in tension.
        {"inverted T",
         {0, 0, 20, 120, 120, 20},
         0,
         3000,
         45,
         8840000,
         32.23981900452489,
         15.271493212669684},
    };
    for (const Case& c : cases) {
        const auto axis = neutralAxis(c.s);
        ASSERT_TRUE(axis) << c.name;
        EXPECT_DOUBLE_EQ(axis->yc, c.yc) << c.name;
        EXPECT_DOUBLE_EQ(axis->inertia, c.inertia) << c.name;
        const auto stresses = threeRectangleStresses(c.s, c.greatest, c.negatedLeast);
        ASSERT_TRUE(stresses) << c.name;
        EXPECT_DOUBLE_EQ(stresses->tension, c.tension) << c.name;
        EXPECT_DOUBLE_EQ(stresses->compression, c.compression) << c.name;
    }
}

// The shown value has 15 digits, so the last one depends on the order in which the terms are
// rounded: 3π times D², and each centroid distance taken off yc term by term.
TEST(SectionStress, LastShownDigitFollowsTheOrderOfTheTerms) {
    const auto i = threeRectangleStresses({71, 15.4, 42, 55, 209, 14.1}, 10000, 0);
    ASSERT_TRUE(i);
    EXPECT_EQ(signedText(i->tension), " 64.6291751340368");
    const auto t = threeRectangleStresses({46, 22.9, 8, 388, 191, 29.9}, 10000, 0);
    ASSERT_TRUE(t);
    EXPECT_EQ(signedText(t->tension), " 5.28127908231811");
    EXPECT_EQ(signedText(*circleShear(8682.6, 135.26)), " .805674991137601");
}

TEST(SectionStress, ThreeRectanglesWithoutAreaOrInertia) {
    EXPECT_FALSE(neutralAxis({0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(threeRectangleStresses({0, 0, 0, 0, 0, 0}, 1000, 1000));
    // Widths that cancel: no area.
    EXPECT_FALSE(threeRectangleStresses({10, 10, -10, 10, 0, 0}, 1000, 0));
    // Zero-height rectangles with width: area 0 as well.
    EXPECT_FALSE(threeRectangleStresses({100, 0, 100, 0, 100, 0}, 1000, 0));
}

} // namespace
} // namespace dremlo::section
