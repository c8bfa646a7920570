#pragma once
// Texts of a drawing placed so that none lies over another, over a marked point or an axis, or
// past the picture's edge: each goes beside its anchor where there is room, else further out
// with a thin leader line back to the anchor.

#include "platform/picture_box.h"

#include <limits>
#include <string>
#include <vector>

namespace dremlo {

class LabelLayout {
  public:
    // A region in user units, edges in ascending order whatever the picture's scale.
    struct Box {
        float x1, y1, x2, y2;
        bool overlaps(const Box& other) const;
    };

    // The picture must have its scale set; texts are measured in its font.
    explicit LabelLayout(PictureBox& picture);

    // Keeps texts off a region: a marked point, an axis.
    void avoid(const Box& box);
    void avoidPoint(float x, float y, float radius);
    // A line, as a chain of small regions along it.
    void avoidLine(float x1, float y1, float x2, float y2);
    // Everything the picture holds so far: its lines, points and texts.
    void avoidDrawing();

    // Prints `text` beside (x, y), on the side `preferred` names first, else the next free
    // place outwards (with a leader line when it is not beside the point). A text always finds
    // a place when the picture has room for it anywhere.
    enum class Side { NorthEast, NorthWest, SouthEast, SouthWest, East, West, North, South };
    void place(float x, float y, const std::string& text, Side preferred = Side::NorthEast);
    // As place, but only within `reach` ems of the point; an optional text finding no room
    // there is left out. Returns whether it was printed.
    bool placeNear(float x, float y, const std::string& text, Side preferred, float reach);
    // Prints `text` with its top-left corner at (x, y) if that place is free and inside the
    // picture; an optional text (a tick's number) is otherwise left out. Returns whether it was
    // printed.
    bool placeAt(float x, float y, const std::string& text);

    // The size a text takes in user units, with a little room around it.
    float width(const std::string& text) const;
    float height() const;

  private:
    // The box `w` wide whose nearest edge lies `ems` from (x, y), `right` and `up` steps away.
    Box beside(float x, float y, float w, float right, float up, float ems) const;
    Box boxAt(float left, float top, const std::string& text) const;
    bool free(const Box& box) const;
    void print(const Box& box, const std::string& text);

    // Keeps a text off `box` from now on.
    void take(const Box& box);
    static void widen(Box& span, const Box& box);

    // The taken boxes in groups of kGroup in the order taken, each group with the box that
    // spans it (kNowhere, which nothing overlaps, before it holds one).
    static constexpr std::size_t kGroup = 32;
    static constexpr Box kNowhere{std::numeric_limits<float>::infinity(),
                                  std::numeric_limits<float>::infinity(),
                                  -std::numeric_limits<float>::infinity(),
                                  -std::numeric_limits<float>::infinity()};

    PictureBox& picture_;
    ScaleRect scale_;
    float unitX_, unitY_; // user units per twip, both positive
    std::vector<Box> taken_, groups_;
};

} // namespace dremlo
