#pragma once
// The check of a bolted or pinned joint: shear of the bolts, bearing between bolt and plate,
// and tension of the plate's net section, with the least bolt diameter and the least number of
// bolts that pass. Forces in N, lengths in mm, stresses in MPa (N/mm²).

#include <optional>
#include <string>

namespace dremlo {

struct Joint {
    double force = 0;    // F, N
    double bolts = 0;    // n
    double planes = 0;   // shear planes per bolt, 1 or 2
    double diameter = 0; // d
    double bearing = 0;  // t, the least bearing thickness
    double width = 0;    // b, the plate's
    double rowBolts = 0; // k, bolts in the plate's critical row
    double plate = 0;    // the plate's thickness
};

struct JointStresses {
    double shear;   // τ = F/(n·planes·πd²/4)
    double bearing; // σbs = F/(n·d·t)
    double net;     // σ = F/((b − k·d)·t_plate)
};

// Why the joint cannot be checked (the program's words), or nothing when it can: n and k
// positive whole numbers, planes 1 or 2, d, t, b and the plate's thickness positive, b > k·d.
std::optional<std::string> jointRefusal(const Joint& joint);
// Nothing when jointRefusal gives a reason or a value leaves the range of numbers.
std::optional<JointStresses> jointStresses(const Joint& joint);

struct JointAllowables {
    double shear, bearing, tension; // [τ], [σbs], [σ]
};

// The least d that passes shear and bearing, nothing when no d passes the net section as well
// (a larger d narrows it). The least n (a whole number) that passes shear and bearing with the
// joint's d, nothing when its net section fails, which no number of bolts mends.
struct JointDesign {
    double diameterBound;     // mm, exact
    std::optional<double> diameter; // the bound when the net section passes with it
    std::optional<int> bolts;
};
JointDesign jointDesign(const Joint& joint, const JointAllowables& allowed);

} // namespace dremlo
