#include "axial/bar_diagram.h"

#include "platform/convert.h"
#include "platform/diagram.h"
#include "platform/label_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dremlo {
namespace {

// Sections of each drawn curve, both ends included.
constexpr int kDrawnSections = 10000;
// More labels than this overlap on the picture.
constexpr std::size_t kMostLabels = 12;
// How far from its section, in ems, a value other than an extreme may be written.
constexpr float kLabelReach = 2.5f;

} // namespace

void drawBarDiagram(PictureBox& picture, const PiecewisePolynomial& f, double length,
                    const std::string& unit, bool closeEnds) {
    drawDiagramFrame(picture, kWideDiagram, unit, kUnitRightOfAxis);
    printAt(picture, 102, -2, plainText(length));
    const Range r = range(f);
    const double top = std::fabs(largerMagnitude(r).value);
    const double scale = top > 0 ? 48 / top : 0;
    const auto abscissa = [&](double x) { return single(5 + 100 * x / length); };
    const auto ordinate = [&](double v) { return single(v * scale); };
    if (!f.empty()) {
        AscendingCursor at(f);
        for (int i = 0; i < kDrawnSections; ++i) {
            const double x = length * i / (kDrawnSections - 1);
            bluePoint(picture, abscissa(x), ordinate(at(x)));
        }
    }
    const auto& breaks = f.breaks();
    for (std::size_t i = 0; i < breaks.size(); ++i) {
        const double left = f.leftLimit(i), right = f.rightLimit(i);
        const bool end = i == 0 || i + 1 == breaks.size();
        if (left != right && (closeEnds || !end))
            blueUpright(picture, abscissa(breaks[i]), ordinate(left), ordinate(right));
    }
    // The extremes are labelled first and always; the values at the other sections where
    // there is room near them, so that close sections do not write over each other. A value
    // within 1e-9 of the largest is 0 on the picture as in the tables.
    LabelLayout layout(picture);
    layout.avoidDrawing();
    const auto shownValue = [&](double v) { return std::fabs(v) <= 1e-9 * top ? 0 : v; };
    const auto label = [&](double x, double v, bool optional) {
        const double shown = shownValue(v);
        const float px = abscissa(x), py = ordinate(shown);
        if (!std::isfinite(px) || !std::isfinite(py)) return;
        const auto side = py >= 0 ? LabelLayout::Side::North : LabelLayout::Side::South;
        const std::string text = resultText(shown) + unit;
        if (optional)
            layout.placeNear(px, py, text, side, kLabelReach);
        else
            layout.place(px, py, text, side);
    };
    const std::array<Extremum, 2> extremes{r.largest, r.smallest};
    for (const Extremum& e : extremes)
        label(e.x, e.value, false);
    if (breaks.size() > kMostLabels) return;
    const auto extreme = [&](double x, double v) {
        return std::any_of(extremes.begin(), extremes.end(),
                           [&](const Extremum& e) { return e.x == x && e.value == v; });
    };
    for (std::size_t i = 0; i < breaks.size(); ++i) {
        const double left = f.leftLimit(i), right = f.rightLimit(i);
        if (i > 0 && (i + 1 == breaks.size() || left != right) && !extreme(breaks[i], left))
            label(breaks[i], left, true);
        if (i + 1 < breaks.size() && !extreme(breaks[i], right)) label(breaks[i], right, true);
    }
}

} // namespace dremlo
