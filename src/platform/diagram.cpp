/*
 * Draws the shared parts of the internal-force diagrams, along with helpers for arrowheads, arcs,
 * labels, blue curve marks and result texts, all on a PictureBox in the user units its scale sets.
 * drawDiagramFrame clears the picture and sets the scale first, so every later line and text lands
 * in diagram units. It then draws the axes, the texts and the ticks, in that order.
 */
#include "platform/diagram.h"

#include "platform/convert.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace dremlo {

void drawAxes(PictureBox& picture, const DiagramAxes& axes) {
    const float px = axes.positionTip, vy = axes.valueTip;
    // The position axis runs from the origin at x 5 to its tip; the next two strokes, one unit
    // back and one unit off the axis, make its arrowhead.
    picture.line(5, 0, px, 0, kRed);
    picture.line(px - 1, 1, px, 0, kRed);
    picture.line(px - 1, -1, px, 0, kRed);
    // The value axis runs down to -valueTip, or only down to 0 for a chart whose values are never
    // negative.
    picture.line(5, vy, 5, axes.positiveOnly ? 0 : -vy, kRed);
    picture.line(4, vy - 1, 5, vy, kRed);
    picture.line(6, vy - 1, 5, vy, kRed);
}

// Ticks start one step of 10 past the origin at 5: for kWideDiagram, position ticks fall at 15, 25
// … 105 (ten of them).
void drawTicks(PictureBox& picture, const DiagramAxes& axes) {
    // Whole-number steps, so that no tick drifts off its tenth.
    for (int t = 15; t <= static_cast<int>(axes.lastPositionTick); t += 10)
        picture.line(static_cast<float>(t), 0, static_cast<float>(t), 2, kRed);
    const int top = static_cast<int>(axes.topValueTick);
    // For kWideDiagram, topValueTick 50 gives value ticks at 50, 40 … -50, eleven in all, or 50
    // down to 0 when positiveOnly is set.
    for (int u = top; u >= (axes.positiveOnly ? 0 : -top); u -= 10)
        picture.line(axes.valueTicksOutside ? 3.0f : 5.0f, static_cast<float>(u),
                     axes.valueTicksOutside ? 5.0f : 7.0f, static_cast<float>(u), kRed);
}

void drawDiagramFrame(PictureBox& picture, const DiagramAxes& axes, const std::string& unit,
                      float unitX, const std::string& positionUnit) {
    picture.cls();
    const ScaleRect& s = axes.scale;
    picture.scale(s.x1, s.y1, s.x2, s.y2);
    drawAxes(picture, axes);
    // The texts come after all the lines and before the ticks.
    printAt(picture, unitX, s.y1 - 2, unit);
    printAt(picture, 2, 3, "0");
    printAt(picture, axes.positionTip - 1, 3, positionUnit);
    drawTicks(picture, axes);
}

void drawArrowhead(PictureBox& picture, double x, double y, double angle, double size,
                   Color color) {
    for (double side : {150.0, -150.0}) {
        const double a = (angle + side) * std::numbers::pi / 180;
        picture.line(static_cast<float>(x), static_cast<float>(y),
                     static_cast<float>(x + size * std::cos(a)),
                     static_cast<float>(y + size * std::sin(a)), color);
    }
}

void drawArc(PictureBox& picture, double cx, double cy, double r, double from, double to,
             Color color, bool dotted, int chords,
             const std::function<void(float, float, float, float)>& drawn) {
    // By default there is one chord per 4°, and never fewer than 8: an arc from 0 to 90 gets 22
    // chords (90 / 4 truncated), and one from 0 to 20 gets 8.
    if (chords == 0) chords = std::max(8, static_cast<int>(std::fabs(to - from) / 4));
    const auto at = [&](int i) {
        const double a = (from + (to - from) * i / chords) * std::numbers::pi / 180;
        return std::pair{static_cast<float>(cx + r * std::cos(a)),
                         static_cast<float>(cy + r * std::sin(a))};
    };
    // A chord starts where the one before it ended: each point is worked out once.
    std::pair<float, float> end = at(0);
    for (int i = 0; i < chords; ++i) {
        if (dotted && i % 2 == 1) continue;
        // In a dotted arc the chord before was skipped, so `end` still holds an older point and
        // the start has to be worked out again.
        const auto [x1, y1] = dotted && i > 0 ? at(i) : end;
        end = at(i + 1);
        const auto [x2, y2] = end;
        picture.line(x1, y1, x2, y2, color);
        if (drawn) drawn(x1, y1, x2, y2);
    }
}

void printAt(PictureBox& picture, float x, float y, const std::string& text) {
    // print writes at the picture's current position, so that position must be set first.
    picture.currentX = x;
    picture.currentY = y;
    picture.print(text);
}

void labelPoint(PictureBox& picture, float x, float y, const std::string& text) {
    // One text line is about 12 units of the wide diagram high.
    const ScaleRect& s = picture.scaleRect();
    // With the wide scale (y1 60, y2 -60), a point at 55 gets its text top at min(68, 59) = 59,
    // and a point at -55 gets max(-56, -47) = -47, leaving room for the line above the bottom
    // edge.
    const float top = y >= 0 ? std::min(y + 13, s.y1 - 1) : std::max(y - 1, s.y2 + 13);
    printAt(picture, std::clamp(x, 6.0f, 90.0f), top, text);
}

void bluePoint(PictureBox& picture, float x, float y) {
    if (std::isfinite(x) && std::isfinite(y)) picture.pset(x, y, kBlue);
}

void blueUpright(PictureBox& picture, float x, float from, float to) {
    if (std::isfinite(x) && std::isfinite(from) && std::isfinite(to))
        picture.line(x, from, x, to, kBlue);
}

std::string resultText(double value) {
    if (value == 0 || !std::isfinite(value)) return plainText(value);
    // Scaled by an exact power of ten, so that the plain text of 15 digits shows six.
    const double e = std::floor(std::log10(std::fabs(value))) - 5;
    const double scale = std::pow(10.0, std::fabs(e));
    return plainText(e < 0 ? std::round(value * scale) / scale : std::round(value / scale) * scale);
}

std::string sectionResultText(const std::string& prefix, float value, const std::string& unit) {
    // For -0.5 the signed text is "-.5"; mid from the second character gives ".5", and "-0" is put
    // in front of it. A value of -0.0 passes the first test and takes the plain path.
    if (value >= 0 || value <= -1) return prefix + signedText(value) + unit;
    return prefix + "-0" + mid(signedText(value), 2) + unit;
}

} // namespace dremlo
