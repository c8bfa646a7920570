/*
 * Computes the properties of a section built of parts. Each part first gets its own centroidal A,
 * Iz, Iy and Izy, corrected for mirroring and quarter turns and negated for a hole, plus its
 * extent in the section. Each hole must fit within the extent of some solid part. Sums over the
 * parts then give the centroid and, by the parallel-axis theorem, the section's moments, followed
 * by the principal axes, section modulus, radii of gyration and the first moment of the area above
 * the centroid. The first fault found returns at once, with the part's index where one applies.
 */
#include "mechanics/built_section.h"

#include "mechanics/member_sections.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dremlo {
namespace {

constexpr double kPi = std::numbers::pi;

// The quarter turns of a rotation, or -1 when it is not a multiple of 90°.
int quarterTurns(double rotation) {
    // 270 gives 3, and −90 gives 3 too: fmod(−1, 4) + 4 = 3. 450 gives 1, while 45, infinity or
    // NaN give −1.
    const double turns = rotation / 90;
    if (!std::isfinite(turns) || turns != std::floor(turns)) return -1;
    return static_cast<int>(std::fmod(std::fmod(turns, 4) + 4, 4));
}

// A point of the part's own position carried into the section: mirrored, turned, moved.
OutlinePoint placed(OutlinePoint p, const SectionPart& part) {
    // Mirroring flips z before any turn.
    if (part.mirror) p.z = -p.z;
    // Each quarter turn counterclockwise takes (z, y) to (−y, z): (1, 0) becomes (0, 1). A
    // rotation that is not a multiple of 90° yields −1 turns and leaves the point unturned.
    for (int i = 0; i < quarterTurns(part.rotation); ++i)
        p = {-p.y, p.z};
    return {p.z + part.z, p.y + part.y};
}

// Own centroidal properties in the part's own position.
struct Own {
    double A, Iz, Iy, Izy;
};
Own own(const SectionPart& part) {
    switch (part.shape) {
    case PartShape::Rectangle:
        // h runs along y, so Iz = b·h³/12: b = 100, h = 200 gives A = 20000 and Iz = 8e8 / 12 ≈
        // 6.67e7.
        return {part.b * part.h, part.b * std::pow(part.h, 3) / 12,
                part.h * std::pow(part.b, 3) / 12, 0};
    case PartShape::Circle: {
        // A circle has the same moment about both axes and no product.
        const double I = kPi * std::pow(part.D, 4) / 64;
        return {kPi * part.D * part.D / 4, I, I, 0};
    }
    case PartShape::Profile:
        // The profile's Ix, Iy and Ixy are taken as Iz, Iy and Izy in the part's own position.
        return {part.profile->A, part.profile->Ix, part.profile->Iy, part.profile->Ixy};
    }
    // A shape outside the three yields all zeros.
    return {};
}

// Signed area and first moment about the line y = level of the polygon's part above it.
struct Above {
    double area, moment;
};
Above polygonAbove(const std::vector<OutlinePoint>& polygon, double level) {
    std::vector<OutlinePoint> clipped;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const OutlinePoint a = polygon[i], b = polygon[(i + 1) % n];
        // Clips the outline to the half-plane y ≥ level: a vertex on the level counts as above,
        // and an edge crossing it adds its crossing point.
        const bool inA = a.y >= level, inB = b.y >= level;
        if (inA) clipped.push_back(a);
        if (inA != inB) {
            // inA != inB means one end lies at or above the level and the other below it, so b.y ≠
            // a.y and the division is defined.
            const double t = (level - a.y) / (b.y - a.y);
            clipped.push_back({a.z + t * (b.z - a.z), level});
        }
    }
    double area = 0, moment = 0;
    for (std::size_t i = 0; i < clipped.size(); ++i) {
        const OutlinePoint a = clipped[i], b = clipped[(i + 1) % clipped.size()];
        const double cross = a.z * b.y - b.z * a.y;
        area += cross / 2;
        moment += cross * ((a.y - level) + (b.y - level)) / 6;
    }
    // The absolute values make the result independent of the outline's winding direction.
    return {std::abs(area), std::abs(moment)};
}

