#include "mechanics/member_sections.h"

#include "mechanics/by_position.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dremlo {
namespace {

// The ascending, distinct sections of `points` that lie on [0, length], both ends included.
// Sections closer than kSameSection of the length are one: the first of them, or the end
// they stand beside, so that sums of typed positions (1.1 + 2.2) leave no stretch of zero
// length.
std::vector<double> sectionsOn(double length, std::vector<double> points) {
    const double near = kSameSection * length;
    std::vector<double> inside;
    for (double x : points)
        if (x > near && x < length - near) inside.push_back(x);
    sortByPosition(inside.begin(), inside.end());
    std::vector<double> breaks{0};
    for (double x : inside)
        if (x - breaks.back() > near) breaks.push_back(x);
    if (length - breaks.back() <= near) breaks.pop_back();
    breaks.push_back(length);
    return breaks;
}

// Values below kNegligible of the largest magnitude along the member are rounding left over
// from sums that cancel: they are 0.
void snapRange(Range& r, double scale) {
    r.largest.value = negligibleAsZero(r.largest.value, scale);
    r.smallest.value = negligibleAsZero(r.smallest.value, scale);
}

double largestMagnitude(const Range& r) {
    return std::max(std::fabs(r.largest.value), std::fabs(r.smallest.value));
}

// A load's effect from one position on: what it adds to Q (or T) and to M on every stretch
// past that position, as coefficients from x^0 up. A load enters the sums by one or two such
// steps (a distributed load: its part as the section cuts it, then its whole), so a sweep
// along the member adds each step once: linear in loads plus sections.
struct Step {
    double at;
    std::array<double, 2> q;
    std::array<double, 3> m;
};

// The steps of the loads left of a section, met walking from the left end.
std::vector<Step> stepsFromLeft(const MemberLoads& loads) {
    std::vector<Step> steps;
    for (const Force& f : loads.forces)
        steps.push_back({f.x, {-f.p, 0}, {f.p * f.x, -f.p, 0}}); // P (xi - x)
    for (const Stretch& d : loads.stretches) {
        const double w = d.w, c = d.start, end = d.start + d.length;
        if (d.length >= 0) {
            // -w (x - c) and -w (x - c)^2 / 2 as the section cuts it; past its end the part
            // beyond the end, w (x - end) and w (x - end)^2 / 2, is taken back.
            steps.push_back({c, {w * c, -w}, {-w * c * c / 2, w * c, -w / 2}});
            steps.push_back({end, {-w * end, w}, {w * end * end / 2, -w * end, w / 2}});
        } else { // a stretch ending before it starts acts whole once its end is passed
            const double resultant = d.length * w, mid = d.length / 2 + c;
            steps.push_back({end, {-resultant, 0}, {mid * resultant, -resultant, 0}});
        }
    }
    for (const Couple& c : loads.couples)
        steps.push_back({c.x, {0, 0}, {-c.c, 0, 0}});
    sortByPosition(steps.begin(), steps.end(), [](const Step& s) { return s.at; });
    return steps;
}

// The steps of the loads right of a section, met walking from the right end.
std::vector<Step> stepsFromRight(const MemberLoads& loads) {
    std::vector<Step> steps;
    for (const Force& f : loads.forces)
        steps.push_back({f.x, {f.p, 0}, {-f.p * f.x, f.p, 0}}); // -P (xi - x)
    for (const Stretch& d : loads.stretches) {
        const double w = d.w, c = d.start, end = d.start + d.length;
        if (d.length >= 0) {
            // w (end - x) and -w (end - x)^2 / 2 as the section cuts it; before its start the
            // part before the start, w (x - c) and w (x - c)^2 / 2, is added.
            steps.push_back({end, {w * end, -w}, {-w * end * end / 2, w * end, -w / 2}});
            steps.push_back({c, {-w * c, w}, {w * c * c / 2, -w * c, w / 2}});
        } else {
            const double resultant = d.length * w, mid = d.length / 2 + c;
            steps.push_back({end, {resultant, 0}, {-mid * resultant, resultant, 0}});
        }
    }
    for (const Couple& c : loads.couples)
        steps.push_back({c.x, {0, 0}, {c.c, 0, 0}});
    sortByPosition(steps.rbegin(), steps.rend(), [](const Step& s) { return s.at; });
    return steps;
}

// Q and M on every stretch between the breaks, from the loads left of it (or right of it),
// adding each step once the walk has passed its position.
void sweep(const std::vector<double>& breaks, const std::vector<Step>& steps, bool fromRight,
           std::vector<Polynomial>& q, std::vector<Polynomial>& m) {
    const std::size_t n = breaks.size() - 1;
    q.assign(n, {});
    m.assign(n, {});
    std::array<double, 2> sq{};
    std::array<double, 3> sm{};
    std::size_t next = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = fromRight ? n - 1 - k : k;
        const double mid = breaks[i] + (breaks[i + 1] - breaks[i]) / 2;
        for (; next < steps.size() && (fromRight ? steps[next].at > mid : steps[next].at < mid);
             ++next) {
            for (std::size_t j = 0; j < 2; ++j)
                sq[j] += steps[next].q[j];
            for (std::size_t j = 0; j < 3; ++j)
                sm[j] += steps[next].m[j];
        }
        q[i] = Polynomial(std::span<const double>(sq));
        m[i] = Polynomial(std::span<const double>(sm));
    }
}

