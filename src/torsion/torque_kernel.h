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
    std::span<const double> couples;
    std::span<const double> dists;
};

// The same loads in 64 bits, on a shaft of the given length, for the exact torque; rows that
// carry nothing are left out.
ShaftModel shaftModel(const TorqueLoads& loads, double length);

// Adds the internal torque at section x to `prm`: every couple strictly to the left of x,
// each distributed couple over the part of its stretch left of x. 32-bit throughout. Inline,
// so that the loops of the diagram and the shaft check keep their state in registers.
inline void addTorqueAt(const TorqueLoads& loads, float x, float& prm) {
    // The same additions in the same order, in a local that cannot alias the load rows, so
    // that the sum stays in a register.
    float sum = prm;
    const auto& c = loads.couples;
    for (std::size_t i = 0; i + 1 < c.size(); i += 2)
        if (x > c[i + 1]) sum += c[i]; // a couple at x itself acts on the right-hand part
    const auto& d = loads.dists;
    for (std::size_t j = 0; j + 2 < d.size(); j += 3) {
        const float q = d[j], a = d[j + 1], l = d[j + 2];
        const float e = a + l;
        if (e > x) {
            if (x >= a) sum += q * (x - a);
        } else {
            sum += q * l;
        }
    }
    prm = sum;
}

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

// How many samples a diagram takes, as the loop of sampleTorqueCurve counts them.
constexpr std::size_t countSamples() {
    std::size_t n = 0;
    for (double k = kFirstSample; k <= kLastSample; k += kSampleStep)
        ++n;
    return n;
}
inline constexpr std::size_t kSampleCount = countSamples();

struct TorqueCurve {
    ExtremeSample largest;  // never below 0: both extremes start at 0
    ExtremeSample smallest; // never above 0
    float last = 0;         // the torque of the last sample
    double kEnd = 0;        // the sample parameter after the last sample, just above 100
};

// The torque at every sample of a shaft of length `length`, handed to `visit(k, torque)` in
// sample order as it is taken, so that a diagram is drawn in the same pass. Among equal
// extremes the first sample wins.
template <class Visit>
TorqueCurve sampleTorqueCurve(const TorqueLoads& loads, double length, Visit&& visit) {
    TorqueCurve curve;
    double k = kFirstSample;
    for (; k <= kLastSample; k += kSampleStep) {
        float t = 0;
        addTorqueAt(loads, static_cast<float>(length * k / 100), t);
        visit(k, t);
        curve.last = t;
        if (t > curve.largest.torque) curve.largest = {static_cast<float>(k), t};
        if (t < curve.smallest.torque) curve.smallest = {static_cast<float>(k), t};
    }
    curve.kEnd = k;
    return curve;
}

// Stepped-shaft check. A segment row holds (length m, outer diameter D m, inner diameter d m).
inline constexpr float kPi = 3.1415925f;
// Scan step along a segment, m.
inline constexpr double kScanStep = 0.001;

// Largest |T| at the sections x = start, start + 0.001, ... while x <= end.
float largestTorqueOnSpan(const TorqueLoads& loads, float start, float end);

// One row per segment: the largest |T| within its own span, segments laid end to end from 0.
std::vector<float> segmentTorques(const TorqueLoads& loads, std::span<const double> segments);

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
