#include "combined/strength_check.h"

#include "mechanics/beam_kernel.h"
#include "mechanics/member_sections.h"
#include "mechanics/torque_kernel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace dremlo {
namespace {

// One internal force along the shaft, exact, with the largest magnitude it reaches.
struct Along {
    PiecewisePolynomial f;
    double scale = 0;
};

std::optional<Along> torqueOf(const DrawnTorsion& t) {
    const auto a = analyseShaft(shaftModel({t.couples, t.dists}, t.length));
    if (!a) return std::nullopt;
    return Along{a->torque, a->torqueScale};
}

// The moment of a plane as its diagram shows it: a left-fixed cantilever from the loads right
// of a section, the others from the loads left of it, the reaction rows of a beam with
// overhangs among them.
std::optional<Along> momentOf(const DrawnBending& b) {
    const BeamKind kind =
        b.support == Support::LeftFixed ? BeamKind::LeftFixed : BeamKind::RightFixed;
    const auto a = analyseBeam({kind, b.length, 0, 0, memberLoads({b.points, b.dists, b.couples})});
    if (!a) return std::nullopt;
    return Along{a->moment, a->momentScale};
}

// The breaks of all the forces on [0, length], those closer than kSameSection of it as one.
std::vector<double> commonBreaks(const std::vector<Along>& forces, double length) {
    std::vector<double> all{0, length};
    for (const Along& f : forces)
        all.insert(all.end(), f.f.breaks().begin(), f.f.breaks().end());
    std::sort(all.begin(), all.end());
    const double near = kSameSection * length;
    std::vector<double> breaks{0};
    for (double x : all)
        if (x - breaks.back() > near && x < length - near) breaks.push_back(x);
    breaks.push_back(length);
    return breaks;
}

// The pieces of f on the stretches between `breaks`, zero off f's own domain.
std::vector<Polynomial> piecesOn(const PiecewisePolynomial& f, const std::vector<double>& breaks) {
    std::vector<Polynomial> pieces;
    std::size_t j = 0;
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        const double mid = breaks[i] + (breaks[i + 1] - breaks[i]) / 2;
        if (f.empty() || mid < f.breaks().front() || mid > f.breaks().back()) {
            pieces.emplace_back();
            continue;
        }
        while (j + 1 < f.pieces().size() && mid >= f.breaks()[j + 1])
            ++j;
        pieces.push_back(f.pieces()[j]);
    }
    return pieces;
}

double twistFactor(Theory theory) {
    return theory == Theory::Third ? 1.0 : 0.75;
}

} // namespace

double shaftLength(const ShaftDiagrams& diagrams) {
    double length = 0;
    if (diagrams.torsion) length = diagrams.torsion->length;
    for (const DrawnBending* b : diagrams.planes)
        if (b) length = std::max(length, b->length);
    return length;
}

double sectionModulus(double outer, double inner) {
    return std::numbers::pi * outer * outer * outer / 32 * (1 - std::pow(inner / outer, 4));
}

PointStress criticalPoint(const SectionForces& forces, double modulus) {
    // N·m to N·mm, as the equivalent stress takes them.
    const double m1 = forces.moment1 * 1000.0, m2 = forces.moment2 * 1000.0;
    return {std::sqrt(m1 * m1 + m2 * m2) / modulus, 0, forces.torque * 1000.0 / (2 * modulus), 0};
}

double equivalentStress(Theory theory, const SectionForces& forces, double modulus) {
    // N·m to N·mm, so that N·mm over mm³ gives MPa.
    const double m1 = forces.moment1 * 1000.0;
    const double m2 = forces.moment2 * 1000.0;
    const double t = forces.torque * 1000.0;
    return std::sqrt(m1 * m1 + m2 * m2 + twistFactor(theory) * t * t) / modulus;
}

std::optional<CriticalSection> criticalSection(const ShaftDiagrams& diagrams, Theory theory,
                                               double modulus) {
    // Torque, first plane, second plane; a missing diagram is the zero function.
    std::vector<Along> forces(3);
    if (diagrams.torsion) {
        const auto t = torqueOf(*diagrams.torsion);
        if (!t) return std::nullopt;
        forces[0] = *t;
    }
    for (std::size_t plane = 0; plane < 2; ++plane)
        if (const DrawnBending* b = diagrams.planes[plane]) {
            const auto m = momentOf(*b);
            if (!m) return std::nullopt;
            forces[plane + 1] = *m;
        }
    const double length = shaftLength(diagrams);
    if (!(length > 0) || !std::isfinite(length)) return std::nullopt;

    const std::vector<double> breaks = commonBreaks(forces, length);
    std::array<std::vector<Polynomial>, 3> pieces;
    for (std::size_t k = 0; k < 3; ++k)
        pieces[k] = piecesOn(forces[k].f, breaks);
    const double k = twistFactor(theory);

    double largest = -1, at = 0;
    std::size_t piece = 0;
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        const Polynomial& t = pieces[0][i];
        const Polynomial square =
            pieces[1][i] * pieces[1][i] + pieces[2][i] * pieces[2][i] + t * t * k;
        std::vector<double> candidates{breaks[i]};
        for (double s : roots(square.derivative(), breaks[i], breaks[i + 1]))
            candidates.push_back(s);
        candidates.push_back(breaks[i + 1]);
        for (double x : candidates)
            if (const double v = square(x); v > largest) {
                largest = v;
                at = x;
                piece = i;
            }
    }
    const auto value = [&](std::size_t f) {
        return negligibleAsZero(pieces[f][piece](at), forces[f].scale);
    };
    CriticalSection worst{0, at, {value(0), value(1), value(2)}};
    worst.stress = equivalentStress(theory, worst.forces, modulus);
    if (!std::isfinite(worst.stress)) return std::nullopt;
    return worst;
}

} // namespace dremlo
