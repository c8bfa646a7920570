#pragma once
// Sketches of an axial bar and of a bolted joint, drawn into a picture of its own scale: the
// joint form shows its joint, the practice its exercises' bars and joints.

#include "axial/axial_kernel.h"
#include "axial/joint_kernel.h"
#include "platform/picture_box.h"

#include <string>
#include <vector>

namespace dremlo {

// The plate seen from above with its bolts in rows of k across the width, pulled by F at both
// ends, and a line of its data.
void drawJointFigure(PictureBox& picture, const Joint& joint);

// The bar from its left end, each segment as tall as its area allows, its supports (a wall at
// each fixed end, a wall beyond the gap), each point load as an arrow along the axis with its
// label (`forceLabels`, one a load), each distributed load as arrows along its stretch labelled
// `stretchLabel`, and a dimension line of the segments' lengths.
void drawBarFigure(PictureBox& picture, const AxialBar& bar,
                   const std::vector<std::string>& forceLabels, const std::string& stretchLabel);

} // namespace dremlo
