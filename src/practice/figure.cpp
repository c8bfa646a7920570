#include "practice/figure.h"

#include "platform/diagram.h"
#include "platform/label_layout.h"
#include "practice/exercise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dremlo::practice {
namespace {

constexpr Color kMember = kBlack;
constexpr Color kLoad = kRed;
constexpr Color kDimension = kDarkBlue;

constexpr float kAxisY = 26;    // the member's axis
constexpr float kDimensionY = 8; // the dimension line
constexpr float kHatch = 1.2f;   // spacing and length of hatch strokes
constexpr float kCoupleRadius = 4;

using Side = LabelLayout::Side;

// The figure's texts, each beside its anchor, placed once every stroke is drawn, so that none
// lies over a stroke or another text however close the loads stand.
class Labels {
  public:
    void add(float x, float y, std::string text, Side side) {
        pending_.push_back({x, y, std::move(text), side});
    }
    void place(PictureBox& p) const {
        LabelLayout layout(p);
        layout.avoidDrawing();
        for (const Pending& l : pending_)
            layout.place(l.x, l.y, l.text, l.side);
    }

  private:
    struct Pending {
        float x, y;
        std::string text;
        Side side;
    };
    std::vector<Pending> pending_;
};

// Where along the picture the member runs, and the scale from metres to units.
struct Span {
    float left, right;
    double length;
    float at(double x) const {
        return left + static_cast<float>(x / length) * (right - left);
    }
};

Span spanOf(const Figure& f) {
    const float right = f.inset.kind == Inset::None ? 92.0f : 64.0f;
    return {8, right, f.length > 0 ? f.length : 1};
}

void hatch(PictureBox& p, float x1, float y1, float x2, float y2, float dx, float dy) {
    const float length = std::hypot(x2 - x1, y2 - y1);
    const int strokes = std::max(1, static_cast<int>(length / kHatch));
    for (int i = 0; i <= strokes; ++i) {
        const float x = x1 + (x2 - x1) * i / strokes, y = y1 + (y2 - y1) * i / strokes;
        p.line(x, y, x + dx, y + dy, kMember);
    }
}

// A fixed end: the wall across the member, hatched on the side away from it.
void wall(PictureBox& p, float x, float y, bool vertical, float outward) {
    if (vertical) {
        p.line(x, y - 7, x, y + 7, kMember);
        hatch(p, x, y - 7, x, y + 7, outward * kHatch, -kHatch);
    } else {
        p.line(x - 7, y, x + 7, y, kMember);
        hatch(p, x - 7, y, x + 7, y, -kHatch, outward * kHatch);
    }
}

// A pin or a roller under the point (x, y): a triangle on the ground; a roller stands on two
// wheels.
float hinge(PictureBox& p, float x, float y, bool roller, float direction = -1) {
    const float base = y + direction * 4.5f;
    p.line(x, y, x - 2.5f, base, kMember);
    p.line(x, y, x + 2.5f, base, kMember);
    p.line(x - 2.5f, base, x + 2.5f, base, kMember);
    drawArc(p, x, y, 0.5, 0, 360, kMember, false, 8);
    float ground = base;
    if (roller) {
        for (float wheel : {-1.3f, 1.3f})
            drawArc(p, x + wheel, base + direction * 0.6f, 0.6, 0, 360, kMember, false, 8);
        ground = base + direction * 1.2f;
    }
    p.line(x - 4, ground, x + 4, ground, kMember);
    hatch(p, x - 4, ground, x + 4, ground, -kHatch, direction * kHatch);
    return ground;
}

// A force arrow: a downward one ends on the member's top face, an upward one pushes on its
// bottom face from below.
void forceArrow(PictureBox& p, Labels& labels, float x, bool down, const std::string& label,
                float top, float bottom) {
    if (down) {
        p.line(x, top + 11, x, top, kLoad);
        drawArrowhead(p, x, top, -90, 1.5, kLoad);
        labels.add(x, top + 11, label, Side::NorthEast);
    } else {
        p.line(x, bottom - 11, x, bottom, kLoad);
        drawArrowhead(p, x, bottom, 90, 1.5, kLoad);
        labels.add(x, bottom - 11, label, Side::SouthEast);
    }
}

// `clear` are the places of couples: no arrow inside the load is drawn through their arcs.
void distributed(PictureBox& p, Labels& labels, float from, float to, bool down,
                 const std::string& label, float face, const std::vector<float>& clear) {
    const float top = face + 6;
    p.line(from, top, to, top, kLoad);
    const int arrows = std::max(2, static_cast<int>((to - from) / 3));
    for (int i = 0; i <= arrows; ++i) {
        const float x = from + (to - from) * i / arrows;
        // The end arrows stay: they show where the load starts and ends.
        if (i > 0 && i < arrows && std::any_of(clear.begin(), clear.end(), [x](float c) {
                return std::fabs(x - c) < kCoupleRadius + 0.5f;
            }))
            continue;
        p.line(x, top, x, face, kLoad);
        drawArrowhead(p, x, down ? face : top, down ? -90 : 90, 1, kLoad);
    }
    labels.add((from + to) / 2, top, label, Side::North);
}

// A bending couple: an arc around the point with its arrowhead showing the turn.
void coupleArc(PictureBox& p, Labels& labels, float x, float y, bool counterclockwise,
               const std::string& label) {
    const double from = -120, to = 120;
    drawArc(p, x, y, kCoupleRadius, from, to, kLoad);
    const double end = counterclockwise ? to : from;
    const double radians = end * std::numbers::pi / 180;
    drawArrowhead(p, x + kCoupleRadius * std::cos(radians), y + kCoupleRadius * std::sin(radians),
                  counterclockwise ? end + 90 : end - 90, 1.3, kLoad);
    labels.add(x, y + kCoupleRadius, label, Side::NorthEast);
}

// A twisting couple: the double-headed vector along the axis, above the member.
void twistVector(PictureBox& p, Labels& labels, float x, float y, bool pointsLeft,
                 const std::string& label) {
    const float tip = pointsLeft ? x - 7 : x + 7;
    p.line(x, y - 4, x, y, kLoad);
    p.line(x, y, tip, y, kLoad);
    const double angle = pointsLeft ? 180 : 0;
    drawArrowhead(p, tip, y, angle, 1.5, kLoad);
    drawArrowhead(p, tip + (pointsLeft ? 1.2f : -1.2f), y, angle, 1.5, kLoad);
    labels.add((x + tip) / 2, y, label, Side::North);
}

// The dimension line under the member: a tick at both ends and at every named point, each
// stretch's length written above it.
void dimensions(PictureBox& p, Labels& labels, const Span& s, const Figure& f) {
    std::vector<double> marks{0, f.length};
    for (const Point& point : f.points)
        marks.push_back(point.x);
    std::sort(marks.begin(), marks.end());
    marks.erase(std::unique(marks.begin(), marks.end(),
                            [](double a, double b) { return std::fabs(a - b) < 1e-9; }),
                marks.end());
    p.line(s.at(0), kDimensionY, s.at(f.length), kDimensionY, kDimension);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const float x = s.at(marks[i]);
        p.line(x, kDimensionY - 1.5f, x, kDimensionY + 1.5f, kDimension);
        if (i == 0) continue;
        const float from = s.at(marks[i - 1]);
        drawArrowhead(p, x, kDimensionY, 0, 1, kDimension);
        drawArrowhead(p, from, kDimensionY, 180, 1, kDimension);
        labels.add((from + x) / 2, kDimensionY, keyNumber(marks[i] - marks[i - 1]) + "m",
                   Side::North);
    }
}

