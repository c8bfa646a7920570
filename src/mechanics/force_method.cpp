/*
 * Solves a statically indeterminate beam by the force method, driven by solveForceMethod. Each
 * restraint kind fixes a basic system (releasedBeam) and one or two redundants (redundantsOf). The
 * moment under the loads and under each unit redundant comes from analyseBeam, and productIntegral
 * turns their products into the flexibility matrix and load terms. Once the redundants are solved,
 * they are added as loads to the basic system, which is analysed again for Q and M, and the
 * support reactions follow from equilibrium. mohrStretches and releasedDisplacement rebuild the
 * same moments from a finished solution to show one integral's stretches or one load's share.
 */
#include "mechanics/force_method.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dremlo {
namespace {

// f and g on the breaks of both, a stretch where neither changes taken as one, each with
// ∫ f·g dx over it; nothing when the domains differ.
std::vector<MohrStretch> productStretches(const PiecewisePolynomial& f,
                                          const PiecewisePolynomial& g) {
    // Refining f at g's breaks, then g at the result's breaks, gives both functions one list of
    // breaks, so piece i of each covers the same stretch.
    const PiecewisePolynomial fr = f.refined(g.breaks());
    const PiecewisePolynomial gr = g.refined(fr.breaks());
    // The lists still differ only when the domains differ; the empty result becomes NaN in
    // productIntegral.
    if (fr.breaks() != gr.breaks()) return {};
    const auto& b = fr.breaks();
    std::vector<MohrStretch> out;
    for (std::size_t i = 0; i < fr.pieces().size(); ++i) {
        const Polynomial& m = fr.pieces()[i];
        const Polynomial& u = gr.pieces()[i];
        // Neighbouring pieces with identical polynomials in both functions are merged, so each
        // stretch shown is one where neither function changes.
        if (!out.empty() && out.back().moment == m && out.back().unit == u)
            out.back().to = b[i + 1];
        else
            out.push_back({b[i], b[i + 1], m, u, 0});
    }
    // Integrating after the merge keeps one exact integral per stretch: the antiderivative is
    // taken from s.from and evaluated at s.to.
    for (MohrStretch& s : out)
        s.integral = (s.moment * s.unit).integral(s.from)(s.to);
    return out;
}

// ∫ f·g dx over the common domain, stretch by stretch.
double productIntegral(const PiecewisePolynomial& f, const PiecewisePolynomial& g) {
    const std::vector<MohrStretch> stretches = productStretches(f, g);
    // A NaN here reaches the redundants through δ or Δ, and solveForceMethod then returns nothing
    // at its finiteness check.
    if (stretches.empty()) return std::numeric_limits<double>::quiet_NaN();
    double sum = 0;
    for (const MohrStretch& s : stretches)
        sum += s.integral;
    return sum;
}

// The basic system for each restraint: fixed-pinned becomes a left-fixed cantilever and
// pinned-fixed a right-fixed one. Fixed-fixed and continuous fall through to a simply supported
// beam, with a = 0 and l = length.
BeamModel releasedBeam(const IndeterminateBeam& beam) {
    const double length = beamLength(beam);
    switch (beam.restraint) {
    case Restraint::FixedPinned:
        return {BeamKind::LeftFixed, length, 0, 0, beam.loads};
    case Restraint::PinnedFixed:
        return {BeamKind::RightFixed, length, 0, 0, beam.loads};
    case Restraint::FixedFixed:
    case Restraint::Continuous:
        break;
    }
    // Simply supported at both ends.
    return {BeamKind::Overhanging, length, 0, length, beam.loads};
}

std::vector<Redundant> redundantsOf(const IndeterminateBeam& beam) {
    const double length = beamLength(beam);
    switch (beam.restraint) {
    case Restraint::FixedPinned:
        // Releasing the roller at B leaves a cantilever fixed at A, so the unknown is B's force.
        return {{"RB", false, length}};
    case Restraint::PinnedFixed:
        return {{"RA", false, 0}};
    case Restraint::FixedFixed:
        // Both end couples are released, leaving a simply supported beam with two unknowns.
        return {{"MA", true, 0}, {"MB", true, length}};
    case Restraint::Continuous:
        break;
    }
    // Continuous: the middle roller at l1 is released.
    return {{"RB", false, beam.l1}};
}

// The redundant as a load on the basic system: an upward force or a counterclockwise couple.
void applyRedundant(MemberLoads& loads, const Redundant& r, double value) {
    // Loads count a force positive downward, so an upward redundant of value 3 enters as a force
    // of -3. A couple keeps its sign, as both are counterclockwise positive.
    if (r.couple)
        loads.couples.push_back({value, r.x});
    else
        loads.forces.push_back({-value, r.x});
}

// M of the basic system under `loads`.
std::optional<PiecewisePolynomial> momentOf(const BeamModel& released, const MemberLoads& loads) {
    BeamModel model = released;
    model.loads = loads;
    const auto a = analyseBeam(model);
    if (!a) return std::nullopt;
    return a->moment;
}

std::optional<PiecewisePolynomial> unitMoment(const BeamModel& released, const Redundant& r) {
    MemberLoads unit;
    // A value of 1 gives M̄i, the moment per unit of the redundant.
    applyRedundant(unit, r, 1);
    return momentOf(released, unit);
}

bool usable(double length) {
    return length > 0 && std::isfinite(length);
}

} // namespace

