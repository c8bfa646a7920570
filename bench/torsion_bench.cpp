// Cost of the torsion calculator's torque-diagram press with 0, 1, 10 and 100 loads of each
// kind (concentrated and distributed couples), and of one strength check of a 10 m and of a
// 1000 m stepped shaft (the longest a check takes), reported per evaluated section beside the
// floor of the same arithmetic as a bare loop.

#include "platform/application.h"
#include "platform/scripted_services.h"
#include "shell/program.h"
#include "torsion/nznlfrm.h"
#include "torsion/qdnlfrm.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace dremlo;

constexpr double kShaft = 5;  // m, the diagram's shaft
constexpr int kSegments = 10; // the checked shaft: ten segments of a tenth of its length

struct TorsionSession {
    ScriptedServices services;
    SharedState state;
    Application app{services};
    nznlfrm* calc = nullptr;

    explicit TorsionSession(int loads) {
        registerForms(app, state);
        startProgram(app, false);
        calc = &app.form<nznlfrm>();
        calc->show();
        const std::string count = std::to_string(loads);
        calc->jzText.setText(count);
        calc->jbText.setText(count);
        nznlModule& t = state.nznl;
        t.nzCoupleTab.size(loads);
        t.nzDistTab.size(loads);
        for (int i = 1; i <= loads; ++i) {
            const float at = 5.0f * static_cast<float>(i) / static_cast<float>(loads + 1);
            t.nzCoupleTab(i, 1) = i % 2 ? 300.0f : -200.0f;
            t.nzCoupleTab(i, 2) = at;
            t.nzDistTab(i, 1) = -40;
            t.nzDistTab(i, 2) = at / 2;
            t.nzDistTab(i, 3) = 1;
        }
        t.nzCoupleSet = t.nzDistSet = true;
        calc->jsCom.setEnabled(true);
    }
};

double samplesPerPress() {
    double samples = 0;
    for (double k = kFirstSample; k <= kLastSample; k += kSampleStep)
        ++samples;
    return samples;
}

// Sections one press evaluates: every sample, and one more per couple for its jump line.
// Without loads there is nothing to scale: the press only says so.
double sectionsPerPress(int loads) {
    return loads == 0 ? 0 : samplesPerPress() + loads;
}

void perSection(benchmark::State& st, double sections) {
    if (sections > 0)
        st.counters["per_section"] = benchmark::Counter(
            sections, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_TorqueDiagramPress(benchmark::State& st) {
    const int loads = static_cast<int>(st.range(0));
    TorsionSession session(loads);
    for (auto _ : st) {
        session.calc->jsCom_Click();
        session.services.log.clear(); // the refusal of a press without loads
        benchmark::DoNotOptimize(session.calc->nzPicture.displayList().data());
    }
    perSection(st, sectionsPerPress(loads));
}
BENCHMARK(BM_TorqueDiagramPress)
    ->ArgNames({"loads"})
    ->Arg(0)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

// The floor: the same samples, sums and scaling into a list of points, with no form, no
// table and no picture.
struct Point {
    float x, y;
};

float bareTorque(const std::vector<float>& couples, const std::vector<float>& dists, float x) {
    float t = 0;
    for (std::size_t i = 0; i < couples.size(); i += 2)
        if (x > couples[i + 1]) t += couples[i];
    for (std::size_t j = 0; j < dists.size(); j += 3) {
        const float e = dists[j + 1] + dists[j + 2];
        if (e > x) {
            if (x >= dists[j + 1]) t += dists[j] * (x - dists[j + 1]);
        } else {
            t += dists[j] * dists[j + 2];
        }
    }
    return t;
}

struct BareLoads {
    std::vector<float> couples, dists;
    explicit BareLoads(const TorsionSession& session) {
        const nznlModule& t = session.state.nznl;
        const auto c = t.nzCoupleTab.firstRows(t.nzCoupleTab.rows());
        const auto d = t.nzDistTab.firstRows(t.nzDistTab.rows());
        couples.assign(c.begin(), c.end());
        dists.assign(d.begin(), d.end());
    }
};

void BM_TorqueDiagramFloor(benchmark::State& st) {
    const int loads = static_cast<int>(st.range(0));
    const TorsionSession session(loads);
    const BareLoads bare(session);
    std::vector<Point> points;
    for (auto _ : st) {
        points.clear();
        for (double k = kFirstSample; k <= kLastSample; k += kSampleStep) {
            const float t =
                bareTorque(bare.couples, bare.dists, static_cast<float>(kShaft * k / 100));
            points.push_back({static_cast<float>(5 + k), 40 * t / 1000.0f});
        }
        benchmark::DoNotOptimize(points.data());
    }
    perSection(st, samplesPerPress());
}
BENCHMARK(BM_TorqueDiagramFloor)
    ->ArgNames({"loads"})
    ->Arg(0)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

// Sections one check scans: every millimetre of every segment, both ends included.
double sectionsPerCheck(float segment) {
    double sections = 0;
    float start = 0;
    for (int i = 0; i < kSegments; ++i) {
        const float end = start + segment;
        for (double x = start; x <= end; x += kScanStep)
            ++sections;
        start = end;
    }
    return sections;
}

void BM_ShaftStrengthCheck(benchmark::State& st) {
    const auto segment = static_cast<float>(st.range(0)) / kSegments;
    TorsionSession session(10);
    session.calc->qdjhCom.setEnabled(true);
    session.calc->qdjhCom_Click();
    auto& check = session.app.form<qdnlfrm>();
    check.fdText.setText(std::to_string(kSegments));
    LoadTable& segments = session.state.nznl.nzSegTab;
    for (int i = 1; i <= kSegments; ++i) {
        segments(i, 1) = segment;
        segments(i, 2) = 0.05f + 0.001f * static_cast<float>(i);
        segments(i, 3) = 0;
    }
    check.jylText.setText("1000");
    for (auto _ : st) {
        check.jhCom_Click();
        benchmark::DoNotOptimize(check.Label3(0).caption().data());
    }
    if (!session.services.log.empty()) st.SkipWithError(session.services.log.back().c_str());
    perSection(st, sectionsPerCheck(segment));
}
BENCHMARK(BM_ShaftStrengthCheck)
    ->ArgNames({"metres"})
    ->Arg(10)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

void BM_ShaftCheckFloor(benchmark::State& st) {
    const auto segment = static_cast<float>(st.range(0)) / kSegments;
    const TorsionSession session(10);
    const BareLoads bare(session);
    for (auto _ : st) {
        float start = 0;
        for (int i = 0; i < kSegments; ++i) {
            const float end = start + segment;
            float largest = 0;
            for (double x = start; x <= end; x += kScanStep) {
                const float t =
                    std::fabs(bareTorque(bare.couples, bare.dists, static_cast<float>(x)));
                if (t > largest) largest = t;
            }
            benchmark::DoNotOptimize(largest);
            start = end;
        }
    }
    perSection(st, sectionsPerCheck(segment));
}
BENCHMARK(BM_ShaftCheckFloor)
    ->ArgNames({"metres"})
    ->Arg(10)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

} // namespace
