/*
 * Draws the calculator's pictures in drawing units, z across and y up for sections, moment across
 * and product up for Mohr's circle. Each drawing function clears its picture, finds the extent of
 * what it will draw, and hands it to equalScale. equalScale fits that box with a margin and the
 * same unit length in both directions, so circles stay round and angles stay true. drawSection
 * takes its extent from the computed part properties, and drawSectionFigure from the outline
 * points themselves.
 */
#include "sections/section_pictures.h"

#include "platform/diagram.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dremlo {
namespace {

constexpr Color kSolid = kBlack;
constexpr Color kHole = kBlue;
constexpr Color kAxis = 0xA0A0A0;        // the centroidal axes y and z
constexpr Color kPrincipal = kRed;       // the principal axes
constexpr Color kPoint = 0x008000;       // Mohr's circle's points

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// A scale of equal units across and up around the box, with a margin, y up.
void equalScale(PictureBox& p, double left, double right, double bottom, double top,
                double margin) {
    // The 1e-9 floor keeps a box of zero width or height, a single point, from dividing by zero in
    // w / h.
    const double width = std::max(right - left, 1e-9), height = std::max(top - bottom, 1e-9);
    const double aspect = p.width() / p.height();
    // The margin is a fraction added on each side: with 0.18, a box 100 wide becomes 136.
    double w = width * (1 + 2 * margin), h = height * (1 + 2 * margin);
    // The side that falls short of the picture's aspect is widened. A 100×50 box with no margin in
    // a picture of aspect 1 has w/h = 2 > 1, so h becomes 100.
    if (w / h < aspect)
        w = h * aspect;
    else
        h = w / aspect;
    const double cx = (left + right) / 2, cy = (bottom + top) / 2;
    // The top edge is cy + h/2 and the bottom edge cy − h/2, which makes y grow upward.
    p.scale(static_cast<float>(cx - w / 2), static_cast<float>(cy + h / 2),
            static_cast<float>(cx + w / 2), static_cast<float>(cy - h / 2));
}

void line(PictureBox& p, double x1, double y1, double x2, double y2, Color color) {
    p.line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
           static_cast<float>(y2), color);
}

// The outlines of the parts, holes in their own colour.
void drawOutlines(PictureBox& p, const std::vector<SectionPart>& parts) {
    for (const SectionPart& part : parts) {
        const auto outline = partOutline(part);
        for (std::size_t i = 0; i < outline.size(); ++i) {
            // The modulo joins the last point back to the first and closes the outline.
            const OutlinePoint a = outline[i], b = outline[(i + 1) % outline.size()];
            line(p, a.z, a.y, b.z, b.y, part.hole ? kHole : kSolid);
        }
    }
}

} // namespace

// The box starts at the centroid and grows by each part's extents, so the centroid mark is always
// inside the picture.
void drawSection(PictureBox& p, const std::vector<SectionPart>& parts, const SectionProperties& s) {
    p.cls();
    double left = s.zc, right = s.zc, bottom = s.yc, top = s.yc;
    for (const PartProperties& part : s.parts) {
        left = std::min(left, part.left), right = std::max(right, part.right);
        bottom = std::min(bottom, part.bottom), top = std::max(top, part.top);
    }
    equalScale(p, left, right, bottom, top, 0.18);
    drawOutlines(p, parts);
    // The axes reach 0.62 of the larger extent on each side of the centroid.
    const double reach = std::max(right - left, top - bottom) * 0.62;
    // The centroidal axes z and y.
    line(p, s.zc - reach, s.yc, s.zc + reach, s.yc, kAxis);
    line(p, s.zc, s.yc - reach, s.zc, s.yc + reach, kAxis);
    printAt(p, static_cast<float>(s.zc + reach), static_cast<float>(s.yc), "z");
    printAt(p, static_cast<float>(s.zc), static_cast<float>(s.yc + reach), "y");
    // The principal axes: x0 of Imax, y0 of Imin.
    for (const auto& [angle, name] : {std::pair{s.alpha0, "x0"}, std::pair{s.alpha0 + 90, "y0"}}) {
        const double dz = std::cos(radians(angle)) * reach, dy = std::sin(radians(angle)) * reach;
        line(p, s.zc - dz, s.yc - dy, s.zc + dz, s.yc + dy, kPrincipal);
        printAt(p, static_cast<float>(s.zc + dz), static_cast<float>(s.yc + dy), name);
    }
    // A small circle, 4 % of the axis reach in radius, marks the centroid C.
    const double mark = reach * 0.04;
    drawArc(p, s.zc, s.yc, mark, 0, 360, kPrincipal, false, 16);
    printAt(p, static_cast<float>(s.zc + mark), static_cast<float>(s.yc - mark), "C");
}

