#include "combined/strength_check.h"

#include "mechanics/beam_kernel.h"
#include "mechanics/member_sections.h"
#include "mechanics/torque_kernel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace dremlo {
namespace {

// One internal force along the shaft, exact, with the largest magnitude it reaches.
struct Along {
    PiecewisePolynomial f;
    double scale = 0;
};

std::optional<Along> torqueOf(const DrawnTorsion& t) {
    auto a = analyseShaft(shaftModel({t.couples, t.dists}, t.length));
    if (!a) return std::nullopt;
    return Along{std::move(a->torque), a->torqueScale};
}

// The moment of a plane as its diagram shows it: a left-fixed cantilever from the loads right
// of a section, the others from the loads left of it, the reaction rows of a beam with
// overhangs among them.
std::optional<Along> momentOf(const DrawnBending& b) {
    const BeamKind kind =
        b.support == Support::LeftFixed ? BeamKind::LeftFixed : BeamKind::RightFixed;
    auto a = analyseBeam({kind, b.length, 0, 0, memberLoads({b.points, b.dists, b.couples})});
    if (!a) return std::nullopt;
    return Along{std::move(a->moment), a->momentScale};
}

// The breaks of all the forces on [0, length], those closer than kSameSection of it as one.
std::vector<double> commonBreaks(const std::vector<Along>& forces, double length) {
    // Each function's breaks ascend already: merged, not sorted.
    std::vector<double> all{0, length};
    for (const Along& f : forces) {
        const auto middle = static_cast<std::ptrdiff_t>(all.size());
        all.insert(all.end(), f.f.breaks().begin(), f.f.breaks().end());
        std::inplace_merge(all.begin(), all.begin() + middle, all.end());
    }
    const double near = kSameSection * length;
    std::vector<double> breaks{0};
    for (double x : all)
        if (x - breaks.back() > near && x < length - near) breaks.push_back(x);
    breaks.push_back(length);
    return breaks;
}

// The pieces of f on the stretches between `breaks`, one stretch after the other: zero off
// f's own domain.
class PieceWalk {
  public:
    explicit PieceWalk(const PiecewisePolynomial& f) : f_(f) {}
    // The piece on the stretch around `mid`; the stretches come left to right.
    const Polynomial& at(double mid) {
        if (f_.empty() || mid < f_.breaks().front() || mid > f_.breaks().back()) return zero_;
        while (j_ + 1 < f_.pieces().size() && mid >= f_.breaks()[j_ + 1])
            ++j_;
        return f_.pieces()[j_];
    }

  private:
    const PiecewisePolynomial& f_;
    std::size_t j_ = 0;
    Polynomial zero_;
};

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
        auto t = torqueOf(*diagrams.torsion);
        if (!t) return std::nullopt;
        forces[0] = std::move(*t);
    }
    for (std::size_t plane = 0; plane < 2; ++plane)
        if (const DrawnBending* b = diagrams.planes[plane]) {
            auto m = momentOf(*b);
            if (!m) return std::nullopt;
            forces[plane + 1] = std::move(*m);
        }
    const double length = shaftLength(diagrams);
    if (!(length > 0) || !std::isfinite(length)) return std::nullopt;

    const std::vector<double> breaks = commonBreaks(forces, length);
    std::array<PieceWalk, 3> walks{PieceWalk(forces[0].f), PieceWalk(forces[1].f),
                                   PieceWalk(forces[2].f)};
    const double k = twistFactor(theory);

    // Each stretch in turn, its ends and the roots of the derivative between them; the pieces
    // of the largest so far are kept, not those of every stretch.
    double largest = -1, at = 0;
    std::array<Polynomial, 3> worstPieces;
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        const double mid = breaks[i] + (breaks[i + 1] - breaks[i]) / 2;
        const std::array<Polynomial, 3> p{walks[0].at(mid), walks[1].at(mid), walks[2].at(mid)};
        const Polynomial square = p[1] * p[1] + p[2] * p[2] + p[0] * p[0] * k;
        const auto consider = [&](double x) {
            if (const double v = square(x); v > largest) {
                largest = v;
                at = x;
                worstPieces = p;
            }
        };
        consider(breaks[i]);
        for (double s : roots(square.derivative(), breaks[i], breaks[i + 1]))
            consider(s);
        consider(breaks[i + 1]);
    }
    const auto value = [&](std::size_t f) {
        return negligibleAsZero(worstPieces[f](at), forces[f].scale);
    };
    CriticalSection worst{0, at, {value(0), value(1), value(2)}};
    worst.stress = equivalentStress(theory, worst.forces, modulus);
    if (!std::isfinite(worst.stress)) return std::nullopt;
    return worst;
}

} // namespace dremlo
