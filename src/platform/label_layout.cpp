#include "platform/label_layout.h"

#include "platform/text_places.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace dremlo {
namespace {

// A line is 1.2 em, as the picture prints it.
constexpr float kLine = 1.2f;
// Room between a point and its text, and between the rings searched outwards, in ems.
constexpr float kGap = 0.3f, kRing = 0.6f;
constexpr Color kLeader = 0x808080;

// The sides beside a point, as steps right and up; the in-between ones are tried only further
// out.
struct Step {
    float right, up;
};
constexpr std::array<Step, 8> kSides{
    {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
constexpr std::array<Step, 8> kBetween{{{1, 0.5f},
                                        {-1, 0.5f},
                                        {1, -0.5f},
                                        {-1, -0.5f},
                                        {0.5f, 1},
                                        {-0.5f, 1},
                                        {0.5f, -1},
                                        {-0.5f, -1}}};

float sign(float v) {
    return v > 0 ? 1.0f : v < 0 ? -1.0f : 0.0f;
}

} // namespace

bool LabelLayout::Box::overlaps(const Box& o) const {
    return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2;
}

LabelLayout::LabelLayout(PictureBox& picture) : picture_(picture), scale_(picture.scaleRect()) {
    unitX_ = picture.width() > 0 ? std::fabs(scale_.x2 - scale_.x1) / picture.width() : 0;
    unitY_ = picture.height() > 0 ? std::fabs(scale_.y2 - scale_.y1) / picture.height() : 0;
}

void LabelLayout::avoid(const Box& box) {
    // A box with an edge that is not a number overlaps nothing.
    if (std::isnan(box.x1) || std::isnan(box.y1) || std::isnan(box.x2) || std::isnan(box.y2))
        return;
    // Boxes along a level or an upright run (a curve where it is level, an axis, a step) come
    // one after the other and overlap: two such are kept as the one box that spans both, which
    // a text overlaps exactly when it overlaps either.
    if (!taken_.empty()) {
        Box& last = taken_.back();
        const bool level = last.y1 == box.y1 && last.y2 == box.y2;
        const bool upright = last.x1 == box.x1 && last.x2 == box.x2;
        if ((level && box.x1 < last.x2 && last.x1 < box.x2) ||
            (upright && box.y1 < last.y2 && last.y1 < box.y2)) {
            last = {std::min(last.x1, box.x1), std::min(last.y1, box.y1),
                    std::max(last.x2, box.x2), std::max(last.y2, box.y2)};
            widen(groups_.back(), last);
            return;
        }
    }
    take(box);
}

void LabelLayout::take(const Box& box) {
    if (taken_.size() % kGroup == 0) groups_.push_back(kNowhere);
    taken_.push_back(box);
    widen(groups_.back(), box);
}

void LabelLayout::widen(Box& span, const Box& box) {
    span = {std::min(span.x1, box.x1), std::min(span.y1, box.y1), std::max(span.x2, box.x2),
            std::max(span.y2, box.y2)};
}

void LabelLayout::avoidPoint(float x, float y, float radius) {
    avoid({x - radius, y - radius, x + radius, y + radius});
}

void LabelLayout::avoidLine(float x1, float y1, float x2, float y2) {
    // Small squares along the line, a fraction of a text's height apart: a text may touch the
    // line but not cross it, whatever its slope.
    const float side = 0.08f * height(), step = 0.3f * height();
    const float dx = x2 - x1, dy = y2 - y1;
    const float length = std::hypot(dx, dy);
    const int pieces =
        step > 0 && length >= 0 ? static_cast<int>(std::min(1000.0f, std::ceil(length / step))) : 0;
    for (int i = 0; i <= pieces; ++i) {
        const float t = pieces > 0 ? static_cast<float>(i) / pieces : 0;
        avoidPoint(x1 + t * dx, y1 + t * dy, side);
    }
}

void LabelLayout::avoidDrawing() {
    const DisplayList& list = picture_.displayList();
    for (const DisplayList::Run& run : list.runsFrom(0)) {
        switch (run.kind) {
        case DrawOp::Kind::Line:
            for (const auto& l : list.lines(run))
                avoidLine(l.x1, l.y1, l.x2, l.y2);
            break;
        case DrawOp::Kind::Point: {
            const float radius = 0.08f * height();
            for (const auto& p : list.points(run))
                avoidPoint(p.x, p.y, radius);
            break;
        }
        case DrawOp::Kind::Text: {
            const auto at = list.textPlaces(run);
            for (std::size_t i = 0; i < at.size(); ++i)
                avoid(
                    boxAt(at[i].x, at[i].y, list.text(static_cast<std::uint32_t>(run.first + i))));
            break;
        }
        }
    }
}

float LabelLayout::width(const std::string& text) const {
    // A little room either side, 0.1 em each.
    const double room = 0.2 * picture_.font().size * 96.0 / 72.0;
    return static_cast<float>((estimatedExtent(text, picture_.font()).width + room) * 15 * unitX_);
}

float LabelLayout::height() const {
    return kLine * picture_.font().size * 20 * unitY_;
}

LabelLayout::Box LabelLayout::boxAt(float left, float top, const std::string& text) const {
    // Right and down as the scale runs.
    const float right = scale_.x2 >= scale_.x1 ? 1.0f : -1.0f;
    const float down = scale_.y2 >= scale_.y1 ? 1.0f : -1.0f;
    const float x2 = left + right * width(text), y2 = top + down * height();
    return {std::min(left, x2), std::min(top, y2), std::max(left, x2), std::max(top, y2)};
}

bool LabelLayout::free(const Box& box) const {
    const Box inside{std::min(scale_.x1, scale_.x2), std::min(scale_.y1, scale_.y2),
                     std::max(scale_.x1, scale_.x2), std::max(scale_.y1, scale_.y2)};
    if (box.x1 < inside.x1 || box.x2 > inside.x2 || box.y1 < inside.y1 || box.y2 > inside.y2)
        return false;
    // A box that overlaps a taken one overlaps the span of its group: only the groups whose
    // span it overlaps are looked into. Consecutive boxes lie close together (points along a
    // curve), so a search for room passes most of a drawing a group at a time.
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        if (!groups_[g].overlaps(box)) continue;
        const auto first = taken_.begin() + static_cast<std::ptrdiff_t>(g * kGroup);
        const auto last = g + 1 < groups_.size() ? first + kGroup : taken_.end();
        if (std::any_of(first, last, [&](const Box& t) { return t.overlaps(box); })) return false;
    }
    return true;
}

void LabelLayout::print(const Box& box, const std::string& text) {
    picture_.currentX = scale_.x2 >= scale_.x1 ? box.x1 : box.x2;
    picture_.currentY = scale_.y2 >= scale_.y1 ? box.y1 : box.y2;
    picture_.print(text);
    take(box);
}

bool LabelLayout::placeAt(float x, float y, const std::string& text) {
    const Box box = boxAt(x, y, text);
    if (!free(box)) return false;
    print(box, text);
    return true;
}

LabelLayout::Box LabelLayout::beside(float x, float y, float w, float right, float up,
                                     float ems) const {
    const float h = height();
    // One em in user units, across and up; "up" runs against the scale when y grows downward.
    const float emX = picture_.font().size * 20 * unitX_;
    const float emY = picture_.font().size * 20 * unitY_;
    const float upward = scale_.y2 >= scale_.y1 ? -1.0f : 1.0f;
    const float rightward = scale_.x2 >= scale_.x1 ? 1.0f : -1.0f;
    const float cx = x + rightward * (right * ems * emX + sign(right) * w / 2);
    const float cy = y + upward * (up * ems * emY + sign(up) * h / 2);
    return {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
}

void LabelLayout::place(float x, float y, const std::string& text, Side preferred) {
    if (placeNear(x, y, text, preferred, std::numeric_limits<float>::max())) return;
    // No room anywhere: beside the point, kept inside the picture.
    const Step s = kSides[static_cast<std::size_t>(preferred)];
    Box box = beside(x, y, width(text), s.right, s.up, kGap);
    const float lo = std::min(scale_.x1, scale_.x2), hi = std::max(scale_.x1, scale_.x2);
    const float shift = box.x1 < lo ? lo - box.x1 : box.x2 > hi ? hi - box.x2 : 0;
    box.x1 += shift;
    box.x2 += shift;
    print(box, text);
}

bool LabelLayout::placeNear(float x, float y, const std::string& text, Side preferred,
                            float reach) {
    const float emX = picture_.font().size * 20 * unitX_;
    const float emY = picture_.font().size * 20 * unitY_;
    const float w = width(text); // measured once for every place tried
    std::vector<Step> order{kSides[static_cast<std::size_t>(preferred)]};
    for (Step s : kSides)
        if (s.right != order[0].right || s.up != order[0].up) order.push_back(s);
    const float span =
        std::min(reach, std::hypot(std::fabs(scale_.x2 - scale_.x1) / (emX > 0 ? emX : 1),
                                   std::fabs(scale_.y2 - scale_.y1) / (emY > 0 ? emY : 1)));
    for (int ring = 0; kGap + ring * kRing <= span; ++ring) {
        const float ems = kGap + ring * kRing;
        if (ring == 1) order.insert(order.end(), kBetween.begin(), kBetween.end());
        for (Step s : order) {
            const Box box = beside(x, y, w, s.right, s.up, ems);
            if (!free(box)) continue;
            if (ring > 1) {
                // A leader from the point to the nearest point of the text.
                picture_.line(x, y, std::clamp(x, box.x1, box.x2), std::clamp(y, box.y1, box.y2),
                              kLeader);
            }
            print(box, text);
            return true;
        }
    }
    return false;
}

} // namespace dremlo
