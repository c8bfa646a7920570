#include "mechanics/beam_kernel.h"

#include <cmath>
#include <cstddef>

namespace dremlo {
namespace {

template <std::size_t Columns, class F> void forEachRow(std::span<const double> cells, F f) {
    for (std::size_t i = 0; i + Columns <= cells.size(); i += Columns)
        f(&cells[i]);
}

} // namespace

MemberLoads memberLoads(const BeamLoads& loads) {
    MemberLoads out;
    forEachRow<2>(loads.points, [&](const double* r) { out.forces.push_back({r[0], r[1]}); });
    forEachRow<3>(loads.dists, [&](const double* r) {
        out.stretches.push_back({r[0], r[1], r[2]});
    });
    forEachRow<2>(loads.couples, [&](const double* r) { out.couples.push_back({r[0], r[1]}); });
    return out;
}

// The sums run in locals and are written back once: the caller's accumulators may alias the
// load rows, which would force a store and a reload of every term.
void addRightSums(const BeamLoads& loads, double x, double& q, double& m) {
    double sq = q, sm = m;
    forEachRow<2>(loads.points, [&](const double* r) {
        const double p = r[0], at = r[1];
        if (x < at) {
            sq += p;
            sm += -(at - x) * p;
        }
    });
    forEachRow<3>(loads.dists, [&](const double* r) {
        const double w = r[0], c = r[1], len = r[2];
        const double end = c + len;
        if (x > c && x <= end) {
            const double rest = end - x;
            sq += rest * w;
            sm += -rest * rest * w / 2;
        } else if (x <= end) { // so x <= c: the stretch lies wholly right of x
            sq += len * w;
            sm += -(len / 2 + c - x) * len * w;
        }
    });
    forEachRow<2>(loads.couples, [&](const double* r) {
        if (x < r[1]) sm += r[0];
    });
    q = sq;
    m = sm;
}

void addLeftSums(const BeamLoads& loads, double x, double& q, double& m) {
    double sq = q, sm = m;
    forEachRow<2>(loads.points, [&](const double* r) {
        const double p = r[0], at = r[1];
        if (x > at) {
            sq -= p;
            sm += (at - x) * p;
        }
    });
    forEachRow<3>(loads.dists, [&](const double* r) {
        const double w = r[0], c = r[1], len = r[2];
        const double end = c + len;
        if (end > x) {
            if (x >= c) {
                const double done = x - c;
                sq -= done * w;
                sm -= done * done * w / 2;
            }
        } else {
            sq -= len * w;
            sm += (len / 2 + c - x) * len * w;
        }
    });
    forEachRow<2>(loads.couples, [&](const double* r) {
        if (x > r[1]) sm -= r[0];
    });
    q = sq;
    m = sm;
}

void addReferenceLoad(std::span<const double> points, std::span<const double> dists,
                      double& prmmax) {
    double upward = 0;
    forEachRow<2>(points, [&](const double* r) { (r[0] >= 0 ? prmmax : upward) += r[0]; });
    // A stretch counts by its resultant q·L, so a negative length turns its direction: a
    // downward resultant never lowers the downward total.
    forEachRow<3>(dists, [&](const double* r) {
        const double resultant = r[0] * r[2];
        (resultant >= 0 ? prmmax : upward) += resultant;
    });
    if (std::fabs(upward) > prmmax) prmmax = std::fabs(upward);
    prmmax *= 1.4;
}

Extremes extremesOf(const Range& range, double length) {
    const auto percent = [length](const Extremum& e) { return e.x / length * 100; };
    Extremes e;
    if (range.largest.value > 0) e.greatest = {percent(range.largest), range.largest.value};
    if (range.smallest.value < 0) e.least = {percent(range.smallest), range.smallest.value};
    return e;
}

} // namespace dremlo
