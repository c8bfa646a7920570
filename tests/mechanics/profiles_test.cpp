#include "mechanics/built_section.h"
#include "mechanics/profiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace dremlo {
namespace {

struct Polygon {
    double A, Ix, Iy, Ixy, cz, cy; // about the polygon's own centroid
};

// Green's theorem over the outline with its fillets.
Polygon polygonOf(const std::vector<OutlinePoint>& points) {
    double a = 0, qz = 0, qy = 0, iyy = 0, izz = 0, izy = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const OutlinePoint p = points[i], q = points[(i + 1) % points.size()];
        const double c = p.z * q.y - q.z * p.y;
        a += c / 2;
        qz += c * (p.z + q.z) / 6;
        qy += c * (p.y + q.y) / 6;
        izz += c * (p.y * p.y + p.y * q.y + q.y * q.y) / 12;
        iyy += c * (p.z * p.z + p.z * q.z + q.z * q.z) / 12;
        izy += c * (p.z * q.y + 2 * p.z * p.y + 2 * q.z * q.y + q.z * p.y) / 24;
    }
    const double cz = qz / a, cy = qy / a;
    return {a, izz - a * cy * cy, iyy - a * cz * cz, izy - a * cz * cy, cz, cy};
}

double off(double computed, double printed) {
    return std::abs(computed - printed) / std::abs(printed);
}

// Rows whose printed Ix the standard itself sets further from their outline than 1 %: the b
// and c channels of No. 25 follow the a channel by less than their thicker web adds, and the
// No. 32 channels' deep fillets print a little below the outline.
double ixTolerance(const std::string& designation) {
    if (designation == "[25b") return 0.03;
    if (designation == "[25c") return 0.055;
    if (designation.starts_with("[32")) return 0.013;
    return 0.01;
}

// A radius of gyration printed to 0.01 cm against the printed moment and area.
bool gyrationAgrees(double i, double I, double A) {
    return std::abs(i - std::sqrt(I / A)) <= 0.06 + 0.01 * i; // mm
}

// A typing error in a table cannot hide: every row's area and Ix follow from its dimensions,
// fillets and sloped flanges included.
TEST(ProfilesTest, EveryRowsAreaAndIxFollowFromItsDimensions) {
    ASSERT_GT(profiles().size(), 200u);
    for (const Profile& p : profiles()) {
        SCOPED_TRACE(p.designation);
        const Polygon g = polygonOf(profileOutline(p, 64));
        EXPECT_LT(off(g.A, p.A), 0.01);
        EXPECT_LT(off(g.Ix, p.Ix), ixTolerance(p.designation));
        // The other columns catch a slip of a digit: the radii of gyration agree with the
        // printed moments, the printed centroid and Iy with the outline (the b and c I-beams
        // print Iy a few per cent above theirs).
        EXPECT_TRUE(gyrationAgrees(p.ix, p.Ix, p.A));
        EXPECT_TRUE(gyrationAgrees(p.iy, p.Iy, p.A));
        EXPECT_TRUE(gyrationAgrees(p.imin, p.Imin, p.A));
        EXPECT_NEAR(g.cz, 0, 0.5);
        EXPECT_NEAR(g.cy, 0, 0.5);
        EXPECT_LT(off(g.Iy, p.Iy), 0.07);
        if (p.kind == ProfileKind::IBeam) {
            // Ix:Sx from the half above the axis.
            SectionPart part{PartShape::Profile, 0, 0, 0, &p};
            const auto s = sectionProperties({part});
            ASSERT_TRUE(s.properties);
            EXPECT_LT(off(p.Ix / s.properties->Sz, p.IxSx), 0.02);
        }
        if (p.kind == ProfileKind::EqualAngle || p.kind == ProfileKind::UnequalAngle) {
            EXPECT_NEAR(g.Ixy, p.Ixy, std::max(0.03 * std::abs(p.Ixy), 200.0));
            EXPECT_LT(off(p.Imax + p.Imin, p.Ix + p.Iy), 0.01);
        }
    }
}

TEST(ProfilesTest, DesignationsAsStudentsWriteThem) {
    const struct {
        const char* typed;
        const char* found; // nullptr: none
    } kCases[] = {{"I20a", "I20a"},        {"i20A", "I20a"},        {" I 63c", "I63c"},
                  {"[20a", "[20a"},        {"[5", "[5"},            {"L100×10", "L100×10"},
                  {"L100x10", "L100×10"},  {"l100X80x8", "L100×80×8"}, {"L100×80×8", "L100×80×8"},
                  {"I20", nullptr},        {"I21a", nullptr},       {"", nullptr},
                  {"L100×11", nullptr}};
    for (const auto& c : kCases) {
        const Profile* p = findProfile(c.typed);
        if (!c.found) {
            EXPECT_EQ(p, nullptr) << c.typed;
            continue;
        }
        ASSERT_NE(p, nullptr) << c.typed;
        EXPECT_EQ(p->designation, c.found);
    }
}

TEST(ProfilesTest, PrintedValuesInMillimetres) {
    const Profile& i20a = *findProfile("I20a");
    EXPECT_DOUBLE_EQ(i20a.A, 3557.8);
    EXPECT_DOUBLE_EQ(i20a.Ix, 2.37e7);
    EXPECT_DOUBLE_EQ(i20a.Wx, 2.37e5);
    EXPECT_DOUBLE_EQ(i20a.IxSx, 172);
    EXPECT_DOUBLE_EQ(i20a.d, 7);
    const Profile& channel = *findProfile("[20a");
    EXPECT_DOUBLE_EQ(channel.cz, 20.1);
    EXPECT_DOUBLE_EQ(channel.iy, 21.1);
    const Profile& angle = *findProfile("L100×80×8");
    EXPECT_DOUBLE_EQ(angle.Imin, 40.58e4);
    EXPECT_DOUBLE_EQ(angle.cy, 30.4);
    // The lightest I-beam first.
    EXPECT_EQ(profilesOf(ProfileKind::IBeam, true).front()->designation, "I10");
}

} // namespace
} // namespace dremlo
