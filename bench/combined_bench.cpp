// The combined form's exact strength check with 10, 100 and 1,000 loads in every table: the
// torque diagram's couples and distributed couples, a cantilever fixed at the left in the first
// plane and one fixed at the right in the second, each with forces, distributed loads and
// couples.

#include "combined/strength_check.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace dremlo::bench {
namespace {

constexpr double kLength = 5; // m

// Values spread evenly but in no order, the same in every run.
class Spread {
  public:
    float next(float low, float high) {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        const auto unit = static_cast<float>(state_ >> 40) / static_cast<float>(1u << 24);
        return low + (high - low) * unit;
    }

  private:
    std::uint64_t state_ = 1;
};

// `loads` rows of (value, position) and of (intensity, start, length) along the shaft.
std::vector<double> pointRows(Spread& s, int loads, float value) {
    std::vector<double> rows;
    for (int i = 0; i < loads; ++i)
        rows.insert(rows.end(), {s.next(-value, value), s.next(0, kLength)});
    return rows;
}
std::vector<double> stretchRows(Spread& s, int loads, float value) {
    std::vector<double> rows;
    for (int i = 0; i < loads; ++i)
        rows.insert(rows.end(), {s.next(-value, value), s.next(0, 4), s.next(0.1f, 1)});
    return rows;
}

struct CombinedShaft {
    DrawnTorsion torsion;
    DrawnBending plane1, plane2;
    explicit CombinedShaft(int loads) {
        Spread s;
        torsion = {kLength, pointRows(s, loads, 300), stretchRows(s, loads, 50)};
        for (auto [plane, support] :
             {std::pair{&plane1, Support::LeftFixed}, std::pair{&plane2, Support::RightFixed}})
            *plane = {support, kLength, pointRows(s, loads, 1000), stretchRows(s, loads, 200),
                      pointRows(s, loads, 100)};
    }
    ShaftDiagrams diagrams() const { return {&torsion, {&plane1, &plane2}}; }
};

void BM_CombinedCheck(benchmark::State& st) {
    const CombinedShaft shaft(static_cast<int>(st.range(0)));
    const double modulus = sectionModulus(50, 0);
    for (auto _ : st)
        benchmark::DoNotOptimize(criticalSection(shaft.diagrams(), Theory::Third, modulus));
}
BENCHMARK(BM_CombinedCheck)
    ->ArgNames({"loads"})
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dremlo::bench
