// The combined form's "第三强度校核" press with 1, 10, 100 and 999 loads in every table (as many
// as the beam's table takes beside a cantilever's row): the torque diagram's couples and
// distributed couples, a cantilever fixed at the left in the first plane and one fixed at the
// right in the second, each with forces, distributed loads and couples. Beside it its floor:
// the three exact analyses and the largest M₁² + M₂² + T² found on every stretch in one walk.

#include "combined/wnfrm.h"
#include "floors.h"
#include "mechanics/beam_kernel.h"
#include "mechanics/torque_kernel.h"
#include "sessions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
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
};

// The form with the three diagrams kept, as the linked calculators leave them, and a solid
// shaft of 50 mm with [σ] = 160 MPa.
struct CombinedSession : FormSession<wnfrm> {
    CombinedShaft shaft;
    explicit CombinedSession(int loads) : shaft(loads) {
        form->Text1.setText("50");
        form->Text2.setText("0");
        form->Text3.setText("160");
        form->keepTorsion(shaft.torsion);
        form->keepBending(0, shaft.plane1);
        form->keepBending(1, shaft.plane2);
    }
};

void BM_CombinedCheck(benchmark::State& st) {
    CombinedSession session(static_cast<int>(st.range(0)));
    timePresses(st, session, [&] {
        session.form->Command1_Click(3);
        benchmark::DoNotOptimize(session.form->xdLabel(0).caption().data());
    });
}

// The floor: the torque and the two moments analysed exactly, then one walk along the shaft
// that takes on each stretch between the three functions' breaks the square of the equivalent
// moment, its ends and the roots of its derivative, and the stress and its three captions
// written from the three numbers read.
void BM_CombinedCheckFloor(benchmark::State& st) {
    const CombinedShaft shaft(static_cast<int>(st.range(0)));
    const DrawnTorsion& t = shaft.torsion;
    const std::string outer = "50", inner = "0", allowed = "160";
    for (auto _ : st) {
        const double modulus = sectionModulus(readNumber(outer), readNumber(inner));
        std::array<PiecewisePolynomial, 3> f;
        f[0] = std::move(analyseShaft(shaftModel({t.couples, t.dists}, t.length))->torque);
        for (std::size_t plane = 0; plane < 2; ++plane) {
            const DrawnBending& b = plane == 0 ? shaft.plane1 : shaft.plane2;
            const BeamKind kind =
                b.support == Support::LeftFixed ? BeamKind::LeftFixed : BeamKind::RightFixed;
            f[plane + 1] =
                std::move(analyseBeam({kind, b.length, 0, 0,
                                       memberLoads({b.points, b.dists, b.couples})})
                              ->moment);
        }
        std::array<std::size_t, 3> piece{};
        double largest = -1, at = 0, from = 0;
        while (from < kLength) {
            double to = kLength;
            std::array<Polynomial, 3> p;
            for (std::size_t k = 0; k < 3; ++k) {
                const auto& breaks = f[k].breaks();
                while (piece[k] + 2 < breaks.size() && breaks[piece[k] + 1] <= from)
                    ++piece[k];
                to = std::min(to, breaks[piece[k] + 1]);
                p[k] = f[k].pieces()[piece[k]];
            }
            const Polynomial square = p[1] * p[1] + p[2] * p[2] + p[0] * p[0];
            const auto consider = [&](double x) {
                if (const double v = square(x); v > largest) largest = v, at = x;
            };
            consider(from);
            for (double x : roots(square.derivative(), from, to))
                consider(x);
            consider(to);
            from = to;
        }
        const double stress = std::sqrt(largest) * 1000 / modulus;
        writeNumbers({stress, at, stress <= readNumber(allowed) ? 1.0 : 0.0});
        benchmark::ClobberMemory();
    }
}

const bool combinedCases =
    registerWithFloor("BM_CombinedCheck", BM_CombinedCheck, BM_CombinedCheckFloor, {"loads"},
                      {{1}, {10}, {100}, {999}});

} // namespace
} // namespace dremlo::bench
