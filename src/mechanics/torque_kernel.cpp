/*
 * Turns the torsion tables' flat rows into the exact-torque model, and reads a ShaftAnalysis back
 * for section queries, the diagram's scale and its labelled extremes. shaftModel builds the
 * ShaftModel. The other three functions read the analysis's torque breaks, sections and range.
 */
#include "mechanics/torque_kernel.h"

#include <algorithm>
#include <cmath>

namespace dremlo {

ShaftModel shaftModel(const TorqueLoads& loads, double length) {
    ShaftModel shaft{length, {}, {}};
    // A trailing row with fewer than two numbers is ignored, and a couple of 0 N·m is dropped.
    for (std::size_t i = 0; i + 2 <= loads.couples.size(); i += 2)
        if (loads.couples[i] != 0)
            shaft.couples.push_back({loads.couples[i], loads.couples[i + 1]});
    for (std::size_t i = 0; i + 3 <= loads.dists.size(); i += 3)
        if (loads.dists[i] != 0 && loads.dists[i + 2] != 0)
            shaft.stretches.push_back({loads.dists[i], loads.dists[i + 1], loads.dists[i + 2]});
    return shaft;
}

double torqueJustLeftOf(const ShaftAnalysis& shaft, double x) {
    const std::vector<double>& b = shaft.torque.breaks();
    const double near = kSameSection * (b.back() - b.front());
    // The comparison is negated so that a NaN x also reads 0.
    if (!(x > b.front() + near)) return 0;
    const auto at = std::lower_bound(b.begin(), b.end(), x - near);
    if (at == b.end()) return shaft.sections.back().tLeft;
    // A break within `near` of x counts as that control section, and the section at the same index
    // gives the value just left of it.
    if (*at - x <= near) return shaft.sections[static_cast<std::size_t>(at - b.begin())].tLeft;
    return negligibleAsZero(shaft.torque(x), shaft.torqueScale);
}

void addScaleBound(const TorqueLoads& loads, double& prmmax) {
    double positive = 0, negative = 0;
    const auto& c = loads.couples;
    for (std::size_t i = 0; i + 1 < c.size(); i += 2)
        (c[i] >= 0 ? positive : negative) += c[i];
    const auto& d = loads.dists;
    for (std::size_t j = 0; j + 2 < d.size(); j += 3) {
        // The resultant is intensity × length: 2 N·m/m over 1.5 m adds 3 to positive.
        const double resultant = d[j] * d[j + 2];
        (d[j] >= 0 ? positive : negative) += resultant;
    }
    prmmax += positive;
    // Couples 3 and −5 give positive 3 and negative −5, so prmmax becomes 3 and then 5.
    if (std::fabs(negative) > prmmax) prmmax = std::fabs(negative);
}

DiagramExtremes diagramExtremes(const ShaftAnalysis& shaft) {
    const double length = shaft.torque.breaks().back();
    const auto at = [length](const Extremum& e) {
        return DiagramExtreme{100 * e.x / length, e.value};
    };
    const Range& r = shaft.torqueRange;
    DiagramExtremes e;
    if (r.largest.value > 0) e.largest = at(r.largest);
    if (r.smallest.value < 0) e.smallest = at(r.smallest);
    return e;
}

} // namespace dremlo