bool finite(const Range& r) {
    return std::isfinite(r.largest.value) && std::isfinite(r.smallest.value);
}

bool usableLength(double length) {
    return length > 0 && std::isfinite(length);
}

} // namespace

std::vector<double> loadPositions(const MemberLoads& loads, double length) {
    std::vector<double> typed, reached;
    for (const Force& f : loads.forces)
        typed.push_back(f.x);
    for (const Couple& c : loads.couples)
        typed.push_back(c.x);
    for (const Stretch& s : loads.stretches) {
        typed.push_back(s.start);
        reached.push_back(s.start + s.length);
    }
    return typedPositions(std::move(typed), reached, length);
}

std::vector<double> loadPositions(const ShaftModel& shaft) {
    MemberLoads loads;
    for (const Couple& c : shaft.couples)
        loads.couples.push_back(c);
    loads.stretches = shaft.stretches;
    return loadPositions(loads, shaft.length);
}

double negligibleAsZero(double value, double scale) {
    return std::fabs(value) < kNegligible * scale || value == 0 ? 0.0 : value;
}

LoadScale loadScale(const MemberLoads& loads, double length) {
    LoadScale s;
    for (const Force& f : loads.forces)
        s.force += std::fabs(f.p);
    for (const Stretch& d : loads.stretches)
        s.force += std::fabs(d.w * d.length);
    double couples = 0;
    for (const Couple& c : loads.couples)
        couples += std::fabs(c.c);
    s.moment = s.force * std::fabs(length) + couples;
    // Couples alone still make support forces, of the size of a couple over the length.
    if (length != 0 && std::isfinite(couples / length)) s.force += couples / std::fabs(length);
    return s;
}

std::optional<SupportReactions> exactReactions(const BeamModel& beam) {
    const MemberLoads& loads = beam.loads;
    const double a = beam.a, l = beam.l, b = a + l;
    const bool loaded = !loads.forces.empty() || !loads.stretches.empty() || !loads.couples.empty();
    if (l == 0) {
        if (loaded) return std::nullopt;
        return SupportReactions{};
    }
    // Moments about B give RA, moments about A give RB.
    double aboutB = 0, aboutA = 0;
    for (const Force& f : loads.forces) {
        aboutB += f.p * (b - f.x);
        aboutA += f.p * (f.x - a);
    }
    for (const Stretch& d : loads.stretches) {
        const double resultant = d.w * d.length, centre = d.start + d.length / 2;
        aboutB += resultant * (b - centre);
        aboutA += resultant * (centre - a);
    }
    for (const Couple& c : loads.couples) {
        aboutB += c.c;
        aboutA -= c.c;
    }
    const double scale = loadScale(loads, beam.length).force;
    const SupportReactions r{negligibleAsZero(aboutB / l, scale),
                             negligibleAsZero(aboutA / l, scale)};
    if (!std::isfinite(r.ra) || !std::isfinite(r.rb)) return std::nullopt;
    return r;
}

