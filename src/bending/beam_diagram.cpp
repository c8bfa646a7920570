#include "bending/beam_diagram.h"

#include "platform/convert.h"
#include "platform/diagram.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace dremlo {
namespace {

// Where each support type starts its drawing pass and which end closes the diagram.
struct SupportDrawing {
    double firstP;
    bool endsAtRight;
};

SupportDrawing drawingOf(Support support) {
    switch (support) {
    case Support::LeftFixed:
        return {-1e-8, false};
    case Support::RightFixed:
        return {-1e-7, true};
    case Support::Overhanging:
        break;
    }
    return {1e-8, true};
}

// Ordinates on a picture whose largest magnitude lands at about 48.
struct Ordinate {
    double refLoad, plotMax;
    double height = plotMax + 0.01;
    float operator()(double v) const { return single(v * 50.0 / refLoad * 48 / height); }
    // A label stands one unit above the point of its value, before scaling.
    float above(double v) const { return single((v * 50.0 / refLoad + 1) * 48 / height); }
};

// Q and M at ascending positions, in one walk over the breaks they share (the analysis breaks
// both at the same control sections). Off the beam a point takes what the sums of its support
// give there: nothing on the side they sum, the value at the nearer end on the other.
class Cursor {
  public:
    Cursor(const BeamAnalysis& beam, bool fromRight)
        : shear_(beam.shear.pieces().data()), moment_(beam.moment.pieces().data()),
          front_(beam.shear.breaks().front()), back_(beam.shear.breaks().back()),
          fromRight_(fromRight), along_(beam.shear) {}
    std::pair<double, double> operator()(double x) {
        if (fromRight_ ? x > back_ : x < front_) return {0, 0};
        const auto [at, i] = along_.place(x);
        return {shear_[i](at), moment_[i](at)};
    }

  private:
    const Polynomial* shear_;
    const Polynomial* moment_;
    double front_, back_;
    bool fromRight_;
    AscendingCursor along_;
};

// Like the points, a label whose place is out of range is left off.
void labelExtreme(PictureBox& picture, const Extreme& e, float y) {
    const float x = single(std::fabs(e.p) + 5);
    if (std::isfinite(x) && std::isfinite(y)) printAt(picture, x, y, signedText(single(e.value)));
}

double plotMax(const Extremes& e, double refLoad) {
    return std::max(std::fabs(e.greatest.value), std::fabs(e.least.value)) * 50.0 /
           std::fabs(refLoad);
}

} // namespace

void drawShearFrame(PictureBox& picture) {
    drawDiagramFrame(picture, kWideDiagram, "N", kUnitRightOfAxis);
}
void drawMomentFrame(PictureBox& picture) {
    drawDiagramFrame(picture, kWideDiagram, "N·m", kUnitRightOfAxis);
}

DrawnBending drawnFrom(const BeamDrawing& beam) {
    const BeamLoads& l = beam.loads;
    return {beam.support,
            beam.length,
            {l.points.begin(), l.points.end()},
            {l.dists.begin(), l.dists.end()},
            {l.couples.begin(), l.couples.end()}};
}

DiagramRecords recordsOf(const BeamDrawing& beam) {
    DiagramRecords r;
    if (!beam.analysis) return r;
    r.shear = extremesOf(beam.analysis->shearRange, beam.length);
    r.moment = extremesOf(beam.analysis->momentRange, beam.length);
    r.shearPlotMax = plotMax(r.shear, beam.refLoad);
    r.momentPlotMax = plotMax(r.moment, beam.refLoad);
    return r;
}

