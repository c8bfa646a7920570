/*
 * Keeps a picture's drawing as a display list and carries out the picture's drawing calls on it.
 * Lines, points and text places each sit in their own array. A sequence of runs, each of one kind
 * and colour, maps the list's overall item index onto those arrays through its start and first.
 * PictureBox's drawing calls append to the list, move the current position and notify the view;
 * cls and setDrawing replace the list whole.
 */
#include "platform/picture_box.h"

#include "platform/form.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dremlo {

DisplayList::Iterator& DisplayList::Iterator::operator++() {
    ++index_;
    // The index enters the next run exactly when it reaches that run's start.
    if (run_ + 1 < list_->runs_.size() && index_ == list_->runs_[run_ + 1].start) ++run_;
    return *this;
}

DisplayList::Run DisplayList::run(std::size_t index) const {
    const StoredRun& r = runs_[index];
    const std::size_t end = index + 1 < runs_.size() ? runs_[index + 1].start : size_;
    return {r.kind, r.color, r.start, r.first, end - r.start};
}

DrawOp DisplayList::opAt(std::size_t runIndex, std::size_t index) const {
    const StoredRun& r = runs_[runIndex];
    // A run with start 10 and first 4 maps overall item 12 to element 6 of its kind's array.
    const std::size_t item = r.first + (index - r.start);
    switch (r.kind) {
    case DrawOp::Kind::Line: {
        const Segment& s = lines_[item];
        return {r.kind, s.x1, s.y1, s.x2, s.y2, r.color};
    }
    case DrawOp::Kind::Point: {
        const Place& p = points_[item];
        return {r.kind, p.x, p.y, p.x, p.y, r.color};
    }
    // Text leaves the switch to the code below, which also passes item, the shared index of
    // textPlaces_ and texts_.
    case DrawOp::Kind::Text:
        break;
    }
    const Place& p = textPlaces_[item];
    return {r.kind, p.x, p.y, p.x, p.y, r.color, static_cast<std::uint32_t>(item)};
}

DrawOp DisplayList::operator[](std::size_t index) const {
    if (index >= size_) throw std::out_of_range("display list item outside the list");
    // The first run starting after index is found, and the one before it holds the item: with runs
    // starting at 0, 5 and 9, index 7 finds the run at 9 and reads the run at 5.
    const auto after =
        std::upper_bound(runs_.begin(), runs_.end(), index,
                         [](std::size_t i, const StoredRun& r) { return i < r.start; });
    return opAt(static_cast<std::size_t>(after - runs_.begin()) - 1, index);
}

std::vector<DisplayList::Run> DisplayList::runsFrom(std::size_t from) const {
    std::vector<Run> out;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        Run r = run(i);
        // Runs ending at or before from are left out; one straddling it is cut: start 3, count 6,
        // from 5 gives start 5, first plus 2, count 4.
        if (r.start + r.count <= from) continue;
        if (r.start < from) {
            const std::size_t skipped = from - r.start;
            r.start += skipped;
            r.first += skipped;
            r.count -= skipped;
        }
        out.push_back(r);
    }
    return out;
}

void DisplayList::extend(DrawOp::Kind kind, Color color, std::size_t first) {
    // Resetting pointRun_ makes the next addPoints open a new run, since points after this item
    // cannot extend an earlier point run.
    if (runs_.empty() || runs_.back().kind != kind || runs_.back().color != color)
        runs_.push_back({kind, color, size_, first});
    pointRun_ = kNoPointRun;
    ++size_;
}

void DisplayList::openPointRun(Color color) {
    runs_.push_back({DrawOp::Kind::Point, color, size_, points_.size()});
    pointRun_ = color;
}

void DisplayList::addPoints(std::vector<Place>&& points, Color color) {
    if (points.empty()) return;
    if (color != pointRun_) openPointRun(color);
    size_ += points.size();
    if (points_.empty())
        points_ = std::move(points);
    else
        points_.insert(points_.end(), points.begin(), points.end());
}

void DisplayList::addLine(float x1, float y1, float x2, float y2, Color color) {
    extend(DrawOp::Kind::Line, color, lines_.size());
    lines_.push_back({x1, y1, x2, y2});
}

void DisplayList::addText(float x, float y, Color color, std::string text) {
    extend(DrawOp::Kind::Text, color, textPlaces_.size());
    textPlaces_.push_back({x, y});
    texts_.push_back(std::move(text));
}

std::vector<DisplayList::Place> DisplayList::takePointStorage() {
    // A store holding points is kept and an empty vector returned; an empty store is handed out
    // with its capacity.
    if (!points_.empty()) return {};
    return std::exchange(points_, {});
}

void DisplayList::preparePoints(std::size_t points) {
    if (!points_.empty() || points_.capacity() >= points) return;
    points_.resize(points); // writes every page once
    // clear keeps the capacity, so takePointStorage can hand out a buffer already written through.
    points_.clear();
}

void DisplayList::clear() {
    runs_.clear();
    points_.clear();
    lines_.clear();
    textPlaces_.clear();
    texts_.clear();
    size_ = 0;
    pointRun_ = kNoPointRun;
}

void PictureBox::scale(float x1, float y1, float x2, float y2) {
    // Controls inside keep their place on the screen; their coordinates follow the new scale.
    const ScaleRect from = scaleRect();
    const ScaleRect to{x1, y1, x2, y2};
    scale_ = to;
    // Controls keep their screen place: from 0..1000 to 0..10, fx is 0.01 and a control at left
    // 500 moves to 5; fabs keeps sizes positive when the new scale runs the other way.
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
    list_.clear();
    ++clears_;
    currentX = 0;
    currentY = 0;
    notify(Prop::Drawing);
}

void PictureBox::setDrawing(Drawing drawing) {
    cls();
    // The scale is set directly, so controls inside are not moved as scale() moves them.
    scale_ = drawing.scale;
    list_ = std::move(drawing.list);
    notify(Prop::Drawing);
}

void PictureBox::tellView() {
    viewTold_ = true;
    notify(Prop::Drawing);
}

void PictureBox::line(float x1, float y1, float x2, float y2, std::optional<Color> color) {
    list_.addLine(x1, y1, x2, y2, color.value_or(foreColor()));
    drawn();
    currentX = x2;
    currentY = y2;
}

void PictureBox::psetPoints(std::vector<DisplayList::Place> points, Color color) {
    if (points.empty()) return;
    // The last point is read before the vector is moved into the list.
    currentX = points.back().x;
    currentY = points.back().y;
    list_.addPoints(std::move(points), color);
    drawn();
}

void PictureBox::print(const std::string& text) {
    list_.addText(currentX, currentY, foreColor(), text);
    drawn();
    // Next line: one text height (1.2 times the font size, in twips) in user units.
    const ScaleRect s = scaleRect();
    const float lineTwips = font().size * 20.0f * 1.2f;
    // Back to the scale's left edge, one line down: font size 10 gives 240 twips, and with height
    // 2400 and y from 0 to 100 the step is 10 units; a scale whose y runs upward steps by a
    // negative amount.
    currentX = s.x1;
    currentY += lineTwips * (s.y2 - s.y1) / (height() > 0 ? height() : 1.0f);
}

} // namespace dremlo
