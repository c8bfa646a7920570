#pragma once
// A persistent drawing surface. What is drawn is kept as a display list in user coordinates
// until the next Cls; the view paints it, the tests read it.

#include "platform/control.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dremlo {

// One item of a display list, as readers see it.
struct DrawOp {
    enum class Kind : std::uint8_t { Line, Point, Text };
    Kind kind;
    float x1, y1, x2, y2; // a point uses x1, y1; a text starts at x1, y1
    Color color;
    std::uint32_t text = 0; // index into the texts for Kind::Text
};

// What was drawn, in drawing order. Items of one kind and colour drawn in a row form a run
// that holds the colour once, so a point costs two floats: a diagram is 100,000 of them.
class DisplayList {
  public:
    struct Place {
        float x, y;
    };
    struct Segment {
        float x1, y1, x2, y2;
    };
    // Items `start` to `start + count - 1` of the list; `first` is the index of the run's
    // first item among the places (points, texts) or segments of its kind.
    struct Run {
        DrawOp::Kind kind;
        Color color;
        std::size_t start, first, count;
    };

    class Iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = DrawOp;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = DrawOp;
        Iterator() = default;
        Iterator(const DisplayList* list, std::size_t run, std::size_t index)
            : list_(list), run_(run), index_(index) {}
        DrawOp operator*() const { return list_->opAt(run_, index_); }
        Iterator& operator++();
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

      private:
        const DisplayList* list_ = nullptr;
        std::size_t run_ = 0, index_ = 0;
    };

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    DrawOp operator[](std::size_t index) const;
    DrawOp front() const { return (*this)[0]; }
    DrawOp back() const { return (*this)[size_ - 1]; }
    Iterator begin() const { return {this, 0, 0}; }
    Iterator end() const { return {this, runs_.size(), size_}; }

    const std::string& text(std::uint32_t index) const { return texts_.at(index); }
    // The runs that hold items `from` onwards, the first one cut to start at `from`.
    std::vector<Run> runsFrom(std::size_t from) const;
    std::span<const Place> points(const Run& run) const { return slice(points_, run); }
    std::span<const Segment> lines(const Run& run) const { return slice(lines_, run); }
    std::span<const Place> textPlaces(const Run& run) const { return slice(textPlaces_, run); }

    // Inline, as a diagram adds its 100,000 points one by one.
    void addPoint(float x, float y, Color color) {
        if (color != pointRun_) openPointRun(color);
        points_.push_back({x, y});
        ++size_;
    }
    // Takes over the storage of `points` when the list holds no points yet.
    void addPoints(std::vector<Place>&& points, Color color);
    void addLine(float x1, float y1, float x2, float y2, Color color);
    void addText(float x, float y, Color color, std::string text);
    // The list's storage for points, emptied, while it holds no points (else an empty
    // vector): a curve gathered in it and handed back through addPoints needs no memory of its
    // own.
    std::vector<Place> takePointStorage();
    // Storage for `points` points made ready while the list holds none, its memory touched, so
    // that the first curve drawn into it meets no fresh pages.
    void preparePoints(std::size_t points);
    void clear();

  private:
    struct StoredRun {
        DrawOp::Kind kind;
        Color color;
        std::size_t start, first;
    };
    // Counts a line or a text, in a new run unless the last one is of its kind and colour.
    void extend(DrawOp::Kind kind, Color color, std::size_t first);
    void openPointRun(Color color);
    Run run(std::size_t index) const;
    DrawOp opAt(std::size_t run, std::size_t index) const;
    template <class T> static std::span<const T> slice(const std::vector<T>& items, const Run& r) {
        return std::span<const T>(items).subspan(r.first, r.count);
    }

    std::vector<StoredRun> runs_;
    // The colour of the last run while it is one of points; never a colour otherwise.
    static constexpr std::uint32_t kNoPointRun = 0xFFFFFFFF;
    std::uint32_t pointRun_ = kNoPointRun;
    std::vector<Place> points_;
    std::vector<Segment> lines_;
    std::vector<Place> textPlaces_;
    std::vector<std::string> texts_;
    std::size_t size_ = 0;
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
    void pset(float x, float y, Color color) {
        list_.addPoint(x, y, color);
        drawn();
        currentX = x;
        currentY = y;
    }
    // PSet of every point in turn, in one call: a diagram's curve of 100,000 points. Just after
    // Cls the list keeps the vector itself, with no copy.
    void psetPoints(std::vector<DisplayList::Place> points, Color color);
    // Writes at CurrentX/CurrentY, then moves to the start of the next line.
    void print(const std::string& text);
    float currentX = 0, currentY = 0;
    // Storage for a curve's points, to fill and hand back through psetPoints; what was drawn
    // before keeps its own (DisplayList::takePointStorage).
    std::vector<DisplayList::Place> pointStorage() { return list_.takePointStorage(); }
    // A diagram's points made room for before its first drawing: a form asks at its creation.
    void preparePoints(std::size_t points) { list_.preparePoints(points); }

    const DisplayList& displayList() const { return list_; }

    // What was drawn, with the scale it was drawn in, to put into a picture again.
    struct Drawing {
        std::optional<ScaleRect> scale;
        DisplayList list;
    };
    Drawing drawing() const { return {scale_, list_}; }
    // Clears, then shows `drawing` as drawn; the controls inside stay where they are.
    void setDrawing(Drawing drawing);
    const std::string& textOf(const DrawOp& op) const { return list_.text(op.text); }
    // Bumped by every Cls, so a view knows to start its painting afresh.
    std::uint64_t clearCount() const { return clears_; }
    // The view has painted the whole list: the next drawing tells it again. Until then the
    // view hears of the first item drawn only, not of every point of a diagram.
    void viewCaughtUp() const { viewTold_ = false; }

  private:
    void drawn() {
        if (!viewTold_) tellView();
    }
    void tellView();
    std::optional<ScaleRect> scale_;
    DisplayList list_;
    std::uint64_t clears_ = 0;
    mutable bool viewTold_ = false;
};

} // namespace dremlo
