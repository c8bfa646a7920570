#include "qt/picture_widget.h"

#include "qt/qt_outputs.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dremlo {
namespace {

// Far outside any widget, yet small enough for the rasteriser.
constexpr double kPixelLimit = 1e6;

// No branch, and in the form of the processor's own minimum and maximum, which take the
// second operand when the first is not a number: NaN lands far off.
double clampPixel(double v) {
    const double below = v < kPixelLimit ? v : kPixelLimit;
    return below > -kPixelLimit ? below : -kPixelLimit;
}

bool finite(float x, float y) {
    return std::isfinite(x) && std::isfinite(y);
}

// A run of points is mapped by code compiled also for processors with wider vectors, which map
// four or eight points at once where the baseline maps one; the loader picks the widest the
// machine has. The sums, and so the pixels, are the same in each.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define DREMLO_WIDEST_VECTORS \
    __attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default")))
#else
#define DREMLO_WIDEST_VECTORS
#endif

// User coordinates to pixels of the image. A paint sets it up once for all its items.
class PixelMap {
  public:
    PixelMap(const ScaleRect& s, const QRect& area)
        : x1_(s.x1), y1_(s.y1), width_(area.width()), height_(area.height()), w_(s.x2 - s.x1),
          h_(s.y2 - s.y1) {}
    QPointF operator()(float x, float y) const {
        if (w_ == 0 || h_ == 0) return {-kPixelLimit, -kPixelLimit};
        return {pixelX(x), pixelY(y)};
    }
    // The same sums for a run of points, with no test inside the loop, so the compiler may do
    // several at once. A coordinate that is not a number lands a million pixels off, where the
    // rasteriser drops it, as it drops a point left out.
    DREMLO_WIDEST_VECTORS void map(std::span<const DisplayList::Place> places, QPointF* out) const {
        if (w_ == 0 || h_ == 0) {
            std::fill_n(out, places.size(), QPointF(-kPixelLimit, -kPixelLimit));
            return;
        }
        for (std::size_t i = 0; i < places.size(); ++i)
            out[i] = QPointF(pixelX(places[i].x), pixelY(places[i].y));
    }

  private:
    // The product is rounded to float before the division, as the item-by-item sums do.
    double pixelX(float x) const { return clampPixel((x - x1_) * width_ / w_); }
    double pixelY(float y) const { return clampPixel((y - y1_) * height_ / h_); }

    float x1_, y1_;
    int width_, height_;
    double w_, h_;
};

} // namespace

PictureWidget::PictureWidget(const PictureBox& box, const Language& language, QWidget* parent)
    : Clickable<QFrame>(parent), box_(&box), language_(language) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
}

void PictureWidget::drawingChanged() {
    // One update however often it is asked for before the next paint.
    if (updatePending_) return;
    updatePending_ = true;
    update();
}

void PictureWidget::backgroundChanged() {
    restart_ = true;
    drawingChanged();
}

QPointF PictureWidget::toPixels(float x, float y) const {
    if (!box_) return {};
    return PixelMap(box_->scaleRect(), contentsRect())(x, y) + contentsRect().topLeft();
}

QRect PictureWidget::childRect(const Control& child) {
    if (!box_) return {};
    QPointF topLeft = toPixels(child.left(), child.top());
    if (const auto it = textPlaces().labels.find(&child); it != textPlaces().labels.end())
        topLeft += QPointF(it->second.dx, it->second.dy);
    const ScaleRect s = box_->scaleRect();
    const QRect area = contentsRect();
    const double w = std::fabs(s.x2 - s.x1), h = std::fabs(s.y2 - s.y1);
    const double width = w > 0 ? child.width() * area.width() / w : 0;
    const double height = h > 0 ? child.height() * area.height() / h : 0;
    return QRectF(topLeft, QSizeF(clampPixel(width), clampPixel(height))).toRect();
}

void PictureWidget::resizeEvent(QResizeEvent* event) {
    Clickable<QFrame>::resizeEvent(event);
    restart_ = true;
}

