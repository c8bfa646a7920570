/*
 * Lays out a picture's texts so that they avoid its drawing and one another. placeTexts maps the
 * display list's points and lines to pixels and marks them into a Coverage grid. It then collects
 * the printed texts, followed by the visible labels with a caption, and places them in that order.
 * Each text is first pulled inside the picture; if that spot is not clear, it takes the first
 * clear offset from moves(). Every placed text is marked into a second grid that later texts must
 * avoid, and summed-area tables make each clearness test four lookups.
 */
#include "platform/text_places.h"

#include "platform/form.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace dremlo {
namespace {

// How far a text may move to be clear; beyond, it keeps its place.
constexpr int kReach = 40;

// Which pixels of the picture the drawing covers, with sums over rectangles in one step.
class Coverage {
  public:
    // Negative sizes are treated as zero, so the cell count cannot wrap around.
    Coverage(int width, int height)
        : width_(std::max(width, 0)), height_(std::max(height, 0)),
          cells_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

    void mark(double x, double y) {
        // The negated test also rejects NaN, since every comparison with NaN is false; a point
        // exactly on the right or bottom edge falls outside.
        if (!(x >= 0 && y >= 0 && x < width_ && y < height_)) return; // NaN too
        cells_[index(static_cast<int>(x), static_cast<int>(y))] = 1;
    }
    void markLine(double x1, double y1, double x2, double y2) {
        // Clipped to a margin around the picture, so that a far-off line costs nothing.
        const double steps = std::ceil(std::max(std::fabs(x2 - x1), std::fabs(y2 - y1)));
        // The limit is twice the picture's perimeter: for a 100×50 picture a line needing more
        // than 600 steps goes to clippedLine. Lines of infinite or NaN length are not marked at
        // all.
        if (!std::isfinite(steps) || steps > 4.0 * (width_ + height_)) {
            if (std::isfinite(steps)) clippedLine(x1, y1, x2, y2);
            return;
        }
        // One mark per pixel step along the longer axis, so no cell along the line is skipped; a
        // zero-length line marks only its start.
        for (double i = 0; i <= steps; ++i) {
            const double t = steps > 0 ? i / steps : 0;
            mark(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
        }
    }
    // The bounds are truncated to int and then clipped to the grid; columns run from x up to, but
    // not including, x + w.
    void markRect(double x, double y, double w, double h) {
        for (int r = std::max(0, static_cast<int>(y));
             r < std::min(height_, static_cast<int>(y + h)); ++r)
            for (int c = std::max(0, static_cast<int>(x));
                 c < std::min(width_, static_cast<int>(x + w)); ++c)
                cells_[index(c, r)] = 1;
    }
    // sums_ at (c, r) counts the marked cells left of column c and above row r, with a zero first
    // row and column. For example, one marked cell at (2, 3) adds 1 to every entry from (3, 4)
    // onward. The table must be rebuilt after any marking, before clear or clearWithin.
    void sum() {
        sums_.assign(static_cast<std::size_t>(width_ + 1) * static_cast<std::size_t>(height_ + 1),
                     0);
        for (int r = 0; r < height_; ++r)
            for (int c = 0; c < width_; ++c)
                sums_[sumIndex(c + 1, r + 1)] = cells_[index(c, r)] + sums_[sumIndex(c, r + 1)] +
                                                sums_[sumIndex(c + 1, r)] - sums_[sumIndex(c, r)];
    }
    // Whether the rectangle lies inside the picture over nothing drawn.
    bool clear(int x, int y, int w, int h) const {
        // A rectangle that lies partly outside counts as not clear, so a spot tested this way
        // keeps the text wholly inside the picture.
        if (x < 0 || y < 0 || x + w > width_ || y + h > height_) return false;
        return sums_[sumIndex(x + w, y + h)] - sums_[sumIndex(x, y + h)] -
                   sums_[sumIndex(x + w, y)] + sums_[sumIndex(x, y)] ==
               0;
    }
    // Whether the rectangle covers nothing drawn, whatever part of it lies outside.
    bool clearWithin(int x, int y, int w, int h) const {
        // A rectangle wholly outside collapses to zero area and counts as clear.
        const int x0 = std::clamp(x, 0, width_), y0 = std::clamp(y, 0, height_);
        const int x1 = std::clamp(x + w, 0, width_), y1 = std::clamp(y + h, 0, height_);
        return sums_[sumIndex(x1, y1)] - sums_[sumIndex(x0, y1)] - sums_[sumIndex(x1, y0)] +
                   sums_[sumIndex(x0, y0)] ==
               0;
    }

  private:
    std::size_t index(int c, int r) const {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(c);
    }
    std::size_t sumIndex(int c, int r) const {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(width_ + 1) +
               static_cast<std::size_t>(c);
    }
    // The ends are clamped to one pixel beyond the edges, so the call back into markLine stays
    // under its limit. Both branches cannot run together: a line with equal ends has zero steps
    // and never comes here.
    void clippedLine(double x1, double y1, double x2, double y2) {
        // Only axis-parallel lines reach this far in the diagrams; others are left out.
        if (x1 == x2)
            markLine(x1, std::clamp(y1, -1.0, height_ + 1.0), x2,
                     std::clamp(y2, -1.0, height_ + 1.0));
        if (y1 == y2)
            markLine(std::clamp(x1, -1.0, width_ + 1.0), y1, std::clamp(x2, -1.0, width_ + 1.0),
                     y2);
    }

    // cells_ is row-major with one byte per pixel; sums_ has (width+1)×(height+1) entries and is
    // valid only after sum().
    int width_, height_;
    std::vector<std::uint8_t> cells_;
    std::vector<int> sums_;
};

// Moves, nearest first, within the reach.
const std::vector<std::pair<int, int>>& moves() {
    // Built once: every offset within a circle of radius kReach, roughly 5,000 of them. The stable
    // sort by squared distance keeps equally near offsets in row order, top to bottom and then
    // left to right.
    static const std::vector<std::pair<int, int>> list = [] {
        std::vector<std::pair<int, int>> out;
        for (int dy = -kReach; dy <= kReach; ++dy)
            for (int dx = -kReach; dx <= kReach; ++dx)
                if (dx * dx + dy * dy <= kReach * kReach) out.emplace_back(dx, dy);
        std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
            return a.first * a.first + a.second * a.second <
                   b.first * b.first + b.second * b.second;
        });
        return out;
    }();
    return list;
}

