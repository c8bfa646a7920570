/*
 * Refuses a distributed-load row unless its third value, the length, exceeds 0, NaN included.
 */
#include "entry/load_layouts.h"

namespace dremlo {

std::optional<std::string> stretchRefusal(const std::vector<double>& values) {
    if (!(values[2] > 0)) return "均布载荷的长度须大于0，本行没有保存！";
    return std::nullopt;
}

} // namespace dremlo
