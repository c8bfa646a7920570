/*
 * Checks sectionProperties for sections built from rectangles, circles and rolled profiles, with
 * holes subtracted. The results are compared with parallel-axis sums done by hand. An angle
 * profile's principal-axis angle must follow its rotation and mirroring while the invariants stay
 * fixed. Parts that cannot be computed must be reported as a fault kind together with the index of
 * the offending part.
 */
#include "mechanics/built_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace dremlo {
namespace {

constexpr double kPi = std::numbers::pi;

// The shape is left at its default, which these cases use as a rectangle; y and z place the part's
// centre.
SectionPart rectangle(double b, double h, double y, double z, bool hole = false) {
    SectionPart p;
    p.b = b, p.h = h, p.y = y, p.z = z, p.hole = hole;
    return p;
}
SectionPart circle(double D, double y, double z, bool hole) {
    SectionPart p;
    p.shape = PartShape::Circle, p.D = D, p.y = y, p.z = z, p.hole = hole;
    return p;
}
// The looked-up profile is stored as found, so an unknown designation reaches sectionProperties,
// which then reports it.
SectionPart profile(const char* designation, double y, double z, double rotation = 0,
                    bool mirror = false) {
    SectionPart p;
    p.shape = PartShape::Profile, p.profile = findProfile(designation), p.y = y, p.z = z;
    p.rotation = rotation, p.mirror = mirror;
    return p;
}

struct Expected {
    double A, yc, zc, Iz, Iy, Izy, ymax, Sz;
};

// Built-up sections summed by hand.
TEST(BuiltSectionTest, PropertiesOfBuiltUpSections) {
    const Profile& c20a = *findProfile("[20a");
    // Worked example for the T: the parts of 2000 mm² at y = 110 and 50 put yc at 80. Each part
    // lies 30 from it, which gives the 2000·900 terms, and the web bottom at 0 gives ymax = 80. Sz
    // is the web below the axis, 20 × 80 at 40, which is 64000.
    const double square = 100.0 * 100 * 100 * 100 / 12, disc = kPi * std::pow(50, 4) / 64;
    // Sz 0: not summed by hand (a channel's comes from its outline).
    const struct {
        const char* name;
        std::vector<SectionPart> parts;
        Expected e;
    } kCases[] = {
        {"T: flange 100 x 20 on a web 20 x 100",
         {rectangle(100, 20, 110, 0), rectangle(20, 100, 50, 0)},
         {4000, 80, 0, 100 * 8000 / 12.0 + 2000 * 900 + 20 * 1e6 / 12 + 2000 * 900,
          20 * 1e6 / 12 + 100 * 8000 / 12.0, 0, 80, 2000 * 30 + 400 * 10}},
        {"square 100 with a centred hole of 50",
         {rectangle(100, 100, 0, 0), circle(50, 0, 0, true)},
         {10000 - kPi * 625, 0, 0, square - disc, square - disc, 0, 50,
          100 * 50 * 25 - 2.0 / 3 * 25 * 25 * 25}},
        {"two channels back to back",
         {profile("[20a", 0, c20a.cz), profile("[20a", 0, -c20a.cz, 0, true)},
         {2 * c20a.A, 0, 0, 2 * c20a.Ix, 2 * (c20a.Iy + c20a.A * c20a.cz * c20a.cz), 0, 100,
          0}},
    };
    // Holes enter with negative area and inertia. Half the square minus half the disc gives the
    // hole case's Sz: 125000 - 2/3·25³.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto outcome = sectionProperties(c.parts);
        ASSERT_TRUE(outcome.properties);
        const SectionProperties& s = *outcome.properties;
        EXPECT_NEAR(s.A, c.e.A, 1e-9 * c.e.A);
        EXPECT_NEAR(s.yc, c.e.yc, 1e-9);
        EXPECT_NEAR(s.zc, c.e.zc, 1e-9);
        EXPECT_NEAR(s.Iz, c.e.Iz, 1e-9 * c.e.Iz);
        EXPECT_NEAR(s.Iy, c.e.Iy, 1e-9 * c.e.Iy);
        EXPECT_EQ(s.Izy, 0); // symmetric about an axis: exactly
        EXPECT_NEAR(s.ymax, c.e.ymax, 1e-9);
        EXPECT_NEAR(s.Wz, c.e.Iz / c.e.ymax, 1e-9 * c.e.Iz);
        // Sz is checked to 1 % and only where a hand value is given.
        if (c.e.Sz != 0) {
            EXPECT_NEAR(s.Sz, c.e.Sz, 0.01 * c.e.Sz);
        }
        // With Izy zero, the principal axes are z and y themselves, so the angle is 0 or 90 by
        // whichever inertia is larger.
        EXPECT_DOUBLE_EQ(s.Imax, std::max(s.Iz, s.Iy));
        EXPECT_EQ(s.alpha0, s.Iz >= s.Iy ? 0 : 90);
    }
}

