// The axial-bar calculator's press with 1, 10, 100 and 1,000 segments, point loads and
// distributed loads (as many as each table takes), the bar fixed at both ends, beside its
// floor: the same exact solution and the same 10,000 sections of each diagram in a bare loop.

#include "axial/lyfrm.h"
#include "floors.h"
#include "sessions.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace dremlo::bench {
namespace {

constexpr double kBar = 5; // m
constexpr int kDrawn = 10000;
constexpr std::size_t kMostLabels = 12;

// `count` segments of equal length, growing in area, and as many forces and distributed loads
// spread along the bar; [σt] = 160 and [σc] = 120 MPa.
struct AxialSession : FormSession<lyfrm> {
    explicit AxialSession(int count) {
        form->zcOption(2).click();
        const std::string n = std::to_string(count);
        for (TextBox* box : {&form->fdText, &form->jzText, &form->jbText})
            box->setText(n);
        form->xlText.setText("160");
        form->xyText.setText("120");
        lyModule& ly = state.ly;
        ly.lySegTab.size(count);
        ly.lyLoadTab.size(count);
        ly.lyDistTab.size(count);
        for (int i = 1; i <= count; ++i) {
            const double at = kBar * i / (count + 1);
            ly.lySegTab(i, 1) = kBar / count;
            ly.lySegTab(i, 2) = 100 + i;
            ly.lySegTab(i, 3) = 200;
            ly.lyLoadTab(i, 1) = i % 2 ? 3000 : -2000;
            ly.lyLoadTab(i, 2) = at;
            ly.lyDistTab(i, 1) = 500;
            ly.lyDistTab(i, 2) = at / 2;
            ly.lyDistTab(i, 3) = 1;
        }
        ly.lySegSet = ly.lyLoadSet = ly.lyDistSet = true;
    }
};

void BM_AxialBarPress(benchmark::State& st) {
    AxialSession session(static_cast<int>(st.range(0)));
    timePresses(st, session, [&] {
        session.form->jsCom_Click();
        benchmark::DoNotOptimize(session.form->zlPicture.displayList().size());
    });
}

// The floor: the tables read into a bar and solved exactly, the tables of sections, segments
// and reactions written, each diagram's 10,000 sections evaluated in one walk and written as
// points with an upright at every jump, and the values labelled and shown written.
void BM_AxialBarPressFloor(benchmark::State& st) {
    const int count = static_cast<int>(st.range(0));
    const AxialSession session(count);
    const lyModule& ly = session.state.ly;
    struct Place {
        float x, y;
    };
    std::vector<Place> points;
    std::vector<std::array<float, 3>> uprights;
    std::vector<std::array<double, 3>> sections, segments;
    std::vector<std::array<double, 2>> reactions;
    const auto diagram = [&](const PiecewisePolynomial& f, double length) {
        const Range r = range(f);
        const double top = std::fabs(largerMagnitude(r).value);
        const double scale = top > 0 ? 48 / top : 0;
        points.clear();
        AscendingCursor at(f);
        for (int i = 0; i < kDrawn; ++i) {
            const double x = length * i / (kDrawn - 1);
            points.push_back(
                {static_cast<float>(5 + 100 * x / length), static_cast<float>(at(x) * scale)});
        }
        uprights.clear();
        const auto& breaks = f.breaks();
        for (std::size_t i = 0; i < breaks.size(); ++i)
            if (const double left = f.leftLimit(i), right = f.rightLimit(i); left != right)
                uprights.push_back({static_cast<float>(5 + 100 * breaks[i] / length),
                                    static_cast<float>(left * scale),
                                    static_cast<float>(right * scale)});
        if (breaks.size() > kMostLabels)
            writeNumbers({r.largest.value, r.smallest.value});
        else
            for (std::size_t i = 0; i < breaks.size(); ++i)
                writeNumbers({f.leftLimit(i), f.rightLimit(i)});
        benchmark::DoNotOptimize(points.data());
        benchmark::DoNotOptimize(uprights.data());
    };
    for (auto _ : st) {
        AxialBar bar = axialBar(AxialSupport::FixedFixed, ly.lySegTab.firstRows(count),
                                ly.lyLoadTab.firstRows(count), ly.lyDistTab.firstRows(count));
        const auto s = solveBar(bar);
        sections.clear();
        for (const BarSection& c : s->sections)
            sections.push_back({c.x, c.nLeft, c.nRight});
        segments.clear();
        for (const BarSegmentResult& g : s->segments)
            segments.push_back({g.start, g.stress, g.elongation});
        reactions.clear();
        for (const BarReaction& r : s->reactions)
            reactions.push_back({r.x, r.force});
        diagram(s->force, s->length);
        diagram(s->displacement, s->length);
        for (std::size_t i = 0; i < std::min<std::size_t>(s->segments.size(), 6); ++i)
            writeNumbers({s->segments[i].stress, s->segments[i].elongation});
        writeNumbers({s->elongation, barSafe(*s, 160, 120) ? 1.0 : 0.0});
        for (const BarReaction& r : s->reactions)
            writeNumbers({r.force});
        benchmark::DoNotOptimize(sections.data());
        benchmark::DoNotOptimize(segments.data());
        benchmark::DoNotOptimize(reactions.data());
        benchmark::ClobberMemory();
    }
}

const bool axialCases =
    registerWithFloor("BM_AxialBarPress", BM_AxialBarPress, BM_AxialBarPressFloor, {"count"},
                      {{1}, {10}, {100}, {1000}});

} // namespace
} // namespace dremlo::bench
