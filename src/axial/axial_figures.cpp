#include "axial/axial_figures.h"

#include "platform/convert.h"
#include "platform/diagram.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dremlo {
namespace {

// Both sketches draw in a picture 100 wide and 50 high, y downward, as the practice's figures.
constexpr float kWidth = 100, kHeight = 50;

void box(PictureBox& p, float left, float top, float right, float bottom, Color color) {
    p.line(left, top, right, top, color);
    p.line(right, top, right, bottom, color);
    p.line(right, bottom, left, bottom, color);
    p.line(left, bottom, left, top, color);
}

// An arrow along the axis from `from` to `to` at height y.
void arrow(PictureBox& p, float from, float to, float y, Color color, double head = 2) {
    p.line(from, y, to, y, color);
    drawArrowhead(p, to, y, to < from ? 180 : 0, head, color);
}

// A wall across the axis at x, hatched on the side `outward` (-1 left, +1 right).
void wall(PictureBox& p, float x, float y, float outward) {
    p.line(x, y - 10, x, y + 10, kBlack);
    for (float at = y - 10; at <= y + 10; at += 2)
        p.line(x, at, x + outward * 2, at - 2, kBlack);
}

} // namespace

void drawJointFigure(PictureBox& p, const Joint& j) {
    p.cls();
    p.scale(0, 0, kWidth, kHeight);
    const double k = std::max(1.0, j.rowBolts), columns = std::max(1.0, std::ceil(j.bolts / k));
    const float top = 8, bottom = 38, left = 22, right = 78;
    box(p, left, top, right, bottom, kBlack);
    // The bolts drawn to the plate's scale, never smaller than a dot nor more than 8 a row.
    const int drawnColumns = static_cast<int>(std::min(columns, 8.0));
    const int drawnRows = static_cast<int>(std::min(k, 8.0));
    const double pitch = std::min((bottom - top) / drawnRows, (right - left) / drawnColumns);
    const double radius =
        std::max(0.8, 0.45 * pitch * std::min(1.0, j.width > 0 ? j.diameter * k / j.width : 1));
    for (int c = 0; c < drawnColumns; ++c)
        for (int r = 0; r < drawnRows; ++r)
            drawArc(p, left + (right - left) * (c + 0.5) / drawnColumns,
                    top + (bottom - top) * (r + 0.5) / drawnRows, radius, 0, 360, kBlue);
    arrow(p, left, 4, 23, kRed);
    arrow(p, right, 96, 23, kRed);
    printAt(p, 4, 17, "F");
    printAt(p, 93, 17, "F");
    printAt(p, 20, 41,
            "b=" + resultText(j.width) + "mm, d=" + resultText(j.diameter) +
                "mm, n=" + resultText(j.bolts));
    // Above the plate: beside the sizes it would run into them in a longer language.
    printAt(p, left, 2, j.planes == 2 ? "双剪" : "单剪");
}

void drawBarFigure(PictureBox& p, const AxialBar& bar, const std::vector<std::string>& forceLabels,
                   const std::string& stretchLabel) {
    p.cls();
    p.scale(0, 0, kWidth, kHeight);
    const double length = barLength(bar);
    if (!(length > 0)) return;
    const bool gap = bar.support == AxialSupport::FixedGap;
    const float left = 10, right = gap ? 84 : 90, axis = 21;
    const auto at = [&](double x) { return left + static_cast<float>(x / length) * (right - left); };
    double largest = 0;
    for (const BarSegment& s : bar.segments)
        largest = std::max(largest, s.area);
    // Heights as the square root of the areas: a bar twice the area looks 1.4 times as thick.
    double x = 0;
    for (std::size_t i = 0; i < bar.segments.size(); ++i) {
        const BarSegment& s = bar.segments[i];
        const float half = static_cast<float>(6 * std::sqrt(std::max(0.0, s.area) / largest));
        const float a = at(x), b = at(x + s.length);
        box(p, a, axis - half, b, axis + half, kBlack);
        printAt(p, (a + b) / 2 - 3, axis - half - 5,
                "A" + std::to_string(i + 1) + "=" + resultText(s.area));
        x += s.length;
    }
    if (bar.support != AxialSupport::FreeFixed) wall(p, left, axis, -1);
    if (bar.support == AxialSupport::FreeFixed || bar.support == AxialSupport::FixedFixed)
        wall(p, right, axis, 1);
    if (gap) {
        wall(p, right + 6, axis, 1);
        printAt(p, right + 1, axis + 11, "Δ");
    }
    for (std::size_t i = 0; i < bar.forces.size(); ++i) {
        const AxialForce& f = bar.forces[i];
        const float fx = at(f.x);
        // Drawn above the bar, pointing along its sign.
        arrow(p, fx, fx + (f.force >= 0 ? 7.0f : -7.0f), axis - 12, kRed, 1.5);
        p.line(fx, axis - 12, fx, axis - 8, kRed);
        if (i < forceLabels.size()) printAt(p, fx - 1, axis - 18, forceLabels[i]);
    }
    for (const AxialStretch& s : bar.stretches) {
        const float a = at(s.start), b = at(s.start + s.length);
        for (float ax = a; ax + 2.5f <= b; ax += 4)
            arrow(p, s.intensity >= 0 ? ax : ax + 2.5f, s.intensity >= 0 ? ax + 2.5f : ax,
                  axis + 10, kRed, 0.8);
        printAt(p, (a + b) / 2 - 1, axis + 12, stretchLabel);
    }
    if (bar.deltaT != 0) printAt(p, 72, 1, "ΔT=" + resultText(bar.deltaT) + "°C");
    // The dimension line of the segments.
    const float y = 41;
    p.line(left, y, right, y, kDarkBlue);
    x = 0;
    for (const BarSegment& s : bar.segments) {
        const float a = at(x), b = at(x + s.length);
        p.line(a, y - 1.5f, a, y + 1.5f, kDarkBlue);
        p.line(b, y - 1.5f, b, y + 1.5f, kDarkBlue);
        printAt(p, (a + b) / 2 - 2, y + 1, resultText(s.length) + "m");
        x += s.length;
    }
}

} // namespace dremlo