TEST(BuiltSectionTest, AnglesPrincipalAxesFollowRotationAndMirror) {
    const Profile& angle = *findProfile("L100×80×8");
    const double slope = std::atan(0.625) * 180 / kPi; // the printed tanα
    const struct {
        double rotation;
        bool mirror;
        double alpha0;
    } kCases[] = {{0, false, slope},       {180, false, slope},   {0, true, -slope},
                  {90, false, slope - 90}, {270, true, 90 - slope}, {-90, false, slope - 90}};
    // Principal axes repeat every 180°, so -90 and 90 give the same angle, and mirroring flips its
    // sign. The 0.2° tolerance allows for the rounded printed tangent. Imin and the sum Iz + Iy do
    // not change under rotation.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.rotation);
        const auto s = sectionProperties({profile("L100×80×8", 10, 20, c.rotation, c.mirror)});
        ASSERT_TRUE(s.properties);
        EXPECT_NEAR(s.properties->alpha0, c.alpha0, 0.2);
        EXPECT_NEAR(s.properties->Imin, angle.Imin, 1e-6);
        EXPECT_NEAR(s.properties->yc, 10, 1e-12);
        EXPECT_NEAR(s.properties->Iz + s.properties->Iy, angle.Ix + angle.Iy, 1e-6);
    }
}

TEST(BuiltSectionTest, SectionsThatCannotBeComputed) {
    SectionPart unknown = profile("I21a", 0, 0);
    const struct {
        const char* name;
        std::vector<SectionPart> parts;
        SectionFault::Kind kind;
        int part;
    } kCases[] = {
        {"unknown designation", {rectangle(10, 10, 0, 0), unknown}, SectionFault::UnknownProfile, 1},
        {"rectangle of no height", {rectangle(10, 0, 0, 0)}, SectionFault::ZeroSize, 0},
        {"circle of no diameter", {circle(0, 0, 0, false)}, SectionFault::ZeroSize, 0},
        {"hole wider than the plate", {rectangle(100, 100, 0, 0), circle(120, 0, 0, true)},
         SectionFault::HoleTooLarge, 1},
        {"hole beside the plate", {rectangle(100, 100, 0, 0), rectangle(10, 10, 0, 200, true)},
         SectionFault::HoleTooLarge, 1},
        {"turned by 45°", {profile("I20a", 0, 0, 45)}, SectionFault::BadRotation, 0},
        {"nothing", {}, SectionFault::NoArea, -1},
    };
    // The part index counts from 0 in the given list, and it is -1 when no part is at fault, as
    // for an empty section. Rotations other than multiples of 90° are refused, and a hole reaching
    // outside the solid counts as too large even if it is small.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto s = sectionProperties(c.parts);
        EXPECT_FALSE(s.properties);
        EXPECT_EQ(s.fault.kind, c.kind);
        EXPECT_EQ(s.fault.part, c.part);
    }
}

} // namespace
} // namespace dremlo