void pointNames(Labels& labels, const Span& s, const Figure& f, float y) {
    for (const Point& point : f.points)
        labels.add(s.at(point.x), y, point.name, Side::South);
}

void drawBeam(PictureBox& p, Labels& labels, const Figure& f) {
    const Span s = spanOf(f);
    const float top = kAxisY + 1.2f, bottom = kAxisY - 1.2f;
    p.line(s.left, top, s.right, top, kMember);
    p.line(s.left, bottom, s.right, bottom, kMember);
    p.line(s.left, top, s.left, bottom, kMember);
    p.line(s.right, top, s.right, bottom, kMember);
    for (const Support& support : f.supports) {
        const float x = s.at(support.x);
        if (support.kind == Support::Fixed)
            wall(p, x, kAxisY, true, support.x < f.length / 2 ? -1 : 1);
        else
            hinge(p, x, bottom, support.kind == Support::Roller);
    }
    std::vector<float> couples;
    for (const FigureLoad& load : f.loads)
        if (load.kind == FigureLoad::Couple) couples.push_back(s.at(load.x));
    for (const FigureLoad& load : f.loads) {
        const float x = s.at(load.x);
        switch (load.kind) {
        case FigureLoad::Force:
            forceArrow(p, labels, x, load.positive, load.label, top, bottom);
            break;
        case FigureLoad::Distributed:
            distributed(p, labels, x, s.at(load.x + load.length), load.positive, load.label, top,
                        couples);
            break;
        case FigureLoad::Couple: coupleArc(p, labels, x, kAxisY, load.positive, load.label); break;
        case FigureLoad::Twist:
            twistVector(p, labels, x, top + 14, load.positive, load.label);
            break;
        }
    }
    pointNames(labels, s, f, bottom - 7.2f); // below the supports
    dimensions(p, labels, s, f);
}

