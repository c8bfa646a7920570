#pragma once
// A picture box as SVG: its background, its display list (lines and points gathered into
// compact paths by colour, texts with their font and colour) and the labels it holds, in
// whole pixels of 15 twips. Everything that leaves the program as a picture is made from this.

#include "platform/picture_box.h"

#include <string>

namespace dremlo {

std::string pictureSvg(const PictureBox& picture);

} // namespace dremlo
