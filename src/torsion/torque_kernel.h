#pragma once
// The mechanics of a shaft in torsion, over plain rows of loads: the internal torque at a
// section, the bound that scales the torque diagram, the sampled diagram itself, and the
// stress and twist of the stepped-shaft check. Positions are metres from the left end.

#include "mechanics/member_sections.h"

#include <cstddef>
#include <span>
#include <vector>

namespace dremlo {

// The loads that act on the shaft: rows of (torque N·m, position m) for concentrated couples
// and rows of (intensity N·m/m, start m, length m) for distributed ones.
struct TorqueLoads {
    std::span<const float> couples;
    std::span<const float> dists;
};

// The same loads in 64 bits, on a shaft of the given length, for the exact torque; rows that
// carry nothing are left out.
ShaftModel shaftModel(const TorqueLoads& loads, double length);

// Adds the internal torque at section x to `prm`: every couple strictly to the left of x,
// each distributed couple over the part of its stretch left of x. 32-bit throughout.
void addTorqueAt(const TorqueLoads& loads, float x, float& prm);

// Adds the diagram's scale bound to `prmmax` (the caller passes 0): the larger of the sum
// of the positive loads and the magnitude of the sum of the negative ones.
void addScaleBound(const TorqueLoads& loads, float& prmmax);

// Percent of the shaft length at which the diagram samples the torque: from 0.01 in steps
// of 0.001 while k <= 100, k summed in 64 bits (so the last sample is one step below 100).
inline constexpr double kFirstSample = 0.01;
inline constexpr double kSampleStep = 0.001;
inline constexpr double kLastSample = 100;

struct ExtremeSample {
    float k = 0; // sample parameter, percent of the shaft length
    float torque = 0;
};

struct TorqueCurve {
    std::vector<float> torques; // one per sample, in sample order
    ExtremeSample largest;      // never below 0: both extremes start at 0
    ExtremeSample smallest;     // never above 0
    double kEnd = 0;            // the sample parameter after the last sample, just above 100
};

// The torque at every sample of a shaft of length `length`; among equal extremes the first
// sample wins.
TorqueCurve sampleTorqueCurve(const TorqueLoads& loads, double length);

// Stepped-shaft check. A segment row holds (length m, outer diameter D m, inner diameter d m).
inline constexpr float kPi = 3.1415925f;
// Scan step along a segment, m.
inline constexpr double kScanStep = 0.001;

// Largest |T| at the sections x = start, start + 0.001, ... while x <= end.
float largestTorqueOnSpan(const TorqueLoads& loads, float start, float end);

// One row per segment: the largest |T| within its own span, segments laid end to end from 0.
std::vector<float> segmentTorques(const TorqueLoads& loads, std::span<const float> segments);

// D^4 - d^4 in 64 bits; a section exists only where this and D are positive.
double polarFactor(float outer, float inner);
// Shear stress in MPa of torque T (N·m) on the section; section modulus pi (D^4 - d^4) / 16D.
double shearStress(float torque, float outer, float inner);
// Angle of twist per unit length in degrees per metre, shear modulus G in GPa.
double twistRate(float torque, float outer, float inner, double modulus);

struct Critical {
    float value = 0; // the largest value, 32-bit
    int segment = 0; // 1-based; 0 when no value is above 0
};
// The largest of the values as 32-bit values; the first of equal ones.
Critical largestValue(std::span<const double> values);

// The outer diameter that brings `value` down to `allowed`: D (value / allowed)^exponent.
float redesignedDiameter(float outer, float value, float allowed, double exponent);

} // namespace dremlo
