#include "platform/picture_svg.h"

#include "platform/form.h"
#include "platform/markup.h"
#include "platform/text_places.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

namespace dremlo {
namespace {

constexpr double kTwipsPerPixel = 15;
// Far outside the picture, yet a number every reader takes.
constexpr double kLimit = 1e6;

// Pixels with `decimals` digits after the point, trailing zeros dropped.
std::string number(double value, int decimals) {
    char text[32];
    const double v = std::clamp(value, -kLimit, kLimit);
    auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, decimals).ptr;
    std::string s(text, end);
    if (s.find('.') != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

std::string colorText(Color color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF,
                  (color >> 16) & 0xFF);
    return text;
}

// 1 point is 20 twips.
double fontPixels(const Font& font) {
    return (font.size > 0 ? font.size : 10.5) * 20 / kTwipsPerPixel;
}

std::string textElement(double x, double y, const std::string& text, const Font& font,
                        Color color) {
    const double size = fontPixels(font);
    // The toolkit places a text by its top; SVG by its baseline.
    return "<text xml:space=\"preserve\" x=\"" + number(x, 2) + "\" y=\"" +
           number(y + size * 0.88, 2) + "\" font-family=\"DejaVu Serif, " +
           markupEscaped(font.name) + ", AR PL UMing CN, serif\" font-size=\"" + number(size, 2) + "\"" +
           (font.bold ? " font-weight=\"bold\"" : "") + " fill=\"" + colorText(color) + "\">" +
           markupEscaped(text) + "</text>\n";
}

class Writer {
  public:
    Writer(const PictureBox& picture)
        : picture_(picture), width_(std::round(picture.width() / kTwipsPerPixel)),
          height_(std::round(picture.height() / kTwipsPerPixel)), scale_(picture.scaleRect()) {}

    std::string svg() {
        out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
               number(width_, 2) + "\" height=\"" + number(height_, 2) + "\" viewBox=\"0 0 " +
               number(width_, 2) + " " + number(height_, 2) + "\">\n";
        out_ += "<rect width=\"" + number(width_, 2) + "\" height=\"" + number(height_, 2) +
                "\" fill=\"" + colorText(picture_.backColor()) + "\"/>\n";
        // An empty scale maps nothing anywhere.
        if (scale_.x2 != scale_.x1 && scale_.y2 != scale_.y1) {
            places_ = placeTexts(picture_, static_cast<int>(width_), static_cast<int>(height_),
                                 estimatedExtent);
            for (const DrawOp& op : picture_.displayList())
                add(op);
            flush();
            labels();
        }
        out_ += "</svg>\n";
        return out_;
    }

  private:
    double px(float x) const { return (x - scale_.x1) * width_ / (scale_.x2 - scale_.x1); }
    double py(float y) const { return (y - scale_.y1) * height_ / (scale_.y2 - scale_.y1); }

    void add(const DrawOp& op) {
        if (!std::isfinite(op.x1) || !std::isfinite(op.y1) || !std::isfinite(op.x2) ||
            !std::isfinite(op.y2))
            return;
        if (op.kind == DrawOp::Kind::Text) {
            flush();
            const TextPlaces::Shift shift = places_.printed.at(op.text);
            out_ += textElement(px(op.x1) + shift.dx, py(op.y1) + shift.dy, picture_.textOf(op),
                                picture_.font(), op.color);
            return;
        }
        if (op.kind != kind_ || op.color != color_) flush();
        kind_ = op.kind;
        color_ = op.color;
        if (op.kind == DrawOp::Kind::Line) {
            const std::string from = number(px(op.x1), 2) + " " + number(py(op.y1), 2);
            if (from != end_) path_ += "M" + from;
            end_ = number(px(op.x2), 2) + " " + number(py(op.y2), 2);
            path_ += "L" + end_;
        } else {
            // Through the centres of the pixels the points fall in, as on the screen.
            curvePoint(std::floor(px(op.x1)) + 0.5, std::floor(py(op.y1)) + 0.5);
        }
    }

