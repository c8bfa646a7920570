#pragma once
// Judging an answer against its key, with what is most likely wrong when it is not right.

#include <string>

namespace dremlo::practice {

// First match wins, in this order.
enum class Verdict {
    Right,     // within the tolerance
    WrongSign, // the magnitude right, the sign not
    UnitSlip,  // off by 10^±3 or 10^±6, within the tolerance: a unit slip
    Close,     // within ten times the tolerance
    Wrong
};

struct Diagnosis {
    Verdict verdict = Verdict::Wrong;
    double percent = 0; // how far off, for Close
};

// What an answer is judged against.
struct Judged {
    double key = 0;
    double tolerance = 0.005; // relative to the key
    // The largest magnitude of the same unit in the exercise: a value found by subtracting
    // rounded larger ones is right within 0.1 % of it, whichever band is wider.
    double scale = 0;
    bool direction = false; // a principal direction: right modulo 180°
};

// The answers within which a key is right: a band around it.
double rightBand(const Judged& judged);

Diagnosis diagnose(double answer, const Judged& judged);

// "正确", "符号错误", "单位或数量级错误", "接近（相差3.0%）", "错误".
std::string verdictText(const Diagnosis& diagnosis);

} // namespace dremlo::practice