std::optional<BeamAnalysis> analyseBeam(const BeamModel& beam) {
    if (!usableLength(beam.length)) return std::nullopt;
    BeamAnalysis result;
    MemberLoads acting = beam.loads;
    std::vector<double> points = loadPositions(beam.loads, beam.length);
    if (beam.kind == BeamKind::Overhanging) {
        result.reactions = exactReactions(beam);
        if (!result.reactions) return std::nullopt;
        // A reaction acts as an upward force; support B, at a + l, stands where a load typed
        // there stands.
        const double b = positionAsTyped(beam.a + beam.l, points, beam.length);
        acting.forces.push_back({-result.reactions->ra, beam.a});
        acting.forces.push_back({-result.reactions->rb, b});
        points.push_back(beam.a);
        points.push_back(b);
    }
    const std::vector<double> breaks = sectionsOn(beam.length, points);
    // The left-fixed cantilever from the loads right of each section, the others from the
    // loads left of it.
    const bool fromRight = beam.kind == BeamKind::LeftFixed;
    std::vector<Polynomial> q, m;
    sweep(breaks, fromRight ? stepsFromRight(acting) : stepsFromLeft(acting), fromRight, q, m);
    PiecewisePolynomial shear(breaks, std::move(q)), moment(breaks, std::move(m));
    // Where Q changes sign inside a distributed load, M has its extreme. A zero that only
    // rounding moved off a break (Q vanishing at the end of a load) is that break.
    std::vector<double> zeros;
    const double near = 1e-12 * beam.length;
    for (double z : interiorRoots(shear)) {
        const auto next = std::lower_bound(breaks.begin(), breaks.end(), z);
        if (z - *(next - 1) > near && *next - z > near) zeros.push_back(z);
    }
    // Most beams have no such zero: their functions are taken over, not copied.
    result.shear = zeros.empty() ? std::move(shear) : shear.refined(zeros);
    result.moment = zeros.empty() ? std::move(moment) : moment.refined(zeros);
    result.shearRange = range(result.shear);
    result.momentRange = range(result.moment);
    if (!finite(result.shearRange) || !finite(result.momentRange)) return std::nullopt;
    const LoadScale loads = loadScale(beam.loads, beam.length);
    const double qScale = std::max(largestMagnitude(result.shearRange), loads.force);
    const double mScale = std::max(largestMagnitude(result.momentRange), loads.moment);
    result.shearScale = qScale;
    result.momentScale = mScale;
    result.sections.reserve(result.shear.breaks().size());
    for (std::size_t i = 0; i < result.shear.breaks().size(); ++i)
        result.sections.push_back({result.shear.breaks()[i],
                                   negligibleAsZero(result.shear.leftLimit(i), qScale),
                                   negligibleAsZero(result.shear.rightLimit(i), qScale),
                                   negligibleAsZero(result.moment.leftLimit(i), mScale),
                                   negligibleAsZero(result.moment.rightLimit(i), mScale)});
    snapRange(result.shearRange, qScale);
    snapRange(result.momentRange, mScale);
    return result;
}

BeamSection sectionAt(const BeamAnalysis& beam, double x) {
    const std::vector<double>& b = beam.shear.breaks();
    const double near = kSameSection * (b.back() - b.front());
    const auto at = std::lower_bound(b.begin(), b.end(), x - near);
    if (at != b.end() && *at - x <= near) {
        BeamSection s = beam.sections[static_cast<std::size_t>(at - b.begin())];
        s.x = x;
        return s;
    }
    const double q = negligibleAsZero(beam.shear(x), beam.shearScale);
    const double m = negligibleAsZero(beam.moment(x), beam.momentScale);
    return {x, q, q, m, m};
}

std::optional<ShaftAnalysis> analyseShaft(const ShaftModel& shaft) {
    if (!usableLength(shaft.length)) return std::nullopt;
    // The torque is the sum of the couples left of a section: the shear force of the same
    // loads taken the other way round, couples as forces and distributed couples as
    // distributed loads.
    MemberLoads loads;
    for (const Couple& c : shaft.couples)
        loads.forces.push_back({-c.c, c.x});
    for (const Stretch& d : shaft.stretches)
        loads.stretches.push_back({-d.w, d.start, d.length});
    const std::vector<double> breaks = sectionsOn(shaft.length, loadPositions(loads, shaft.length));
    std::vector<Polynomial> q, unused;
    sweep(breaks, stepsFromLeft(loads), false, q, unused);
    ShaftAnalysis result;
    result.torque = PiecewisePolynomial(breaks, std::move(q));
    result.torqueRange = range(result.torque);
    if (!finite(result.torqueRange)) return std::nullopt;
    const double scale =
        std::max(largestMagnitude(result.torqueRange), loadScale(loads, shaft.length).force);
    result.torqueScale = scale;
    for (std::size_t i = 0; i < result.torque.breaks().size(); ++i)
        result.sections.push_back({result.torque.breaks()[i],
                                   negligibleAsZero(result.torque.leftLimit(i), scale),
                                   negligibleAsZero(result.torque.rightLimit(i), scale)});
    snapRange(result.torqueRange, scale);
    return result;
}

} // namespace dremlo
