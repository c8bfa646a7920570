#pragma once
// Extreme stresses of a beam cross-section under the beam's extreme moment and shear. Lengths
// in mm, moments in N·m (turned into N·mm by the factor 1000), forces in N, stresses in MPa.
// A result is empty where its formula would divide by zero.

#include <numbers>
#include <optional>

namespace dremlo {
struct Profile;
}

namespace dremlo::section {

inline constexpr double kPi = std::numbers::pi;

// The allowable stress a section symmetric about its neutral axis is judged by: its fibres
// carry σmax in tension and in compression alike, so the smaller of [σt] and [σc]; [σt] alone
// where [σc] is not given (0). The index is that of the allowable: 0 [σt], 1 [σc].
int symmetricAllowable(double tension, double compression);

// Box: outer B × H less a centred inner b × h. σmax = 6·M·H·1000 / (B·H³ − b·h³).
std::optional<double> boxBending(double moment, double B, double H, double b, double h);
// Solid rectangle B × H: τmax = 1.5·Q / (H·B).
std::optional<double> rectangleShear(double shear, double B, double H);

// Ring: D less a concentric d. σmax = 32·M·D·1000 / (π·(D⁴ − d⁴)).
std::optional<double> ringBending(double moment, double D, double d);
// Solid circle D: τmax = 16·Q / (3π·D²).
std::optional<double> circleShear(double shear, double D);

// A rolled I-beam by its printed Wx (mm³), web d (mm) and Ix:Sx (mm): σmax = M·1000/Wx,
// τmax = Q/(d·(Ix:Sx)).
std::optional<double> profileBending(double moment, double Wx);
std::optional<double> profileShear(double shear, double d, double IxSx);

// The lightest I-beam of the tables (by mass per metre) whose σmax and τmax under |M|max (N·m)
// and |Q|max (N) stay within [σ] and [τ] (MPa), with those stresses; none when no I-beam does.
struct ChosenBeam {
    const Profile* profile;
    double sigma, tau;
};
std::optional<ChosenBeam> lightestIBeam(double moment, double shear, double allowed,
                                        double allowedShear);

// Bottom flange 3, web 2 on it, top flange 1 on top, all centred on one vertical axis.
struct ThreeRectangles {
    double b1, h1, b2, h2, b3, h3;
};

// Neutral axis yc above the bottom edge, moment of inertia Iz about it (mm⁴), total height.
struct NeutralAxis {
    double yc, inertia, height;
};
// Empty when the section has no area.
std::optional<NeutralAxis> neutralAxis(const ThreeRectangles& s);

// The larger tensile and the larger compressive stress under the greatest moment (≥ 0) and
// the negated least moment (≥ 0), both in N·m.
struct TensionCompression {
    double tension, compression;
};
// Empty when the section has no area or Iz is 0.
std::optional<TensionCompression> threeRectangleStresses(const ThreeRectangles& s, double greatest,
                                                         double negatedLeast);

// The greatest shear stress of a section, at its neutral axis: τmax = Q·S*/(Iz·b), with S* the
// static moment of the part above the axis (mm³), Iz (mm⁴) and b the width the axis cuts (mm).
struct NeutralAxisShear {
    double staticMoment, inertia, width, stress;
};
// A hollow box: both walls, b = B − b.
std::optional<NeutralAxisShear> boxShear(double shear, double B, double H, double b, double h);
// A ring: both walls, b = D − d.
std::optional<NeutralAxisShear> ringShear(double shear, double D, double d);
// Three rectangles: the width of the one the axis runs through (the web of an I or a T).
std::optional<NeutralAxisShear> threeRectangleShear(double shear, const ThreeRectangles& s);

} // namespace dremlo::section
