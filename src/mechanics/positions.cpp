#include "mechanics/positions.h"

#include "mechanics/by_position.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace dremlo {

double positionAsTyped(double reached, std::span<const double> typed, double length) {
    const double near = kSameSection * std::fabs(length);
    for (double x : typed)
        if (std::fabs(x - reached) <= near) return x;
    return reached;
}

namespace {

// Every position counts.
constexpr auto every = [](std::size_t) { return true; };

// Positions sorted by value, each with its place in the list they came from, so that the one
// within reach of a value is found by a search and a look at its few neighbours rather than by
// a scan: a member with a full table of loads takes them in n·log n, not n². Arrays, not a
// tree: the search then reads memory in order.
class ByValue {
  public:
    ByValue(std::span<const double> positions, double near) : near_(near) {
        for (std::size_t i = 0; i < positions.size(); ++i)
            if (!std::isnan(positions[i])) entries_.push_back({positions[i], i});
        // By value alone: a search looks at every entry within reach, whatever their order.
        sortByPosition(entries_.begin(), entries_.end(), [](const Entry& e) { return e.x; });
    }

    // The place of the earliest position within `near` of x that `counts`, if any.
    template <typename Counts = decltype(every)>
    std::optional<std::size_t> earliestNear(double x, Counts counts = every) const {
        // The window is wider than `near` by more than rounding can move its bounds; the test
        // inside is positionAsTyped's own.
        const double margin = 2 * near_ + 1e-12 * std::fabs(x);
        const bool everywhere = !(margin < std::numeric_limits<double>::infinity());
        auto it = everywhere ? entries_.begin() : firstNotBelow(x - margin);
        std::optional<std::size_t> earliest;
        for (; it != entries_.end() && (everywhere || it->x <= x + margin); ++it)
            if (std::fabs(it->x - x) <= near_ && (!earliest || it->place < *earliest) &&
                counts(it->place))
                earliest = it->place;
        return earliest;
    }

  private:
    struct Entry {
        double x;
        std::size_t place;
    };

    // The first entry not below v. The halving chooses by a conditional move, not a branch:
    // positions searched in no order would mispredict about half of its steps.
    std::vector<Entry>::const_iterator firstNotBelow(double v) const {
        if (entries_.empty()) return entries_.end();
        auto base = entries_.begin();
        for (auto n = entries_.size(); n > 1;) {
            const auto half = n / 2;
            base = base[half].x < v ? base + half : base;
            n -= half;
        }
        return base->x < v ? base + 1 : base;
    }
    double near_;
    std::vector<Entry> entries_;
};

} // namespace

std::vector<double> typedPositions(std::vector<double> typed, std::span<const double> reached,
                                   double length) {
    std::erase_if(typed, [](double x) { return !std::isfinite(x); });
    std::vector<double> sums;
    for (double x : reached)
        if (std::isfinite(x)) sums.push_back(x);
    const double near = kSameSection * std::fabs(length);
    const ByValue typedByValue(typed, near), sumsByValue(sums, near);
    // A sum takes the earliest typed position within reach; without one, the earliest sum
    // before it that stands as it was reached, which the list holds after every typed one;
    // without that too, it stands as reached itself.
    std::vector<char> standsAsReached(sums.size(), 0);
    for (std::size_t k = 0; k < sums.size(); ++k) {
        if (const auto t = typedByValue.earliestNear(sums[k])) {
            typed.push_back(typed[*t]);
        } else if (const auto j = sumsByValue.earliestNear(sums[k], [&](std::size_t i) {
                       return i < k && standsAsReached[i];
                   })) {
            typed.push_back(sums[*j]);
        } else {
            standsAsReached[k] = 1;
            typed.push_back(sums[k]);
        }
    }
    return typed;
}

std::vector<double> segmentEnds(std::span<const double> lengths, std::span<const double> typed) {
    double total = 0;
    for (double l : lengths)
        total += std::fabs(l);
    const ByValue byValue(typed, kSameSection * std::fabs(total));
    std::vector<double> ends{0};
    for (double l : lengths) {
        const double sum = ends.back() + l;
        const auto t = byValue.earliestNear(sum);
        ends.push_back(t ? typed[*t] : sum);
    }
    return ends;
}

std::optional<std::size_t> segmentOf(std::span<const double> ends, double x) {
    if (ends.size() < 2) return std::nullopt;
    const double near = kSameSection * std::fabs(ends.back() - ends.front());
    if (!(ends.back() > ends.front()) || x < ends.front() - near || x > ends.back() + near)
        return std::nullopt;
    // The last segment with length that starts at or before x.
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i + 1 < ends.size(); ++i)
        if (ends[i + 1] > ends[i] && ends[i] <= x + near) found = i;
    return found;
}

} // namespace dremlo
