#include "mechanics/positions.h"

#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace dremlo {

double positionAsTyped(double reached, std::span<const double> typed, double length) {
    const double near = kSameSection * std::fabs(length);
    for (double x : typed)
        if (std::fabs(x - reached) <= near) return x;
    return reached;
}

namespace {

// positionAsTyped over a list that grows at its end, found by value rather than by a scan of
// the list, so that a member with a full table of loads takes them in n·log n, not n².
class TypedList {
  public:
    explicit TypedList(double length) : near_(kSameSection * std::fabs(length)) {}

    // A position that is not a number stands within no distance of any other.
    void add(double x) {
        if (!std::isnan(x)) first_.try_emplace(x, count_);
        ++count_;
    }

    double asTyped(double reached) const {
        // The window is wider than `near` by more than rounding can move its bounds; the test
        // inside is positionAsTyped's own, and the earliest position that passes it wins.
        const double margin = 2 * near_ + 1e-12 * std::fabs(reached);
        const bool everywhere = !(margin < std::numeric_limits<double>::infinity());
        const auto from = everywhere ? first_.begin() : first_.lower_bound(reached - margin);
        const auto to = everywhere ? first_.end() : first_.upper_bound(reached + margin);
        std::optional<std::pair<std::size_t, double>> earliest;
        for (auto it = from; it != to; ++it)
            if (std::fabs(it->first - reached) <= near_ &&
                (!earliest || it->second < earliest->first))
                earliest = std::pair{it->second, it->first};
        return earliest ? earliest->second : reached;
    }

  private:
    double near_;
    std::map<double, std::size_t> first_; // each position with its first place in the list
    std::size_t count_ = 0;
};

} // namespace

std::vector<double> typedPositions(std::vector<double> typed, std::span<const double> reached,
                                   double length) {
    std::erase_if(typed, [](double x) { return !std::isfinite(x); });
    TypedList list(length);
    for (double x : typed)
        list.add(x);
    for (double x : reached)
        if (std::isfinite(x)) {
            typed.push_back(list.asTyped(x));
            list.add(typed.back());
        }
    return typed;
}

std::vector<double> segmentEnds(std::span<const double> lengths, std::span<const double> typed) {
    double total = 0;
    for (double l : lengths)
        total += std::fabs(l);
    TypedList list(total);
    for (double x : typed)
        list.add(x);
    std::vector<double> ends{0};
    for (double l : lengths)
        ends.push_back(list.asTyped(ends.back() + l));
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
