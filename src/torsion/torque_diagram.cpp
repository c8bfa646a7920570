#include "torsion/torque_diagram.h"

#include "platform/convert.h"

#include <cmath>

namespace dremlo {

DrawnTorsion drawnFrom(const TorqueLoads& loads, double length) {
    return {length,
            {loads.couples.begin(), loads.couples.end()},
            {loads.dists.begin(), loads.dists.end()}};
}

void drawTorqueFrame(const TorquePicture& target, double length) {
    PictureBox& picture = target.picture;
    const ScaleRect& s = target.axes.scale;
    picture.cls();
    picture.scale(s.x1, s.y1, s.x2, s.y2);
    drawAxes(picture, target.axes);
    drawTicks(picture, target.axes);
    for (int i = 0; i < 4; ++i)
        target.labels[i]->setVisible(true);
    target.labels[2]->setCaption(plainText(length));
    // The extremes are labelled again only when a curve is drawn.
    target.labels[4]->setCaption("");
    target.labels[5]->setCaption("");
}

void drawTorqueCurve(const TorquePicture& target, const TorqueCurve& curve,
                     const TorqueLoads& loads, double length, float prmmax) {
    PictureBox& picture = target.picture;
    const auto ordinate = [prmmax](float torque) {
        const float y = 40 * torque / prmmax;
        // Near the top of the 32-bit range 40·T alone overflows although the quotient fits.
        return std::isfinite(y) ? y : static_cast<float>(40.0 * torque / prmmax);
    };

    // The samples' k, summed again exactly as when they were taken.
    double k = kFirstSample;
    for (float t : curve.torques) {
        picture.pset(static_cast<float>(5 + k), ordinate(t), kBlue);
        k += kSampleStep;
    }

    const auto mark = [&](Label& label, const ExtremeSample& extreme, float rise) {
        label.move(static_cast<float>(extreme.k + 5.2), ordinate(extreme.torque) + rise);
        label.setVisible(true);
        label.setCaption(plainText(extreme.torque));
    };
    mark(*target.labels[4], curve.largest, target.maxLabelRise);
    mark(*target.labels[5], curve.smallest, -2);

    const auto end = static_cast<float>(5 + curve.kEnd);
    const float last = curve.torques.empty() ? 0 : curve.torques.back();
    picture.line(end, ordinate(last), end, 0, kBlue);

    // The points leave the steps at the couples open; a vertical line closes each of them.
    const auto& c = loads.couples;
    for (std::size_t i = 0; i + 1 < c.size(); i += 2) {
        const float position = c[i + 1];
        const auto a = static_cast<float>(100 * position / length + 5);
        if (!std::isfinite(a)) continue; // a couple that lies infinitely far off the picture
        float t = 0;
        addTorqueAt(loads, position, t);
        picture.line(a, ordinate(t), a, ordinate(t + c[i]), kBlue);
    }
}

} // namespace dremlo
