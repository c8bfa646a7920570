/*
 * Computes, from the float cells of the three load tables, four things: the shear and moment at
 * one section from either side, the reactions of a beam with overhangs, the reference load that
 * scales the diagrams, and the running extremes. Every routine walks a table through forEachRow,
 * which hands each complete row to a lambda. Every sum goes through add, which adds in double and
 * rounds back to float once per term.
 */
#include "bending/beam_kernel.h"

#include <cmath>
#include <cstddef>

namespace dremlo {
namespace {

// Adds a 64-bit term into a 32-bit accumulator, rounding once per addition.
void add(float& sum, double term) {
    sum = static_cast<float>(sum + term);
}

// Rows are Columns cells wide. A trailing partial row is skipped, and an empty span never calls f.
template <std::size_t Columns, class F> void forEachRow(std::span<const float> cells, F f) {
    for (std::size_t i = 0; i + Columns <= cells.size(); i += Columns)
        f(&cells[i]);
}

} // namespace

// Copies each complete row into the matching vector, in table order.
MemberLoads memberLoads(const BeamLoads& loads) {
    MemberLoads out;
    forEachRow<2>(loads.points, [&](const float* r) { out.forces.push_back({r[0], r[1]}); });
    forEachRow<3>(loads.dists, [&](const float* r) {
        out.stretches.push_back({r[0], r[1], r[2]});
    });
    forEachRow<2>(loads.couples, [&](const float* r) { out.couples.push_back({r[0], r[1]}); });
    return out;
}

void addRightSums(const BeamLoads& loads, float x, float& q, float& m) {
    forEachRow<2>(loads.points, [&](const float* r) {
        const float p = r[0], at = r[1];
        // Only loads strictly right of x count. For example, P = 10 at 3 m with x = 1 gives q +=
        // 10 and m += -(3 - 1)·10 = -20.
        if (x < at) {
            add(q, p);
            add(m, -(static_cast<double>(at) - x) * p);
        }
    });
    forEachRow<3>(loads.dists, [&](const float* r) {
        const double w = r[0], c = r[1], len = r[2];
        const float end = static_cast<float>(c + len);
        // When x lies in (c, end], only the part from x to the end counts. With w = 5, c = 2, len
        // = 4 and x = 4: rest = 2, q += 10, m -= 10. At x = end, rest is 0.
        if (x > c && x <= end) {
            const double rest = c + len - x;
            add(q, rest * w);
            add(m, -rest * rest * w / 2);
        } else if (x <= end) { // so x <= c: the stretch lies wholly right of x
            add(q, len * w);
            add(m, -(len / 2 + c - x) * len * w);
        }
    });
    forEachRow<2>(loads.couples, [&](const float* r) {
        if (x < r[1]) add(m, r[0]);
    });
}

void addLeftSums(const BeamLoads& loads, float x, float& q, float& m) {
    forEachRow<2>(loads.points, [&](const float* r) {
        const float p = r[0], at = r[1];
        if (x > at) {
            add(q, -static_cast<double>(p));
            add(m, (static_cast<double>(at) - x) * p);
        }
    });
    forEachRow<3>(loads.dists, [&](const float* r) {
        const double w = r[0], c = r[1], len = r[2];
        const float end = static_cast<float>(c + len);
        // A stretch reaching past x counts only for its part left of x, and not at all if it
        // starts right of x. A stretch ending at or before x counts whole, with its resultant at
        // its centre.
        if (end > x) {
            if (x >= c) {
                const double done = x - c;
                add(q, -done * w);
                add(m, -done * done * w / 2);
            }
        } else {
            add(q, -len * w);
            add(m, (len / 2 + c - x) * len * w);
        }
    });
    forEachRow<2>(loads.couples, [&](const float* r) {
        if (x > r[1]) add(m, -static_cast<double>(r[0]));
    });
}

std::optional<Reactions> overhangReactions(const BeamLoads& loads, double a, double l) {
    const bool loaded = !loads.points.empty() || !loads.dists.empty() || !loads.couples.empty();
    // Both supports at one point carry no load.
    if (l == 0 && loaded) return std::nullopt;
    const double span = l + 1e-7;
    Reactions r;
    // These are moments about the other support. With a = 1, l = 4 and P = 10 at x = 3: ra ≈ (5 -
    // 3)·10/4 = 5 and rb ≈ (3 - 1)·10/4 = 5.
    forEachRow<2>(loads.points, [&](const float* row) {
        add(r.ra, (l + a - row[1]) * row[0] / span);
        add(r.rb, (row[1] - a) * row[0] / span);
    });
    forEachRow<3>(loads.dists, [&](const float* row) {
        const double w = row[0], c = row[1], len = row[2];
        add(r.ra, (l + a - c - len / 2) * len * w / l);
        add(r.rb, (len / 2 + c - a) * len * w / l);
    });
    // A counterclockwise couple C gives +C/span to A and -C/span to B, a pair whose sum is zero.
    forEachRow<2>(loads.couples, [&](const float* row) {
        add(r.ra, row[0] / span);
        add(r.rb, -row[0] / span);
    });
    if (!std::isfinite(r.ra) || !std::isfinite(r.rb)) return std::nullopt;
    return r;
}

void addReferenceLoad(std::span<const float> points, std::span<const float> dists, float& prmmax) {
    float upward = 0;
    // Forces of 0 or more go into prmmax; upward forces go into a separate negative total.
    forEachRow<2>(points, [&](const float* r) { add(r[0] >= 0 ? prmmax : upward, r[0]); });
    // A stretch counts by its resultant q·L, so a negative length turns its direction: a
    // downward resultant never lowers the downward total.
    forEachRow<3>(dists, [&](const float* r) {
        const double resultant = static_cast<double>(r[0]) * r[2];
        add(resultant >= 0 ? prmmax : upward, resultant);
    });
    // For example, prmmax 0 with forces 10 and -30 gives prmmax 10 and upward -30. prmmax then
    // becomes 30, and 42 after scaling.
    if (std::fabs(upward) > prmmax) prmmax = std::fabs(upward);
    prmmax = static_cast<float>(prmmax * 1.4);
}

void Extremes::update(float p, float value) {
    // A value out of range is not an extreme that can be shown.
    if (!std::isfinite(value)) return;
    // Strict comparisons keep the percentage where a tied value was first met.
    if (value > greatest.value) greatest = {p, value};
    if (value < least.value) least = {p, value};
}

} // namespace dremlo
