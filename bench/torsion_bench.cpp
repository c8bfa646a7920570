// The torsion calculator: the torque-diagram press with 1, 10 and 100 loads of each kind, the
// first press of a fresh session, and the stepped-shaft check of a 10 m and a 1,000 m shaft,
// each press beside its floor: the same sums over the same sections in a bare loop.

#include "floors.h"
#include "sessions.h"
#include "shell/tavomdi.h"
#include "torsion/load_dialogs.h"
#include "torsion/qdnlfrm.h"

#include <malloc.h>

#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace dremlo::bench {
namespace {

constexpr double kShaft = 5; // m, the diagram's shaft

// The torque at x: every couple left of x, each distributed couple over its part left of x.
float bareTorque(std::span<const double> couples, std::span<const double> dists, float x) {
    float t = 0;
    for (std::size_t i = 0; i + 1 < couples.size(); i += 2)
        if (x > couples[i + 1]) t += couples[i];
    for (std::size_t j = 0; j + 2 < dists.size(); j += 3) {
        const float q = dists[j], a = dists[j + 1], l = dists[j + 2];
        if (a + l > x) {
            if (x >= a) t += q * (x - a);
        } else {
            t += q * l;
        }
    }
    return t;
}

void BM_TorqueDiagramPress(benchmark::State& st) {
    const int loads = static_cast<int>(st.range(0));
    TorsionSession session(loads);
    for (auto _ : st) {
        session.calc->jsCom_Click();
        benchmark::DoNotOptimize(session.calc->nzPicture.displayList().size());
    }
    if (!session.services.log.empty()) st.SkipWithError(session.services.log.back().c_str());
    perItem(st, "per_section", static_cast<double>(kSampleCount) + loads);
}

// The same: the scale bound, the torque at every sample with its extremes and where they are,
// the point of each sample written, and the torque at every couple for its jump line.
void BM_TorqueDiagramPressFloor(benchmark::State& st) {
    const int loads = static_cast<int>(st.range(0));
    const TorsionSession session(loads);
    const TorqueLoads bare = session.calc->loads();
    struct Point {
        float x, y;
    };
    std::vector<Point> points;
    std::vector<float> jumps;
    for (auto _ : st) {
        float positive = 0, negative = 0;
        for (std::size_t i = 0; i + 1 < bare.couples.size(); i += 2)
            (bare.couples[i] >= 0 ? positive : negative) += bare.couples[i];
        for (std::size_t j = 0; j + 2 < bare.dists.size(); j += 3)
            (bare.dists[j] >= 0 ? positive : negative) += bare.dists[j] * bare.dists[j + 2];
        const float bound = std::max(positive, std::fabs(negative));

        const auto ordinate = [bound](float t) {
            const float y = 40 * t / bound;
            return std::isfinite(y) ? y : static_cast<float>(40.0 * t / bound);
        };
        points.clear();
        ExtremeSample largest, smallest;
        for (double k = kFirstSample; k <= kLastSample; k += kSampleStep) {
            const float t =
                bareTorque(bare.couples, bare.dists, static_cast<float>(kShaft * k / 100));
            if (t > largest.torque) largest = {static_cast<float>(k), t};
            if (t < smallest.torque) smallest = {static_cast<float>(k), t};
            points.push_back({static_cast<float>(5 + k), ordinate(t)});
        }
        jumps.clear();
        for (std::size_t i = 0; i + 1 < bare.couples.size(); i += 2)
            jumps.push_back(bareTorque(bare.couples, bare.dists, bare.couples[i + 1]));
        benchmark::DoNotOptimize(points.data());
        benchmark::DoNotOptimize(jumps.data());
        benchmark::DoNotOptimize(largest);
        benchmark::DoNotOptimize(smallest);
        benchmark::ClobberMemory();
    }
    perItem(st, "per_section", static_cast<double>(kSampleCount) + loads);
}

const bool torqueCases =
    registerWithFloor("BM_TorqueDiagramPress", BM_TorqueDiagramPress, BM_TorqueDiagramPressFloor,
                      {"loads"}, {{1}, {10}, {100}});

// A student's first press: the program just started and its memory handed back to the system,
// then the torsion calculator opened from the menu, 10 couples entered in the load dialog and
// the diagram drawn. Compare with BM_TorqueDiagramPress/loads:10.
void BM_FirstPress(benchmark::State& st) {
    constexpr int kLoads = 10;
    for (auto _ : st) {
        st.PauseTiming();
        auto session = std::make_unique<Session>();
        malloc_trim(0);
        st.ResumeTiming();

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
        calc.jsCom.click();
        benchmark::DoNotOptimize(calc.nzPicture.displayList().size());

        st.PauseTiming();
        if (!session->services.log.empty()) st.SkipWithError(session->services.log.back().c_str());
        session.reset();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_FirstPress)->Unit(benchmark::kMillisecond);

// The stepped-shaft check's press: the largest torque of every segment, scanned every
// millimetre, and the stress of each. Ten equal segments make up the shaft.
struct Shaft {
    std::vector<float> segments; // rows (length m, outer diameter m, inner diameter m)
    explicit Shaft(double length) {
        for (int i = 1; i <= 10; ++i)
            segments.insert(segments.end(), {static_cast<float>(length / 10),
                                             0.05f + 0.001f * static_cast<float>(i), 0});
    }
    double sections() const {
        double n = 0;
        float start = 0;
        for (std::size_t i = 0; i < segments.size(); i += 3) {
            const float end = start + segments[i];
            for (double x = start; x <= end; x += kScanStep)
                ++n;
            start = end;
        }
        return n;
    }
};

void BM_ShaftCheck(benchmark::State& st) {
    TorsionSession session(10);
    const Shaft shaft(static_cast<double>(st.range(0)));
    session.calc->qdjhCom.setEnabled(true);
    session.calc->qdjhCom_Click();
    auto& check = session.app.form<qdnlfrm>();
    check.fdText.setText("10");
    LoadTable& table = session.state.nznl.nzSegTab;
    for (int i = 1; i <= 10; ++i)
        for (int c = 1; c <= 3; ++c)
            table(i, c) = shaft.segments[static_cast<std::size_t>(3 * (i - 1) + c - 1)];
    check.jylText.setText("1000");
    for (auto _ : st) {
        check.jhCom_Click();
        benchmark::DoNotOptimize(check.Label3(0).caption().data());
    }
    if (!session.services.log.empty()) st.SkipWithError(session.services.log.back().c_str());
    perItem(st, "per_section", shaft.sections());
}

void BM_ShaftCheckFloor(benchmark::State& st) {
    const TorsionSession session(10);
    const TorqueLoads bare = session.calc->loads();
    const Shaft shaft(static_cast<double>(st.range(0)));
    for (auto _ : st) {
        float start = 0;
        double worst = 0;
        for (std::size_t i = 0; i < shaft.segments.size(); i += 3) {
            const float end = start + shaft.segments[i];
            float largest = 0;
            for (double x = start; x <= end; x += kScanStep)
                largest = std::max(largest, std::fabs(bareTorque(bare.couples, bare.dists,
                                                                 static_cast<float>(x))));
            worst =
                std::max(worst, shearStress(largest, shaft.segments[i + 1], shaft.segments[i + 2]));
            start = end;
        }
        benchmark::DoNotOptimize(worst);
    }
    perItem(st, "per_section", shaft.sections());
}

const bool shaftCases = registerWithFloor("BM_ShaftCheck", BM_ShaftCheck, BM_ShaftCheckFloor,
                                          {"length"}, {{10}, {1000}});

} // namespace
} // namespace dremlo::bench
