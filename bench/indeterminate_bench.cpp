// The indeterminate-beam calculator's press, one per support kind with 100 loads of each kind
// (forces, distributed loads, couples) and E and I given, beside its floor: the same exact
// analysis in a bare loop.

#include "bending/cjlfrm.h"
#include "floors.h"
#include "sessions.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace dremlo::bench {
namespace {

// Sections of each drawn curve, as the press draws them.
constexpr int kDrawn = 10000;

// Support kind 0 to 3 on 4 m (two spans of 4 m for the continuous beam), `loads` loads of each
// kind spread along it, E = 200 GPa, I = 1000 cm⁴, [w] = 10 mm.
struct IndeterminateSession : Session {
    cjlfrm* calc = nullptr;

    IndeterminateSession(int restraint, int loads) {
        calc = &app.form<cjlfrm>();
        calc->show();
        calc->zcOption(restraint).click();
        calc->l1Text.setText("4");
        calc->l2Text.setText("4");
        const float length = restraint == 3 ? 8.0f : 4.0f;
        const std::string count = std::to_string(loads);
        for (TextBox* box : {&calc->jzText, &calc->jbText, &calc->jlText})
            box->setText(count);
        cjlModule& c = state.cjl;
        c.cjlLoadTab.size(loads);
        c.cjlDistTab.size(loads);
        c.cjlCoupleTab.size(loads);
        for (int i = 1; i <= loads; ++i) {
            const float at = length * static_cast<float>(i) / static_cast<float>(loads + 1);
            c.cjlLoadTab(i, 1) = 100.0f * static_cast<float>(i);
            c.cjlLoadTab(i, 2) = at;
            c.cjlDistTab(i, 1) = 50;
            c.cjlDistTab(i, 2) = at / 2;
            c.cjlDistTab(i, 3) = 1;
            c.cjlCoupleTab(i, 1) = -20;
            c.cjlCoupleTab(i, 2) = at;
        }
        c.cjlLoadSet = c.cjlDistSet = c.cjlCoupleSet = true;
        calc->EText.setText("200");
        calc->IText.setText("1000");
        calc->ydText.setText("10");
        calc->jsCom.setEnabled(true);
    }
};

void BM_IndeterminatePress(benchmark::State& st) {
    IndeterminateSession session(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
    timePresses(st, session, [&] {
        session.calc->jsCom_Click();
        benchmark::DoNotOptimize(session.calc->ndPicture.displayList().size());
    });
}

// The floor: the force method, the deflection, the three tables of exact values, and for each
// of the three pictures its 10,000 sections evaluated, scaled and written as points, with no
// form read and no text made.
void BM_IndeterminatePressFloor(benchmark::State& st) {
    IndeterminateSession session(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
    const auto beam = session.calc->currentBeam().beam;
    if (!beam) return st.SkipWithError("no beam");
    const double length = beamLength(*beam);
    struct Point {
        float x, y;
    };
    std::vector<Point> shear, moment, deflection;
    std::vector<std::vector<double>> reactions, sections, rows;
    const auto curve = [&](std::vector<Point>& points, const PiecewisePolynomial& f,
                           const Range& range) {
        const double top = std::fabs(largerMagnitude(range).value);
        const double scale = top > 0 ? 48 / top : 0;
        points.clear();
        AscendingCursor along(f); // the sections ascend: one walk along the pieces
        for (int i = 0; i < kDrawn; ++i) {
            const double x = length * i / (kDrawn - 1);
            points.push_back(
                {static_cast<float>(5 + 100 * x / length), static_cast<float>(along(x) * scale)});
        }
    };
    for (auto _ : st) {
        const auto s = solveForceMethod(*beam);
        const auto w = beamDeflection(s->superposed, 2e6);
        reactions.clear();
        for (const SupportReaction& r : s->reactions)
            reactions.push_back({r.x, r.force, r.couple});
        sections.clear();
        for (const BeamSection& b : s->analysis.sections)
            sections.push_back({b.x, b.qLeft, b.qRight, b.mLeft, b.mRight});
        std::vector<double> at = w->sections;
        for (const BeamSection& b : s->analysis.sections)
            at.push_back(b.x);
        std::sort(at.begin(), at.end());
        at.erase(std::unique(at.begin(), at.end()), at.end());
        rows.clear();
        for (double x : at)
            rows.push_back({x, w->slope(x), w->deflection(x)});
        curve(shear, s->analysis.shear, s->analysis.shearRange);
        curve(moment, s->analysis.moment, s->analysis.momentRange);
        curve(deflection, w->deflection, w->deflectionRange);
        benchmark::DoNotOptimize(reactions.data());
        benchmark::DoNotOptimize(sections.data());
        benchmark::DoNotOptimize(rows.data());
        benchmark::DoNotOptimize(shear.data());
        benchmark::DoNotOptimize(moment.data());
        benchmark::DoNotOptimize(deflection.data());
        benchmark::ClobberMemory();
    }
}

const bool indeterminateCases =
    registerWithFloor("BM_IndeterminatePress", BM_IndeterminatePress, BM_IndeterminatePressFloor,
                      {"support", "loads"}, {{0, 100}, {1, 100}, {2, 100}, {3, 100}});

} // namespace
} // namespace dremlo::bench