void drawShaft(PictureBox& p, Labels& labels, const Figure& f) {
    const Span s = spanOf(f);
    double widest = 0;
    for (const ShaftStep& step : f.steps)
        widest = std::max(widest, step.outer);
    // Half heights to the segments' diameters, the widest 5 units.
    std::vector<ShaftStep> steps = f.steps;
    if (steps.empty()) steps = {{f.length, 1, ""}}, widest = 1.25;
    double x = 0;
    float tallest = 0;
    for (const ShaftStep& step : steps) {
        const float half = static_cast<float>(5 * step.outer / widest);
        tallest = std::max(tallest, half);
        const float a = s.at(x), b = s.at(x + step.length);
        p.line(a, kAxisY + half, b, kAxisY + half, kMember);
        p.line(a, kAxisY - half, b, kAxisY - half, kMember);
        p.line(a, kAxisY - half, a, kAxisY + half, kMember);
        p.line(b, kAxisY - half, b, kAxisY + half, kMember);
        if (!step.label.empty()) labels.add((a + b) / 2, kAxisY - half, step.label, Side::South);
        x += step.length;
    }
    // The centre line.
    p.line(s.left - 3, kAxisY, s.right + 3, kAxisY, kDimension);
    for (double at : f.pulleys) {
        const float px = s.at(at);
        p.line(px - 0.8f, kAxisY - 9, px + 0.8f, kAxisY - 9, kMember);
        p.line(px - 0.8f, kAxisY + 9, px + 0.8f, kAxisY + 9, kMember);
        p.line(px - 0.8f, kAxisY - 9, px - 0.8f, kAxisY + 9, kMember);
        p.line(px + 0.8f, kAxisY - 9, px + 0.8f, kAxisY + 9, kMember);
    }
    const float vectors = kAxisY + std::max(tallest, f.pulleys.empty() ? 0.0f : 9.0f) + 6;
    for (const FigureLoad& load : f.loads)
        twistVector(p, labels, s.at(load.x), vectors, load.positive, load.label);
    pointNames(labels, s, f, kAxisY - std::max(tallest, f.pulleys.empty() ? 0.0f : 9.0f));
    dimensions(p, labels, s, f);
}

void drawColumn(PictureBox& p, Labels& labels, const Figure& f) {
    // Room above the top for its support and the load: the picture ends at 50.
    constexpr float x = 30, bottom = 6, top = 34;
    p.line(x - 1, bottom, x - 1, top, kMember);
    p.line(x + 1, bottom, x + 1, top, kMember);
    p.line(x - 1, top, x + 1, top, kMember);
    if (f.bottom == Support::Fixed)
        wall(p, x, bottom, false, -1);
    else
        hinge(p, x, bottom, false);
    // The top's support slides along the axis; the load presses on it down the axis, so that
    // the column reads as centrally loaded.
    float loaded = top;
    if (!f.freeTop) {
        if (f.top == Support::Fixed) {
            wall(p, x, top, false, 1);
            loaded = top + kHatch;
        } else {
            loaded = hinge(p, x, top, true, 1) + kHatch;
        }
    }
    p.line(x, loaded + 7, x, loaded, kLoad);
    drawArrowhead(p, x, loaded, -90, 1.5, kLoad);
    labels.add(x, loaded + 7, "P", Side::NorthEast);
    p.line(x + 12, bottom, x + 12, top, kDimension);
    drawArrowhead(p, x + 12, top, 90, 1, kDimension);
    drawArrowhead(p, x + 12, bottom, -90, 1, kDimension);
    labels.add(x + 12, (bottom + top) / 2, "l=" + keyNumber(f.length) + "m", Side::East);
}

// An arrow of a stress on the element's face, from `from` to `to`.
void stressArrow(PictureBox& p, float x1, float y1, float x2, float y2) {
    p.line(x1, y1, x2, y2, kLoad);
    drawArrowhead(p, x2, y2, std::atan2(y2 - y1, x2 - x1) * 180 / std::numbers::pi, 1.3, kLoad);
}

