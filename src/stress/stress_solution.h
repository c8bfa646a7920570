#pragma once
// The worked solution of the stress-state form: the section at α, Mohr's circle, the principal
// stresses and their direction with its quadrant, τmax, the four strength theories and the
// verdicts.

#include "report/document.h"
#include "stress/stress_state.h"

#include <optional>

namespace dremlo {

inline constexpr const char* kStressSolutionTitle = "应力状态分析的解题过程";

struct StressCheck {
    stress::PlaneStress state;     // MPa
    double alpha = 0;              // degrees
    double mu = 0.3;               // Poisson's ratio
    std::optional<double> allowed; // [σ], MPa; none: the theories are not judged
    // What the solution covers: the form's whole analysis, or an exercise's own asked results
    // (no section at α, no μ, no conclusion; the principal stresses alone, or with the third
    // and fourth theories).
    enum class Scope { Form, Principal, ThirdAndFourth } scope = Scope::Form;
};

// Judged on the values as the form shows them (32-bit), so that σr shown equal to [σ] passes.
bool withinAllowed(double stress, double allowed);

Document stressSolution(const StressCheck& check);

} // namespace dremlo