// The first moment about y = level of what lies above it, of one part (unsigned).
double momentAbove(const SectionPart& part, const PartProperties& extent, double level) {
    // A rectangle is taken from its extent, so any quarter turn is already included: extent 0 to
    // 200, width 100 and level 50 give 100 · 150 · (125 − 50) = 1.125e6.
    if (part.shape == PartShape::Rectangle) {
        const double top = extent.top, bottom = std::max(extent.bottom, level);
        // A level at or above the top leaves nothing above it.
        if (top <= bottom) return 0;
        const double width = extent.right - extent.left;
        return width * (top - bottom) * ((top + bottom) / 2 - level);
    }
    if (part.shape == PartShape::Circle) {
        // c is the level's height over the centre, clamped to ±R, so a level below the circle
        // counts the whole disc and one above it counts nothing.
        const double R = part.D / 2, c = std::clamp(level - part.y, -R, R);
        const double segment = R * R * std::acos(c / R) - c * std::sqrt(R * R - c * c);
        // The segment's moment about its own chord: ∫y dA above the chord, minus c times the
        // segment's area. At the centre, c = 0, this is 2R³/3: with D = 100 it is about 83333.
        return 2.0 / 3 * std::pow(R * R - c * c, 1.5) - c * segment;
    }
    // Profiles go through their placed outline.
    return polygonAbove(partOutline(part), level).moment;
}

// Compares the extents and area magnitudes only; touching edges count as inside.
bool inside(const PartProperties& inner, const PartProperties& outer) {
    return inner.top <= outer.top && inner.bottom >= outer.bottom && inner.left >= outer.left &&
           inner.right <= outer.right && std::abs(inner.A) <= std::abs(outer.A);
}

} // namespace

// Rectangle corners start at the bottom left and run counterclockwise; every point is then
// mirrored, turned and moved by placed.
std::vector<OutlinePoint> partOutline(const SectionPart& part, int steps) {
    std::vector<OutlinePoint> own;
    if (part.shape == PartShape::Rectangle) {
        const double z = part.b / 2, y = part.h / 2;
        own = {{-z, -y}, {z, -y}, {z, y}, {-z, y}};
    } else if (part.shape == PartShape::Circle) {
        for (int i = 0; i < steps; ++i) {
            // 72 steps give a point every 5°, starting on the +z side.
            const double a = 2 * kPi * i / steps;
            own.push_back({part.D / 2 * std::cos(a), part.D / 2 * std::sin(a)});
        }
    } else if (part.profile) {
        own = profileOutline(*part.profile);
    }
    for (OutlinePoint& p : own)
        p = placed(p, part);
    return own;
}

Principal principalInertia(double Iz, double Iy, double Izy) {
    // Axes of no product are principal already: their moments as they are.
    if (Izy == 0) return {Iz >= Iy ? 0.0 : 90.0, std::max(Iz, Iy), std::min(Iz, Iy)};
    // The centre and radius of Mohr's circle; the principal moments lie one radius either side of
    // the mean.
    const double mean = (Iz + Iy) / 2, half = (Iz - Iy) / 2;
    const double radius = std::hypot(half, Izy);
    // + 0.0 turns an angle of -0 into 0.
    const double alpha0 = std::atan2(-Izy, half) / 2 * 180 / kPi + 0.0;
    // −90 is reported as 90, keeping the range (−90, 90].
    return {alpha0 == -90 ? 90 : alpha0, mean + radius, mean - radius};
}

