/*
 * Checks the column stability kernel against hand-worked numbers: the two limit slendernesses of a
 * material, the choice of formula from λ against them, the section properties, and the critical
 * stress and load. A table of rods runs section, formulaFor and criticalLoad in that order, with
 * the limits taken from the same steel as kSteel. Each row therefore pins the whole chain from the
 * dimensions to the load in newtons.
 */
#include "stability/column_kernel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace dremlo::column {
namespace {

const double kPi = std::numbers::pi;
// The fields are read here as E in GPa, then a and b of the straight line σ = a - b·λ, then the
// yield stress in MPa, as CriticalStressOfEachRegime checks.
const Material kSteel{200, 304, 1.12, 235}; // λp ≈ 99.3 (σp = 200), λs ≈ 61.6

TEST(ColumnKernel, MaterialLimits) {
    EXPECT_NEAR(proportionalSlenderness(200, 200), 99.34588, 1e-5); // π√1000
    EXPECT_NEAR(yieldSlenderness(304, 235, 1.12), 61.6071, 1e-4);
    // A proportional limit typed a hair below 20·π² MPa puts λp a hair above 100.
    EXPECT_GT(proportionalSlenderness(200, 197.392088021787), 100);
    // This value is within 1e-12 of 100 yet strictly above it, so formulaFor must compare the
    // exact value, not a rounded one.
    EXPECT_NEAR(proportionalSlenderness(200, 197.392088021787), 100, 1e-12);
    // λs = (a - σs)/b, so (304 - 234)/1 is exactly 70.
    EXPECT_EQ(yieldSlenderness(304, 234, 1), 70);
}

TEST(ColumnKernel, FormulaBoundariesBelongToTheUpperRange) {
    struct Case {
        float lambda;
        Formula expected;
    };
    // λ equal to λp already takes Euler, and λ equal to λs takes the straight line; only values
    // strictly below λs, negative ones included, fall to the yield limit.
    for (const Case& c : {Case{150, Formula::Euler}, Case{100, Formula::Euler},
                          Case{99.99999f, Formula::StraightLine}, Case{70, Formula::StraightLine},
                          Case{69.99999f, Formula::Yield}, Case{-5, Formula::Yield}})
        EXPECT_EQ(formulaFor(c.lambda, 100, 70), c.expected) << c.lambda;
}

struct RodCase {
    const char* name;
    Shape shape;
    double length;
    float mu;
    double first, second;
    float lambda;
    Formula formula;
    double load; // N
};

// Test names carry the case's name; this keeps the raw bytes out of them.
void PrintTo(const RodCase& c, std::ostream* out) { *out << c.name; }

class Rods : public ::testing::TestWithParam<RodCase> {};

// CircleLong traced: d = 0.04 gives i = d/4 = 0.01 and λ = 1·1/0.01 = 100 ≥ λp, so Euler applies:
// σcr = 200000·π²/100² ≈ 197.39 MPa, times A = π·0.04²/4 ≈ 1.2566e-3 m², gives about 248050 N.
TEST_P(Rods, SlendernessFormulaAndLoad) {
    const RodCase& c = GetParam();
    const Section s = section(c.shape, c.length, c.mu, c.first, c.second);
    EXPECT_NEAR(s.slenderness, c.lambda, 1e-4);
    const Formula f = formulaFor(s.slenderness, proportionalSlenderness(200, 200),
                                 yieldSlenderness(304, 235, 1.12));
    EXPECT_EQ(f, c.formula);
    EXPECT_NEAR(criticalLoad(f, kSteel, s, c.length, c.mu), c.load, c.load * 1e-6);
}

// RectangleFixed traced: i = 0.02/√12 ≈ 0.005774, so λ = 0.5/0.005774 ≈ 86.60, which lies between
// λs and λp; σcr = 304 - 1.12·86.60 ≈ 207.0 MPa over 0.0008 m² gives about 165604 N.
INSTANTIATE_TEST_SUITE_P(
    ColumnKernel, Rods,
    ::testing::Values(
        RodCase{"CircleLong", Shape::Circle, 1, 1, 0.04, 0, 100, Formula::Euler, 248050.208},
        RodCase{"CircleMiddle", Shape::Circle, 0.8, 1, 0.04, 0, 80, Formula::StraightLine,
                269422.982},
        RodCase{"CircleShort", Shape::Circle, 0.5, 1, 0.04, 0, 50, Formula::Yield, 295309.705},
        // μ = 0.7 is 0.699999988 in 32 bits; λ rounds back to 70 when stored.
        RodCase{"FixedPinned", Shape::Circle, 1, 0.7f, 0.04, 0, 70, Formula::StraightLine,
                283497.317},
        RodCase{"RectangleFixed", Shape::Rectangle, 1, 0.5, 0.02, 0.04, 86.60254f,
                Formula::StraightLine, 165604.121},
        RodCase{"RectanglePinned", Shape::Rectangle, 2, 1, 0.02, 0.04, 346.41016f, Formula::Euler,
                13159.4727},
        RodCase{"HollowFree", Shape::Hollow, 2, 2, 0.05, 0.04, 249.87802f, Formula::Euler,
                22346.3203},
        // b > h: about the weak axis, i = h/√12 and I = b·h³/12; the same rod as b = 0.02,
        // h = 0.04 turned on its side.
        RodCase{"RectangleWide", Shape::Rectangle, 1, 1, 0.04, 0.02, 173.20508f, Formula::Euler,
                52637.8910},
        RodCase{"RectangleWideFixed", Shape::Rectangle, 1, 0.5, 0.04, 0.02, 86.60254f,
                Formula::StraightLine, 165604.121},
        // A negative length is used as typed: a negative λ falls to the yield limit.
        RodCase{"NegativeLength", Shape::Circle, -1, 1, 0.04, 0, -100, Formula::Yield, 295309.705}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColumnKernel, SectionProperties) {
    const Section rectangle = section(Shape::Rectangle, 1, 1, 0.02, 0.04);
    // The inertia cubes the smaller side, h·b³/12 with b = 0.02, which is the weak axis.
    EXPECT_FLOAT_EQ(rectangle.inertia, 0.04f * 0.02f * 0.02f * 0.02f / 12);
    EXPECT_FLOAT_EQ(rectangle.area, 0.0008f);
    const Section hollow = section(Shape::Hollow, 1, 1, 0.05, 0.04);
    EXPECT_NEAR(hollow.inertia, kPi * (0.05 * 0.05 * 0.05 * 0.05 - 0.04 * 0.04 * 0.04 * 0.04) / 64,
                1e-14);
    EXPECT_NEAR(hollow.area, kPi * (0.05 * 0.05 - 0.04 * 0.04) / 4, 1e-10);
    // The solid circle takes no second dimension.
    EXPECT_EQ(section(Shape::Circle, 1, 1, 0.04, 99).area,
              section(Shape::Circle, 1, 1, 0.04, 0).area);
}

TEST(ColumnKernel, CriticalStressOfEachRegime) {
    // Euler's stress here is E·1000·π²/λ², which converts GPa to MPa: at λ = 120 it is about 137.1
    // MPa.
    const double euler = 200 * 1000.0 * kPi * kPi / (120.0 * 120.0);
    EXPECT_DOUBLE_EQ(criticalStress(Formula::Euler, 120, kSteel), euler);
    EXPECT_DOUBLE_EQ(criticalStress(Formula::StraightLine, 80, kSteel), 304 - 1.12 * 80);
    EXPECT_DOUBLE_EQ(criticalStress(Formula::Yield, 30, kSteel), 235);
}

// Bounds round up to a round number no smaller than the value, such as 114.2 to 150 and 0.42 to
// 0.5; zero, negative and infinite values all give 100.
TEST(ColumnKernel, ChartBoundsAreRoundAndHoldTheValue) {
    struct Case {
        double value, bound;
    };
    for (const Case& c : {Case{114.2, 150}, Case{100, 100}, Case{258.5, 300}, Case{399, 400},
                          Case{0.42, 0.5}, Case{0, 100}, Case{-3, 100}, Case{INFINITY, 100}})
        EXPECT_DOUBLE_EQ(chartBound(c.value), c.bound) << c.value;
}

} // namespace
} // namespace dremlo::column