// The advance of an ASCII character in ems, about as DejaVu Serif sets it (wide capitals, an
// m, narrow stops): an estimate that does not fall short of what the screen shows.
double asciiWidth(char c) {
    if (c == 'm' || c == 'w' || c == 'M' || c == 'W') return 0.95;
    if (c >= 'A' && c <= 'Z') return 0.78;
    if (c >= '0' && c <= '9') return 0.64;
    if (c == '=' || c == '+' || c == '<' || c == '>' || c == '~') return 0.84;
    if (c == ' ' || c == '.' || c == ',' || c == ':' || c == ';' || c == '!' || c == '\'' ||
        c == 'i' || c == 'j' || c == 'l')
        return 0.34;
    if (c == '-' || c == '(' || c == ')' || c == '[' || c == ']' || c == '|' || c == 'f' ||
        c == 't' || c == 'r')
        return 0.42;
    return 0.62;
}

} // namespace

TextExtent estimatedExtent(const std::string& text, const Font& font) {
    // Points are converted to pixels at 96 per 72, and an unset size falls back to 10.5 pt, which
    // is 14 px. For example, "F=ab" is 0.78+0.84+0.62+0.62 = 2.86 em, giving about 40 px by 16.8
    // px.
    const double pixels = (font.size > 0 ? font.size : 10.5) * 96.0 / 72.0;
    double ems = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The UTF-8 lead byte gives the sequence length: three- and four-byte characters count as
        // 1 em, two-byte ones as 0.65 em, and ASCII as asciiWidth sets it.
        const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        ems += length >= 3 ? 1.0 : length == 2 ? 0.65 : asciiWidth(static_cast<char>(byte));
        i += length;
    }
    return {ems * pixels, pixels * 1.2};
}

