#include "torsion/torque_diagram.h"

#include "platform/convert.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace dremlo {

TorquePicture lentPicture(const LentTorquePicture& lent) {
    return {*lent.picture, lent.labels, kWideDiagram, 12};
}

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

DiagramExtremes drawTorqueCurve(std::span<const TorquePicture> targets, const ShaftAnalysis& shaft,
                                double prmmax) {
    const auto ordinate = [prmmax](double torque) { return single(40 * torque / prmmax); };
    const double length = shaft.torque.breaks().back();

    // The points are gathered in a vector and handed over at once: a loop of PSets would
    // store and reload the picture's list at every point. The vector is the storage of the
    // picture that takes it last, so a press allocates nothing for its points.
    std::vector<DisplayList::Place> points;
    if (!targets.empty()) points = targets.back().picture.pointStorage();
    points.reserve(kSampleCount);
    AscendingCursor torqueAt(shaft.torque);
    for (double k = kFirstSample; k <= kLastSample; k += kSampleStep)
        points.push_back({static_cast<float>(5 + k), ordinate(torqueAt(length * k / 100))});
    const DiagramExtremes extremes = diagramExtremes(shaft);
    const double scale = shaft.torqueScale;

    for (std::size_t i = 0; i < targets.size(); ++i) {
        const TorquePicture& target = targets[i];
        PictureBox& picture = target.picture;
        if (i + 1 < targets.size())
            picture.psetPoints(points, kBlue);
        else
            picture.psetPoints(std::move(points), kBlue);
        const auto mark = [&](Label& label, const DiagramExtreme& extreme, float rise) {
            label.move(static_cast<float>(extreme.k + 5.2), ordinate(extreme.torque) + rise);
            label.setVisible(true);
            label.setCaption(plainText(single(extreme.torque)));
        };
        mark(*target.labels[4], extremes.largest, target.maxLabelRise);
        mark(*target.labels[5], extremes.smallest, -2);

        // The right end closes the diagram; a vertical line closes each step inside it, where
        // a difference no larger than rounding is no step.
        picture.line(105, ordinate(shaft.sections.back().tLeft), 105, 0, kBlue);
        for (std::size_t s = 0; s + 1 < shaft.sections.size(); ++s) {
            const TorqueSection& section = shaft.sections[s];
            if (negligibleAsZero(section.tRight - section.tLeft, scale) == 0) continue;
            const auto a = static_cast<float>(100 * section.x / length + 5);
            picture.line(a, ordinate(section.tLeft), a, ordinate(section.tRight), kBlue);
        }
    }
    return extremes;
}

void drawTorqueDiagram(const TorquePicture& target, const DrawnTorsion& drawn) {
    // A shaft without a positive length was never drawn.
    if (!(drawn.length > 0)) return;
    drawTorqueFrame(target, drawn.length);
    const TorqueLoads loads{drawn.couples, drawn.dists};
    double prmmax = 0;
    addScaleBound(loads, prmmax);
    const std::optional<ShaftAnalysis> shaft = analyseShaft(shaftModel(loads, drawn.length));
    if (prmmax == 0 || !std::isfinite(single(prmmax)) || !shaft) return;
    drawTorqueCurve(std::span(&target, 1), *shaft, prmmax);
}

} // namespace dremlo
