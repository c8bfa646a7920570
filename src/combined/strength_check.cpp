#include "combined/strength_check.h"

#include "combined/force_sweep.h"

#include "platform/convert.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

namespace dremlo {
namespace {

// Equal steps of the shaft between the load positions; fine enough that a parabola of a
// distributed load is met within a ten-thousandth of the shaft.
constexpr int kSteps = 10000;

TorqueLoads loadsOf(const DrawnTorsion& t) {
    return {t.couples, t.dists};
}
BeamLoads loadsOf(const DrawnBending& b) {
    return {b.points, b.dists, b.couples};
}

bool onMember(float x, double length) {
    return x >= 0 && x <= single(length);
}

// Positions where a diagram jumps or bends: the points and couples of rows of `stride` cells
// with the position in the second cell, and both ends of each distributed stretch.
void addPositions(std::vector<float>& out, std::span<const float> rows, std::size_t stride) {
    for (std::size_t i = 1; i < rows.size(); i += stride)
        out.push_back(rows[i]);
}
void addStretchEnds(std::vector<float>& out, std::span<const float> dists) {
    for (std::size_t i = 0; i + 2 < dists.size(); i += 3) {
        out.push_back(dists[i + 1]);
        out.push_back(single(dists[i + 1] + dists[i + 2]));
    }
}

std::vector<float> loadPositions(const ShaftDiagrams& diagrams) {
    std::vector<float> out;
    if (const DrawnTorsion* t = diagrams.torsion) {
        addPositions(out, t->couples, 2);
        addStretchEnds(out, t->dists);
    }
    for (const DrawnBending* b : diagrams.planes) {
        if (!b) continue;
        addPositions(out, b->points, 2);
        addPositions(out, b->couples, 2);
        addStretchEnds(out, b->dists);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<double> memberEnds(const ShaftDiagrams& diagrams) {
    std::vector<double> ends;
    if (diagrams.torsion) ends.push_back(diagrams.torsion->length);
    for (const DrawnBending* b : diagrams.planes)
        if (b) ends.push_back(b->length);
    return ends;
}

} // namespace

SectionForces forcesAt(const ShaftDiagrams& diagrams, float x) {
    SectionForces f;
    if (const DrawnTorsion* t = diagrams.torsion; t && onMember(x, t->length))
        addTorqueAt(loadsOf(*t), x, f.torque);
    float* moments[] = {&f.moment1, &f.moment2};
    for (int plane = 0; plane < 2; ++plane) {
        const DrawnBending* b = diagrams.planes[plane];
        if (!b || !onMember(x, b->length)) continue;
        float shear = 0;
        sectionSums(b->support)(loadsOf(*b), x, shear, *moments[plane]);
    }
    return f;
}

double shaftLength(const ShaftDiagrams& diagrams) {
    const std::vector<double> ends = memberEnds(diagrams);
    return ends.empty() ? 0 : *std::max_element(ends.begin(), ends.end());
}

std::vector<CheckSection> checkSections(const ShaftDiagrams& diagrams) {
    const double length = shaftLength(diagrams);
    const std::vector<float> positions = loadPositions(diagrams);
    std::vector<CheckSection> sections;
    sections.reserve(kSteps + 1 + 2 * positions.size());
    for (int k = 0; k <= kSteps; ++k) {
        const float x = single(length * k / kSteps);
        sections.push_back({x, x});
    }
    // The end of a shorter member, often its fixed end, falls between two steps.
    for (double end : memberEnds(diagrams))
        sections.push_back({single(end), single(end)});
    constexpr float kInf = std::numeric_limits<float>::infinity();
    for (float p : positions) {
        sections.push_back({std::nextafter(p, -kInf), p});
        sections.push_back({std::nextafter(p, kInf), p});
    }
    std::erase_if(sections, [&](const CheckSection& s) {
        return !onMember(s.x, length) ||
               std::binary_search(positions.begin(), positions.end(), s.x);
    });
    const auto byX = [](const CheckSection& a, const CheckSection& b) { return a.x < b.x; };
    std::stable_sort(sections.begin(), sections.end(), byX);
    sections.erase(
        std::unique(sections.begin(), sections.end(),
                    [](const CheckSection& a, const CheckSection& b) { return a.x == b.x; }),
        sections.end());
    return sections;
}

double sectionModulus(double outer, double inner) {
    return std::numbers::pi * outer * outer * outer / 32 * (1 - std::pow(inner / outer, 4));
}

namespace {

double stressOf(Theory theory, double torque, double moment1, double moment2, double modulus) {
    // N·m to N·mm, so that N·mm over mm³ gives MPa.
    const double m1 = moment1 * 1000.0;
    const double m2 = moment2 * 1000.0;
    const double t = torque * 1000.0;
    const double twist = theory == Theory::Third ? t * t : 0.75 * t * t;
    return std::sqrt(m1 * m1 + m2 * m2 + twist) / modulus;
}

// The sections in order, each evaluated by the calculators' routines.
CriticalSection examine(const ShaftDiagrams& diagrams, std::span<const CheckSection> sections,
                        Theory theory, double modulus) {
    CriticalSection worst;
    bool first = true;
    for (const CheckSection& s : sections) {
        const double stress = equivalentStress(theory, forcesAt(diagrams, s.x), modulus);
        if (!std::isfinite(stress)) return {stress, s.position, s.x}; // loads beyond range
        if (first || stress > worst.stress) worst = {stress, s.position, s.x};
        first = false;
    }
    return worst;
}

} // namespace

PointStress criticalPoint(const SectionForces& forces, double modulus) {
    // N·m to N·mm, as stressOf.
    const double m1 = forces.moment1 * 1000.0, m2 = forces.moment2 * 1000.0;
    return {std::sqrt(m1 * m1 + m2 * m2) / modulus, 0, forces.torque * 1000.0 / (2 * modulus), 0};
}

double equivalentStress(Theory theory, const SectionForces& forces, double modulus) {
    return stressOf(theory, forces.torque, forces.moment1, forces.moment2, modulus);
}

CriticalSection criticalSection(const ShaftDiagrams& diagrams, Theory theory, double modulus) {
    const std::vector<CheckSection> sections = checkSections(diagrams);
    std::vector<ForceSweep> sweeps; // torque, first plane, second plane; absent ones as none
    std::array<int, 3> which{-1, -1, -1};
    if (diagrams.torsion) {
        which[0] = 0;
        sweeps.emplace_back(*diagrams.torsion);
    }
    for (std::size_t plane = 0; plane < 2; ++plane)
        if (const DrawnBending* b = diagrams.planes[plane]) {
            which[plane + 1] = static_cast<int>(sweeps.size());
            sweeps.emplace_back(*b);
        }
    const bool usable =
        modulus > 0 && std::isfinite(modulus) &&
        std::all_of(sweeps.begin(), sweeps.end(), [](const ForceSweep& s) { return s.usable(); });
    if (!usable) return examine(diagrams, sections, theory, modulus);

    // One sweep bounds the stress at every section; only the sections whose stress may reach
    // the largest lower bound are evaluated by the routines, so the answer is theirs.
    std::vector<double> highest(sections.size());
    double reached = 0;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        std::array<double, 3> low{}, high{};
        for (std::size_t f = 0; f < 3; ++f) {
            if (which[f] < 0) continue;
            const ForceSweep::Estimate e =
                sweeps[static_cast<std::size_t>(which[f])].at(sections[i].x);
            low[f] = std::max(0.0, std::fabs(e.value) - e.bound);
            high[f] = std::fabs(e.value) + e.bound;
        }
        highest[i] = stressOf(theory, high[0], high[1], high[2], modulus) * (1 + 1e-12);
        reached =
            std::max(reached, stressOf(theory, low[0], low[1], low[2], modulus) * (1 - 1e-12));
    }
    std::vector<CheckSection> candidates;
    for (std::size_t i = 0; i < sections.size(); ++i)
        if (highest[i] >= reached) candidates.push_back(sections[i]);
    return examine(diagrams, candidates, theory, modulus);
}

} // namespace dremlo
