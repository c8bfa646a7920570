#include "bending/beam_diagram.h"

#include "platform/convert.h"
#include "platform/diagram.h"

#include <cmath>

namespace dremlo {
namespace {

struct Section {
    float q = 0, m = 0;
};

// Where each support type starts its drawing pass, which end closes the diagram, and from
// which side of a load its jump starts (+1: the value just right of it, -1: just left).
struct SupportDrawing {
    double firstP;
    bool endsAtRight;
    float jumpSign;
};

SupportDrawing drawingOf(Support support) {
    switch (support) {
    case Support::LeftFixed:
        return {-1e-8, false, 1};
    case Support::RightFixed:
        return {-1e-7, true, -1};
    case Support::Overhanging:
        break;
    }
    return {1e-8, true, -1};
}

// Ordinates on a picture whose largest scanned magnitude lands at about 48.
struct Ordinate {
    float refLoad, plotMax;
    float operator()(float v) const { return single(v * 50.0 / refLoad * 48 / (plotMax + 0.01)); }
    // A label stands one unit above the point of its value, before scaling.
    float above(float v) const { return single((v * 50.0 / refLoad + 1) * 48 / (plotMax + 0.01)); }
};

class Evaluator {
  public:
    explicit Evaluator(const BeamDrawing& beam) : beam_(beam), sums_(sectionSums(beam.support)) {}
    Section at(float x) const {
        Section s;
        sums_(beam_.loads, x, s.q, s.m);
        return s;
    }
    Section atPercent(double p) const { return at(single(beam_.length * p / 100)); }
    float abscissa(float x) const {
        return single(100 * static_cast<double>(x) / beam_.length + 5);
    }

  private:
    const BeamDrawing& beam_;
    SectionSums sums_;
};

// A label whose place is out of range is left off, as the points are.
void labelExtreme(PictureBox& picture, const Extreme& e, float y) {
    const float x = single(std::fabs(e.p) + 5);
    if (std::isfinite(x) && std::isfinite(y)) printAt(picture, x, y, signedText(e.value));
}

// Closes the vertical step that each load (force or couple) leaves between the sampled points.
void drawJumps(const Evaluator& eval, std::span<const float> rows, float Section::*value,
               const Ordinate& y, float sign, const std::vector<PictureBox*>& pictures) {
    for (std::size_t i = 0; i + 2 <= rows.size(); i += 2) {
        const float load = rows[i], x = rows[i + 1];
        const float v = eval.at(x).*value;
        const float a = eval.abscissa(x);
        const float from = y(v), to = y(single(v + sign * load));
        for (PictureBox* picture : pictures)
            blueUpright(*picture, a, from, to);
    }
}

} // namespace

SectionSums sectionSums(Support support) {
    return support == Support::LeftFixed ? addRightSums : addLeftSums;
}

void drawShearFrame(PictureBox& picture) {
    drawDiagramFrame(picture, kWideDiagram, "N", 2);
}
void drawMomentFrame(PictureBox& picture) {
    drawDiagramFrame(picture, kWideDiagram, "Nm", 0.5f);
}

DrawnBending drawnFrom(const BeamDrawing& beam) {
    const BeamLoads& l = beam.loads;
    return {beam.support,
            beam.length,
            {l.points.begin(), l.points.end()},
            {l.dists.begin(), l.dists.end()},
            {l.couples.begin(), l.couples.end()}};
}

DiagramRecords scanBeam(const BeamDrawing& beam) {
    const Evaluator eval(beam);
    DiagramRecords r;
    auto raise = [&](float& plotMax, float v) {
        const float magnitude = single(std::fabs(v * 50.0 / beam.refLoad));
        if (magnitude > plotMax) plotMax = magnitude;
    };
    for (double p = 0.1; p <= 100; p += 0.5) {
        const Section s = eval.atPercent(p);
        r.shear.update(single(p), s.q);
        r.moment.update(single(p), s.m);
        raise(r.shearPlotMax, s.q);
        raise(r.momentPlotMax, s.m);
    }
    return r;
}

void drawDiagrams(const BeamDrawing& beam, DiagramRecords& r, DiagramPictures& pictures) {
    const Evaluator eval(beam);
    const SupportDrawing how = drawingOf(beam.support);
    const Ordinate yQ{beam.refLoad, r.shearPlotMax}, yM{beam.refLoad, r.momentPlotMax};
    const std::vector<PictureBox*> shear{&pictures.shear};

    for (double p = how.firstP; p <= 100; p += 0.01) {
        const Section s = eval.atPercent(p);
        r.shear.update(single(p), s.q);
        r.moment.update(single(p), s.m);
        const float a = single(5 + p), m = yM(s.m);
        bluePoint(pictures.shear, a, yQ(s.q));
        for (PictureBox* picture : pictures.moment)
            bluePoint(*picture, a, m);
    }

    const bool overhanging = beam.support == Support::Overhanging;
    const float greatestQ = r.shear.greatest.value;
    labelExtreme(pictures.shear, r.shear.greatest,
                 overhanging ? yQ.above(greatestQ) : yQ(greatestQ));
    labelExtreme(pictures.shear, r.shear.least, yQ.above(r.shear.least.value));
    for (PictureBox* picture : pictures.moment) {
        labelExtreme(*picture, r.moment.greatest, yM.above(r.moment.greatest.value));
        labelExtreme(*picture, r.moment.least, yM.above(r.moment.least.value));
    }

    const float endX = how.endsAtRight ? single(beam.length) : 0.0f;
    const float endA = how.endsAtRight ? 105.0f : 5.0f;
    const Section end = eval.at(endX);
    blueUpright(pictures.shear, endA, 0, yQ(end.q));
    for (PictureBox* picture : pictures.moment)
        blueUpright(*picture, endA, 0, yM(end.m));

    drawJumps(eval, beam.loads.points, &Section::q, yQ, how.jumpSign, shear);
    drawJumps(eval, beam.loads.couples, &Section::m, yM, how.jumpSign, pictures.moment);
}

} // namespace dremlo
