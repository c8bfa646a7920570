#include "platform/diagram.h"

#include "platform/convert.h"

namespace dremlo {

void drawAxes(PictureBox& picture, const DiagramAxes& axes) {
    const float px = axes.positionTip, vy = axes.valueTip;
    picture.line(5, 0, px, 0, kRed);
    picture.line(px - 1, 1, px, 0, kRed);
    picture.line(px - 1, -1, px, 0, kRed);
    picture.line(5, vy, 5, -vy, kRed);
    picture.line(4, vy - 1, 5, vy, kRed);
    picture.line(6, vy - 1, 5, vy, kRed);
}

void drawTicks(PictureBox& picture, const DiagramAxes& axes) {
    // Whole-number steps, so that no tick drifts off its tenth.
    for (int t = 15; t <= static_cast<int>(axes.lastPositionTick); t += 10)
        picture.line(static_cast<float>(t), 0, static_cast<float>(t), 2, kRed);
    const int top = static_cast<int>(axes.topValueTick);
    for (int u = top; u >= -top; u -= 10)
        picture.line(5, static_cast<float>(u), 7, static_cast<float>(u), kRed);
}

std::string sectionResultText(const std::string& prefix, float value, const std::string& unit) {
    if (value >= 0 || value <= -1) return prefix + signedText(value) + unit;
    return prefix + "-0" + mid(signedText(value), 2) + unit;
}

} // namespace dremlo
