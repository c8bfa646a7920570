#include "torsion/twist_kernel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dremlo {
namespace {

// Where the internal torque changes its law: the joints, every couple and both ends of every
// distributed couple, kept where they lie on the shaft.
std::vector<double> controlSections(const TorqueLoads& loads, const std::vector<double>& joints) {
    std::vector<double> x = joints;
    const double length = joints.back();
    const auto keep = [&](double at) {
        if (at > 0 && at < length) x.push_back(at);
    };
    const auto& c = loads.couples;
    for (std::size_t i = 0; i + 1 < c.size(); i += 2)
        keep(c[i + 1]);
    const auto& d = loads.dists;
    for (std::size_t j = 0; j + 2 < d.size(); j += 3) {
        keep(d[j + 1]);
        keep(static_cast<double>(d[j + 1]) + d[j + 2]);
    }
    std::sort(x.begin(), x.end());
    x.erase(std::unique(x.begin(), x.end()), x.end());
    return x;
}

// T(s) = a + b·s between two neighbouring control sections, read at a section `mid` inside:
// the couples left of it, and each distributed couple as far as it lies left of it.
void torqueLaw(const TorqueLoads& loads, double mid, double& a, double& b) {
    a = 0;
    b = 0;
    const auto& c = loads.couples;
    for (std::size_t i = 0; i + 1 < c.size(); i += 2)
        if (mid > c[i + 1]) a += c[i];
    const auto& d = loads.dists;
    for (std::size_t j = 0; j + 2 < d.size(); j += 3) {
        const double q = d[j], start = d[j + 1], len = d[j + 2];
        if (start + len > mid) {
            if (mid >= start) {
                a -= q * start;
                b += q;
            }
        } else {
            a += q * len;
        }
    }
}

} // namespace

double polarMoment(double outer, double inner) {
    return std::numbers::pi * (std::pow(outer, 4) - std::pow(inner, 4)) / 32;
}

int firstBadSegment(std::span<const float> segments) {
    for (std::size_t i = 0; i + 2 < segments.size(); i += 3) {
        const float length = segments[i], outer = segments[i + 1], inner = segments[i + 2];
        if (!(length > 0 && outer > 0 && inner >= 0 && outer > inner))
            return static_cast<int>(i / 3) + 1;
    }
    return 0;
}

double ShaftTwist::phi(double x) const {
    if (pieces.empty()) return 0;
    const auto it = std::lower_bound(pieces.begin(), pieces.end(), x,
                                     [](const TwistPiece& p, double s) { return p.x1 < s; });
    return (it == pieces.end() ? pieces.back() : *it).at(std::clamp(x, 0.0, length));
}

std::optional<ShaftTwist> shaftTwist(const TorqueLoads& loads, std::span<const float> segments,
                                     double modulus) {
    if (!(modulus > 0) || segments.size() < 3 || firstBadSegment(segments) != 0)
        return std::nullopt;
    const double g = modulus * 1e9; // GPa to Pa
    std::vector<double> joints{0};
    for (std::size_t i = 0; i + 2 < segments.size(); i += 3)
        joints.push_back(joints.back() + segments[i]);

    ShaftTwist twist;
    twist.length = joints.back();
    const std::vector<double> x = controlSections(loads, joints);
    std::size_t segment = 0;
    double phi = 0;
    twist.sections.push_back({0, 0});
    std::vector<TwistSection> candidates{{0, 0}};
    for (std::size_t i = 0; i + 1 < x.size(); ++i) {
        const double mid = (x[i] + x[i + 1]) / 2;
        while (joints[segment + 1] < mid)
            ++segment;
        TwistPiece piece{x[i], x[i + 1], phi, 0, 0,
                         g * polarMoment(segments[3 * segment + 1], segments[3 * segment + 2])};
        torqueLaw(loads, mid, piece.a, piece.b);
        // Inside a distributed couple φ turns where the torque passes through 0.
        if (piece.b != 0) {
            const double s = -piece.a / piece.b;
            if (s > piece.x0 && s < piece.x1) candidates.push_back({s, piece.at(s)});
        }
        phi = piece.at(piece.x1);
        if (!std::isfinite(phi)) return std::nullopt;
        twist.pieces.push_back(piece);
        twist.sections.push_back({piece.x1, phi});
        candidates.push_back({piece.x1, phi});
    }
    for (const TwistSection& c : candidates)
        if (std::fabs(c.phi) > std::fabs(twist.largest.phi)) twist.largest = c;
    return twist;
}

} // namespace dremlo
