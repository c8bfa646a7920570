#include "bending/exact_diagram.h"

#include "platform/convert.h"
#include "platform/diagram.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace dremlo {
namespace {

// Sections of each drawn curve, both ends included.
constexpr int kDrawnSections = 10000;

// Whether every place is a finite number, in one pass the compiler turns into vector
// instructions: a float is not finite when its exponent bits are all ones, and adding one to
// the lowest of them then carries into the sign bit.
bool allFinite(std::span<const DisplayList::Place> points) {
    constexpr std::uint32_t kExponent = 0x7f800000, kLowestExponentBit = 0x00800000;
    std::uint32_t carries = 0;
    for (const DisplayList::Place& p : points)
        carries |= ((std::bit_cast<std::uint32_t>(p.x) & kExponent) + kLowestExponentBit) |
                   ((std::bit_cast<std::uint32_t>(p.y) & kExponent) + kLowestExponentBit);
    return (carries & 0x80000000) == 0;
}

} // namespace

void drawExactCurve(PictureBox& picture, const std::string& unit, const ExactCurve& c) {
    drawDiagramFrame(picture, kWideDiagram, unit, kUnitRightOfAxis);
    printAt(picture, 102, -2, plainText(c.length));
    const double top = std::fabs(largerMagnitude(c.range).value) * c.factor;
    const double scale = top > 0 ? 48 / top : 0, length = c.length, factor = c.factor;
    const auto abscissa = [=](double x) { return single(5 + 100 * x / length); };
    const auto ordinate = [=](double v) { return single(v * factor * scale); };
    // One walk along the pieces, into the picture's own storage; off the curve's domain the
    // value is 0. The sections ascend, so those before, on and after the domain come in three
    // runs. Every point is written, through a pointer, and a point whose place is out of range
    // is taken out afterwards, as a single PSet would leave it off: a decision at each point
    // would make the next one wait for this one's value, and cost the walk a fifth of its time.
    std::vector<DisplayList::Place> points = picture.pointStorage();
    points.resize(kDrawnSections);
    DisplayList::Place* end = points.data();
    const auto sectionAt = [=](int i) { return length * i / (kDrawnSections - 1); };
    const auto put = [&](double x, double value) { *end++ = {abscissa(x), ordinate(value)}; };
    int i = 0;
    if (!c.f.empty()) {
        const double from = c.f.breaks().front(), to = c.f.breaks().back();
        for (; i < kDrawnSections && sectionAt(i) < from; ++i)
            put(sectionAt(i), 0);
        AscendingCursor along(c.f);
        for (; i < kDrawnSections && sectionAt(i) <= to; ++i) {
            const double x = sectionAt(i);
            put(x, along(x));
        }
    }
    for (; i < kDrawnSections; ++i)
        put(sectionAt(i), 0);
    if (!allFinite(points))
        std::erase_if(points, [](const DisplayList::Place& p) {
            return !std::isfinite(p.x) || !std::isfinite(p.y);
        });
    picture.psetPoints(std::move(points), kBlue);
    if (c.closeSteps) {
        // Outside the member the value is 0, so the ends close the diagram too.
        const auto& breaks = c.f.breaks();
        for (std::size_t i = 0; i < breaks.size(); ++i) {
            const double left = c.f.leftLimit(i), right = c.f.rightLimit(i);
            if (left != right)
                blueUpright(picture, abscissa(breaks[i]), ordinate(left), ordinate(right));
        }
    }
    // A value that only rounding keeps off 0 (a deflection at a support) gets no label.
    for (const Extremum& e : {c.range.largest, c.range.smallest})
        if (std::fabs(e.value) * c.factor > 1e-9 * top)
            labelPoint(picture, abscissa(e.x), ordinate(e.value),
                       resultText(e.value * c.factor) + unit + "（x=" + resultText(e.x) + "m）");
}

} // namespace dremlo
