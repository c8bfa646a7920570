#include "platform/picture_svg.h"

#include "platform/form.h"
#include "platform/markup.h"
#include "platform/text_places.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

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
           number(y + size * 0.88, 2) + "\" font-family=\"" + markupEscaped(font.name) +
           ", AR PL UMing CN, serif\" font-size=\"" + number(size, 2) + "\"" +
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
            // A point is the pixel it falls in, as on the screen; neighbours in the same
            // pixel are one.
            const std::string at =
                number(std::floor(px(op.x1)), 0) + " " + number(std::floor(py(op.y1)), 0);
            if (at != end_) path_ += "M" + at + "h1v1h-1z";
            end_ = at;
        }
    }

    void flush() {
        if (!path_.empty()) {
            const std::string color = colorText(color_);
            out_ += kind_ == DrawOp::Kind::Line
                        ? "<path fill=\"none\" stroke=\"" + color + "\" d=\"" + path_ + "\"/>\n"
                        : "<path fill=\"" + color + "\" d=\"" + path_ + "\"/>\n";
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
    DrawOp::Kind kind_ = DrawOp::Kind::Line;
    Color color_ = 0;
};

} // namespace

std::string pictureSvg(const PictureBox& picture) {
    return Writer(picture).svg();
}

} // namespace dremlo
