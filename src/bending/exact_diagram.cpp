#include "bending/exact_diagram.h"

#include "platform/convert.h"
#include "platform/diagram.h"

#include <cmath>
#include <optional>
#include <vector>

namespace dremlo {
namespace {

// Sections of each drawn curve, both ends included.
constexpr int kDrawnSections = 10000;

} // namespace

void drawExactCurve(PictureBox& picture, const std::string& unit, const ExactCurve& c) {
    drawDiagramFrame(picture, kWideDiagram, unit, kUnitRightOfAxis);
    printAt(picture, 102, -2, plainText(c.length));
    const double top = std::fabs(largerMagnitude(c.range).value) * c.factor;
    const double scale = top > 0 ? 48 / top : 0;
    const auto abscissa = [&](double x) { return single(5 + 100 * x / c.length); };
    const auto ordinate = [&](double v) { return single(v * c.factor * scale); };
    // One walk along the pieces, into the picture's own storage; a point whose place is out
    // of range is left off, as a single PSet would leave it, and off the curve's domain the
    // value is 0.
    std::vector<DisplayList::Place> points = picture.pointStorage();
    points.reserve(kDrawnSections);
    const double from = c.f.empty() ? 0 : c.f.breaks().front();
    const double to = c.f.empty() ? 0 : c.f.breaks().back();
    std::optional<AscendingCursor> along;
    if (!c.f.empty()) along.emplace(c.f);
    for (int i = 0; i < kDrawnSections; ++i) {
        const double x = c.length * i / (kDrawnSections - 1);
        const float a = abscissa(x), v = ordinate(x < from || x > to ? 0 : (*along)(x));
        if (std::isfinite(a) && std::isfinite(v)) points.push_back({a, v});
    }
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
