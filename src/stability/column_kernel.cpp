#include "stability/column_kernel.h"

#include "platform/convert.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dremlo::column {

Section section(Shape shape, double length, double lengthFactor, double first, double second) {
    const double mu = lengthFactor;
    const double p = std::numbers::pi;
    switch (shape) {
    case Shape::Rectangle: {
        const double thin = std::min(first, second), wide = std::max(first, second);
        // Here λ = μl/i with i = thin/(2√3). For example, b = 0.02, h = 0.04, l = 1 and μ = 1 give
        // λ ≈ 173.2 and I = 0.04·0.02³/12 ≈ 2.67e-8.
        return {length * (2 * std::sqrt(3.0) * mu) / thin,
                (wide * (thin * thin * thin) / 12), (first * second)};
    }
    case Shape::Circle: {
        const double d = first;
        return {length * (4 * mu) / d, d * d * d * d * p / 64,
                (d * d * p / 4)};
    }
    case Shape::Hollow: {
        const double outer = first, inner = second;
        const double ratio = inner / outer;
        // Here i = √(D² + d²)/4. With d = 0 this reduces to the solid circle's D/4.
        return {
            length * (4 * mu) / std::sqrt(inner * inner + outer * outer),
            (outer * outer * outer * outer * p * (1 - ratio * ratio * ratio * ratio) / 64),
            (outer * outer - inner * inner) * p / 4};
    }
    case Shape::Profile:
        return {length * mu / second, first * second * second, first};
    }
    return {};
}

double proportionalSlenderness(double modulus, double proportionalLimit) {
    const double p = std::numbers::pi;
    // The factor 1000 brings E from GPa to MPa. For example, E = 200 and σp = 200 give π√1000 ≈
    // 99.3.
    return (std::sqrt(modulus * p * p * 1000 / proportionalLimit));
}

double yieldSlenderness(double a, double yieldLimit, double b) {
    return (a - yieldLimit) / b;
}

Formula formulaFor(double slenderness, double lambdaP, double lambdaS) {
    // A λ equal to λp counts as Euler, and a λ equal to λs counts as the straight line. If λs ≥
    // λp, the straight line is never chosen.
    if (slenderness >= lambdaP) return Formula::Euler;
    if (slenderness >= lambdaS) return Formula::StraightLine;
    return Formula::Yield;
}

double criticalLoad(Formula formula, const Material& material, const Section& section,
                    double length, double lengthFactor) {
    const double p = std::numbers::pi;
    switch (formula) {
    case Formula::Euler: {
        const double effective = length * lengthFactor;
        return material.modulus * p * p * section.inertia * 1e9 /
               (effective * effective);
    }
    case Formula::StraightLine:
        return (material.a - material.b * section.slenderness) * 1e6 *
               section.area;
    case Formula::Yield:
        return material.yieldLimit * section.area * 1e6;
    }
    return 0;
}

double criticalStress(Formula formula, double slenderness, const Material& material) {
    const double p = std::numbers::pi;
    switch (formula) {
    case Formula::Euler:
        return material.modulus * 1000 * p * p / (slenderness * slenderness);
    case Formula::StraightLine:
        return material.a - material.b * slenderness;
    case Formula::Yield:
        break;
    }
    // Formula::Yield breaks out of the switch and lands here, on σs.
    return material.yieldLimit;
}

double chartBound(double value) {
    if (!(value > 0) || !std::isfinite(value)) return 100;
    // For example, a value of 173 gives tick 17.3 and decade 10. The steps 10 and 15 fall short
    // and 20 fits, so the bound is 200.
    const double tick = value / 10;
    const double decade = std::pow(10.0, std::floor(std::log10(tick)));
    for (double m : {1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0})
        if (m * decade >= tick) return 10 * m * decade;
    return 100 * decade;
}

} // namespace dremlo::column
