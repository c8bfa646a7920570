#include "axial/bar_diagram.h"

#include "platform/convert.h"
#include "platform/diagram.h"

#include <cmath>

namespace dremlo {
namespace {

// Sections of each drawn curve, both ends included.
constexpr int kDrawnSections = 10000;
// More labels than this overlap on the picture.
constexpr std::size_t kMostLabels = 12;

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
    for (int i = 0; i < kDrawnSections; ++i) {
        const double x = length * i / (kDrawnSections - 1);
        bluePoint(picture, abscissa(x), ordinate(f(x)));
    }
    const auto& breaks = f.breaks();
    for (std::size_t i = 0; i < breaks.size(); ++i) {
        const double left = f.leftLimit(i), right = f.rightLimit(i);
        const bool end = i == 0 || i + 1 == breaks.size();
        if (left != right && (closeEnds || !end))
            blueUpright(picture, abscissa(breaks[i]), ordinate(left), ordinate(right));
    }
    // A value within 1e-9 of the largest is 0 on the picture as in the tables.
    const auto label = [&](double x, double v) {
        const double shown = std::fabs(v) <= 1e-9 * top ? 0 : v;
        labelPoint(picture, abscissa(x), ordinate(shown), resultText(shown) + unit);
    };
    if (breaks.size() > kMostLabels) {
        for (const Extremum& e : {r.largest, r.smallest})
            label(e.x, e.value);
        return;
    }
    for (std::size_t i = 0; i < breaks.size(); ++i) {
        const double left = f.leftLimit(i), right = f.rightLimit(i);
        if (i > 0 && (i + 1 == breaks.size() || left != right)) label(breaks[i], left);
        if (i + 1 < breaks.size()) label(breaks[i], right);
    }
}

} // namespace dremlo
