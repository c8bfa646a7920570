#include "axial/axial_kernel.h"

#include "mechanics/member_sections.h"
#include "mechanics/positions.h"

#include <algorithm>
#include <cmath>

namespace dremlo {
namespace {

// E·A in N from E in GPa and A in mm².
double stiffness(const BarSegment& s) {
    return s.modulus * s.area * 1e3;
}

// A position within kSameSection of the length of a bar end is that end.
double near(const AxialBar& bar) {
    return kSameSection * barLength(bar);
}

// The loads' positions as typed, a stretch's end taken as typed against them.
std::vector<double> loadPositions(const AxialBar& bar) {
    std::vector<double> typed, reached;
    for (const AxialForce& f : bar.forces)
        typed.push_back(f.x);
    for (const AxialStretch& s : bar.stretches) {
        typed.push_back(s.start);
        reached.push_back(s.start + s.length);
    }
    return typedPositions(std::move(typed), reached, barLength(bar));
}

// The control sections: the segment ends and the loads' positions, ascending, each once; two
// closer than kSameSection of the length (typed so) are the first of them.
std::vector<double> controlSections(const AxialBar& bar, const std::vector<double>& ends,
                                    std::vector<double> points) {
    const double tolerance = near(bar), length = ends.back();
    points.insert(points.end(), ends.begin(), ends.end());
    for (double& x : points)
        x = std::clamp(x, 0.0, length);
    std::sort(points.begin(), points.end());
    std::vector<double> breaks;
    for (double x : points)
        if (breaks.empty() || x - breaks.back() > tolerance) breaks.push_back(x);
    // The ends of the bar stay its ends.
    if (breaks.size() > 1 && length - breaks[breaks.size() - 2] <= tolerance) breaks.pop_back();
    breaks.back() = length;
    return breaks;
}

// N on a stretch of the bar released at its right end: the loads right of the stretch's
// midpoint, each pulling the part beyond the section along +x.
Polynomial releasedForce(const AxialBar& bar, double mid) {
    double constant = 0, slope = 0;
    for (const AxialForce& f : bar.forces)
        if (f.x > mid) constant += f.force;
    for (const AxialStretch& s : bar.stretches) {
        const double end = s.start + s.length;
        if (mid < s.start)
            constant += s.intensity * s.length;
        else if (mid < end) { // p (end - x)
            constant += s.intensity * end;
            slope -= s.intensity;
        }
    }
    return Polynomial{constant, slope};
}

double negligible(double value, double scale) {
    return negligibleAsZero(value, scale);
}

} // namespace

AxialBar axialBar(AxialSupport support, std::span<const double> segments,
                  std::span<const double> forces, std::span<const double> stretches) {
    AxialBar bar;
    bar.support = support;
    for (std::size_t i = 0; i + 3 <= segments.size(); i += 3)
        bar.segments.push_back({segments[i], segments[i + 1], segments[i + 2]});
    for (std::size_t i = 0; i + 2 <= forces.size(); i += 2)
        bar.forces.push_back({forces[i], forces[i + 1]});
    for (std::size_t i = 0; i + 3 <= stretches.size(); i += 3)
        bar.stretches.push_back({stretches[i], stretches[i + 1], stretches[i + 2]});
    return bar;
}

double barLength(const AxialBar& bar) {
    double length = 0;
    for (const BarSegment& s : bar.segments)
        length += s.length;
    return length;
}

int firstBadBarSegment(const AxialBar& bar) {
    for (std::size_t i = 0; i < bar.segments.size(); ++i) {
        const BarSegment& s = bar.segments[i];
        if (!(s.length > 0 && s.area > 0 && s.modulus > 0)) return static_cast<int>(i) + 1;
    }
    return 0;
}

bool loadOffBar(const AxialBar& bar) {
    const double length = barLength(bar), tolerance = near(bar);
    const auto off = [&](double x) { return !(x >= -tolerance && x <= length + tolerance); };
    for (const AxialForce& f : bar.forces)
        if (off(f.x)) return true;
    for (const AxialStretch& s : bar.stretches)
        if (off(s.start) || off(s.start + s.length) || s.length < 0) return true;
    return false;
}

std::optional<AxialSolution> solveBar(const AxialBar& bar) {
    if (bar.segments.empty() || firstBadBarSegment(bar) != 0 || loadOffBar(bar) ||
        !(bar.gap >= 0) || !std::isfinite(barLength(bar)))
        return std::nullopt;
    std::vector<double> lengths;
    for (const BarSegment& segment : bar.segments)
        lengths.push_back(segment.length);
    const std::vector<double> typed = loadPositions(bar);
    const std::vector<double> joints = segmentEnds(lengths, typed);
    const std::vector<double> breaks = controlSections(bar, joints, typed);

    AxialSolution s;
    s.length = breaks.back();
    const double strain = bar.alpha * bar.deltaT; // αΔT
    // N of the released bar and 1/(EA) on every stretch.
    std::vector<Polynomial> released;
    std::vector<double> compliance;
    std::size_t segment = 0;
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        const double mid = breaks[i] + (breaks[i + 1] - breaks[i]) / 2;
        while (segment + 1 < bar.segments.size() && joints[segment + 1] < mid)
            ++segment;
        released.push_back(releasedForce(bar, mid));
        compliance.push_back(1 / stiffness(bar.segments[segment]));
    }
    for (const AxialForce& f : bar.forces)
        s.loadTotal += f.force;
    for (const AxialStretch& p : bar.stretches)
        s.loadTotal += p.intensity * p.length;

