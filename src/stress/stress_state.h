#pragma once
// The state of plane stress at a point, as Chinese textbooks write it: tensile σ positive, τx
// positive when it turns the element clockwise, α from the x axis, counterclockwise positive.
// Stresses in MPa, angles in degrees, every value 64-bit.

namespace dremlo::stress {

struct PlaneStress {
    double sx = 0, sy = 0, tx = 0; // σx, σy, τx
};

// The stresses on the section whose normal lies at α:
// σα = (σx+σy)/2 + (σx−σy)/2·cos2α − τx·sin2α, τα = (σx−σy)/2·sin2α + τx·cos2α.
struct Inclined {
    double sigma = 0, tau = 0;
};
Inclined inclined(const PlaneStress& s, double alpha);

// The centre and the radius of Mohr's circle: (σx+σy)/2 and √(((σx−σy)/2)² + τx²).
struct Circle {
    double centre = 0, radius = 0;
};
Circle mohrCircle(const PlaneStress& s);

struct Principal {
    double inPlaneMax = 0, inPlaneMin = 0; // the two in-plane principal stresses
    double s1 = 0, s2 = 0, s3 = 0;         // those two and 0, sorted: σ1 ≥ σ2 ≥ σ3
    // Direction of inPlaneMax, from tan2α0 = −2τx/(σx−σy), in (−90°, 90°]; 0 when every
    // direction is principal (σx = σy and τx = 0).
    double alpha0 = 0;
    bool everyDirection = false;
    double tauMax = 0; // (σ1 − σ3)/2
};
Principal principal(const PlaneStress& s);

// Which of σ1, σ2, σ3 (1 to 3) the in-plane larger, the in-plane smaller and the 0 across the
// plane are; equal values keep that order.
struct Ranks {
    int ofMax = 1, ofMin = 2, ofZero = 3;
};
Ranks ranks(const Principal& p);

// The equivalent stresses of the four strength theories, from σ1 ≥ σ2 ≥ σ3 and Poisson's ratio:
// σr1 = σ1, σr2 = σ1 − μ(σ2 + σ3), σr3 = σ1 − σ3, σr4 = √(½[(σ1−σ2)² + (σ2−σ3)² + (σ3−σ1)²]).
struct Theories {
    double r1 = 0, r2 = 0, r3 = 0, r4 = 0;
};
Theories theories(const Principal& p, double mu);

// The sine and cosine of an angle in degrees, exact at whole quarter turns, so that α = 45°
// or 90° gives the textbook's values with no rounding left over.
struct SinCos {
    double sin = 0, cos = 1;
};
SinCos sinCosDegrees(double degrees);

} // namespace dremlo::stress
