#pragma once
// Sorting by position along a member. A table's positions come in the order the student typed
// them, often none: a comparison sort that branches on them then mispredicts about half of its
// steps, and its cost grows faster than the table. Long lists take a radix sort on the
// positions' bits, whose passes grow with the list alone; short ones, which the radix sort
// would hand to a comparison sort that branches, a quicksort that moves elements by
// conditional moves instead.

#include <boost/sort/pdqsort/pdqsort.hpp>
#include <boost/sort/spreadsort/float_sort.hpp>

#include <cstdint>
#include <iterator>

namespace dremlo {

// Sorts [first, last) by ascending position(element), a double; equal positions in no
// particular order.
template <class Iterator, class Position>
void sortByPosition(Iterator first, Iterator last, Position position) {
    const auto before = [position](const auto& a, const auto& b) {
        return position(a) < position(b);
    };
    if (std::distance(first, last) < 1000) {
        boost::sort::pdqsort_branchless(first, last, before);
        return;
    }
    using boost::sort::spreadsort::float_mem_cast;
    boost::sort::spreadsort::float_sort(
        first, last,
        [position](const auto& e, unsigned offset) {
            return float_mem_cast<double, std::int64_t>(position(e)) >> offset;
        },
        before);
}

} // namespace dremlo
