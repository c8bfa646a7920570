// The torsion calculator: the torque-diagram press with 1, 10, 100 and 1,000 loads of each
// kind, the first press of a fresh session, and the stepped-shaft check of a 10 m and a
// 1,000 m shaft, each press beside its floor: the same exact evaluation in a bare loop.

#include "floors.h"
#include "sessions.h"
#include "shell/tavomdi.h"
#include "torsion/load_dialogs.h"
#include "torsion/qdnlfrm.h"
#include "torsion/twist_kernel.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace dremlo::bench {
namespace {

constexpr double kShaft = 5; // m, the diagram's shaft

void BM_TorqueDiagramPress(benchmark::State& st) {
    const int loads = static_cast<int>(st.range(0));
    TorsionSession session(loads);
    timePresses(st, session, [&] {
        session.calc->jsCom_Click();
        benchmark::DoNotOptimize(session.calc->nzPicture.displayList().size());
    });
    perItem(st, "per_section", static_cast<double>(kSampleCount) + loads);
}

// The same: the scale bound, the exact torque and its extremes, the point of each sample
// written from it, and the two ends of every step.
void BM_TorqueDiagramPressFloor(benchmark::State& st) {
    const int loads = static_cast<int>(st.range(0));
    const TorsionSession session(loads);
    const TorqueLoads bare = session.calc->loads();
    struct Point {
        float x, y;
    };
    std::vector<Point> points;
    std::vector<Point> steps;
    for (auto _ : st) {
        double bound = 0;
        addScaleBound(bare, bound);
        const auto shaft = analyseShaft(shaftModel(bare, kShaft));
        const DiagramExtremes extremes = diagramExtremes(*shaft);
        points.clear();
        AscendingCursor torqueAt(shaft->torque);
        for (double k = kFirstSample; k <= kLastSample; k += kSampleStep)
            points.push_back({static_cast<float>(5 + k),
                              static_cast<float>(40 * torqueAt(kShaft * k / 100) / bound)});
        steps.clear();
        for (const TorqueSection& s : shaft->sections)
            steps.push_back({static_cast<float>(s.tLeft), static_cast<float>(s.tRight)});
        benchmark::DoNotOptimize(points.data());
        benchmark::DoNotOptimize(steps.data());
        benchmark::DoNotOptimize(extremes);
        benchmark::ClobberMemory();
    }
    perItem(st, "per_section", static_cast<double>(kSampleCount) + loads);
}

const bool torqueCases =
    registerWithFloor("BM_TorqueDiagramPress", BM_TorqueDiagramPress, BM_TorqueDiagramPressFloor,
                      {"loads"}, {{1}, {10}, {100}, {1000}});

// A student's first press: the program just started and its memory handed back to the system,
// the torsion calculator opened from the menu and 10 couples entered in the load dialog, then
// the diagram drawn. Only the press is timed, as only the press keeps the student waiting:
// compare with BM_TorqueDiagramPress/loads:10, the same press made again and again.
void BM_FirstPress(benchmark::State& st) {
    constexpr int kLoads = 10;
    for (auto _ : st) {
        st.PauseTiming();
        auto session = std::make_unique<Session>();
        malloc_trim(0);
        session->app.form<tavomdi>().findMenu("nznlmenu")->onClick();
        auto& calc = session->app.form<nznlfrm>();
        calc.jzText.setText(std::to_string(kLoads));
        calc.jzcom.click();
        auto& dialog = session->app.form<jzlofrm>();
        for (int i = 1; i <= kLoads; ++i) {
            dialog.szText.setText(i % 2 ? "300" : "-200");
            dialog.wzText.setText(std::to_string(i * 5.0 / (kLoads + 1)));
            (i < kLoads ? dialog.nextCom : dialog.okCom).click();
        }
        st.ResumeTiming();

        calc.jsCom.click();
        benchmark::DoNotOptimize(calc.nzPicture.displayList().size());

        st.PauseTiming();
        if (!session->services.log.empty()) st.SkipWithError(session->services.log.back().c_str());
        session.reset();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_FirstPress)->Unit(benchmark::kMillisecond);

// The stepped-shaft check's press: the exact torque, its largest magnitude within each
// segment, and the stress of each. Ten equal segments make up the shaft.
struct Shaft {
    std::vector<ShaftSegment> segments;
    explicit Shaft(double length) {
        for (int i = 1; i <= 10; ++i)
            segments.push_back({length / 10, 0.05 + 0.001 * i, 0});
    }
};

void BM_ShaftCheck(benchmark::State& st) {
    TorsionSession session(10);
    const double length = static_cast<double>(st.range(0));
    const Shaft shaft(length);
    session.calc->zcText.setText(std::to_string(length));
    session.calc->qdjhCom.setEnabled(true);
    session.calc->qdjhCom_Click();
    auto& check = session.app.form<qdnlfrm>();
    check.fdText.setText("10");
    LoadTable& table = session.state.nznl.nzSegTab;
    for (int i = 1; i <= 10; ++i) {
        const ShaftSegment& s = shaft.segments[static_cast<std::size_t>(i - 1)];
        table(i, 1) = s.length;
        table(i, 2) = s.outer;
        table(i, 3) = s.inner;
    }
    check.jylText.setText("1000");
    timePresses(st, session, [&] {
        check.jhCom_Click();
        benchmark::DoNotOptimize(check.Label3(0).caption().data());
    });
}

void BM_ShaftCheckFloor(benchmark::State& st) {
    const TorsionSession session(10);
    const ShaftModel loads = shaftModel(session.calc->loads(), 0);
    const Shaft shaft(static_cast<double>(st.range(0)));
    for (auto _ : st) {
        const auto results = checkSegments(loads, shaft.segments, 0);
        benchmark::DoNotOptimize(criticalSegment(*results, &SegmentResult::stress));
    }
}

const bool shaftCases = registerWithFloor("BM_ShaftCheck", BM_ShaftCheck, BM_ShaftCheckFloor,
                                          {"length"}, {{10}, {1000}});

} // namespace
} // namespace dremlo::bench
