#pragma once
// Shear force and bending moment of a statically determinate beam at one section, the support
// reactions of a beam on two supports with overhangs, the reference load that scales the
// diagrams, and the extremes met along the beam.
//
// Loads come as the cells of load-table rows. Positions are measured from the left end; a force
// or an intensity is positive downward, a couple positive counterclockwise. Q is positive when
// the forces on the part left of the section add up upward, M when the beam sags. Every sum is
// accumulated in 64 bits, over the values as the student typed them.

#include "mechanics/member_sections.h"

#include <optional>
#include <span>

namespace dremlo {

struct BeamLoads {
    std::span<const double> points;  // per row: force N, position m
    std::span<const double> dists;   // per row: intensity N/m, start m, length of the stretch m
    std::span<const double> couples; // per row: moment N·m, position m
};

// The same loads as the exact analysis takes them.
MemberLoads memberLoads(const BeamLoads& loads);

// Adds Q (N) and M (N·m) at section x, from the loads right of it, into q and m. A load at
// exactly x is left out: the result is the value just right of it.
void addRightSums(const BeamLoads& loads, double x, double& q, double& m);
// The same from the loads left of x: the value just left of a load at x.
void addLeftSums(const BeamLoads& loads, double x, double& q, double& m);

// The reference load of the diagrams: adds the downward forces and resultants into prmmax,
// takes the upward total instead if that is larger, and scales by 1.4. Couples do not enter.
// Each distributed load counts by the sign of its resultant q·L, so a prmmax that starts
// positive stays positive.
void addReferenceLoad(std::span<const double> points, std::span<const double> dists,
                      double& prmmax);

// Greatest and least value along the beam with the percentage p of the drawn length where
// each stands. The greatest is never below 0 nor the least above it: an extreme of the
// wrong sign is 0 at p = 0.
struct Extreme {
    double p = 0, value = 0;
};
struct Extremes {
    Extreme greatest, least;
};
// The extremes of an exact range over a beam drawn with `length`.
Extremes extremesOf(const Range& range, double length);

} // namespace dremlo
