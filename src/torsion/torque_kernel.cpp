/*
 * Implements the 32-bit load-row kernels: the diagram's scale bound, the largest |T| per
 * stepped-shaft segment found by scanning sections, the stress and twist of a segment, and the
 * pick of the critical segment. shaftModel turns the same rows into the 64-bit model.
 * segmentTorques lays the segments end to end and hands each span to largestTorqueOnSpan, which
 * calls addTorqueAt once per scanned section. shearStress and twistRate share polarFactor.
 */
#include "torsion/torque_kernel.h"

#include <cmath>

namespace dremlo {

// Couples add their torque and distributed rows add their resultant q·l, each into the sum of its
// sign. Example: couples 100 and -30 plus -20 N·m/m over 5 m give positive 100 and negative -130,
// so prmmax becomes 100 and then 130. The loop conditions skip a trailing incomplete row.
void addScaleBound(const TorqueLoads& loads, float& prmmax) {
    float positive = 0, negative = 0;
    const auto& c = loads.couples;
    for (std::size_t i = 0; i + 1 < c.size(); i += 2)
        (c[i] >= 0 ? positive : negative) += c[i];
    const auto& d = loads.dists;
    for (std::size_t j = 0; j + 2 < d.size(); j += 3) {
        const float resultant = d[j] * d[j + 2];
        (d[j] >= 0 ? positive : negative) += resultant;
    }
    prmmax += positive;
    if (std::fabs(negative) > prmmax) prmmax = std::fabs(negative);
}

float largestTorqueOnSpan(const TorqueLoads& loads, float start, float end) {
    float largest = 0;
    // x runs in 64 bits and is cast for each section. start is always sampled; end only when the
    // accumulated steps reach it. A span with start > end returns 0.
    for (double x = start; x <= end; x += kScanStep) {
        float t = 0;
        addTorqueAt(loads, static_cast<float>(x), t);
        if (std::fabs(t) > largest) largest = std::fabs(t);
    }
    return largest;
}

std::vector<float> segmentTorques(const TorqueLoads& loads, std::span<const double> segments) {
    std::vector<float> torques;
    float start = 0;
    // Only the first entry of each three-number row is read. Each span starts where the previous
    // one ended, so lengths 0.3 and 0.5 give [0, 0.3] and [0.3, 0.8].
    for (std::size_t i = 0; i + 2 < segments.size(); i += 3) {
        const float end = start + segments[i];
        torques.push_back(largestTorqueOnSpan(loads, start, end));
        start = end;
    }
    return torques;
}

double polarFactor(float outer, float inner) {
    return std::pow(static_cast<double>(outer), 4) - std::pow(static_cast<double>(inner), 4);
}

double shearStress(float torque, float outer, float inner) {
    // Torque in N·m over a modulus in m³ gives Pa; dividing by 1e6 gives MPa.
    const double modulus = kPi * polarFactor(outer, inner) / (16 * outer);
    return torque / modulus / 1e6;
}

double twistRate(float torque, float outer, float inner, double modulus) {
    const double pi = kPi;
    // 5760 = 32 × 180: the 32 of Ip = π(D⁴ - d⁴)/32 and the 180/π that turns radians into degrees,
    // which is why π appears squared. Dividing by 1e9 accounts for G being in GPa.
    return static_cast<double>(torque) * 5760 / (pi * pi * modulus * polarFactor(outer, inner)) /
           1e9;
}

Critical largestValue(std::span<const double> values) {
    Critical critical;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Compared as stored and shown: a value just above its 32-bit rounding must not beat
        // the same value of an earlier segment.
        if (static_cast<float>(values[i]) > critical.value) {
            // The comparison is strictly greater, so a later equal value never takes over. Values
            // at or below 0 leave segment at 0.
            critical.value = static_cast<float>(values[i]);
            critical.segment = static_cast<int>(i) + 1;
        }
    }
    return critical;
}

float redesignedDiameter(float outer, float value, float allowed, double exponent) {
    return static_cast<float>(outer * std::pow(static_cast<double>(value) / allowed, exponent));
}

ShaftModel shaftModel(const TorqueLoads& loads, double length) {
    ShaftModel shaft{length, {}, {}};
    // A couple row with zero torque is dropped. A distributed row is dropped when its intensity or
    // its length is zero.
    for (std::size_t i = 0; i + 2 <= loads.couples.size(); i += 2)
        if (loads.couples[i] != 0)
            shaft.couples.push_back({loads.couples[i], loads.couples[i + 1]});
    for (std::size_t i = 0; i + 3 <= loads.dists.size(); i += 3)
        if (loads.dists[i] != 0 && loads.dists[i + 2] != 0)
            shaft.stretches.push_back({loads.dists[i], loads.dists[i + 1], loads.dists[i + 2]});
    return shaft;
}

} // namespace dremlo