SectionOutcome sectionProperties(const std::vector<SectionPart>& parts) {
    SectionOutcome out;
    std::vector<PartProperties> props;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const SectionPart& part = parts[i];
        const int index = static_cast<int>(i);
        // Parts are checked in order; the first fault returns with that part's index.
        if (part.shape == PartShape::Profile && !part.profile)
            return {std::nullopt, {SectionFault::UnknownProfile, index}};
        // A profile takes its size from its table entry; rectangles and circles need positive
        // dimensions, and NaN fails the test as well.
        const bool sized = part.shape == PartShape::Rectangle ? part.b > 0 && part.h > 0
                           : part.shape == PartShape::Circle  ? part.D > 0
                                                              : true;
        if (!sized) return {std::nullopt, {SectionFault::ZeroSize, index}};
        const int turns = quarterTurns(part.rotation);
        if (turns < 0) return {std::nullopt, {SectionFault::BadRotation, index}};
        Own o = own(part);
        // Mirroring negates the product. An odd number of quarter turns swaps Iz and Iy and
        // negates Izy, while 180° leaves all three unchanged.
        if (part.mirror) o.Izy = -o.Izy;
        if (turns % 2) {
            std::swap(o.Iz, o.Iy);
            o.Izy = -o.Izy;
        }
        const double sign = part.hole ? -1 : 1;
        PartProperties p{sign * o.A, sign * o.Iz, sign * o.Iy, sign * o.Izy, 0, 0, 0, 0};
        // A circle's extent comes from D directly; other shapes take the extremes of their placed
        // outline.
        if (part.shape == PartShape::Circle) {
            p.top = part.y + part.D / 2, p.bottom = part.y - part.D / 2;
            p.right = part.z + part.D / 2, p.left = part.z - part.D / 2;
        } else {
            const auto outline = partOutline(part);
            p.top = p.bottom = outline.front().y;
            p.left = p.right = outline.front().z;
            for (const OutlinePoint& q : outline) {
                p.top = std::max(p.top, q.y), p.bottom = std::min(p.bottom, q.y);
                p.right = std::max(p.right, q.z), p.left = std::min(p.left, q.z);
            }
        }
        props.push_back(p);
    }
    // A hole cuts a solid part that holds it whole.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!parts[i].hole) continue;
        bool held = false;
        for (std::size_t j = 0; j < parts.size() && !held; ++j)
            held = !parts[j].hole && inside(props[i], props[j]);
        if (!held) return {std::nullopt, {SectionFault::HoleTooLarge, static_cast<int>(i)}};
    }
    SectionProperties s{};
    // Sz and Sy are the first moments of area that place the centroid. The Scale sums add their
    // terms' absolute values and go with them to negligibleAsZero as the size of those terms.
    double Sy = 0, Sz = 0, SyScale = 0, SzScale = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        s.A += props[i].A;
        Sz += props[i].A * parts[i].y;
        Sy += props[i].A * parts[i].z;
        SzScale += std::abs(props[i].A * parts[i].y);
        SyScale += std::abs(props[i].A * parts[i].z);
    }
    // A zero, negative or NaN total area is NoArea, with no part index.
    if (!(s.A > 0)) return {std::nullopt, {SectionFault::NoArea, -1}};
    // Parts placed symmetrically about an axis put the centroid on it, whatever the rounding
    // of their decimal positions leaves.
    s.yc = negligibleAsZero(Sz, SzScale) / s.A + 0.0;
    s.zc = negligibleAsZero(Sy, SyScale) / s.A + 0.0;
    double scale = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // a and b are the part's centroid offsets from the section centroid: a part of A = 2000
        // standing 100 above it adds 2000 · 100² = 2e7 to Iz, and a hole subtracts.
        const double a = parts[i].y - s.yc, b = parts[i].z - s.zc;
        s.Iz += props[i].Iz + props[i].A * a * a;
        s.Iy += props[i].Iy + props[i].A * b * b;
        s.Izy += props[i].Izy + props[i].A * a * b;
        scale += std::abs(props[i].Iz) + std::abs(props[i].Iy) +
                 std::abs(props[i].A) * (a * a + b * b);
        // Only solid parts set ymax: the farther of their top and bottom from yc.
        if (!parts[i].hole)
            s.ymax = std::max({s.ymax, props[i].top - s.yc, s.yc - props[i].bottom});
    }
    // What is left of sums that cancel, in a section symmetric about an axis.
    if (std::abs(s.Izy) <= 1e-12 * scale) s.Izy = 0;
    const Principal principal = principalInertia(s.Iz, s.Iy, s.Izy);
    s.alpha0 = principal.alpha0;
    s.Imax = principal.Imax;
    s.Imin = principal.Imin;
    s.Wz = s.Iz / s.ymax;
    s.iz = std::sqrt(s.Iz / s.A);
    s.iy = std::sqrt(s.Iy / s.A);
    // Holes subtract their share of the first moment above yc.
    for (std::size_t i = 0; i < parts.size(); ++i)
        s.Sz += (parts[i].hole ? -1 : 1) * momentAbove(parts[i], props[i], s.yc);
    s.parts = std::move(props);
    // Each of the twelve listed values must be finite, else OutOfRange with no part index.
    for (double v : {s.A, s.yc, s.zc, s.Iz, s.Iy, s.Izy, s.Imax, s.Imin, s.Wz, s.iz, s.iy, s.Sz})
        if (!std::isfinite(v)) return {std::nullopt, {SectionFault::OutOfRange, -1}};
    // On success, fault keeps its default; the presence of properties marks the success.
    out.properties = std::move(s);
    return out;
}

} // namespace dremlo
