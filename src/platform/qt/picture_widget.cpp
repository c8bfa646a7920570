/*
 * Shows a picture box's display list on screen by painting it into a cached image, a few items at
 * a time. drawingChanged asks for at most one repaint until paintEvent clears the pending flag;
 * paintEvent draws the frame, then paintNewOps paints only the items after painted_ into image_,
 * and the image is copied into the contents area. The image is rebuilt in the back colour, and
 * painting starts again from the first item, when the box's clear count changes, the image size no
 * longer matches, or a resize or backgroundChanged sets restart_. toImage maps user units through
 * the box's scale; toPixels and childRect add the frame offset to place child controls.
 */
#include "platform/qt/picture_widget.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace dremlo {
namespace {

// Far outside any widget, yet small enough for the rasteriser.
constexpr double kPixelLimit = 1e6;

double clampPixel(double v) {
    return std::clamp(v, -kPixelLimit, kPixelLimit);
}

bool finite(const DrawOp& op) {
    return std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) &&
           std::isfinite(op.y2);
}

} // namespace

PictureWidget::PictureWidget(const PictureBox& box, const Language& language, QWidget* parent)
    : Clickable<QFrame>(parent), box_(&box), language_(language) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
}

void PictureWidget::drawingChanged() {
    // One update per batch of drawing calls; a loop of PSet notifies for every point.
    if (updatePending_) return;
    updatePending_ = true;
    update();
}

void PictureWidget::backgroundChanged() {
    restart_ = true;
    drawingChanged();
}

// A linear map from the scale onto the contents area: with scale (0,0)-(100,50) on a 200×100 area,
// (25,10) lands at (50,20). A reversed scale such as y1=50, y2=0 gives a negative h and flips the
// axis.
QPointF PictureWidget::toImage(float x, float y) const {
    const ScaleRect s = box_->scaleRect();
    const QRect area = contentsRect();
    const double w = s.x2 - s.x1, h = s.y2 - s.y1;
    // A scale with no width or height would divide by zero, so every point is sent far off the
    // image instead.
    if (w == 0 || h == 0) return {-kPixelLimit, -kPixelLimit};
    return {clampPixel((x - s.x1) * area.width() / w), clampPixel((y - s.y1) * area.height() / h)};
}

QPointF PictureWidget::toPixels(float x, float y) const {
    if (!box_) return {};
    return toImage(x, y) + contentsRect().topLeft();
}

QRect PictureWidget::childRect(const Control& child) const {
    if (!box_) return {};
    const QPointF topLeft = toPixels(child.left(), child.top());
    const ScaleRect s = box_->scaleRect();
    const QRect area = contentsRect();
    // fabs keeps the size positive under a flipped scale; the corner still comes from toPixels, so
    // it includes the frame offset.
    const double w = std::fabs(s.x2 - s.x1), h = std::fabs(s.y2 - s.y1);
    const double width = w > 0 ? child.width() * area.width() / w : 0;
    const double height = h > 0 ? child.height() * area.height() / h : 0;
    return QRectF(topLeft, QSizeF(clampPixel(width), clampPixel(height))).toRect();
}

void PictureWidget::resizeEvent(QResizeEvent* event) {
    Clickable<QFrame>::resizeEvent(event);
    // Every item already in the image was placed for the old size, so the next paint redraws the
    // whole list.
    restart_ = true;
}

void PictureWidget::paintNewOps() {
    const qreal ratio = devicePixelRatioF();
    const QSize size = contentsRect().size() * ratio;
    // The image is in device pixels (contents size times the pixel ratio), so a move to a screen
    // with another ratio also triggers a rebuild.
    if (restart_ || clears_ != box_->clearCount() || image_.size() != size) {
        image_ = QImage(size, QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio);
        image_.fill(toQColor(box_->backColor()));
        painted_ = 0;
        clears_ = box_->clearCount();
        restart_ = false;
    }
    const auto& ops = box_->displayList();
    if (painted_ >= ops.size()) return;
    QPainter painter(&image_);
    painter.setFont(toQFont(box_->font()));
    // A text's y is its top, while drawText takes a baseline, so the font's ascent is added below.
    const int ascent = painter.fontMetrics().ascent();
    QColor current;
    for (std::size_t i = painted_; i < ops.size(); ++i) {
        const DrawOp& op = ops[i];
        // Items with a non-finite coordinate are skipped but still counted by painted_, so they
        // are never retried.
        if (!finite(op)) continue;
        const QColor color = toQColor(op.color);
        // The pen changes only when the colour does; width 0 is a one-pixel line at any scale.
        if (color != current) {
            painter.setPen(QPen(color, 0));
            current = color;
        }
        const QPointF from = toImage(op.x1, op.y1);
        switch (op.kind) {
        case DrawOp::Kind::Line:
            painter.drawLine(from, toImage(op.x2, op.y2));
            break;
        case DrawOp::Kind::Point:
            painter.drawPoint(from);
            break;
        case DrawOp::Kind::Text:
            painter.drawText(from + QPointF(0, ascent),
                             toQString(translate(box_->textOf(op), language_)));
            break;
        }
    }
    // The next paint starts after the last item of this one.
    painted_ = ops.size();
}

void PictureWidget::paintEvent(QPaintEvent* event) {
    Clickable<QFrame>::paintEvent(event); // the border
    // Cleared before painting, so drawing that arrives after this paint can schedule another.
    updatePending_ = false;
    if (!box_) return;
    paintNewOps();
    QPainter(this).drawImage(contentsRect().topLeft(), image_);
}

} // namespace dremlo