double beamLength(const IndeterminateBeam& beam) {
    return beam.restraint == Restraint::Continuous ? beam.l1 + beam.l2 : beam.l1;
}

std::vector<SupportPoint> supportsOf(const IndeterminateBeam& beam) {
    const double length = beamLength(beam);
    switch (beam.restraint) {
    case Restraint::FixedPinned:
        return {{"A", 0, true}, {"B", length, false}};
    case Restraint::PinnedFixed:
        return {{"A", 0, false}, {"B", length, true}};
    case Restraint::FixedFixed:
        return {{"A", 0, true}, {"B", length, true}};
    case Restraint::Continuous:
        break;
    }
    return {{"A", 0, false}, {"B", beam.l1, false}, {"C", length, false}};
}

LoadResultant resultantOf(const MemberLoads& loads, double at) {
    LoadResultant r;
    for (const Force& f : loads.forces) {
        r.force += f.p;
        r.moment -= f.p * (f.x - at);
    }
    for (const Stretch& s : loads.stretches) {
        const double w = s.w * s.length;
        r.force += w;
        r.moment -= w * (s.start + s.length / 2 - at);
    }
    for (const Couple& c : loads.couples)
        r.moment += c.c;
    return r;
}

std::optional<ForceMethodSolution> solveForceMethod(const IndeterminateBeam& beam) {
    // The sum is checked as well, since two finite spans can add up to infinity.
    if (!usable(beam.l1) || (beam.restraint == Restraint::Continuous && !usable(beam.l2)) ||
        !usable(beamLength(beam)))
        return std::nullopt;
    ForceMethodSolution s;
    s.supports = supportsOf(beam);
    s.redundants = redundantsOf(beam);
    s.released = releasedBeam(beam);

    const auto loaded = momentOf(s.released, beam.loads);
    if (!loaded) return std::nullopt;
    std::vector<PiecewisePolynomial> unit;
    for (const Redundant& r : s.redundants) {
        auto m = unitMoment(s.released, r);
        if (!m) return std::nullopt;
        unit.push_back(std::move(*m));
    }
    const std::size_t n = s.redundants.size();
    s.flexibility.assign(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j)
            s.flexibility[i][j] = productIntegral(unit[i], unit[j]);
        s.loadTerms.push_back(productIntegral(*loaded, unit[i]));
    }

    // δ·X = -Δ, one or two unknowns.
    const auto& d = s.flexibility;
    const auto& p = s.loadTerms;
    if (n == 1) {
        // One unknown: X = -Δ/δ. For example, δ = 2 and Δ = -6 give X = 3.
        s.values = {-p[0] / d[0][0]};
    } else {
        // Cramer's rule for δ·X = -Δ. A zero determinant gives an infinity or a NaN, which the
        // check below rejects.
        const double det = d[0][0] * d[1][1] - d[0][1] * d[1][0];
        s.values = {(-p[0] * d[1][1] + p[1] * d[0][1]) / det,
                    (-p[1] * d[0][0] + p[0] * d[1][0]) / det};
    }
    for (double x : s.values)
        if (!std::isfinite(x)) return std::nullopt;
    // What rounding leaves of a redundant or a load term that is 0 by symmetry is 0, measured
    // against the loads, not against itself.
    const double length = beamLength(beam);
    const LoadScale scale = loadScale(beam.loads, length);
    for (std::size_t i = 0; i < n; ++i) {
        const Range unitRange = range(unit[i]);
        const double unitSize =
            std::max(std::fabs(unitRange.largest.value), std::fabs(unitRange.smallest.value));
        // Sized like ∫ M·M̄ dx: the load moment times the largest unit moment times the length.
        s.loadTermScales.push_back(scale.moment * unitSize * length);
        s.loadTerms[i] = negligibleAsZero(s.loadTerms[i], s.loadTermScales[i]);
        s.values[i] =
            negligibleAsZero(s.values[i], s.redundants[i].couple ? scale.moment : scale.force);
    }

    // The loads stay in place and the redundants are added as loads, so the basic system under
    // both is the indeterminate beam.
    s.superposed = s.released;
    for (std::size_t i = 0; i < n; ++i)
        applyRedundant(s.superposed.loads, s.redundants[i], s.values[i]);
    auto analysis = analyseBeam(s.superposed);
    if (!analysis) return std::nullopt;
    s.analysis = std::move(*analysis);

    // The supports the basic system keeps take the rest, from its equilibrium.
    const auto fixedEnd = [&](double at) {
        // The superposed loads include the redundants, so a fixed end takes their whole downward
        // resultant as its force and the opposite of their moment as its couple. For example, P =
        // 10 at x = 3 with at = 1 gives force 10 and moment -20.
        const LoadResultant r = resultantOf(s.superposed.loads, at);
        return SupportReaction{at, r.force, -r.moment};
    };
    // Only the simply supported basic system, used for fixed-fixed and continuous beams, has end
    // reactions; the cantilevers leave this at zero, and it is not read for them.
    const SupportReactions ends = s.analysis.reactions.value_or(SupportReactions{});
    switch (beam.restraint) {
    case Restraint::FixedPinned:
        s.reactions = {fixedEnd(0), {length, s.values[0], 0}};
        break;
    case Restraint::PinnedFixed:
        s.reactions = {{0, s.values[0], 0}, fixedEnd(length)};
        break;
    case Restraint::FixedFixed:
        // Here the end forces come from the simply supported analysis, and the couples are the
        // redundants themselves.
        s.reactions = {{0, ends.ra, s.values[0]}, {length, ends.rb, s.values[1]}};
        break;
    case Restraint::Continuous:
        s.reactions = {{0, ends.ra, 0}, {beam.l1, s.values[0], 0}, {length, ends.rb, 0}};
        break;
    }
    for (SupportReaction& r : s.reactions) {
        if (!std::isfinite(r.force) || !std::isfinite(r.couple)) return std::nullopt;
        r.force = negligibleAsZero(r.force, scale.force);
        r.couple = negligibleAsZero(r.couple, scale.moment);
    }
    return s;
}

std::vector<MohrStretch> mohrStretches(const ForceMethodSolution& solution, std::size_t i) {
    // Uses the basic system's loads alone, so the stretches add up to the ΔiP the solution used
    // before snapping.
    const auto loaded = momentOf(solution.released, solution.released.loads);
    // at throws std::out_of_range for an index past the redundants.
    const auto unit = unitMoment(solution.released, solution.redundants.at(i));
    if (!loaded || !unit) return {};
    return productStretches(*loaded, *unit);
}

double releasedDisplacement(const ForceMethodSolution& solution, std::size_t i,
                            const MemberLoads& loads) {
    // Any loads may be passed, for example a single load, to get its share of ΔiP.
    const auto loaded = momentOf(solution.released, loads);
    const auto unit = unitMoment(solution.released, solution.redundants.at(i));
    if (!loaded || !unit) return std::numeric_limits<double>::quiet_NaN();
    return productIntegral(*loaded, *unit);
}

} // namespace dremlo
