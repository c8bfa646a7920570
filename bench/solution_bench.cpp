// Cost of the exact beam mechanics: the control sections alone and the whole worked solution,
// for a beam with overhangs carrying 1 to 900 loads, a third of each kind, beside the floor of
// evaluating every load at every control section once. The solution should grow with its
// loads: 900 loads cost at most 15 times 90.

#include "bending/beam_solution.h"
#include "floors.h"
#include "mechanics/member_sections.h"
#include "report/writers.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using namespace dremlo;

BeamModel loadedBeam(int total) {
    BeamModel beam{BeamKind::Overhanging, 12, 2, 8, {}};
    const int loads = std::max(1, total / 3);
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


void BM_BeamSolution(benchmark::State& state) {
    const BeamModel beam = loadedBeam(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const Document d = beamSolution(beam);
        benchmark::DoNotOptimize(plainLines(d));
        benchmark::DoNotOptimize(richText(d));
    }
}
BENCHMARK(BM_BeamSolution)->Arg(3)->Arg(30)->Arg(90)->Arg(300)->Arg(900)->Unit(benchmark::kMillisecond);

// The floor: what the analysis hands back, made from one sweep along the loads sorted by where
// each begins or stops changing: Q and M on every stretch between the control sections as
// polynomials whose coefficients each load adds to as the sweep passes it, the values just left
// and right of each section, and the extremes of M (the ends of each stretch and the vertex of
// its parabola). All of it is held in memory of its own, as a result returned by value is.
void BM_BeamSectionsFloor(benchmark::State& state) {
    const BeamModel beam = loadedBeam(static_cast<int>(state.range(0)));
    std::vector<double> breaks;
    for (const BeamSection& s : analyseBeam(beam)->sections)
        breaks.push_back(s.x);
    struct Event {
        double x;
        double q0, q1, m0, m1, m2; // what passing it adds to the coefficients
    };
    for (auto _ : state) {
        std::vector<Event> events;
        events.reserve(beam.loads.forces.size() + 2 * beam.loads.stretches.size() +
                       beam.loads.couples.size());
        for (const Force& f : beam.loads.forces)
            events.push_back({f.x, -f.p, 0, f.p * f.x, -f.p, 0});
        for (const Stretch& d : beam.loads.stretches) {
            const double s = d.start, e = d.start + d.length;
            events.push_back({s, d.w * s, -d.w, -d.w * s * s / 2, d.w * s, -d.w / 2});
            events.push_back({e, -d.w * e, d.w, d.w * e * e / 2, -d.w * e, d.w / 2});
        }
        for (const Couple& c : beam.loads.couples)
            events.push_back({c.x, 0, 0, -c.c, 0, 0});
        std::sort(events.begin(), events.end(),
                  [](const Event& a, const Event& b) { return a.x < b.x; });
        const std::size_t n = breaks.size() - 1;
        std::vector<Polynomial> q(n), m(n);
        double q0 = 0, q1 = 0, m0 = 0, m1 = 0, m2 = 0;
        std::size_t next = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double mid = breaks[i] + (breaks[i + 1] - breaks[i]) / 2;
            for (; next < events.size() && events[next].x < mid; ++next) {
                const Event& e = events[next];
                q0 += e.q0, q1 += e.q1, m0 += e.m0, m1 += e.m1, m2 += e.m2;
            }
            q[i] = Polynomial{q0, q1};
            m[i] = Polynomial{m0, m1, m2};
        }
        std::vector<BeamSection> sections;
        sections.reserve(n + 1);
        double largest = 0, smallest = 0;
        for (std::size_t i = 0; i <= n; ++i) {
            const double x = breaks[i];
            const double ml = i > 0 ? m[i - 1](x) : 0, mr = i < n ? m[i](x) : 0;
            sections.push_back({x, i > 0 ? q[i - 1](x) : 0, i < n ? q[i](x) : 0, ml, mr});
            largest = std::max({largest, ml, mr});
            smallest = std::min({smallest, ml, mr});
            if (i < n && m[i].coefficient(2) != 0) {
                const double v = -m[i].coefficient(1) / (2 * m[i].coefficient(2));
                if (v > x && v < breaks[i + 1]) {
                    largest = std::max(largest, m[i](v));
                    smallest = std::min(smallest, m[i](v));
                }
            }
        }
        benchmark::DoNotOptimize(sections.data());
        benchmark::DoNotOptimize(largest + smallest);
        benchmark::ClobberMemory();
    }
}
const bool sectionCases = bench::registerWithFloor("BM_BeamControlSections", BM_BeamControlSections,
                                            BM_BeamSectionsFloor, {"loads"},
                                            {{3}, {30}, {300}, {999}});

} // namespace
