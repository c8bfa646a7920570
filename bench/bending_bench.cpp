// Cost of the beam calculator's all-sections press: one press per support type with 10 and
// 100 loads of each kind (forces, distributed loads, couples), reported per evaluated section
// beside the floor of the bare sampling loop.

#include "bending/ndfrm.h"
#include "bending/xblnlfrm.h"
#include "platform/application.h"
#include "platform/convert.h"
#include "platform/scripted_services.h"
#include "shell/program.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace dremlo;

// Sections one press evaluates: the scan, the drawing pass, the end line and one per jump.
double sectionsPerPress(int support, int loads) {
    const int drawn = support == 2 ? 10000 : 10001;
    const int pointRows = support == 2 ? loads + 2 : loads;
    return 200 + drawn + 1 + pointRows + loads;
}

struct BeamSession {
    ScriptedServices services;
    SharedState state;
    Application app{services};
    xblnlfrm* calc = nullptr;

    BeamSession(int support, int loads) {
        registerForms(app, state);
        startProgram(app, false);
        calc = &app.form<xblnlfrm>();
        calc->show();
        const std::string count = std::to_string(loads);
        calc->jzzhText.setText(count);
        calc->jbzhText.setText(count);
        calc->jzlotext.setText(count);
        calc->gdOption(support).click();
        calc->zwsText.setText("1");
        calc->jzdText.setText("4");
        calc->ywsText.setText("1");
        xblModule& x = state.xbl;
        x.xblDistTab.size(loads);
        x.xblCoupleTab.size(loads);
        for (int i = 1; i <= loads; ++i) {
            const float at = 5.0f * static_cast<float>(i) / static_cast<float>(loads + 1);
            x.xblLoadTab(i, 1) = 100.0f * static_cast<float>(i);
            x.xblLoadTab(i, 2) = at;
            x.xblDistTab(i, 1) = 50;
            x.xblDistTab(i, 2) = at / 2;
            x.xblDistTab(i, 3) = 1;
            x.xblCoupleTab(i, 1) = -20;
            x.xblCoupleTab(i, 2) = at;
        }
        x.xblDistSet = x.xblCoupleSet = true;
        calc->jsCom.setEnabled(true);
    }
};

void BM_AllSectionsPress(benchmark::State& st) {
    const int support = static_cast<int>(st.range(0)), loads = static_cast<int>(st.range(1));
    BeamSession session(support, loads);
    for (auto _ : st) {
        session.calc->jsCom_Click();
        benchmark::DoNotOptimize(session.state.xbl.xblAbsMax);
    }
    if (!session.services.log.empty()) st.SkipWithError(session.services.log.back().c_str());
    st.counters["per_section"] = benchmark::Counter(sectionsPerPress(support, loads),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}
BENCHMARK(BM_AllSectionsPress)
    ->ArgNames({"support", "loads"})
    ->ArgsProduct({{0, 1, 2}, {10, 100}})
    ->Unit(benchmark::kMillisecond);

// The floor: the sampling loops of one press with nothing evaluated and nothing drawn.
void BM_BareSamplingLoop(benchmark::State& st) {
    const double length = 6;
    for (auto _ : st) {
        float sum = 0;
        for (double p = 0.1; p <= 100; p += 0.5)
            sum += single(length * p / 100);
        for (double p = 1e-8; p <= 100; p += 0.01)
            sum += single(length * p / 100);
        benchmark::DoNotOptimize(sum);
    }
    st.counters["per_section"] =
        benchmark::Counter(sectionsPerPress(2, 0), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareSamplingLoop)->Unit(benchmark::kMicrosecond);

// Slope and deflection of the same beams: the exact analysis, both integrations and the
// 10,000 sections of each picture, per press of "计算".
void BM_DeflectionPress(benchmark::State& st) {
    const int support = static_cast<int>(st.range(0)), loads = static_cast<int>(st.range(1));
    BeamSession session(support, loads);
    ndfrm& form = session.app.form<ndfrm>();
    form.EText.setText("200");
    form.IText.setText("1000");
    form.ydText.setText("10");
    for (auto _ : st) {
        form.jsCom_Click();
        benchmark::DoNotOptimize(form.ndPicture.displayList().size());
    }
    if (!session.services.log.empty()) st.SkipWithError(session.services.log.back().c_str());
}
BENCHMARK(BM_DeflectionPress)
    ->ArgNames({"support", "loads"})
    ->ArgsProduct({{0, 1, 2}, {10, 100}})
    ->Unit(benchmark::kMillisecond);

// The floor: the same arithmetic (analysis, integration, 2 x 10,000 evaluations) in a bare
// loop, with no form read and nothing drawn.
void BM_DeflectionPressFloor(benchmark::State& st) {
    const int support = static_cast<int>(st.range(0)), loads = static_cast<int>(st.range(1));
    BeamSession session(support, loads);
    const auto beam = session.calc->currentBeam().model;
    if (!beam) return st.SkipWithError("no beam");
    for (auto _ : st) {
        const auto r = beamDeflection(*beam, 2e6);
        double sum = 0;
        for (int i = 0; i < 10000; ++i) {
            const double x = beam->length * i / 9999;
            sum += r->slope(x) + r->deflection(x);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_DeflectionPressFloor)
    ->ArgNames({"support", "loads"})
    ->ArgsProduct({{0, 1, 2}, {10, 100}})
    ->Unit(benchmark::kMillisecond);

} // namespace