// The centre lies at (Iz+Iy)/2 on the moment axis, and the radius is (Imax−Imin)/2. For example,
// Iz = 300, Iy = 100 and Izy = 0 give centre 200, radius 100, and a horizontal range of 0 to 300.
void drawInertiaCircle(PictureBox& p, const SectionProperties& s) {
    p.cls();
    const double centre = (s.Iz + s.Iy) / 2, radius = (s.Imax - s.Imin) / 2;
    // The left edge is at most 0, so the product axis at I = 0 is always in view.
    const double left = std::min(0.0, s.Imin), right = s.Imax;
    // When Imax equals Imin the radius is 0; the floors keep the span positive, as for a circular
    // section.
    const double span = std::max({right - left, 2 * radius, std::abs(centre) * 1e-3, 1e-9});
    // The vertical half-height is at least the radius, so the circle fits, and at least a tenth of
    // the span.
    equalScale(p, left, right, -std::max(radius, span * 0.1), std::max(radius, span * 0.1), 0.15);
    // The axes are drawn edge to edge of the scale actually set, which can be wider than the box
    // asked for.
    const ScaleRect r = p.scaleRect();
    // The axes: moments across, products up.
    line(p, r.x1, 0, r.x2, 0, kAxis);
    line(p, 0, r.y2, 0, r.y1, kAxis);
    printAt(p, r.x2 - (r.x2 - r.x1) * 0.06f, 0, "I");
    printAt(p, 0, r.y1, "Izy");
    drawArc(p, centre, 0, radius, 0, 360, kPrincipal);
    // The z and y axes' points, joined by a diameter.
    line(p, s.Iz, s.Izy, s.Iy, -s.Izy, kPoint);
    printAt(p, static_cast<float>(s.Iz), static_cast<float>(s.Izy), "(Iz, Izy)");
    printAt(p, static_cast<float>(s.Iy), static_cast<float>(-s.Izy), "(Iy, -Izy)");
    printAt(p, static_cast<float>(s.Imax), 0, "Imax");
    printAt(p, static_cast<float>(s.Imin), 0, "Imin");
}

// The origin is included in the extent, so the axes start inside the picture. The y axis runs only
// 0.2 of the reach below the origin.
void drawSectionFigure(PictureBox& p, const std::vector<SectionPart>& parts, OutlinePoint origin,
                       const std::vector<SectionLabel>& labels) {
    p.cls();
    double left = origin.z, right = origin.z, bottom = origin.y, top = origin.y;
    for (const SectionPart& part : parts)
        for (const OutlinePoint& q : partOutline(part)) {
            left = std::min(left, q.z), right = std::max(right, q.z);
            bottom = std::min(bottom, q.y), top = std::max(top, q.y);
        }
    equalScale(p, left, right, bottom, top, 0.3);
    drawOutlines(p, parts);
    const double reach = std::max(right - left, top - bottom) * 0.6;
    line(p, origin.z - reach, origin.y, origin.z + reach, origin.y, kAxis);
    line(p, origin.z, origin.y - reach * 0.2, origin.z, origin.y + reach, kAxis);
    printAt(p, static_cast<float>(origin.z + reach), static_cast<float>(origin.y), "z");
    printAt(p, static_cast<float>(origin.z), static_cast<float>(origin.y + reach), "y");
    for (const SectionLabel& label : labels)
        printAt(p, static_cast<float>(label.z), static_cast<float>(label.y), label.text);
}

} // namespace dremlo
