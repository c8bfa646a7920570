#pragma once
// The hot-rolled steel profiles of GB/T 706 (I-beams, channels, equal and unequal angles), read
// once from the data files under resources/profiles, with the properties as the standard prints
// them, converted to mm. Each profile lies in its own position: the web or the long leg upright,
// the channel's flanges and the angle's short leg pointing right (+z), y up.

#include <string>
#include <string_view>
#include <vector>

namespace dremlo {

enum class ProfileKind { IBeam, Channel, EqualAngle, UnequalAngle };

struct Profile {
    std::string designation; // "I20a", "[20a", "L100×10", "L100×80×8"
    ProfileKind kind;
    // mm. I-beams and channels: height h, flange width b, web d, mean flange thickness t, root
    // radius r, toe radius r1. Angles: h the upright leg, b the other (equal for an equal
    // angle), d = t the thickness, r the root radius, r1 = d/3 the toe radius.
    double h, b, d, t, r, r1;
    double mass; // kg/m
    double A;    // mm²
    // About the centroidal axes x (horizontal) and y (upright), in the profile's own position.
    double Ix, Iy; // mm⁴
    double Wx, Wy; // mm³ (the angles' Wy as printed for the unequal ones, else Wx)
    double ix, iy; // mm
    double IxSx;   // mm, I-beams only (0 for the others)
    double imin;   // the least radius of gyration as printed (iy, iy0 or iu), mm
    // The centroid from the back of the web or the upright leg (z) and from the foot (y), mm.
    double cz, cy;
    double Imax, Imin; // principal moments, mm⁴
    double Ixy;        // product of inertia ∫z·y dA about the centroid, mm⁴ (angles: negative)
};

// Every profile of the tables, I-beams first, then channels, equal and unequal angles, each in
// the standard's order.
const std::vector<Profile>& profiles();
// The profile of a designation as a student writes it ("i20A", "L100x10", "[ 20a"), or nullptr.
const Profile* findProfile(std::string_view designation);
// The designation in the tables' spelling: "x" read as "×", spaces dropped, the kind's letter
// upper case and the series letter lower case.
std::string normalDesignation(std::string_view designation);
// The profiles of one kind, lightest first when `byMass` (ties in the standard's order).
std::vector<const Profile*> profilesOf(ProfileKind kind, bool byMass = false);

// The outline of a profile with its fillets, in its own position, the centroid as printed at
// the origin: (z, y) in mm, counterclockwise. Each fillet is `arcSteps` straight pieces.
struct OutlinePoint {
    double z, y;
};
std::vector<OutlinePoint> profileOutline(const Profile& profile, int arcSteps = 12);

// The text of each table file: its name (without ".csv") and its contents.
struct ProfileTableText {
    const char* name;
    const char* text;
};
const std::vector<ProfileTableText>& profileTableTexts();

} // namespace dremlo
