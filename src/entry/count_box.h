#pragma once
// The self-correcting count boxes of the calculators: a negative count becomes "0", a
// fractional one its integer part, and the box's button follows whether loads are counted.

#include "platform/control.h"

#include <functional>

namespace dremlo {

// Change handler of a count box; `setButton(true)` enables (or shows) its button.
void correctCount(TextBox& box, const std::function<void(bool)>& setButton);

} // namespace dremlo
