#pragma once
// Sorting by position along a member. A table's positions come in the order the student typed
// them, often none: a comparison sort then mispredicts about half of its steps, and its cost
// grows faster than the table. Positions lie between the member's ends, so they are dealt
// into as many equal stretches of their range as there are of them, in one pass, and each
// stretch, which holds one or two where they are spread, is sorted on its own.

#include <boost/sort/pdqsort/pdqsort.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace dremlo {

// The bits of x, ordered as integers as the doubles are, with what is not a number past either
// end: an order that holds for every double.
inline std::uint64_t positionOrder(double x) {
    const auto u = std::bit_cast<std::uint64_t>(x);
    return u >> 63 ? ~u : u | (std::uint64_t{1} << 63);
}

// Sorts [first, last) by ascending position(element), a double (the element itself unless
// told); equal positions in no particular order.
template <class Iterator, class Position = std::identity>
void sortByPosition(Iterator first, Iterator last, Position position = {}) {
    using Element = std::iter_value_t<Iterator>;
    const auto n = static_cast<std::size_t>(last - first);
    if (n < 2) return;
    double lo = position(*first), hi = lo;
    bool finite = true;
    for (auto it = first; it != last; ++it) {
        const double x = position(*it);
        finite &= std::isfinite(x);
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    const double perStretch = static_cast<double>(n - 1) / (hi - lo);
    if (!finite || !std::isfinite(perStretch)) {
        // No range to deal into: all at one position, or some at none.
        boost::sort::pdqsort_branchless(first, last, [&](const Element& a, const Element& b) {
            return positionOrder(position(a)) < positionOrder(position(b));
        });
        return;
    }
    // ends[s] counts the elements of the stretches before s, then, once dealt, those up to and
    // including s.
    std::vector<std::uint32_t> stretchOf(n), ends(n, 0);
    auto it = first;
    for (std::size_t i = 0; i < n; ++i, ++it) {
        const auto s = std::min(static_cast<std::size_t>((position(*it) - lo) * perStretch), n - 1);
        stretchOf[i] = static_cast<std::uint32_t>(s);
        if (s + 1 < n) ++ends[s + 1];
    }
    for (std::size_t s = 1; s < n; ++s)
        ends[s] += ends[s - 1];
    std::vector<Element> dealt(n);
    it = first;
    for (std::size_t i = 0; i < n; ++i, ++it)
        dealt[ends[stretchOf[i]]++] = std::move(*it);
    const auto before = [&](const Element& a, const Element& b) {
        return position(a) < position(b);
    };
    for (std::size_t s = 0, start = 0; s < n; start = ends[s++])
        if (ends[s] - start > 1)
            boost::sort::pdqsort_branchless(dealt.begin() + start, dealt.begin() + ends[s], before);
    std::move(dealt.begin(), dealt.end(), first);
}

} // namespace dremlo
