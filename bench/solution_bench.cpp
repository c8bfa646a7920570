// Cost of the exact beam mechanics: the control sections alone and the whole worked solution,
// for a beam with overhangs carrying 100 loads of each kind, beside the floor of evaluating
// every load at every control section once.

#include "bending/beam_solution.h"
#include "mechanics/member_sections.h"
#include "report/writers.h"

#include <benchmark/benchmark.h>

namespace {

using namespace dremlo;

BeamModel loadedBeam(int loads) {
    BeamModel beam{BeamKind::Overhanging, 12, 2, 8, {}};
    for (int i = 0; i < loads; ++i) {
        const double x = 12.0 * (i + 0.5) / loads;
        beam.loads.forces.push_back({100.0 + i, x});
        beam.loads.stretches.push_back({50.0 + i, x - 0.3, 0.9});
        beam.loads.couples.push_back({(i % 2 ? 1 : -1) * 30.0, x + 0.1});
    }
    return beam;
}

void BM_BeamControlSections(benchmark::State& state) {
    const BeamModel beam = loadedBeam(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(analyseBeam(beam));
}
BENCHMARK(BM_BeamControlSections)->Arg(100);

void BM_BeamSolution(benchmark::State& state) {
    const BeamModel beam = loadedBeam(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const Document d = beamSolution(beam);
        benchmark::DoNotOptimize(plainLines(d));
        benchmark::DoNotOptimize(richText(d));
    }
}
BENCHMARK(BM_BeamSolution)->Arg(100);

// The floor: Q and M from every load at each of the beam's control sections, in a bare loop.
void BM_BeamSectionsFloor(benchmark::State& state) {
    const BeamModel beam = loadedBeam(static_cast<int>(state.range(0)));
    const auto sections = analyseBeam(beam)->sections;
    for (auto _ : state) {
        double sum = 0;
        for (const BeamSection& s : sections) {
            double q = 0, m = 0;
            for (const Force& f : beam.loads.forces)
                if (s.x > f.x) q -= f.p, m += f.p * (f.x - s.x);
            for (const Stretch& d : beam.loads.stretches)
                if (s.x > d.start) q -= d.w * (s.x - d.start), m -= d.w * (s.x - d.start) / 2;
            for (const Couple& c : beam.loads.couples)
                if (s.x > c.x) m -= c.c;
            sum += q + m;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BeamSectionsFloor)->Arg(100);

} // namespace
