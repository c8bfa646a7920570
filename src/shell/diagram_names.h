#pragma once
// The names a student gives the diagrams ("扭矩图", "弯矩图 (平面1)"), for the report and the
// export list.

#include "platform/picture_box.h"

#include <string>
#include <vector>

namespace dremlo {

// The diagram a picture shows; the form's caption and the picture's name for one not listed.
std::string diagramName(const PictureBox& picture);

// The names of `pictures` in a list: a name two pictures share says whose each is.
std::vector<std::string> diagramList(const std::vector<const PictureBox*>& pictures);

} // namespace dremlo
