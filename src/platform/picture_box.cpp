#include "platform/picture_box.h"

#include "platform/form.h"

#include <cmath>

namespace dremlo {

void PictureBox::scale(float x1, float y1, float x2, float y2) {
    // Controls inside keep their place on the screen; their coordinates follow the new scale.
    const ScaleRect from = scaleRect();
    const ScaleRect to{x1, y1, x2, y2};
    scale_ = to;
    const float fx = (to.x2 - to.x1) / (from.x2 - from.x1);
    const float fy = (to.y2 - to.y1) / (from.y2 - from.y1);
    for (const auto& control : form().controls())
        if (control->container() == this)
            control->move(to.x1 + (control->left() - from.x1) * fx,
                          to.y1 + (control->top() - from.y1) * fy, std::fabs(control->width() * fx),
                          std::fabs(control->height() * fy));
    notify(Prop::Drawing);
}

ScaleRect PictureBox::scaleRect() const {
    return scale_ ? *scale_ : ScaleRect{0, 0, width(), height()};
}

void PictureBox::cls() {
    ops_.clear();
    texts_.clear();
    ++clears_;
    currentX = 0;
    currentY = 0;
    notify(Prop::Drawing);
}

void PictureBox::append(const DrawOp& op) {
    ops_.push_back(op);
    notify(Prop::Drawing);
}

void PictureBox::line(float x1, float y1, float x2, float y2, std::optional<Color> color) {
    append({DrawOp::Kind::Line, x1, y1, x2, y2, color.value_or(foreColor())});
    currentX = x2;
    currentY = y2;
}

void PictureBox::pset(float x, float y, Color color) {
    append({DrawOp::Kind::Point, x, y, x, y, color});
    currentX = x;
    currentY = y;
}

void PictureBox::print(const std::string& text) {
    texts_.push_back(text);
    const auto index = static_cast<std::uint32_t>(texts_.size() - 1);
    append({DrawOp::Kind::Text, currentX, currentY, currentX, currentY, foreColor(), index});
    // Next line: one text height (1.2 times the font size, in twips) in user units.
    const ScaleRect s = scaleRect();
    const float lineTwips = font().size * 20.0f * 1.2f;
    currentX = s.x1;
    currentY += lineTwips * (s.y2 - s.y1) / (height() > 0 ? height() : 1.0f);
}

} // namespace dremlo
