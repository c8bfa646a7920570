#pragma once
// A diagram drawn from an exact piecewise function: the wide diagram's frame, the curve at
// 10,000 sections with its largest magnitude at ±48, and its greatest and least value
// labelled with their positions unless rounding alone keeps them off 0. The deflection and the
// indeterminate beam's forms draw through it.

#include "mechanics/piecewise.h"
#include "platform/picture_box.h"

#include <string>

namespace dremlo {

struct ExactCurve {
    const PiecewisePolynomial& f;
    const Range& range;
    double length;           // of the member, which occupies abscissas 5 to 105
    double factor = 1;       // shown value = f·factor (m to mm)
    bool closeSteps = false; // an upright line wherever f jumps, and at both ends
};

void drawExactCurve(PictureBox& picture, const std::string& unit, const ExactCurve& curve);

} // namespace dremlo