    // Points drawn one after another are a curve: a polyline through them, a new one where
    // the curve jumps (a step of more than kJump pixels), straight stretches as one step.
    void curvePoint(double x, double y) {
        constexpr double kJump = 2, kStraight = 0.1;
        const bool jump = !kept_ || std::hypot(x - kept_->first, y - kept_->second) > kJump;
        if (jump) {
            endLine();
            lastStep_ = path_.size();
            path_ += "M" + number(x, 2) + " " + number(y, 2);
            lineLength_ = 0;
            anchor_ = {x, y};
            direction_.reset();
        } else {
            // A step along the line from the anchor (its direction taken a pixel on) moves
            // the line's end; one off it starts a new line at the last point.
            const std::pair<double, double> p{x, y};
            const bool along =
                lineLength_ > 0 && (!direction_ || offLine(*anchor_, *direction_, p) < kStraight);
            if (along) {
                path_.resize(lastStep_);
            } else {
                if (lineLength_ > 0) anchor_ = kept_;
                direction_.reset();
                ++lineLength_;
            }
            if (!direction_ && std::hypot(x - anchor_->first, y - anchor_->second) >= 1)
                direction_ = p;
            lastStep_ = path_.size();
            path_ += "L" + number(x, 2) + " " + number(y, 2);
        }
        kept_ = {x, y};
    }

    // How far `p` lies from the line through `a` and `b`, in pixels.
    static double offLine(std::pair<double, double> a, std::pair<double, double> b,
                          std::pair<double, double> p) {
        const double dx = b.first - a.first, dy = b.second - a.second;
        const double length = std::hypot(dx, dy);
        if (length == 0) return std::hypot(p.first - a.first, p.second - a.second);
        return std::fabs(dx * (p.second - a.second) - dy * (p.first - a.first)) / length;
    }

    // A lone point is a dot: the pixel it stands in.
    void endLine() {
        if (kept_ && lineLength_ == 0) {
            path_.resize(lastStep_);
            path_ += "M" + number(kept_->first - 0.5, 2) + " " + number(kept_->second, 2) + "h1";
        }
        kept_.reset();
    }

    void flush() {
        if (kind_ == DrawOp::Kind::Point) endLine();
        if (!path_.empty()) {
            const std::string color = colorText(color_);
            out_ += "<path" + std::string(kind_ == DrawOp::Kind::Point ? " class=\"curve\"" : "") +
                    " fill=\"none\" stroke=\"" + color + "\" d=\"" + path_ + "\"/>\n";
        }
        path_.clear();
        end_.clear();
    }

    // The labels the picture box holds, placed in its user coordinates.
    void labels() {
        for (const auto& control : picture_.form().controls())
            if (control->container() == &picture_ && control->kind() == ControlKind::Label &&
                control->visible() && !control->caption().empty()) {
                const TextPlaces::Shift shift = places_.labels[control.get()];
                out_ += textElement(px(control->left()) + shift.dx, py(control->top()) + shift.dy,
                                    control->caption(), control->font(), control->foreColor());
            }
    }

    const PictureBox& picture_;
    double width_, height_;
    TextPlaces places_;
    ScaleRect scale_;
    std::string out_, path_, end_;
    // The curve being written: its last point, where its current line starts and a point a
    // pixel on that gives the line's direction.
    std::optional<std::pair<double, double>> kept_, anchor_, direction_;
    int lineLength_ = 0;       // the steps of the current line
    std::size_t lastStep_ = 0; // where its last step (or its start) is in the path
    DrawOp::Kind kind_ = DrawOp::Kind::Line;
    Color color_ = 0;
};

} // namespace

std::string pictureSvg(const PictureBox& picture) {
    return Writer(picture).svg();
}

} // namespace dremlo
