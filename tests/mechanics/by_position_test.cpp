// Sorting by position: dealt into stretches of the positions' range where they spread, and
// compared in an order that holds for every double where they do not.

#include "mechanics/by_position.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace dremlo {
namespace {

// Pairs a position with its index in the unsorted table, so that after sorting each row can be
// traced back to the value it started with.
struct Load {
    double x;
    int row;
};

// Draws n values uniformly from [from, to) with a fixed seed, so every run sorts the same tables.
std::vector<double> spread(int n, double from, double to, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> at(from, to);
    std::vector<double> x(n);
    for (double& v : x)
        v = at(random);
    return x;
}

TEST(SortByPosition, EveryKindOfTableComesOutAscendingWithItsRowsKept) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Appending 0 and 5 widens the range to 5, while 300 values stay in a sliver of width 1e-12.
    std::vector<double> clustered = spread(300, 2, 2 + 1e-12, 1); // one stretch holds them
    clustered.insert(clustered.end(), {0, 5});
    std::vector<double> repeated;
    // Since 7 and 13 share no factor, i * 7 % 13 cycles through 0 to 12, so the 2000 values repeat
    // the 13 positions 0, 0.25, ..., 3 about 154 times each.
    for (int i = 0; i < 2000; ++i)
        repeated.push_back(0.25 * (i * 7 % 13));
    const struct {
        std::string name;
        std::vector<double> x;
    } tables[] = {
        {"spread", spread(4000, 0, 5, 2)},
        {"spread, a few", spread(5, -3, 3, 3)},
        {"clustered", clustered},
        {"repeated", repeated},
        {"all at one place", std::vector<double>(50, 1.5)},
        {"signed zeros", {0.0, -0.0, 1, -1, 0.0}},
        {"not all numbers", {3, nan, -inf, 1, inf, -nan, 2}},
        {"denormal range", {4e-324, 0, 1e-323, 5e-324}},
        {"one", {7}},
        {"none", {}},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.name);
        std::vector<Load> loads;
        for (std::size_t i = 0; i < t.x.size(); ++i)
            loads.push_back({t.x[i], static_cast<int>(i)});
        sortByPosition(loads.begin(), loads.end(), [](const Load& l) { return l.x; });
        std::vector<double> got, want = t.x;
        for (const Load& l : loads) {
            got.push_back(l.x);
            // Each row keeps its own position.
            ASSERT_EQ(positionOrder(t.x[static_cast<std::size_t>(l.row)]), positionOrder(l.x));
        }
        // The reference order is std::sort comparing positionOrder, the same key the row check
        // above uses.
        std::sort(want.begin(), want.end(),
                  [](double a, double b) { return positionOrder(a) < positionOrder(b); });
        ASSERT_EQ(got.size(), want.size());
        // 0 and -0 stand at one position, in either order.
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_TRUE(got[i] == want[i] || positionOrder(got[i]) == positionOrder(want[i])) << i;
    }
}

TEST(SortByPosition, ReversedRangesComeOutDescending) {
    std::vector<double> x = spread(3000, 0, 5, 4);
    // Over reverse iterators an ascending sort leaves the vector descending when it is read
    // forward.
    sortByPosition(x.rbegin(), x.rend(), [](double v) { return v; });
    EXPECT_TRUE(std::is_sorted(x.begin(), x.end(), std::greater<>()));
}

} // namespace
} // namespace dremlo
