// The exact control sections against the calculator's own section sums, an independent route
// to the same values: on each side of every control section of many beams, Q and M agree to
// 1e-5 of the load scale on the side the sums give exactly, and closely just beside it.

#include "mechanics/beam_kernel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace dremlo {
namespace {

struct Rows {
    std::vector<double> points, dists, couples;
};

// From `fewest` to `most` loads of each kind on a 6 m beam, at `grid` m apart, some crossing
// the supports at 1.5 m and 4.5 m.
Rows randomLoads(std::mt19937& random, int fewest, int most, double grid) {
    std::uniform_int_distribution<int> at(0, static_cast<int>(6 / grid)), size(-8, 8),
        count(fewest, most);
    const auto position = [&] { return at(random) * grid; };
    const auto value = [&] { return size(random) * 125.0; };
    Rows r;
    for (int i = count(random); i > 0; --i)
        r.points.insert(r.points.end(), {value(), position()});
    for (int i = count(random); i > 0; --i) {
        const double start = position();
        r.dists.insert(r.dists.end(), {value(), start, std::min(6.0 - start, position())});
    }
    for (int i = count(random); i > 0; --i)
        r.couples.insert(r.couples.end(), {value(), position()});
    return r;
}

TEST(ExactSections, AgreeWithTheSectionSums) {
    std::mt19937 random(2024);
    for (BeamKind kind : {BeamKind::LeftFixed, BeamKind::RightFixed, BeamKind::Overhanging}) {
        // The last trial fills the tables, in no order: its positions take the long-list sort.
        for (int trial = 0; trial < 41; ++trial) {
            const Rows rows = trial < 40 ? randomLoads(random, 0, 3, 0.25)
                                         : randomLoads(random, 999, 999, 0.001);
            const BeamLoads loads{rows.points, rows.dists, rows.couples};
            const BeamModel model{kind, 6, 1.5, 3, memberLoads(loads)};
            const auto exact = analyseBeam(model);
            ASSERT_TRUE(exact);
            // The sums take the reactions as loads, as the press stores them.
            std::vector<double> withReactions = rows.points;
            if (kind == BeamKind::Overhanging) {
                const auto r = exactReactions(model);
                ASSERT_TRUE(r);
                withReactions.insert(withReactions.end(), {-r->ra, 1.5, -r->rb, 4.5});
            }
            const BeamLoads summed{withReactions, rows.dists, rows.couples};
            double scale = 1;
            for (const BeamSection& s : exact->sections)
                scale = std::max({scale, std::fabs(s.qLeft), std::fabs(s.qRight),
                                  std::fabs(s.mLeft), std::fabs(s.mRight)});
            const bool fromRight = kind == BeamKind::LeftFixed;
            const auto sums = [&](double x) {
                double q = 0, m = 0;
                (fromRight ? addRightSums : addLeftSums)(summed, x, q, m);
                return std::pair{q, m};
            };
            for (std::size_t i = 0; i < exact->sections.size(); ++i) {
                const BeamSection& s = exact->sections[i];
                SCOPED_TRACE(testing::Message() << "trial " << trial << " x = " << s.x);
                // The side the sums give exactly at the section, and the other just beside it.
                const auto [q, m] = sums(s.x);
                EXPECT_NEAR(fromRight ? s.qRight : s.qLeft, q, 1e-5 * scale);
                EXPECT_NEAR(fromRight ? s.mRight : s.mLeft, m, 1e-5 * scale);
                const bool inside = fromRight ? i > 0 : i + 1 < exact->sections.size();
                if (!inside) continue;
                const auto [qBeside, mBeside] = sums(s.x + (fromRight ? -1e-4 : 1e-4));
                EXPECT_NEAR(fromRight ? s.qLeft : s.qRight, qBeside, 1e-3 * scale);
                EXPECT_NEAR(fromRight ? s.mLeft : s.mRight, mBeside, 1e-3 * scale);
            }
        }
    }
}

} // namespace
} // namespace dremlo