    // Δl_F, Δl_T and Σ l/(EA) of the released bar, in m and m/N.
    double loadElongation = 0, flexibility = 0;
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        const Polynomial stretch = released[i] * compliance[i];
        loadElongation += stretch.integral()(breaks[i + 1]) - stretch.integral()(breaks[i]);
        flexibility += (breaks[i + 1] - breaks[i]) * compliance[i];
    }
    const double thermal = strain * s.length;
    double rightForce = 0; // the right support's force on the bar along +x
    switch (bar.support) {
    case AxialSupport::FixedFree:
        break;
    case AxialSupport::FreeFixed:
        rightForce = -s.loadTotal;
        break;
    case AxialSupport::FixedFixed:
        rightForce = -(loadElongation + thermal) / flexibility;
        break;
    case AxialSupport::FixedGap:
        // The gap closes only when the free elongation exceeds it.
        s.gapClosed = loadElongation + thermal > bar.gap / 1e3;
        if (s.gapClosed) rightForce = (bar.gap / 1e3 - loadElongation - thermal) / flexibility;
        break;
    }
    const bool indeterminate =
        bar.support == AxialSupport::FixedFixed || bar.support == AxialSupport::FixedGap;
    if (indeterminate) s.redundant = rightForce;
    s.loadElongation = loadElongation * 1e3;
    s.thermalElongation = thermal * 1e3;
    s.flexibility = flexibility * 1e3;

    // Sizes below 1e-9 of the loads' scale are what is left of sums that cancel.
    double loadScale = std::fabs(rightForce);
    for (const AxialForce& f : bar.forces)
        loadScale += std::fabs(f.force);
    for (const AxialStretch& p : bar.stretches)
        loadScale += std::fabs(p.intensity * p.length);
    const double lengthScale =
        (loadScale * flexibility + std::fabs(thermal) + bar.gap / 1e3) * 1e3; // mm

    std::vector<Polynomial> forces, rates;
    for (std::size_t i = 0; i < released.size(); ++i) {
        forces.push_back(released[i] + Polynomial{rightForce});
        rates.push_back((forces.back() * compliance[i] + Polynomial{strain}) * 1e3);
    }
    s.force = PiecewisePolynomial(breaks, forces);
    PiecewisePolynomial u = PiecewisePolynomial(breaks, rates).integral(0);
    // The right end fixed alone holds u(L) = 0.
    if (bar.support == AxialSupport::FreeFixed) u += Polynomial{-u(s.length)};
    s.displacement = u;

    for (std::size_t i = 0; i < breaks.size(); ++i)
        s.sections.push_back({breaks[i], negligible(s.force.leftLimit(i), loadScale),
                              negligible(s.force.rightLimit(i), loadScale),
                              negligible(u(breaks[i]), lengthScale)});
    for (std::size_t k = 0; k < bar.segments.size(); ++k) {
        const BarSegment& seg = bar.segments[k];
        const double start = joints[k], end = joints[k + 1];
        const Range r = range(s.force, start, end);
        const double largest = negligible(largerMagnitude(r).value, loadScale);
        const double top = negligible(r.largest.value, loadScale) / seg.area;
        const double bottom = negligible(r.smallest.value, loadScale) / seg.area;
        s.largestTension = std::max(s.largestTension, top);
        s.largestCompression = std::min(s.largestCompression, bottom);
        const double stretched = negligible(u(end) - u(start), lengthScale);
        s.segments.push_back({start, end, largest / seg.area, stretched});
    }
    s.elongation = negligible(u(s.length) - u(0), lengthScale);
    // A closed gap holds the right end at the wall: Δ as typed.
    if (s.gapClosed && std::fabs(s.elongation - bar.gap) <= kNegligible * lengthScale)
        s.elongation = s.sections.back().u = bar.gap;

    const double leftForce = -s.loadTotal - rightForce;
    if (bar.support != AxialSupport::FreeFixed)
        s.reactions.push_back({0, negligible(leftForce, loadScale)});
    if (bar.support == AxialSupport::FreeFixed || bar.support == AxialSupport::FixedFixed ||
        s.gapClosed)
        s.reactions.push_back({s.length, negligible(rightForce, loadScale)});

    for (const BarSection& c : s.sections)
        if (!std::isfinite(c.nLeft) || !std::isfinite(c.nRight) || !std::isfinite(c.u))
            return std::nullopt;
    for (const BarSegmentResult& r : s.segments)
        if (!std::isfinite(r.stress) || !std::isfinite(r.elongation)) return std::nullopt;
    if (!std::isfinite(s.redundant) || !std::isfinite(s.elongation)) return std::nullopt;
    return s;
}

bool barSafe(const AxialSolution& s, double allowedTension, double allowedCompression) {
    return s.largestTension <= allowedTension && -s.largestCompression <= allowedCompression;
}

} // namespace dremlo
