#include "mechanics/positions.h"

#include <cmath>

namespace dremlo {

double positionAsTyped(double reached, std::span<const double> typed, double length) {
    const double near = kSameSection * std::fabs(length);
    for (double x : typed)
        if (std::fabs(x - reached) <= near) return x;
    return reached;
}

std::vector<double> typedPositions(std::vector<double> typed, std::span<const double> reached,
                                   double length) {
    std::erase_if(typed, [](double x) { return !std::isfinite(x); });
    for (double x : reached)
        if (std::isfinite(x)) typed.push_back(positionAsTyped(x, typed, length));
    return typed;
}

std::vector<double> segmentEnds(std::span<const double> lengths, std::span<const double> typed) {
    double total = 0;
    for (double l : lengths)
        total += std::fabs(l);
    std::vector<double> ends{0};
    for (double l : lengths)
        ends.push_back(positionAsTyped(ends.back() + l, typed, total));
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
