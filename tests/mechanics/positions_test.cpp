#include "mechanics/positions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace dremlo {
namespace {

TEST(Positions, SumsOfTypedLengthsEndWhereATypedPositionStands) {
    struct Case {
        const char* name;
        std::vector<double> lengths, typed, ends;
    };
    const Case cases[] = {
        // 0.1 + 0.2 is 0.30000000000000004; the sum goes on from 0.3, so 0.6 is exact too.
        {"decimal steps at typed couples", {0.1, 0.2, 0.3}, {0.3, 0.6}, {0, 0.1, 0.3, 0.6}},
        {"no typed position near: the sum", {0.1, 0.2}, {0.5}, {0, 0.1, 0.1 + 0.2}},
        {"a typed position beyond the tolerance is another", {1, 1}, {2 + 1e-6}, {0, 1, 2}},
        {"the first typed one within reach wins", {1.1, 2.2}, {3.3, 3.3 + 1e-12}, {0, 1.1, 3.3}},
        {"a segment of no length", {0.1, 0, 0.2}, {0.3}, {0, 0.1, 0.1, 0.3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(segmentEnds(c.lengths, c.typed), c.ends) << c.name;
}

TEST(Positions, ReachedPositionsTakeTheTypedOnesBeforeThem) {
    // A distributed load from 0.1 of length 0.2 ends at the force typed at 0.3; one ending
    // nowhere near a typed position keeps its sum; nan and inf are no positions.
    const std::vector<double> p =
        typedPositions({0.3, 0.1, NAN}, std::vector<double>{0.1 + 0.2, 0.7 + 0.1, INFINITY}, 1);
    EXPECT_EQ(p, (std::vector<double>{0.3, 0.1, 0.3, 0.7 + 0.1}));
    EXPECT_EQ(positionAsTyped(0.1 + 0.2, p, 0), 0.1 + 0.2); // no length: nothing is near
}

// A full table of loads is looked up by value, not by a scan; it must still give what the scan
// gives: the earliest position within reach, reached ones included once they stand.
TEST(Positions, AFullTableTakesPositionsAsOneAtATime) {
    std::vector<double> typed, reached, lengths;
    for (int i = 0; i < 1000; ++i) {
        // Clusters closer than the tolerance, typed out of order, some exactly repeated.
        const double at = 0.001 * (i % 337) * 3;
        typed.push_back(i % 3 == 0 ? at : at + (i % 7 - 3) * 3e-10);
        reached.push_back(at + (i % 5 - 2) * 4e-10 + (i % 11 == 0 ? 0.0007 : 0));
        lengths.push_back(i % 13 == 0 ? 0 : 0.001 + (i % 2) * 1e-13);
    }
    typed.push_back(-0.0);
    reached.push_back(0.0);
    // Sums near none typed but near each other: each takes the earliest that stands as reached.
    for (int k = 0; k < 8; ++k)
        reached.push_back(0.5 + k * 3e-10);

    std::vector<double> expected = typed;
    for (double x : reached)
        expected.push_back(positionAsTyped(x, expected, 1));
    EXPECT_EQ(typedPositions(typed, reached, 1), expected);

    double total = 0;
    for (double l : lengths)
        total += l;
    std::vector<double> ends{0};
    for (double l : lengths)
        ends.push_back(positionAsTyped(ends.back() + l, expected, total));
    EXPECT_EQ(segmentEnds(lengths, expected), ends);
}

TEST(Positions, APositionFallsInTheSegmentItStartsOrLiesIn) {
    const std::vector<double> ends = segmentEnds(std::vector<double>{0.1, 0.2, 0, 0.3},
                                                 std::vector<double>{0.3, 0.6});
    struct Case {
        double x;
        std::optional<std::size_t> segment;
    };
    const Case cases[] = {
        {0, 0},       {0.05, 0},         {0.1, 1},   {0.1 - 1e-12, 1}, {0.2, 1},
        {0.3, 3},     {0.1 + 0.2, 3},    {0.45, 3},  {0.6, 3},         {0.6 + 1e-12, 3},
        {-0.01, {}},  {0.61, {}},        {NAN, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(segmentOf(ends, c.x), c.segment) << c.x;
    EXPECT_EQ(segmentOf(std::vector<double>{0, 0}, 0), std::nullopt);
    EXPECT_EQ(segmentOf(std::vector<double>{0}, 0), std::nullopt);
}

} // namespace
} // namespace dremlo
