// Painting: the Qt picture widget repainting a 100,000-point torque diagram into an image of
// its size, beside its floor, one QPainter::drawPoints of the same points into the same image.

#include "qt/picture_widget.h"
#include "qt/qt_support.h"
#include "sessions.h"

#include <QImage>
#include <QPainter>

#include <vector>

namespace dremlo::bench {
namespace {

// The torsion calculator's picture after a press with 10 loads of each kind, and its widget
// at the size the form gives it.
struct DrawnTorque {
    TorsionSession session{10};
    Language language = Language::Chinese;
    PictureWidget widget{session.calc->nzPicture, language, nullptr};
    DrawnTorque() {
        session.calc->jsCom_Click();
        const PictureBox& box = session.calc->nzPicture;
        widget.resize(twipsToPixels(box.width()), twipsToPixels(box.height()));
    }
    std::size_t points() const {
        std::size_t n = 0;
        for (const DrawOp& op : session.calc->nzPicture.displayList())
            n += op.kind == DrawOp::Kind::Point;
        return n;
    }
};

void BM_PictureRepaint(benchmark::State& st) {
    DrawnTorque drawn;
    QImage target(drawn.widget.size(), QImage::Format_RGB32);
    for (auto _ : st) {
        drawn.widget.backgroundChanged(); // the whole diagram afresh, as after a resize
        drawn.widget.render(&target);
    }
    perItem(st, "per_point", static_cast<double>(drawn.points()));
}
BENCHMARK(BM_PictureRepaint)->Unit(benchmark::kMillisecond);

void BM_PictureRepaintFloor(benchmark::State& st) {
    DrawnTorque drawn;
    const QPoint corner = drawn.widget.contentsRect().topLeft();
    std::vector<QPointF> pixels;
    for (const DrawOp& op : drawn.session.calc->nzPicture.displayList())
        if (op.kind == DrawOp::Kind::Point)
            pixels.push_back(drawn.widget.toPixels(op.x1, op.y1) - corner);
    QImage image(drawn.widget.contentsRect().size(), QImage::Format_RGB32);
    for (auto _ : st) {
        QPainter painter(&image);
        painter.setPen(QPen(toQColor(kBlue), 1));
        painter.drawPoints(pixels.data(), static_cast<int>(pixels.size()));
    }
    perItem(st, "per_point", static_cast<double>(pixels.size()));
}
BENCHMARK(BM_PictureRepaintFloor)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dremlo::bench