void drawElement(PictureBox& p, Labels& labels, const Figure& f) {
    constexpr float cx = 40, cy = 25, h = 10;
    p.line(cx - h, cy - h, cx + h, cy - h, kMember);
    p.line(cx + h, cy - h, cx + h, cy + h, kMember);
    p.line(cx + h, cy + h, cx - h, cy + h, kMember);
    p.line(cx - h, cy + h, cx - h, cy - h, kMember);
    // σx and σy: outward when tensile, inward when compressive.
    for (float side : {-1.0f, 1.0f}) {
        if (f.sx != 0) {
            const float face = cx + side * h, far = cx + side * (h + 7);
            f.sx > 0 ? stressArrow(p, face, cy, far, cy) : stressArrow(p, far, cy, face, cy);
        }
        if (f.sy != 0) {
            const float face = cy + side * h, far = cy + side * (h + 7);
            f.sy > 0 ? stressArrow(p, cx, face, cx, far) : stressArrow(p, cx, far, cx, face);
        }
    }
    // τx positive turns the element clockwise: down on the right face, up on the left one.
    // τy on the top and bottom faces is its reciprocal: the opposite couple, the arrows meeting
    // those of τx head to head at two corners.
    if (f.tx != 0) {
        const float t = f.tx > 0 ? 1.0f : -1.0f;
        const float r = h + 2, len = 6;
        stressArrow(p, cx + r, cy + t * len / 2, cx + r, cy - t * len / 2);
        stressArrow(p, cx - r, cy - t * len / 2, cx - r, cy + t * len / 2);
        stressArrow(p, cx + t * len / 2, cy + r, cx - t * len / 2, cy + r);
        stressArrow(p, cx - t * len / 2, cy - r, cx + t * len / 2, cy - r);
    }
    labels.add(cx + h + 7, cy, "σx=" + keyNumber(f.sx) + "MPa", Side::East);
    labels.add(cx, cy + h + 7, "σy=" + keyNumber(f.sy) + "MPa", Side::NorthEast);
    labels.add(cx + h + 2, cy + h, "τx=" + keyNumber(f.tx) + "MPa", Side::NorthEast);
    labels.add(cx - h, cy, "x", Side::NorthWest);
}

// The cross-section to the right of the member, its largest size 20 units.
void drawInset(PictureBox& p, Labels& labels, const Inset& inset) {
    constexpr float cx = 84, base = 20, room = 20;
    const auto& v = inset.size;
    auto box = [&p](float x1, float y1, float x2, float y2) {
        p.line(x1, y1, x2, y1, kMember);
        p.line(x2, y1, x2, y2, kMember);
        p.line(x2, y2, x1, y2, kMember);
        p.line(x1, y2, x1, y1, kMember);
    };
    float height = 0;
    switch (inset.kind) {
    case Inset::None: return;
    case Inset::Rectangle: {
        const double unit = room / std::max(v[0], v[1]);
        const float w = static_cast<float>(v[0] * unit), h = static_cast<float>(v[1] * unit);
        box(cx - w / 2, base, cx + w / 2, base + h);
        height = h;
        break;
    }
    case Inset::Circle:
    case Inset::Ring: {
        const float r = room / 2;
        drawArc(p, cx, base + r, r, 0, 360, kMember);
        if (inset.kind == Inset::Ring)
            drawArc(p, cx, base + r, r * v[1] / v[0], 0, 360, kMember);
        height = room;
        break;
    }
    case Inset::ThreeRectangles: {
        const double total = v[1] + v[3] + v[5];
        const double unit = room / std::max({v[0], v[2], v[4], total});
        float y = base;
        // Bottom flange (3), web (2), top flange (1), each centred.
        for (std::size_t i : {4u, 2u, 0u}) {
            const float w = static_cast<float>(v[i] * unit), h = static_cast<float>(v[i + 1] * unit);
            if (h > 0) box(cx - w / 2, y, cx + w / 2, y + h);
            y += h;
        }
        height = y - base;
        break;
    }
    }
    // The neutral axis through the middle of the picture's section, and the sizes below.
    p.line(cx - room / 2 - 2, base + height / 2, cx + room / 2 + 2, base + height / 2, kDimension);
    labels.add(cx + room / 2 + 2, base + height / 2, "z", Side::NorthEast);
    // The sizes below the section, two a line, the unit above it.
    const float line = LabelLayout(p).height();
    float y = base - 1;
    for (std::size_t i = 0; i < inset.labels.size(); i += 2, y -= line) {
        std::string text = inset.labels[i];
        if (i + 1 < inset.labels.size()) text += ", " + inset.labels[i + 1];
        labels.add(cx - room / 2 - 4, y, text, Side::SouthEast);
    }
    labels.add(cx - room / 2, base + height + 1, "mm", Side::NorthEast);
}

} // namespace

void drawFigure(PictureBox& picture, const Figure& figure) {
    picture.cls();
    picture.scale(0, kFigureHeight, kFigureWidth, 0);
    Labels labels;
    switch (figure.kind) {
    case Figure::Beam: drawBeam(picture, labels, figure); break;
    case Figure::Shaft: drawShaft(picture, labels, figure); break;
    case Figure::Column: drawColumn(picture, labels, figure); break;
    case Figure::Element: drawElement(picture, labels, figure); break;
    case Figure::Sketch:
        if (figure.sketch) figure.sketch(picture);
        break;
    }
    drawInset(picture, labels, figure.inset);
    labels.place(picture);
}

} // namespace dremlo::practice
