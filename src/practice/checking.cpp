#include "practice/checking.h"

#include <array>
#include <charconv>
#include <cmath>

namespace dremlo::practice {
namespace {

constexpr double kClose = 0.05;

// |answer − key| / |key|; 0 or infinity against a key of 0.
double offBy(double answer, double key) {
    if (key == 0) return answer == 0 ? 0 : HUGE_VAL;
    return std::fabs(answer - key) / std::fabs(key);
}

} // namespace

Diagnosis diagnose(double answer, double key, double tolerance) {
    const double off = offBy(answer, key);
    if (off <= tolerance) return {Verdict::Right, 0};
    if (key != 0 && offBy(-answer, key) <= tolerance) return {Verdict::WrongSign, 0};
    for (double factor : {1e3, 1e-3, 1e6, 1e-6})
        if (key != 0 && offBy(answer * factor, key) <= tolerance) return {Verdict::UnitSlip, 0};
    if (off <= kClose) return {Verdict::Close, off * 100};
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
