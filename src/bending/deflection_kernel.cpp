#include "bending/deflection_kernel.h"

#include <algorithm>
#include <cmath>

namespace dremlo {
namespace {

bool finite(const Range& r) {
    return std::isfinite(r.largest.value) && std::isfinite(r.smallest.value);
}

// The sections where a load acts, starts or ends, and the supports, as far as they lie on the
// beam, with both ends.
std::vector<double> controlSections(const BeamModel& beam, const std::vector<double>& extra) {
    std::vector<double> x{0, beam.length};
    const auto keep = [&](double at) {
        if (at > 0 && at < beam.length) x.push_back(at);
    };
    for (const Force& f : beam.loads.forces)
        keep(f.x);
    for (const Couple& c : beam.loads.couples)
        keep(c.x);
    for (const Stretch& d : beam.loads.stretches) {
        keep(d.start);
        keep(d.start + d.length);
    }
    if (beam.kind == BeamKind::Overhanging) {
        keep(beam.a);
        keep(beam.a + beam.l);
    }
    for (double at : extra)
        keep(at);
    std::sort(x.begin(), x.end());
    x.erase(std::unique(x.begin(), x.end()), x.end());
    return x;
}

} // namespace

std::optional<BeamDeflection> beamDeflection(const BeamModel& beam, double rigidity) {
    if (!(rigidity > 0) || !std::isfinite(rigidity)) return std::nullopt;
    const auto forces = analyseBeam(beam);
    if (!forces) return std::nullopt;

    // θ = f1 + C1 and w = f2 + C1·x + C2, with f1 and f2 both 0 at the left end.
    PiecewisePolynomial f1 = forces->moment.integral(0);
    std::vector<Polynomial> scaled;
    for (const Polynomial& p : f1.pieces())
        scaled.push_back(p * (1 / rigidity));
    f1 = PiecewisePolynomial(f1.breaks(), std::move(scaled));
    const PiecewisePolynomial f2 = f1.integral(0);

    double c1 = 0, c2 = 0;
    switch (beam.kind) {
    case BeamKind::LeftFixed:
        break;
    case BeamKind::RightFixed:
        c1 = -f1(beam.length);
        c2 = -f2(beam.length) - c1 * beam.length;
        break;
    case BeamKind::Overhanging: {
        if (beam.l == 0) return std::nullopt;
        const double a = beam.a, b = beam.a + beam.l;
        c1 = -(f2(b) - f2(a)) / beam.l;
        c2 = -f2(a) - c1 * a;
        break;
    }
    }
    PiecewisePolynomial slope = f1;
    slope += Polynomial{c1};
    PiecewisePolynomial deflection = f2;
    deflection += Polynomial{c2, c1};

    // Where the slope passes through 0, w has its extreme: inside a piece, or at a break that
    // only the shear put there (where it vanishes within rounding). A zero that only rounding
    // moved off a break is that break.
    std::vector<double> zeros;
    const auto& breaks = slope.breaks();
    const double near = 1e-12 * beam.length;
    for (double z : interiorRoots(slope)) {
        const auto next = std::lower_bound(breaks.begin(), breaks.end(), z);
        if (z - *(next - 1) > near && *next - z > near) zeros.push_back(z);
    }
    const double flat = 1e-12 * std::fabs(largerMagnitude(range(slope)).value);
    for (std::size_t i = 1; i + 1 < breaks.size(); ++i)
        if (std::fabs(slope.rightLimit(i)) <= flat) zeros.push_back(breaks[i]);
    BeamDeflection result{slope.refined(zeros), deflection.refined(zeros), {}, {}, {},
                          controlSections(beam, zeros)};
    result.slopeRange = range(result.slope);
    result.deflectionRange = range(result.deflection);
    if (!finite(result.slopeRange) || !finite(result.deflectionRange)) return std::nullopt;
    const double length = beam.length;
    result.slopeScale = std::max(std::fabs(largerMagnitude(result.slopeRange).value),
                                 forces->momentScale * length / rigidity);
    result.deflectionScale = std::max(std::fabs(largerMagnitude(result.deflectionRange).value),
                                      forces->momentScale * length * length / rigidity);
    for (auto [r, scale] : {std::pair{&result.slopeRange, result.slopeScale},
                            std::pair{&result.deflectionRange, result.deflectionScale}}) {
        r->largest.value = negligibleAsZero(r->largest.value, scale);
        r->smallest.value = negligibleAsZero(r->smallest.value, scale);
    }
    result.largest = largerMagnitude(result.deflectionRange);
    return result;
}

} // namespace dremlo
