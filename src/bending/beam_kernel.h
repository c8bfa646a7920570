#pragma once
// Shear force and bending moment of a statically determinate beam at one section, the support
// reactions of a beam on two supports with overhangs, the reference load that scales the
// diagrams, and the extremes met along the beam.
//
// Loads come as the cells of load-table rows. Positions are measured from the left end; a force
// or an intensity is positive downward, a couple positive counterclockwise. Q is positive when
// the forces on the part left of the section add up upward, M when the beam sags. Every sum is
// accumulated in 32-bit floating point, as the tables are stored.

#include "mechanics/member_sections.h"

#include <optional>
#include <span>

namespace dremlo {

struct BeamLoads {
    std::span<const float> points;  // per row: force N, position m
    std::span<const float> dists;   // per row: intensity N/m, start m, length of the stretch m
    std::span<const float> couples; // per row: moment N·m, position m
};

// The same loads in 64 bits, for the exact internal forces; rows that carry nothing (a force,
// intensity, length or moment of 0) are left out.
MemberLoads memberLoads(const BeamLoads& loads);

// Adds Q (N) and M (N·m) at section x, from the loads right of it, into q and m. A load at
// exactly x is left out: the result is the value just right of it.
void addRightSums(const BeamLoads& loads, float x, float& q, float& m);
// The same from the loads left of x: the value just left of a load at x.
void addLeftSums(const BeamLoads& loads, float x, float& q, float& m);

using SectionSums = void (*)(const BeamLoads&, float, float&, float&);

// Upward reactions of supports A at x = a and B at x = a + l, from the moment equation about
// the other support. Forces and couples divide by l + 1e-7, distributed loads by l itself.
struct Reactions {
    float ra = 0, rb = 0;
};
// Nothing when they cannot be computed: a span of 0 carrying loads, or a result out of range.
std::optional<Reactions> overhangReactions(const BeamLoads& loads, double a, double l);

// The reference load of the diagrams: adds the downward forces and resultants into prmmax,
// takes the upward total instead if that is larger, and scales by 1.4. Couples do not enter.
// Each distributed load counts by the sign of its resultant q·L, so a prmmax that starts
// positive stays positive.
void addReferenceLoad(std::span<const float> points, std::span<const float> dists, float& prmmax);

// Greatest and least value met along the beam with the sample percentage p where each was
// first met. Both start at (0, 0), so the greatest never falls below 0 nor the least above it.
struct Extreme {
    float p = 0, value = 0;
};
struct Extremes {
    Extreme greatest, least;
    void update(float p, float value);
};

} // namespace dremlo
