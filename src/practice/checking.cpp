#include "practice/checking.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace dremlo::practice {
namespace {

// The share of the exercise's largest value of the unit that is right, and how much wider
// than the right band the close one is.
constexpr double kScaleShare = 0.001;
constexpr double kCloseFactor = 10;

// How far `answer` is from `key`; a direction as the nearest of its half turns.
double distance(double answer, const Judged& judged) {
    const double off = answer - judged.key;
    if (!judged.direction) return std::fabs(off);
    return std::fabs(off - 180 * std::round(off / 180));
}

} // namespace

double rightBand(const Judged& judged) {
    return std::max(judged.tolerance * std::fabs(judged.key),
                    kScaleShare * std::fabs(judged.scale));
}

Diagnosis diagnose(double answer, const Judged& judged) {
    const double band = rightBand(judged);
    const double off = distance(answer, judged);
    // Against a key of 0 with no scale, only 0 itself is right.
    const auto within = [&](double value, double width) {
        return width == 0 ? value == judged.key : distance(value, judged) <= width;
    };
    if (within(answer, band)) return {Verdict::Right, 0};
    if (judged.key != 0 && within(-answer, band)) return {Verdict::WrongSign, 0};
    if (judged.key != 0 && !judged.direction)
        for (double factor : {1e3, 1e-3, 1e6, 1e-6})
            if (within(answer * factor, band)) return {Verdict::UnitSlip, 0};
    if (judged.key != 0 && off <= kCloseFactor * band)
        return {Verdict::Close, off / std::fabs(judged.key) * 100};
    return {Verdict::Wrong, 0};
}

std::string verdictText(const Diagnosis& diagnosis) {
    switch (diagnosis.verdict) {
    case Verdict::Right: return "正确";
    case Verdict::WrongSign: return "符号错误";
    case Verdict::UnitSlip: return "单位或数量级错误";
    case Verdict::Close: {
        std::array<char, 32> buffer{};
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                       diagnosis.percent, std::chars_format::fixed, 1)
                             .ptr;
        return "接近（相差" + std::string(buffer.data(), end) + "%）";
    }
    case Verdict::Wrong: break;
    }
    return "错误";
}

} // namespace dremlo::practice
