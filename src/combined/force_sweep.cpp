#include "combined/force_sweep.h"

#include "platform/convert.h"

#include <algorithm>
#include <cmath>

namespace dremlo {
namespace {

constexpr double kUnit = 0x1p-24; // unit roundoff of a 32-bit float

using Piece3 = std::array<double, 3>;

} // namespace

void ForceSweep::addLoad(const States& states, std::initializer_list<Event> events) {
    const auto load = static_cast<std::uint32_t>(states_.size());
    states_.push_back(states);
    current_.push_back(0);
    for (Event e : events) {
        e.load = load;
        events_.push_back(e);
    }
    move(sum_, states[0], 1);
    for (const Piece& p : states)
        for (std::size_t j = 0; j < 3; ++j)
            magnitude_[j] += std::fabs(p.c[j]) + std::fabs(p.a[j]);
}

void ForceSweep::move(Piece& sum, const Piece& piece, double sign) {
    for (std::size_t j = 0; j < 3; ++j) {
        sum.c[j] += sign * piece.c[j];
        sum.a[j] += sign * piece.a[j];
    }
    sum.terms += sign > 0 ? piece.terms : -piece.terms;
}

void ForceSweep::finish(double length) {
    end_ = single(length);
    // At one position the inclusive events come first: they apply wherever the strict ones do.
    std::sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
        return a.at < b.at || (a.at == b.at && a.inclusive && !b.inclusive);
    });
    operations_ = static_cast<double>(states_.size() + 2 * events_.size() + 8);
    const double reach = std::fabs(end_);
    const double largest = magnitude_[0] + magnitude_[1] * reach + magnitude_[2] * reach * reach;
    for (const Event& e : events_)
        usable_ = usable_ && std::isfinite(e.at);
    // Far below the 32-bit limit, so that no partial sum of the routine overflows.
    usable_ = usable_ && std::isfinite(largest) && largest < 1e36;
}

ForceSweep::ForceSweep(const DrawnTorsion& torsion) {
    const auto& c = torsion.couples;
    for (std::size_t i = 0; i + 1 < c.size(); i += 2) {
        const double t = c[i];
        addLoad({Piece{}, Piece{{t, 0, 0}, {std::fabs(t), 0, 0}, 1}}, {{single(c[i + 1]), false, 0, 1}});
    }
    const auto& d = torsion.dists;
    for (std::size_t j = 0; j + 2 < d.size(); j += 3) {
        const double q = d[j], a = d[j + 1], l = d[j + 2];
        const float e = single(d[j + 1] + d[j + 2]);
        addLoad({Piece{}, Piece{{-q * a, q, 0}, {-std::fabs(q) * a, std::fabs(q), 0}, 1},
                 Piece{{q * l, 0, 0}, {std::fabs(q * l), 0, 0}, 1}},
                {{single(d[j + 1]), true, 0, 1}, {e, true, 0, 2}});
    }
    finish(torsion.length);
}

ForceSweep::ForceSweep(const DrawnBending& plane) {
    // A cantilever fixed at the left sums the loads right of the section; the others the loads
    // left of it.
    const bool right = plane.support == Support::LeftFixed;
    const auto& p = plane.points;
    for (std::size_t i = 0; i + 1 < p.size(); i += 2) {
        const double f = p[i], at = p[i + 1];
        if (right) // -(at - x) f while x < at
            addLoad({Piece{{-f * at, f, 0}, {std::fabs(f) * at, -std::fabs(f), 0}, 1}},
                    {{single(p[i + 1]), true, 0, 1}});
        else // (at - x) f once x > at
            addLoad({Piece{}, Piece{{f * at, -f, 0}, {-std::fabs(f) * at, std::fabs(f), 0}, 1}},
                    {{single(p[i + 1]), false, 0, 1}});
    }
    const auto& d = plane.dists;
    for (std::size_t j = 0; j + 2 < d.size(); j += 3) {
        const double w = d[j], c = d[j + 1], len = d[j + 2];
        const double e = c + len, lw = len * w, mid = len / 2 + c;
        const auto end = static_cast<float>(e);
        const double aw = std::fabs(w), alw = std::fabs(lw);
        if (right) {
            // Whole stretch right of x: -(mid - x) lw, mid - x never below 0 for len >= 0.
            const Piece whole{{-lw * mid, lw, 0},
                              len >= 0 ? Piece3{alw * mid, -alw, 0}
                                       : Piece3{alw * std::fabs(mid), alw, 0},
                              1};
            // Part of it, from x to its end: -w (e - x)² / 2.
            const Piece part{{-w * e * e / 2, w * e, -w / 2}, {aw * e * e / 2, -aw * e, aw / 2}, 1};
            addLoad({whole, part, Piece{}}, {{single(d[j + 1]), false, 0, 1}, {end, false, 0, 2}});
        } else {
            // Part left of x: -w (x - c)² / 2.
            const Piece part{{-w * c * c / 2, w * c, -w / 2}, {aw * c * c / 2, -aw * c, aw / 2}, 1};
            // Whole stretch left of x: (mid - x) lw, x - mid never below 0 for len >= 0 but for
            // the rounding of the stretch's end.
            const Piece whole{{lw * mid, -lw, 0},
                              len >= 0 ? Piece3{-alw * mid + alw * std::fabs(e) * 0x1p-23, alw, 0}
                                       : Piece3{alw * std::fabs(mid), alw, 0},
                              1};
            addLoad({Piece{}, part, whole}, {{single(d[j + 1]), true, 0, 1}, {end, true, 0, 2}});
        }
    }
    const auto& m = plane.couples;
    for (std::size_t i = 0; i + 1 < m.size(); i += 2) {
        const double t = m[i];
        if (right)
            addLoad({Piece{{t, 0, 0}, {std::fabs(t), 0, 0}, 1}}, {{single(m[i + 1]), true, 0, 1}});
        else
            addLoad({Piece{}, Piece{{-t, 0, 0}, {std::fabs(t), 0, 0}, 1}},
                    {{single(m[i + 1]), false, 0, 1}});
    }
    finish(plane.length);
}

ForceSweep::Estimate ForceSweep::at(float x) {
    while (next_ < events_.size()) {
        const Event& e = events_[next_];
        if (!(e.inclusive ? e.at <= x : e.at < x)) break;
        std::uint8_t& state = current_[e.load];
        if (e.state > state) {
            move(sum_, states_[e.load][state], -1);
            move(sum_, states_[e.load][e.state], 1);
            state = e.state;
        }
        ++next_;
    }
    if (!(x >= 0 && x <= end_)) return {};
    const double v = x;
    const auto poly = [v](const Piece3& k) { return k[0] + k[1] * v + k[2] * v * v; };
    // The running sums in 64 bits: each step rounds once, against the magnitudes they hold.
    const double drift = operations_ * 0x1p-50 *
                         (magnitude_[0] + magnitude_[1] * std::fabs(v) + magnitude_[2] * v * v);
    // The routine's sum of k terms, each within two roundings of its exact value, in 32 bits.
    const double n = sum_.terms + 2;
    const double gamma = n * kUnit / (1 - n * kUnit);
    const double magnitude = std::max(0.0, poly(sum_.a)) + drift;
    return {poly(sum_.c), gamma * magnitude * (1 + 0x1p-40) + drift + (2 * n) * 0x1p-149};
}

} // namespace dremlo
