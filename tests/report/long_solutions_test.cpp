// Solutions of members with many loads: each stretch lists its loads as a textbook does while
// they are few, then says it sums them, so that the text grows with the loads, not their square.

#include "bending/beam_solution.h"
#include "report/writers.h"
#include "torsion/torsion_solution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dremlo {
namespace {

// A simply supported beam (RA at x = 0) with `loads` forces of 100 N at x = 1, 2, ...
BeamModel forcesOnBeam(int loads, BeamKind kind = BeamKind::Overhanging) {
    BeamModel beam{kind, static_cast<double>(loads + 1), 0, static_cast<double>(loads + 1), {}};
    for (int i = 1; i <= loads; ++i)
        beam.loads.forces.push_back({100, static_cast<double>(i)});
    return beam;
}

std::vector<std::string> linesStarting(const Document& d, const std::string& start) {
    std::vector<std::string> out;
    for (const std::string& line : plainLines(d))
        if (line.rfind(start, 0) == 0) out.push_back(line);
    return out;
}

TEST(LongSolutions, StretchesListUpToEightLoadsThenSayTheySumThem) {
    // Stretch k (k = 0, 1, ...) has RA and k forces to its left.
    const auto shear = linesStarting(beamSolution(forcesOnBeam(12)), "  Q(x) = ");
    ASSERT_EQ(shear.size(), 13u);
    EXPECT_EQ(shear[0].rfind("  Q(x) = 600 N (0 < x < 1 m)", 0), 0u) << shear[0];
    EXPECT_EQ(shear[2], "  Q(x) = -100 - 100 + 600 = 400 N (2 < x < 3 m)");
    EXPECT_EQ(shear[7],
              "  Q(x) = -100 - 100 - 100 - 100 - 100 - 100 - 100 + 600 = -100 N (7 < x < 8 m)");
    EXPECT_EQ(shear[8], "  Q(x) = 截面左侧9个载荷之和 = -200 N (8 < x < 9 m)");
    const auto moment = linesStarting(beamSolution(forcesOnBeam(12)), "  M(x) = ");
    EXPECT_EQ(moment[12].rfind("  M(x) = 截面左侧13个载荷之和 = ", 0), 0u) << moment[12];

    // Taken from the right on the cantilever fixed at the left: the last stretches are the few.
    const auto right =
        linesStarting(beamSolution(forcesOnBeam(12, BeamKind::LeftFixed)), "  Q(x) = ");
    ASSERT_EQ(right.size(), 13u);
    EXPECT_EQ(right[0], "  Q(x) = 截面右侧12个载荷之和 = 1200 N (0 < x < 1 m)");
    EXPECT_EQ(right[11], "  Q(x) = 100 N (11 < x < 12 m)");
}

TEST(LongSolutions, TorqueEquationsListUpToEightCouples) {
    ShaftModel shaft{13, {}, {}};
    for (int i = 1; i <= 12; ++i)
        shaft.couples.push_back({100, static_cast<double>(i)});
    shaft.stretches.push_back({-10, 0.5, 2});
    const auto torque = linesStarting(torsionSolution(shaft, std::nullopt), "  T(x) = ");
    EXPECT_EQ(torque[1], "  T(x) = -10 × (x - 0.5) = 5 - 10x N·m (0.5 < x < 1 m)");
    EXPECT_EQ(torque[2], "  T(x) = 100 - 10 × (x - 0.5) = 105 - 10x N·m (1 < x < 2 m)");
    EXPECT_EQ(torque.back(), "  T(x) = 截面左侧13个载荷之和 = 1180 N·m (12 < x < 13 m)");
}

// The text of a solution, not its time: ten times the loads write about ten times the lines.
TEST(LongSolutions, TextGrowsLinearlyWithTheLoads) {
    const auto size = [](int loads) {
        BeamModel beam = forcesOnBeam(loads);
        for (int i = 0; i < loads; ++i) {
            beam.loads.stretches.push_back({50, i + 0.2, 0.5});
            beam.loads.couples.push_back({i % 2 ? 30.0 : -30.0, i + 0.7});
        }
        std::size_t bytes = 0;
        for (const std::string& line : plainLines(beamSolution(beam)))
            bytes += line.size();
        return static_cast<double>(bytes);
    };
    EXPECT_LT(size(900) / size(90), 12.0);
}

} // namespace
} // namespace dremlo
