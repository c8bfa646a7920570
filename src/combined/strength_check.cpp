#include "combined/strength_check.h"

#include "platform/convert.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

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

double equivalentStress(Theory theory, const SectionForces& forces, double modulus) {
    // N·m to N·mm, so that N·mm over mm³ gives MPa.
    const double m1 = forces.moment1 * 1000.0;
    const double m2 = forces.moment2 * 1000.0;
    const double t = forces.torque * 1000.0;
    const double twist = theory == Theory::Third ? t * t : 0.75 * t * t;
    return std::sqrt(m1 * m1 + m2 * m2 + twist) / modulus;
}

CriticalSection criticalSection(const ShaftDiagrams& diagrams, Theory theory, double modulus) {
    CriticalSection worst;
    bool first = true;
    for (const CheckSection& s : checkSections(diagrams)) {
        const double stress = equivalentStress(theory, forcesAt(diagrams, s.x), modulus);
        if (!std::isfinite(stress)) return {stress, s.position, s.x}; // loads beyond range
        if (first || stress > worst.stress) worst = {stress, s.position, s.x};
        first = false;
    }
    return worst;
}

} // namespace dremlo