void drawDiagrams(const BeamDrawing& beam, const DiagramRecords& r, DiagramPictures& pictures) {
    if (!beam.analysis) return;
    const BeamAnalysis& exact = *beam.analysis;
    const SupportDrawing how = drawingOf(beam.support);
    const Ordinate yQ{beam.refLoad, r.shearPlotMax}, yM{beam.refLoad, r.momentPlotMax};
    const auto abscissa = [&](double x) { return single(100 * x / beam.length + 5); };

    // Each curve is made in one pass and handed to its pictures at once; a point whose place
    // is out of range is left off, as a single PSet would leave it.
    const auto sections = static_cast<std::size_t>((100 - how.firstP) / 0.01) + 2;
    // Each in the storage of the picture that takes it last, so a press allocates nothing
    // for its points.
    std::vector<DisplayList::Place> shear, moment;
    if (pictures.shear) shear = pictures.shear->pointStorage();
    if (!pictures.moment.empty()) moment = pictures.moment.back()->pointStorage();
    shear.reserve(sections);
    moment.reserve(sections);
    const bool fromRight = beam.support == Support::LeftFixed;
    Cursor along(exact, fromRight);
    for (double p = how.firstP; p <= 100; p += 0.01) {
        const auto [qx, mx] = along(beam.length * p / 100);
        const float a = single(5 + p), q = yQ(qx), m = yM(mx);
        if (std::isfinite(a) && std::isfinite(q)) shear.push_back({a, q});
        if (std::isfinite(a) && std::isfinite(m)) moment.push_back({a, m});
    }
    if (pictures.shear) pictures.shear->psetPoints(std::move(shear), kBlue);
    for (std::size_t i = 0; i < pictures.moment.size(); ++i)
        if (i + 1 < pictures.moment.size())
            pictures.moment[i]->psetPoints(moment, kBlue);
        else
            pictures.moment[i]->psetPoints(std::move(moment), kBlue);

    const bool overhanging = beam.support == Support::Overhanging;
    const double greatestQ = r.shear.greatest.value;
    if (pictures.shear) {
        labelExtreme(*pictures.shear, r.shear.greatest,
                     overhanging ? yQ.above(greatestQ) : yQ(greatestQ));
        labelExtreme(*pictures.shear, r.shear.least, yQ.above(r.shear.least.value));
    }
    for (PictureBox* picture : pictures.moment) {
        labelExtreme(*picture, r.moment.greatest, yM.above(r.moment.greatest.value));
        labelExtreme(*picture, r.moment.least, yM.above(r.moment.least.value));
    }

    const BeamSection& end = how.endsAtRight ? exact.sections.back() : exact.sections.front();
    const float endA = how.endsAtRight ? 105.0f : 5.0f;
    if (pictures.shear)
        blueUpright(*pictures.shear, endA, 0, yQ(how.endsAtRight ? end.qLeft : end.qRight));
    for (PictureBox* picture : pictures.moment)
        blueUpright(*picture, endA, 0, yM(how.endsAtRight ? end.mLeft : end.mRight));

    // The steps at the loads, couples and supports, straight from the control sections, but
    // for the end the end line closes; a difference no larger than rounding is no step.
    const auto steps = [](double from, double to, const Extremes& e) {
        const double scale = std::max(e.greatest.value, -e.least.value);
        return std::fabs(to - from) > kNegligible * scale;
    };
    for (const BeamSection& s : exact.sections) {
        if (&s == &end) continue;
        const float a = abscissa(s.x);
        if (pictures.shear && steps(s.qLeft, s.qRight, r.shear))
            blueUpright(*pictures.shear, a, yQ(s.qLeft), yQ(s.qRight));
        if (steps(s.mLeft, s.mRight, r.moment))
            for (PictureBox* picture : pictures.moment)
                blueUpright(*picture, a, yM(s.mLeft), yM(s.mRight));
    }
}

void drawMomentDiagram(PictureBox& picture, const DrawnBending& drawn) {
    // A beam without a length in range was never drawn.
    if (drawn.length == 0 || !std::isfinite(single(drawn.length))) return;
    drawMomentFrame(picture);
    // The point loads of a beam with overhangs end with the two reaction rows: the reference
    // load leaves them out, as the calculator's does, and the moment takes them as forces, so
    // it is the moment the calculator drew from the same reactions.
    const std::span<const double> points = drawn.points;
    const bool reactions = drawn.support == Support::Overhanging && points.size() >= 4;
    double refLoad = 1e-7;
    addReferenceLoad(reactions ? points.first(points.size() - 4) : points, drawn.dists, refLoad);
    const BeamLoads loads{points, drawn.dists, drawn.couples};
    const BeamKind kind =
        drawn.support == Support::LeftFixed ? BeamKind::LeftFixed : BeamKind::RightFixed;
    const auto exact = analyseBeam({kind, drawn.length, 0, 0, memberLoads(loads)});
    const BeamDrawing beam{drawn.support, drawn.length, loads, refLoad, exact ? &*exact : nullptr};
    const DiagramRecords records = recordsOf(beam);
    if (!exact || !std::isfinite(refLoad) || !fitsSingle(records.shearPlotMax) ||
        !fitsSingle(records.momentPlotMax))
        return;
    DiagramPictures pictures{nullptr, {&picture}};
    drawDiagrams(beam, records, pictures);
}

} // namespace dremlo
