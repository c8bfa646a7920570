#pragma once
// The axial bar's diagrams: the axial-force diagram (tension up) and the displacement diagram,
// drawn from the exact piecewise functions, with their values labelled at the control sections.

#include "mechanics/piecewise.h"
#include "platform/picture_box.h"

#include <string>

namespace dremlo {

// Draws f over [0, length] in the wide diagram's frame, an upright line wherever f jumps and
// at both ends when `closeEnds`, and labels the values at the control sections (only the
// greatest and least when there are too many sections to read).
void drawBarDiagram(PictureBox& picture, const PiecewisePolynomial& f, double length,
                    const std::string& unit, bool closeEnds);

} // namespace dremlo
