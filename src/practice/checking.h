#pragma once
// Judging an answer against its key, with what is most likely wrong when it is not right.

#include <optional>
#include <string>

namespace dremlo::practice {

// First match wins, in this order.
enum class Verdict {
    Right,     // within the tolerance
    WrongSign, // the magnitude right, the sign not
    UnitSlip,  // off by 10^±3 or 10^±6, within the tolerance: a unit slip
    Close,     // within 5 %
    Wrong
};

struct Diagnosis {
    Verdict verdict = Verdict::Wrong;
    double percent = 0; // how far off, for Close
};

// `tolerance` relative (0.005 is 0.5 %). A key of 0 takes only an answer of 0 as right.
Diagnosis diagnose(double answer, double key, double tolerance);

// "正确", "符号错误", "单位或数量级错误", "接近（相差3.0%）", "错误".
std::string verdictText(const Diagnosis& diagnosis);

} // namespace dremlo::practice
