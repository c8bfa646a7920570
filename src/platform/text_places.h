#pragma once
// Where the texts of a picture are shown (on the screen, in SVG and in the report alike): each
// keeps the place the form gave it unless it would reach past the picture's edge (then it comes
// inside) or lie over a line or point of the drawing or over a text shown before it; then it
// moves the least it can to a place that is clear and inside the picture. Texts printed into the picture come first, in drawing order, then the
// labels the picture holds.

#include "platform/picture_box.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace dremlo {

struct TextExtent {
    double width, height; // pixels
};
// How large a text is shown in a font; the view measures with its own fonts.
using MeasureText = std::function<TextExtent(const std::string& text, const Font& font)>;

struct TextPlaces {
    struct Shift {
        double dx = 0, dy = 0; // pixels from the text's own place
    };
    std::vector<Shift> printed;             // one for each text of the display list
    std::map<const Control*, Shift> labels; // the visible labels with a caption
};

// `width` and `height` are the picture's drawing area in pixels.
TextPlaces placeTexts(const PictureBox& picture, int width, int height, const MeasureText& measure);

// An estimate for writers without fonts and for laying texts out headless: a CJK character is
// as wide as the font is high, Latin letters and digits as the Latin face sets them, a little
// generously; a line is 1.2 times the font's pixel size.
TextExtent estimatedExtent(const std::string& text, const Font& font);

} // namespace dremlo
