#pragma once
// What a screen reader says of the controls that show a picture instead of a caption: each
// diagram by its name, each picture button by the choice it stands for.

#include "platform/form.h"

namespace dremlo {

// Fills in the description of the form's pictures and picture buttons.
void describeControls(Form& form);

} // namespace dremlo