void PictureWidget::paintNewOps() {
    const qreal ratio = devicePixelRatioF();
    const QSize size = contentsRect().size() * ratio;
    if (restart_ || clears_ != box_->clearCount() || image_.size() != size) {
        // A picture drawn afresh at the same size paints over the image it has.
        if (image_.size() != size) image_ = QImage(size, QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio);
        image_.fill(toQColor(box_->backColor()));
        painted_ = 0;
        clears_ = box_->clearCount();
        restart_ = false;
    }
    const DisplayList& list = box_->displayList();
    if (painted_ >= list.size()) return;
    const PixelMap toImage(box_->scaleRect(), contentsRect());
    QPainter painter(&image_);
    std::optional<Color> pen;
    std::array<QPointF, 2048> pixels; // a run's points go to the painter in slices this long
    for (const DisplayList::Run& run : list.runsFrom(painted_)) {
        if (run.color != pen) {
            painter.setPen(QPen(toQColor(run.color), 1));
            pen = run.color;
        }
        switch (run.kind) {
        case DrawOp::Kind::Point:
            // Many points per call: the painter sets up its pen once, not per point.
            for (auto places = list.points(run); !places.empty();) {
                const auto slice = places.first(std::min(places.size(), pixels.size()));
                toImage.map(slice, pixels.data());
                painter.drawPoints(pixels.data(), static_cast<int>(slice.size()));
                places = places.subspan(slice.size());
            }
            break;
        case DrawOp::Kind::Line:
            for (const auto& l : list.lines(run))
                if (finite(l.x1, l.y1) && finite(l.x2, l.y2))
                    painter.drawLine(toImage(l.x1, l.y1), toImage(l.x2, l.y2));
            break;
        case DrawOp::Kind::Text:
            break; // on top, by paintTexts
        }
    }
    painted_ = list.size();
}

const TextPlaces& PictureWidget::textPlaces() {
    // The drawing, the labels' captions and places, the size and the language decide.
    const DisplayList& list = box_->displayList();
    std::string key = std::to_string(box_->clearCount()) + ' ' + std::to_string(list.size()) + ' ' +
                      std::to_string(contentsRect().width()) + 'x' +
                      std::to_string(contentsRect().height()) +
                      (language_ == Language::English ? "en" : "zh");
    for (const auto& control : box_->form().controls())
        if (control->container() == box_ && control->kind() == ControlKind::Label &&
            control->visible())
            key += '|' + control->caption() + '@' + std::to_string(control->left()) + ',' +
                   std::to_string(control->top());
    if (key != placesKey_) {
        placesKey_ = std::move(key);
        places_ =
            placeTexts(*box_, contentsRect().width(), contentsRect().height(),
                       [this](const std::string& text, const Font& font) {
                           const QFontMetrics metrics(toQFont(font));
                           const QString shown = toQString(translate(text, language_));
                           return TextExtent{static_cast<double>(metrics.horizontalAdvance(shown)),
                                             static_cast<double>(metrics.height())};
                       });
        // The labels are widgets of their own: they follow at once.
        for (QObject* child : children())
            if (auto* label = qobject_cast<QLabel*>(child))
                for (const auto& [control, shift] : places_.labels)
                    if (label->objectName() == toQString(control->ref())) {
                        const QPointF at =
                            toPixels(control->left(), control->top()) + QPointF(shift.dx, shift.dy);
                        label->move(at.toPoint());
                    }
    }
    return places_;
}

void PictureWidget::paintTexts(QPainter& painter) {
    const DisplayList& list = box_->displayList();
    const TextPlaces& places = textPlaces();
    const PixelMap toImage(box_->scaleRect(), contentsRect());
    painter.setFont(toQFont(box_->font()));
    const int ascent = painter.fontMetrics().ascent();
    const QPointF origin = contentsRect().topLeft();
    for (const DisplayList::Run& run : list.runsFrom(0)) {
        if (run.kind != DrawOp::Kind::Text) continue;
        painter.setPen(QPen(toQColor(run.color), 1));
        const auto at = list.textPlaces(run);
        for (std::size_t i = 0; i < at.size(); ++i) {
            if (!finite(at[i].x, at[i].y)) continue;
            const auto index = static_cast<std::uint32_t>(run.first + i);
            const TextPlaces::Shift shift = places.printed.at(index);
            painter.drawText(origin + toImage(at[i].x, at[i].y) +
                                 QPointF(shift.dx, shift.dy + ascent),
                             toQString(translate(list.text(index), language_)));
        }
    }
}

void PictureWidget::contextMenuEvent(QContextMenuEvent* event) {
    if (!box_) return;
    QMenu menu(this);
    // The form may close while the menu is open: look the picture up when an entry is chosen.
    menu.addAction(toQString(translate("导出图形…", language_)), this, [this] {
        if (box_) exportPicture(*box_, this, language_);
    });
    menu.addAction(toQString(translate("复制", language_)), this, [this] {
        if (box_) copyPicture(*box_);
    });
    menu.exec(event->globalPos());
}

void PictureWidget::paintEvent(QPaintEvent* event) {
    Clickable<QFrame>::paintEvent(event); // the border
    updatePending_ = false;
    if (!box_) return;
    paintNewOps();
    box_->viewCaughtUp();
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), image_);
    paintTexts(painter);
}

} // namespace dremlo
