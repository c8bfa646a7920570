#pragma once
// The exact axial force, stresses, elongations and displacements of a stepped bar under axial
// point loads, axial distributed loads and a uniform change of temperature. The bar is fixed at
// its left end, its right end, both ends, or at its left end with a gap Δ between its right end
// and a rigid wall. The indeterminate cases are solved by compatibility on the bar released at
// its right end. Positions in m from the left end; loads positive along +x; N positive in
// tension. 64-bit throughout.

#include "mechanics/piecewise.h"

#include <optional>
#include <span>
#include <vector>

namespace dremlo {

enum class AxialSupport { FixedFree, FreeFixed, FixedFixed, FixedGap };

struct BarSegment {
    double length, area, modulus; // m, mm², GPa
};
struct AxialForce {
    double force, x; // N, m
};
struct AxialStretch {
    double intensity, start, length; // N/m, m, m
};

struct AxialBar {
    AxialSupport support = AxialSupport::FixedFree;
    std::vector<BarSegment> segments; // laid end to end from x = 0
    std::vector<AxialForce> forces;
    std::vector<AxialStretch> stretches;
    double gap = 0;    // mm, of FixedGap
    double deltaT = 0; // °C
    double alpha = 0;  // 1/°C
};

// Rows of the tables as the dialogs store them: (length m, A mm², E GPa), (F N, x m) and
// (p N/m, start m, length m).
AxialBar axialBar(AxialSupport support, std::span<const double> segments,
                  std::span<const double> forces, std::span<const double> stretches);

// The bar's length: its segments' lengths added.
double barLength(const AxialBar& bar);
// The first segment (1-based) whose length or area is not positive, or whose E is not; 0 when
// all can carry a load.
int firstBadBarSegment(const AxialBar& bar);
// Whether a load lies off the bar: a point load or either end of a stretch, a stretch of
// negative length. A position within 1e-9 of the length of an end is at that end.
bool loadOffBar(const AxialBar& bar);

struct BarSection {
    double x, nLeft, nRight; // m, N just left and just right (0 outside the bar)
    double u;                // mm, displacement along +x
};
struct BarSegmentResult {
    double start, end; // m
    double stress;     // MPa, the σ of largest magnitude in the segment, signed
    double elongation; // mm, with the thermal part
};
struct BarReaction {
    double x, force; // m, N: the support's force on the bar along +x
};

struct AxialSolution {
    double length = 0;
    PiecewisePolynomial force;        // N(x) in N, a break at every control section
    PiecewisePolynomial displacement; // u(x) in mm
    std::vector<BarSection> sections; // both ends, every joint, load and stretch end
    std::vector<BarSegmentResult> segments;
    std::vector<BarReaction> reactions; // each support that carries force, left to right
    double elongation = 0;              // mm, the whole bar's
    double largestTension = 0;          // MPa, ≥ 0
    double largestCompression = 0;      // MPa, ≤ 0
    // The bar released at its right end (left end fixed), for the indeterminate cases.
    double loadElongation = 0;    // mm, Δl_F of the loads
    double thermalElongation = 0; // mm, Δl_T = αΔT·l
    double flexibility = 0;       // mm/N, Σ l/(EA)
    double redundant = 0;         // N, the right support's force along +x; 0 when the gap is open
    bool gapClosed = false;
    double loadTotal = 0; // N, ΣF + Σp·l
};

// Nothing when a segment or load is bad (see above), the gap is below 0, or a value leaves the
// range of numbers.
std::optional<AxialSolution> solveBar(const AxialBar& bar);

// Whether the largest tension and compression are within [σt] and [σc] (MPa, magnitudes).
bool barSafe(const AxialSolution& s, double allowedTension, double allowedCompression);

} // namespace dremlo
