#pragma once
// The torsion calculator's view of the exact torque: the loads as rows of the tables, the
// torque a section query reports, the bound that scales the diagram, the diagram's sections
// and extremes. Positions are metres from the left end; 64-bit throughout.

#include "mechanics/member_sections.h"

#include <cstddef>
#include <span>

namespace dremlo {

// The loads that act on the shaft: rows of (torque N·m, position m) for concentrated couples
// and rows of (intensity N·m/m, start m, length m) for distributed ones.
struct TorqueLoads {
    std::span<const double> couples;
    std::span<const double> dists;
};

// The same loads on a shaft of the given length, for the exact torque; rows that carry
// nothing are left out.
ShaftModel shaftModel(const TorqueLoads& loads, double length);

// The couple N·m a pulley transmits: factor · P / n, with factor 9549 for P in kW and 7024 for
// P in metric horsepower, n in r/min.
inline double coupleOfPower(double power, double factor, double speed) {
    return factor * power / speed;
}

// The torque a section query at x reports: the value just left of x, so that a couple at x
// itself acts on the right-hand part; 0 at or left of the left end, and beyond the right end
// the value just left of it. A position within kSameSection of the
// length of a control section is that section; a negligible value is 0.
double torqueJustLeftOf(const ShaftAnalysis& shaft, double x);

// Adds the diagram's scale bound to `prmmax` (the caller passes 0): the larger of the sum
// of the positive loads and the magnitude of the sum of the negative ones.
void addScaleBound(const TorqueLoads& loads, double& prmmax);

// Percent of the shaft length at which the diagram draws its points: from 0.01 in steps of
// 0.001 while k <= 100, k summed in 64 bits (so the last point is one step below 100).
inline constexpr double kFirstSample = 0.01;
inline constexpr double kSampleStep = 0.001;
inline constexpr double kLastSample = 100;

// How many points a diagram draws, as its loop counts them.
constexpr std::size_t countSamples() {
    std::size_t n = 0;
    for (double k = kFirstSample; k <= kLastSample; k += kSampleStep)
        ++n;
    return n;
}
inline constexpr std::size_t kSampleCount = countSamples();

// The diagram's labelled extremes, each at k, the percent of the shaft length where it stands.
// The largest is never below 0 nor the smallest above it: an extreme of the wrong sign is 0
// at k = 0.
struct DiagramExtreme {
    double k = 0, torque = 0;
};
struct DiagramExtremes {
    DiagramExtreme largest, smallest;
};
DiagramExtremes diagramExtremes(const ShaftAnalysis& shaft);

} // namespace dremlo
