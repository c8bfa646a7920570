#pragma once
// The self-correcting count boxes of the calculators: a negative count becomes "0", a
// fractional one its integer part, and the box's button follows whether loads are counted.

#include "platform/control.h"

#include <functional>

namespace dremlo {

// How many rows a count box counts, as a loop "for i = 1 to n" reads it.
double countOf(const TextBox& box);

// Change handler of a count box; `setButton(true)` enables (or shows) its button.
void correctCount(TextBox& box, const std::function<void(bool)>& setButton);
// Change handler of a count box whose button is enabled while it counts loads.
void correctCount(TextBox& box, CommandButton& button);

// A count box that begins at "0", `changed` its change handler, and the button beside it,
// captioned `caption` and off until loads are counted, that opens the form `dialog`.
void wireCountBox(TextBox& box, std::function<void()> changed, CommandButton& button,
                  const char* caption, const char* dialog);

} // namespace dremlo
