// The beam calculator's all-sections press, one per support type with 10, 100 and 1,000
// loads of each kind (forces, distributed loads, couples), beside its floor: the same exact
// analysis and the same sections in a bare loop.

#include "bending/ndfrm.h"
#include "floors.h"
#include "sessions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace dremlo::bench {
namespace {

// Sections one press evaluates: the drawing pass, the end section, one per control section.
double sectionsPerPress(std::size_t drawn, const BeamAnalysis& beam) {
    return static_cast<double>(drawn) + 1 + static_cast<double>(beam.sections.size());
}

// Drawing passes start just left or right of the end, as the press's do.
double firstSection(int support) {
    return support == 0 ? -1e-8 : support == 1 ? -1e-7 : 1e-8;
}

std::size_t drawnSections(int support) {
    std::size_t n = 0;
    for (double p = firstSection(support); p <= 100; p += 0.01)
        ++n;
    return n;
}

void BM_BeamDiagramPress(benchmark::State& st) {
    const int support = static_cast<int>(st.range(0)), loads = static_cast<int>(st.range(1));
    BeamSession session(support, loads);
    session.calc->jsCom_Click();
    timePresses(st, session, [&] {
        session.calc->jsCom_Click();
        benchmark::DoNotOptimize(session.state.xbl.xblAbsMax);
    });
    const auto beam = analyseBeam(*session.calc->currentBeam().model);
    perItem(st, "per_section", sectionsPerPress(drawnSections(support), *beam));
}

// The same in a bare loop: the reference load, the exact analysis of the beam, its extremes,
// every section of the drawing pass evaluated on its piece with its two points written, the
// end section and the steps at the control sections.
void BM_BeamDiagramPressFloor(benchmark::State& st) {
    const int support = static_cast<int>(st.range(0)), loads = static_cast<int>(st.range(1));
    BeamSession session(support, loads);
    session.calc->jsCom_Click();
    const BeamModel model = *session.calc->currentBeam().model;
    const xblModule& x = session.state.xbl;
    const auto given = x.xblLoadTab.firstRows(loads), dists = x.xblDistTab.firstRows(loads);
    struct Point {
        float x, y;
    };
    std::vector<Point> shear, moment;
    std::vector<float> steps;
    std::size_t sections = 0;
    for (auto _ : st) {
        double ref = 1e-7, upward = 0;
        for (std::size_t i = 0; i + 1 < given.size(); i += 2)
            (given[i] >= 0 ? ref : upward) += given[i];
        for (std::size_t i = 0; i + 2 < dists.size(); i += 3)
            (dists[i] >= 0 ? ref : upward) += dists[i] * dists[i + 2];
        ref = std::max(ref, std::fabs(upward)) * 1.4;

        const auto beam = analyseBeam(model);
        sections = beam->sections.size();
        const Range& q = beam->shearRange;
        const Range& m = beam->momentRange;
        const double qMax = std::max(q.largest.value, -q.smallest.value) * 50 / ref;
        const double mMax = std::max(m.largest.value, -m.smallest.value) * 50 / ref;
        const auto y = [ref](double v, double plotMax) {
            return static_cast<float>(v * 50.0 / ref * 48 / (plotMax + 0.01));
        };
        shear.clear();
        moment.clear();
        const auto& breaks = beam->shear.breaks();
        std::size_t piece = 0;
        for (double p = firstSection(support); p <= 100; p += 0.01) {
            const double at = std::clamp(model.length * p / 100, 0.0, model.length);
            while (piece + 2 < breaks.size() && at >= breaks[piece + 1])
                ++piece;
            const auto a = static_cast<float>(5 + p);
            shear.push_back({a, y(beam->shear.pieces()[piece](at), qMax)});
            moment.push_back({a, y(beam->moment.pieces()[piece](at), mMax)});
        }
        steps.clear();
        for (const BeamSection& s : beam->sections) {
            steps.push_back(y(s.qLeft, qMax));
            steps.push_back(y(s.qRight, qMax));
            steps.push_back(y(s.mLeft, mMax));
            steps.push_back(y(s.mRight, mMax));
        }
        benchmark::DoNotOptimize(shear.data());
        benchmark::DoNotOptimize(moment.data());
        benchmark::DoNotOptimize(steps.data());
        benchmark::ClobberMemory();
    }
    perItem(st, "per_section", static_cast<double>(drawnSections(support) + 1 + sections));
}

// Each support type with 10 and 100 loads of each kind, and with as many as the table takes
// (a cantilever keeps one row beside its forces, the overhanging beam two for its
// reactions): the press grows with loads plus sections.
const std::vector<std::vector<std::int64_t>> kBeamCases{
    {0, 10}, {1, 10}, {2, 10}, {0, 100}, {1, 100}, {2, 100}, {0, 999}, {1, 999}, {2, 998}};
const bool beamCases =
    registerWithFloor("BM_BeamDiagramPress", BM_BeamDiagramPress, BM_BeamDiagramPressFloor,
                      {"support", "loads"}, kBeamCases);

// Slope and deflection of the same beams: the exact analysis, both integrations and the
// 10,000 sections of each picture, per press of "计算".
void BM_DeflectionPress(benchmark::State& st) {
    const int support = static_cast<int>(st.range(0)), loads = static_cast<int>(st.range(1));
    BeamSession session(support, loads);
    ndfrm& form = session.app.form<ndfrm>();
    form.EText.setText("200");
    form.IText.setText("1000");
    form.ydText.setText("10");
    timePresses(st, session, [&] {
        form.jsCom_Click();
        benchmark::DoNotOptimize(form.ndPicture.displayList().size());
    });
}

// The floor: the same arithmetic in a bare loop: the analysis and both integrations, the
// control sections' table, and for each picture its 10,000 sections evaluated in one walk,
// scaled and written as points, with no form read and no text made.
void BM_DeflectionPressFloor(benchmark::State& st) {
    const int support = static_cast<int>(st.range(0)), loads = static_cast<int>(st.range(1));
    BeamSession session(support, loads);
    const auto beam = session.calc->currentBeam().model;
    if (!beam) return st.SkipWithError("no beam");
    struct Point {
        float x, y;
    };
    std::vector<Point> slopes, deflections;
    std::vector<std::array<double, 3>> sections;
    const auto curve = [&](std::vector<Point>& points, const PiecewisePolynomial& f,
                           const Range& range, double factor) {
        const double top = std::fabs(largerMagnitude(range).value) * factor;
        const double scale = top > 0 ? 48 / top : 0;
        points.clear();
        AscendingCursor along(f);
        for (int i = 0; i < 10000; ++i) {
            const double x = beam->length * i / 9999;
            points.push_back({static_cast<float>(5 + 100 * x / beam->length),
                              static_cast<float>(along(x) * factor * scale)});
        }
    };
    for (auto _ : st) {
        const auto r = beamDeflection(*beam, 2e6);
        sections.clear();
        for (double x : r->sections)
            sections.push_back({x, r->slope(x), r->deflection(x)});
        curve(slopes, r->slope, r->slopeRange, 1);
        curve(deflections, r->deflection, r->deflectionRange, 1000);
        benchmark::DoNotOptimize(sections.data());
        benchmark::DoNotOptimize(slopes.data());
        benchmark::DoNotOptimize(deflections.data());
        benchmark::ClobberMemory();
    }
}
const bool deflectionCases =
    registerWithFloor("BM_DeflectionPress", BM_DeflectionPress, BM_DeflectionPressFloor,
                      {"support", "loads"}, kBeamCases);

} // namespace
} // namespace dremlo::bench
