#pragma once
// The angle of twist along a stepped shaft, φ(x) = ∫₀ˣ T(s) / (G·Ip(s)) ds with the left end as
// reference, integrated exactly in 64 bits from the piecewise-polynomial torque: between two
// control sections T is linear and Ip constant, so φ is a polynomial of degree 2 there.

#include "mechanics/member_sections.h"
#include "mechanics/torque_kernel.h"

#include <optional>
#include <span>
#include <vector>

namespace dremlo {

struct ShaftTwist {
    double length = 0;          // sum of the segment lengths, m (the last joint)
    std::vector<double> joints; // 0, the ends of the segments, as typed (segmentEnds)
    PiecewisePolynomial phi; // rad on [0, length]; a break at both ends, every joint, couple
                             // and end of a distributed couple on the shaft
    Extremum largest;        // largest |φ| with its position, the leftmost of equal ones
    double scale = 0;        // rad, against which an angle is negligible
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

// The stepped-shaft check. Segments lie end to end from the left end of the shaft.
struct ShaftSegment {
    double length, outer, inner; // m; a negative length counts as 0
};

// Whether the segments' total length is the shaft's, within kSameSection of the length.
bool coversShaft(double length, std::span<const ShaftSegment> segments);

// One segment's section properties and the values the check judges: the largest |T| just
// inside the segment (at a step, each segment takes the torque on its own side), with the
// shear stress and the rate of twist it gives.
struct SegmentResult {
    double start, end; // m
    double ip, wp;     // π(D⁴ − d⁴)/32 m⁴, π(D⁴ − d⁴)/(16D) m³
    double torque;     // N·m
    double stress;     // MPa
    double twist;      // degrees per metre; 0 when G is not positive
};

// The segments' results for the loads of `loads` (its length is not used: the torque is taken
// over the segments given); G in GPa. Nothing when the segments have no length or a value
// leaves the range of numbers. Every segment must have D > 0 and 0 <= d < D.
std::optional<std::vector<SegmentResult>>
checkSegments(const ShaftModel& loads, std::span<const ShaftSegment> segments, double modulus);

// The critical segment of a check: the first whose value, as the window shows it (32 bits), is
// the largest.
std::size_t criticalSegment(std::span<const SegmentResult> results, double SegmentResult::*value);

// The outer diameter that brings `value` down to `allowed`: D (value / allowed)^exponent.
double redesignedDiameter(double outer, double value, double allowed, double exponent);

} // namespace dremlo
