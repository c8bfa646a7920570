/*
 * Checks that firstRows(count) returns the cells of the leading whole rows, row by row. The count
 * is truncated and clamped to the rows present, and NaN or anything below one gives nothing.
 */
#include "state/load_table.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dremlo {
namespace {

TEST(LoadTable, FirstRowsStopAtTheCountAndAtTheLastRow) {
    LoadTable table(2);
    table.size(3);
    table(3, 2) = 7;
    struct Case {
        double count;
        std::size_t cells;
    };
    for (const Case& c :
         {Case{0, 0}, {0.5, 0}, {-2, 0}, {1, 2}, {2.9, 4}, {3, 6}, {1e300, 6}, {std::nan(""), 0}})
        EXPECT_EQ(table.firstRows(c.count).size(), c.cells) << c.count;
    EXPECT_EQ(table.firstRows(3).back(), 7);
    table.erase();
    EXPECT_TRUE(table.firstRows(5).empty());
}

} // namespace
} // namespace dremlo
