#pragma once
// The angle of twist along a stepped shaft, φ(x) = ∫₀ˣ T(s) / (G·Ip(s)) ds with the left end as
// reference, integrated exactly in 64 bits from the piecewise-polynomial torque: between two
// control sections T is linear and Ip constant, so φ is a polynomial of degree 2 there.

#include "mechanics/member_sections.h"
#include "torsion/torque_kernel.h"

#include <optional>
#include <span>

namespace dremlo {

struct ShaftTwist {
    double length = 0;        // sum of the segment lengths, m
    PiecewisePolynomial phi;  // rad on [0, length]; a break at both ends, every joint, couple
                              // and end of a distributed couple on the shaft
    Extremum largest;         // largest |φ| with its position, the leftmost of equal ones
};

// Polar second moment of area π(D⁴ − d⁴)/32, m⁴.
double polarMoment(double outer, double inner);

// The first segment (1-based) whose length, outer or inner diameter cannot make a section
// (length and D positive, 0 ≤ d < D); 0 when all can.
int firstBadSegment(std::span<const double> segments);

// Segments are rows of (length m, outer diameter m, inner diameter m) laid end to end from 0;
// G in GPa. Nothing when a segment cannot make a section, G is not positive, or a value leaves
// the range of numbers.
std::optional<ShaftTwist> shaftTwist(const TorqueLoads& loads, std::span<const double> segments,
                                     double modulus);

} // namespace dremlo
