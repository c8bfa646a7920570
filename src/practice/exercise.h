#pragma once
// Practice templates and the exercises they draw: the statement, the figure, the asked
// quantities with their exact keys, and the worked solution, every value from the
// calculators' own kernels.

#include "practice/checking.h"
#include "problem/problem.h"
#include "platform/picture_box.h"
#include "report/document.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dremlo::practice {

// One asked quantity: its symbol and unit as the answer box's label shows them, the exact
// value in that unit, the step of the worked solution that gives it, and how close an answer
// must be to be right (relative), the exercise's largest value of the unit, and whether it is a
// direction, right modulo 180°.
struct Asked {
    std::string symbol, unit;
    double value = 0;
    std::string hint;
    double tolerance = 0.005;
    double scale = 0;
    bool direction = false;
};

inline Judged judging(const Asked& asked) {
    return {asked.value, asked.tolerance, asked.scale, asked.direction};
}

// What the figure shows, in the member's own terms; the drawing decides where on the picture.
struct Support {
    enum Kind { Fixed, Pin, Roller } kind;
    double x; // m
};
struct FigureLoad {
    // A twisting couple is drawn as the textbook's double-headed vector along the axis.
    enum Kind { Force, Distributed, Couple, Twist } kind;
    double x, length; // m; length only for a distributed load
    // A force or intensity downward, a bending couple counterclockwise, a twisting couple's
    // vector pointing left (the torsion calculator's positive couple)
    bool positive;
    std::string label;
};
// A point named on the member ("A", "C"), and the dimension line's marks.
struct Point {
    double x;
    std::string name;
};
struct ShaftStep {
    double length;     // m
    double outer;      // m, drawn to the member's scale across
    std::string label; // "D1=60mm"
};
struct Inset {
    enum Kind { None, Rectangle, Circle, Ring, ThreeRectangles } kind = None;
    std::vector<double> size; // mm: b, h; D; D, d; b1, h1, b2, h2, b3, h3
    std::vector<std::string> labels;
};
struct Figure {
    // A sketch a calculator draws of its own member (an axial bar, a joint) into a picture
    // 100 x 50 of its own scale.
    enum Kind { Beam, Shaft, Column, Element, Sketch } kind = Beam;
    double length = 0; // m
    std::vector<Support> supports;
    std::vector<FigureLoad> loads;
    std::vector<Point> points;     // named points, also the marks of the dimension line
    std::vector<ShaftStep> steps;  // a shaft's segments, left to right
    std::vector<double> pulleys;   // positions of a shaft's pulleys, m
    Inset inset;                   // a cross-section beside the member
    // A column: its end supports at the bottom and the top; the element: σx, σy, τx.
    Support::Kind bottom = Support::Fixed, top = Support::Pin;
    bool freeTop = false;
    double sx = 0, sy = 0, tx = 0;
    std::function<void(PictureBox&)> sketch;
};

// What the drawn member carries anywhere along it, every segment and section, asked or not;
// 0 where the exercise gives no section or stiffness to find it from.
struct Demands {
    double stress = 0;         // MPa: the largest normal, shear or equivalent stress
    double twistRate = 0;      // °/m
    double deflection = 0;     // the largest |w| over the span it stands on
    double slenderness = 0;    // λ
    bool failingCheck = false; // the exercise is about a check that fails: deflection is its point
};

// The sizes a textbook prints: no stress beyond 300 MPa, no rate of twist beyond 10 °/m, no
// deflection beyond l/100 unless a failing check is the point, no slenderness beyond 250.
struct RealismBounds {
    static constexpr double stress = 300, twistRate = 10, deflection = 0.01, slenderness = 250;
};

struct Exercise {
    std::vector<std::string> statement; // lines
    std::vector<Asked> asked;
    Demands demands;
    Figure figure;
    std::function<Document()> solution;
    // The calculator that verifies the exercise, filled as a student would fill it: the
    // calculators and their loads, the windows to open (the check last), and the calculations
    // its check reads, made before the student presses.
    Problem calculator;
};

// A way of drawing an exercise's data; false for a degenerate draw, which is drawn again.
class VariantRng;
struct Template {
    const char* key;     // stable: the variants of a template depend on it, never its place
    const char* chapter; // "扭转"
    const char* title;
    std::function<bool(VariantRng&, Exercise&)> draw;
};

// Every template, in the order of the template list.
const std::vector<Template>& templates();
// "扭转 · 外力偶作用下的扭矩", as the list shows it.
std::string templateCaption(const Template& t);

// Whether the exercise keeps within the bounds, its demands and its asked values alike.
bool realistic(const Exercise& exercise);

// The exercise of a template for a student: the first draw from the seed of the pair that is
// neither degenerate nor beyond the bounds; each asked value's scale is the largest magnitude of
// its unit among them.
Exercise exerciseFor(const Template& t, std::string_view student);

// A key value as the key lists it: plain decimal to 6 significant digits, trailing zeros
// dropped, never an exponent.
std::string keyNumber(double value);
// "RA = 12.5 kN"
std::string keyLine(const Asked& asked);
// "RA (kN) =": the answer box's label.
std::string answerLabel(const Asked& asked);

} // namespace dremlo::practice
