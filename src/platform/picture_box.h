#pragma once
// A persistent drawing surface. What is drawn is kept as a display list in user coordinates
// until the next Cls; the view paints it, the tests read it.

#include "platform/control.h"

#include <optional>
#include <string>
#include <vector>

namespace dremlo {

struct DrawOp {
    enum class Kind : std::uint8_t { Line, Point, Text };
    Kind kind;
    float x1, y1, x2, y2; // a point uses x1, y1; a text starts at x1, y1
    Color color;
    std::uint32_t text = 0; // index into texts() for Kind::Text
};

struct ScaleRect {
    float x1, y1, x2, y2; // left, top, right, bottom edges in user units
};

class PictureBox : public Control {
  public:
    using Control::Control;

    // Scale (x1, y1)-(x2, y2); without it the user units are twips from the top-left corner.
    void scale(float x1, float y1, float x2, float y2);
    ScaleRect scaleRect() const;
    void cls();
    void line(float x1, float y1, float x2, float y2, std::optional<Color> color = {});
    void pset(float x, float y, Color color);
    // Writes at CurrentX/CurrentY, then moves to the start of the next line.
    void print(const std::string& text);
    float currentX = 0, currentY = 0;

    const std::vector<DrawOp>& displayList() const { return ops_; }
    const std::string& textOf(const DrawOp& op) const { return texts_.at(op.text); }
    // Bumped by every Cls, so a view knows to start its painting afresh.
    std::uint64_t clearCount() const { return clears_; }

  private:
    void append(const DrawOp& op);
    std::optional<ScaleRect> scale_;
    std::vector<DrawOp> ops_;
    std::vector<std::string> texts_;
    std::uint64_t clears_ = 0;
};

} // namespace dremlo
