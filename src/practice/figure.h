#pragma once
// The figure of an exercise, drawn into a picture box as the textbooks draw it: the member to
// scale with its supports, loads and dimension lines, a shaft with its segments and couples, a
// column with its ends, an element with its stresses, and the cross-section beside.

#include "platform/picture_box.h"
#include "practice/exercise.h"

namespace dremlo::practice {

// The picture's user units: 100 across, 50 up; a picture box twice as wide as high keeps
// circles round.
inline constexpr float kFigureWidth = 100, kFigureHeight = 50;

void drawFigure(PictureBox& picture, const Figure& figure);

} // namespace dremlo::practice
