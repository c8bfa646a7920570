#pragma once
// The angle of twist along a stepped shaft, φ(x) = ∫₀ˣ T(s) / (G·Ip(s)) ds with the left end
// as reference, integrated exactly in 64 bits: between two control sections T is linear in s
// and Ip constant, so φ is a polynomial of degree 2 there.

#include "torsion/torque_kernel.h"

#include <optional>
#include <span>
#include <vector>

namespace dremlo {

// φ on one stretch between control sections: φ(s) = phi0 + (a·(s − x0) + b·(s² − x0²)/2) / GIp,
// with T(s) = a + b·s inside the stretch.
struct TwistPiece {
    double x0, x1;
    double phi0;
    double a, b;       // T(s) = a + b s, N·m
    double stiffness;  // G·Ip, N·m²
    double at(double s) const { return phi0 + (a * (s - x0) + b * (s * s - x0 * x0) / 2) / stiffness; }
};

struct TwistSection {
    double x;   // m from the left end
    double phi; // rad
};

struct ShaftTwist {
    double length = 0;                  // sum of the segment lengths, m
    std::vector<TwistPiece> pieces;     // in order along the shaft
    std::vector<TwistSection> sections; // both ends, every joint, couple and end of a
                                        // distributed couple on the shaft; sorted by x
    TwistSection largest;               // largest |φ|, the first of equal ones
    double phi(double x) const;         // φ at x on the shaft
};

// Polar second moment of area π(D⁴ − d⁴)/32, m⁴.
double polarMoment(double outer, double inner);

// Segments are rows of (length m, outer diameter m, inner diameter m) laid end to end from 0;
// G in GPa. Nothing when a segment has no length or no section (D ≤ 0, D ≤ d), when G is not
// positive, or when a value leaves the range of numbers.
std::optional<ShaftTwist> shaftTwist(const TorqueLoads& loads, std::span<const float> segments,
                                     double modulus);

// The first segment (1-based) whose length, outer or inner diameter cannot make a section; 0
// when all can.
int firstBadSegment(std::span<const float> segments);

} // namespace dremlo