TextPlaces placeTexts(const PictureBox& picture, int width, int height,
                      const MeasureText& measure) {
    TextPlaces places;
    const ScaleRect s = picture.scaleRect();
    const double w = s.x2 - s.x1, h = s.y2 - s.y1;
    const DisplayList& list = picture.displayList();
    // Without a nonzero scale extent and a positive size there is no pixel mapping. Texts are
    // still collected, so printed holds one zero shift per text, and the function returns before
    // placing anything.
    const bool mapped = w != 0 && h != 0 && width > 0 && height > 0;
    // For example, a scale from 0 to 200 over 400 px maps x = 50 to 100.
    const auto px = [&](float x) { return (x - s.x1) * width / w; };
    const auto py = [&](float y) { return (y - s.y1) * height / h; };

    Coverage drawing(mapped ? width : 0, mapped ? height : 0);
    struct Text {
        double x, y;
        std::string text;
        Font font;
        TextPlaces::Shift* shift;
    };
    std::vector<Text> texts;
    for (const DisplayList::Run& run : list.runsFrom(0)) {
        switch (run.kind) {
        case DrawOp::Kind::Point:
            if (mapped)
                for (const auto& p : list.points(run))
                    drawing.mark(px(p.x), py(p.y));
            break;
        case DrawOp::Kind::Line:
            if (mapped)
                for (const auto& l : list.lines(run))
                    drawing.markLine(px(l.x1), py(l.y1), px(l.x2), py(l.y2));
            break;
        case DrawOp::Kind::Text: {
            // Each text of the run gets its own entry; printed is indexed in this order.
            const auto at = list.textPlaces(run);
            for (std::size_t i = 0; i < at.size(); ++i)
                texts.push_back({px(at[i].x), py(at[i].y),
                                 list.text(static_cast<std::uint32_t>(run.first + i)),
                                 picture.font(), nullptr});
            break;
        }
        }
    }
    // The shift pointers are taken only after printed is resized, so no reallocation can
    // invalidate them.
    places.printed.resize(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i].shift = &places.printed[i];
    // Labels come after the printed texts, so they give way to them; operator[] creates each
    // label's entry with a zero shift.
    for (const auto& control : picture.form().controls())
        if (control->container() == &picture && control->kind() == ControlKind::Label &&
            control->visible() && !control->caption().empty())
            texts.push_back({px(control->left()), py(control->top()), control->caption(),
                             control->font(), &places.labels[control.get()]});
    if (!mapped) return places;

    // Each text in turn, clear of the drawing and of the texts placed before it.
    drawing.sum();
    Coverage shown(width, height);
    shown.sum();
    for (Text& t : texts) {
        // A non-finite position keeps a zero shift and marks nothing, so it blocks no later text.
        if (!std::isfinite(t.x) || !std::isfinite(t.y)) continue;
        const TextExtent e = measure(t.text, t.font);
        // Clamping to ±1e6 keeps the rounded value within int.
        const int x = static_cast<int>(std::lround(std::clamp(t.x, -1e6, 1e6)));
        const int y = static_cast<int>(std::lround(std::clamp(t.y, -1e6, 1e6)));
        const int tw = static_cast<int>(std::ceil(e.width)),
                  th = static_cast<int>(std::ceil(e.height));
        // The relaxed test is used only when the text was not pulled in. That lets a text wider or
        // taller than the picture keep its place if it covers nothing.
        const auto free = [&](int cx, int cy, bool inside) {
            return inside
                       ? drawing.clear(cx, cy, tw, th) && shown.clear(cx, cy, tw, th)
                       : drawing.clearWithin(cx, cy, tw, th) && shown.clearWithin(cx, cy, tw, th);
        };
        // A text reaching past the edge first comes inside, as far as it fits.
        const int inX = tw <= width ? std::clamp(x, 0, width - tw) : x;
        // For example, with width 400, tw 60 and x 370, inX is 340, a pull of 30 px; a text wider
        // than the picture keeps its x.
        const int inY = th <= height ? std::clamp(y, 0, height - th) : y;
        int dx = inX - x, dy = inY - y;
        // If neither the pulled-in spot nor any offset within reach is clear, the shift remains
        // the pull-in alone.
        if (!free(inX, inY, dx != 0 || dy != 0)) {
            for (const auto& [mx, my] : moves())
                if (free(inX + mx, inY + my, true)) {
                    dx = inX - x + mx;
                    dy = inY - y + my;
                    break;
                }
        }
        *t.shift = {static_cast<double>(dx), static_cast<double>(dy)};
        // The sums are rebuilt so the next text sees this one, which costs a full pass over the
        // picture for each text.
        shown.markRect(x + dx, y + dy, tw, th);
        shown.sum();
    }
    return places;
}

} // namespace dremlo
