/*
 * Handles stepped-shaft geometry in 64 bits: polar moments, validation of segment rows, the angle
 * of twist along the shaft, whether the segments cover the shaft, and the per-segment results of
 * the check. shaftTwist and checkSegments both place the joints with segmentEnds against the typed
 * load positions, then analyse a shaft whose length is the last joint. This way the torque breaks
 * and the segment joints agree.
 */
#include "torsion/twist_kernel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dremlo {

double polarMoment(double outer, double inner) {
    // Ip = π(D⁴ - d⁴)/32, in m⁴ for diameters in metres.
    return std::numbers::pi * (std::pow(outer, 4) - std::pow(inner, 4)) / 32;
}

int firstBadSegment(std::span<const double> segments) {
    for (std::size_t i = 0; i + 2 < segments.size(); i += 3) {
        const double length = segments[i], outer = segments[i + 1], inner = segments[i + 2];
        // A row is bad unless its length and D are positive and 0 <= d < D. The negated test also
        // rejects NaN. The returned index is 1-based, and 0 means every row is good.
        if (!(length > 0 && outer > 0 && inner >= 0 && outer > inner))
            return static_cast<int>(i / 3) + 1;
    }
    return 0;
}

std::optional<ShaftTwist> shaftTwist(const TorqueLoads& loads, std::span<const double> segments,
                                     double modulus) {
    // Requires a positive modulus, at least one complete row, and only valid rows.
    if (!(modulus > 0) || segments.size() < 3 || firstBadSegment(segments) != 0)
        return std::nullopt;
    std::vector<double> lengths;
    double total = 0;
    for (std::size_t i = 0; i + 2 < segments.size(); i += 3) {
        lengths.push_back(segments[i]);
        total += segments[i];
    }
    // The joints stand where a load typed there stands.
    const std::vector<double> joints =
        segmentEnds(lengths, loadPositions(shaftModel(loads, total)));
    const double length = joints.back();
    const auto torque = analyseShaft(shaftModel(loads, length));
    if (!torque) return std::nullopt;

    // T / (G·Ip) on every stretch, Ip of the segment the stretch lies in.
    const PiecewisePolynomial t = torque->torque.refined(joints);
    const double g = modulus * 1e9; // GPa to Pa
    std::vector<Polynomial> rates;
    std::size_t segment = 0;
    for (std::size_t i = 0; i < t.pieces().size(); ++i) {
        const double mid = t.breaks()[i] + (t.breaks()[i + 1] - t.breaks()[i]) / 2;
        // The segment advances while its right joint lies below the piece's midpoint. The midpoint
        // avoids any ambiguity about which side of a joint a piece belongs to.
        while (joints[segment + 1] < mid)
            ++segment;
        const double stiffness =
            g * polarMoment(segments[3 * segment + 1], segments[3 * segment + 2]);
        rates.push_back(t.pieces()[i] * (1 / stiffness));
    }

    // Integrating T/(G·Ip) from 0 gives the twist φ in radians, which is zero at the left end.
    ShaftTwist twist{length, joints, PiecewisePolynomial(t.breaks(), std::move(rates)).integral(0), {}};
    const Range r = range(twist.phi);
    if (!std::isfinite(r.largest.value) || !std::isfinite(r.smallest.value)) return std::nullopt;
    // The torque's scale carried through the stiffest segment's G·Ip.
    double stiffest = 0;
    for (std::size_t i = 0; i + 2 < segments.size(); i += 3)
        stiffest = std::max(stiffest, g * polarMoment(segments[i + 1], segments[i + 2]));
    // The scale is the larger of the largest |φ| and the twist the torque's scale would produce
    // over the length through the stiffest section. A largest φ that is negligible against it is
    // reported as 0.
    twist.scale = std::max(std::fabs(largerMagnitude(r).value),
                           torque->torqueScale * length / stiffest);
    twist.largest = largerMagnitude(r);
    twist.largest.value = negligibleAsZero(twist.largest.value, twist.scale);
    return twist;
}

bool coversShaft(double length, std::span<const ShaftSegment> segments) {
    double total = 0;
    for (const ShaftSegment& s : segments)
        total += std::max(0.0, s.length);
    // Negative segment lengths count as 0. The tolerance is relative: kSameSection times the
    // larger of |length| and the total.
    return std::fabs(total - length) <= kSameSection * std::max(std::fabs(length), total);
}

std::optional<std::vector<SegmentResult>> checkSegments(const ShaftModel& loads,
                                                        std::span<const ShaftSegment> segments,
                                                        double modulus) {
    // The steps stand where a load typed there stands, or at the shaft's typed length.
    ShaftModel shaft = loads;
    shaft.length = 0;
    std::vector<double> lengths;
    for (const ShaftSegment& s : segments) {
        lengths.push_back(std::max(0.0, s.length));
        shaft.length += lengths.back();
    }
    std::vector<double> typed = loadPositions(shaft);
    // The typed shaft length is added as a snapping target, so a step placed at it lands exactly
    // on the shaft's end.
    typed.push_back(loads.length);
    const std::vector<double> ends = segmentEnds(lengths, typed);
    shaft.length = ends.back();
    const auto torque = analyseShaft(shaft);
    if (!torque) return std::nullopt;
    const double scale = torque->torqueScale;
    std::vector<SegmentResult> results;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const ShaftSegment& s = segments[i];
        const double start = ends[i], end = ends[i + 1];
        const double ip = polarMoment(s.outer, s.inner);
        // Wp = 2·Ip/D, which equals π(D⁴ - d⁴)/(16D).
        const double wp = ip * 2 / s.outer;
        const Range r = range(torque->torque, start, end);
        // The segment's |T| is the larger magnitude over its own span, zeroed when negligible
        // against the torque scale.
        const double t = negligibleAsZero(
            std::max(std::fabs(r.largest.value), std::fabs(r.smallest.value)), scale);
        // The twist is in degrees per metre, and 0 when no modulus is given.
        const double twist = modulus > 0 ? t / (modulus * 1e9 * ip) * 180 / std::numbers::pi : 0;
        results.push_back({start, end, ip, wp, t, t / wp / 1e6, twist});
        // The first non-finite stress or twist discards every result.
        if (!std::isfinite(results.back().stress) || !std::isfinite(twist)) return std::nullopt;
    }
    return results;
}

std::size_t criticalSegment(std::span<const SegmentResult> results, double SegmentResult::*value) {
    std::size_t worst = 0;
    // The comparison uses 32-bit roundings, with the first of equal values winning. An empty list
    // returns 0, so callers must pass at least one result.
    for (std::size_t i = 1; i < results.size(); ++i)
        if (static_cast<float>(results[i].*value) > static_cast<float>(results[worst].*value))
            worst = i;
    return worst;
}

double redesignedDiameter(double outer, double value, double allowed, double exponent) {
    // This double overload is the one the check solution's redesign calls.
    return outer * std::pow(value / allowed, exponent);
}

} // namespace dremlo
