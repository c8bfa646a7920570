#pragma once
// The view of a picture box: paints the display list's lines and points into a cached image,
// adding only what was drawn since the last paint, so a diagram of 100,000 points costs one
// pass; its texts and labels go on top, each where it is clear of the drawing (text_places.h).

#include "platform/language.h"
#include "platform/picture_box.h"
#include "qt/qt_support.h"
#include "platform/text_places.h"

#include <QFrame>
#include <QImage>

#include <cstddef>
#include <cstdint>

namespace dremlo {

class PictureWidget : public Clickable<QFrame> {
  public:
    // Texts printed into the box are shown in `language`, which the view keeps.
    PictureWidget(const PictureBox& box, const Language& language, QWidget* parent);

    // The form is gone: paint nothing more from it.
    void detach() { box_ = nullptr; }
    // The display list grew, was cleared or rescaled, or the background or language changed.
    void drawingChanged();
    void backgroundChanged();
    // User coordinates to pixels of this widget.
    QPointF toPixels(float x, float y) const;
    // A control inside the picture box, placed in its user coordinates (a label moved clear
    // of the drawing).
    QRect childRect(const Control& child);

  protected:
    void paintEvent(QPaintEvent* event) override;
    // "导出图形…" and "复制".
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void paintNewOps();
    // Where the texts stand now; worked out again when the drawing, the labels, the size or
    // the language changed.
    const TextPlaces& textPlaces();
    void paintTexts(QPainter& painter);

    const PictureBox* box_;
    const Language& language_;
    QImage image_;
    std::size_t painted_ = 0;
    std::uint64_t clears_ = 0;
    bool restart_ = true;
    bool updatePending_ = false;
    TextPlaces places_;
    std::string placesKey_; // what `places_` was worked out for
};

} // namespace dremlo
