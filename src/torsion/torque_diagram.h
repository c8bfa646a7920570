#pragma once
// Drawing the torque diagram onto a picture box: the torsion calculator's own picture, and in
// the combined case also the combined form's torque picture, each with its six labels.

#include "mechanics/torque_kernel.h"
#include "platform/control.h"
#include "platform/diagram.h"
#include "state/links.h"

#include <array>
#include <span>

namespace dremlo {

// The torsion calculator's 8003 x 4635 twip picture. The position axis ends just past the
// shaft, which runs from 5 to 105: no tick stands where there is no shaft.
inline constexpr DiagramAxes kTorsionDiagram{{0, 50, 150, -50}, 112, 43, 105, 40};

// A picture that shows a torque diagram. Its labels: the units and the origin (0, 1, 3), the
// shaft length (2), the largest torque (4, placed `maxLabelRise` above it) and the smallest (5).
struct TorquePicture {
    PictureBox& picture;
    std::array<Label*, 6> labels;
    DiagramAxes axes;
    float maxLabelRise;
};

// The combined form's torque picture as the calculator draws into it while it runs linked:
// the wide diagram, whose labels are taller in its coordinates, so the largest torque's sits
// higher.
TorquePicture lentPicture(const LentTorquePicture& lent);

// A copy of what the diagram is drawn from, for a form that evaluates it later.
DrawnTorsion drawnFrom(const TorqueLoads& loads, double length);

// Clears the picture and draws the empty frame: scale, axes, ticks, the axis labels and L.
void drawTorqueFrame(const TorquePicture& target, double length);

// Draws the exact torque in blue on every picture, its points taken in one pass, then the
// extremes' labels, the closing line at the right end and the step at every control section
// where the torque jumps. `prmmax` scales the torque to +-40 and must be positive. Returns the
// labelled extremes.
DiagramExtremes drawTorqueCurve(std::span<const TorquePicture> targets, const ShaftAnalysis& shaft,
                                double prmmax);

// Draws the diagram again from the copy of what a draw was drawn from, as that draw drew it:
// the frame, then the curve and its labels when the loads make one (a draw whose loads made
// none left its frame alone).
void drawTorqueDiagram(const TorquePicture& target, const DrawnTorsion& drawn);

} // namespace dremlo
