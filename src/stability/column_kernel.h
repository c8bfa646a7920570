#pragma once
// Slenderness and critical load of a straight rod under axial compression, in 64 bits from the
// values as typed, with π exact to a double.

namespace dremlo::column {

enum class Shape { Rectangle, Circle, Hollow, Profile };
enum class Formula { Euler, StraightLine, Yield };

// λ (1), I (m⁴) and A (m²) of a section, each as stored.
struct Section {
    double slenderness;
    double inertia;
    double area;
};

// `first` is b (rectangle) or D (circles), `second` h (rectangle) or d (hollow circle); the solid
// circle ignores `second`. Length in m, `lengthFactor` μ. A rectangle buckles about its weak
// axis: i = min(b, h)/√12, I = max(b, h)·min(b, h)³/12. A rolled profile: `first` its area
// (m²), `second` its least radius of gyration (m), as its table prints them; I = A·i².
Section section(Shape shape, double length, double lengthFactor, double first, double second);

// λp = √(E·π²·1000/σp), E in GPa, σp in MPa.
double proportionalSlenderness(double modulus, double proportionalLimit);

// λs = (a − σs)/b, all in MPa.
double yieldSlenderness(double a, double yieldLimit, double b);

// Euler from λp up, the straight line from λs up, the yield limit below.
Formula formulaFor(double slenderness, double lambdaP, double lambdaS);

struct Material {
    double modulus;    // E, GPa
    double a, b;       // constants of the straight line, MPa
    double yieldLimit; // σs, MPa
};

// Pcr in N by the chosen formula.
double criticalLoad(Formula formula, const Material& material, const Section& section,
                    double length, double lengthFactor);

// σcr in MPa at slenderness λ by the given formula: π²E/λ², a − bλ or σs.
double criticalStress(Formula formula, double slenderness, const Material& material);

// A round upper bound for a chart axis of ten ticks that shows `value`: ten times a step of
// 1, 1.5, 2, 2.5, 3, 4, 5, 6 or 8 times a power of ten; 100 when there is nothing to show.
double chartBound(double value);

} // namespace dremlo::column
