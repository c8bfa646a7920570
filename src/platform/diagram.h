#pragma once
// What the internal-force diagrams of every calculator share: the red arrowed axes through the
// member's left end at (5, 0), their ticks, and the text of a result at one section.

#include "platform/picture_box.h"

#include <functional>

#include <string>

namespace dremlo {

// How far the axes of one diagram picture reach. The position axis starts at (5, 0); values
// are drawn upward from it.
struct DiagramAxes {
    ScaleRect scale;
    float positionTip;      // arrow tip of the position axis
    float valueTip;         // arrow tip of the value axis, which runs from -valueTip
    float lastPositionTick; // position ticks every 10 from 15 up to this one
    float topValueTick;     // value ticks every 10 from this one down to its negative
    bool positiveOnly = false; // a chart of values that are never negative: axis and ticks stop at 0
    // Value ticks left of the axis, for a chart that writes its values right of it: a tick
    // running into a number would read as its minus sign.
    bool valueTicksOutside = false;
};

// The 6800 x 2500 twip diagram pictures of the beam calculator and the combined form.
inline constexpr DiagramAxes kWideDiagram{{0, 60, 130, -60}, 108, 53, 105, 50};

// Red axes with their arrow strokes, the position axis first.
void drawAxes(PictureBox& picture, const DiagramAxes& axes);
// Red ticks, those of the position axis first.
void drawTicks(PictureBox& picture, const DiagramAxes& axes);

// Where a diagram writes its value unit: right of the value axis's arrow, clear of the arrow
// and of the top tick.
inline constexpr float kUnitRightOfAxis = 8;

// Clears the picture and draws a diagram's frame: the scale, the axes, the value unit at
// `unitX` above the value axis, "0" at the origin and "m" past the position axis, the ticks.
void drawDiagramFrame(PictureBox& picture, const DiagramAxes& axes, const std::string& unit,
                      float unitX, const std::string& positionUnit = "m");

// Two strokes of an arrowhead at (x, y) pointing along `angle` degrees (counterclockwise from
// the x axis in the picture's user units).
void drawArrowhead(PictureBox& picture, double x, double y, double angle, double size, Color color);

// Chords of an arc around (cx, cy) from `from` to `to` degrees, one every 4° or `chords` in
// all; a dotted arc leaves every other chord out. Each chord drawn is also handed to `drawn`.
void drawArc(PictureBox& picture, double cx, double cy, double r, double from, double to,
             Color color, bool dotted = false, int chords = 0,
             const std::function<void(float, float, float, float)>& drawn = {});

// Prints a text with its top-left corner at (x, y).
void printAt(PictureBox& picture, float x, float y, const std::string& text);

// Prints a text beside the point (x, y) of a wide diagram: above a point that is not below
// the axis, below one that is, and always inside the picture.
void labelPoint(PictureBox& picture, float x, float y, const std::string& text);

// Blue points and upright lines of a curve; values out of range are left off the picture
// rather than drawn at an infinite place.
void bluePoint(PictureBox& picture, float x, float y);
void blueUpright(PictureBox& picture, float x, float from, float to);

// An exact result shown beside a drawing: its plain text to six significant digits.
std::string resultText(double value);

// prefix, value, unit with no separators ("剪力为： 1200N"). A negative value above -1 keeps
// its zero before the point ("-0.5"), which the signed text alone would drop.
std::string sectionResultText(const std::string& prefix, float value, const std::string& unit);

} // namespace dremlo
