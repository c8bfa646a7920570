#pragma once
// Statically indeterminate beams by the force method, as the textbook solves them: the
// redundant supports are released, leaving a determinate beam (the basic system); the
// displacements of that beam where the redundants act come from Mohr's integral
// EI·Δ = ∫ M·M̄ dx, exactly on the piecewise polynomials; the compatibility equations
// Σ δij·Xj + ΔiP = 0 give the redundants; the beam is then the basic system under the loads
// and the redundants together. 64-bit throughout; E and I are not needed for the forces, so
// every δ and Δ here is EI times the displacement.
//
// Conventions those of the beam calculator: x from the left end, a force or an intensity
// positive downward, a couple positive counterclockwise, a reaction positive upward, a
// reaction couple positive counterclockwise; M positive when the beam sags.

#include "mechanics/member_sections.h"

#include <optional>
#include <string>
#include <vector>

namespace dremlo {

enum class Restraint {
    FixedPinned, // fixed at A (x = 0), roller at B (x = l1)
    PinnedFixed, // pin at A, fixed at B
    FixedFixed,  // fixed at both ends
    Continuous,  // pin at A, rollers at B (x = l1) and C (x = l1 + l2)
};

struct IndeterminateBeam {
    Restraint restraint = Restraint::FixedPinned;
    double l1 = 0, l2 = 0; // l2 only for the continuous beam
    MemberLoads loads;
};

// The whole length: l1, or l1 + l2 for the continuous beam.
double beamLength(const IndeterminateBeam& beam);

struct SupportPoint {
    std::string name; // "A", "B", "C" from the left
    double x;
    bool fixed; // a fixed end also takes a couple
};
std::vector<SupportPoint> supportsOf(const IndeterminateBeam& beam);

// A released restraint and its unknown: a support force (upward positive) or a fixed end's
// couple (counterclockwise positive), with the displacement it must not have.
struct Redundant {
    std::string symbol; // "RB", "MA", ...
    bool couple;        // false: a force, whose point must not deflect; true: no rotation
    double x;
};

struct SupportReaction {
    double x, force, couple; // couple 0 where the support is not fixed
};

struct ForceMethodSolution {
    std::vector<SupportPoint> supports;
    std::vector<Redundant> redundants;            // X1, X2 in this order
    BeamModel released;                           // the basic system under the loads alone
    std::vector<std::vector<double>> flexibility; // EI·δij
    std::vector<double> loadTerms;                // EI·ΔiP
    std::vector<double> loadTermScales; // against which an EI·ΔiP or a share of it is negligible
    std::vector<double> values;                   // Xi
    BeamModel superposed;                   // the basic system under the loads and the redundants
    BeamAnalysis analysis;                  // Q and M of the indeterminate beam
    std::vector<SupportReaction> reactions; // one per support, ascending x
};

// Nothing when a length is not positive, the compatibility equations are singular or a value
// leaves the range of a double.
std::optional<ForceMethodSolution> solveForceMethod(const IndeterminateBeam& beam);

// One stretch of Mohr's integral EI·ΔiP = ∫ MP·M̄i dx, between breaks of both functions where
// neither changes: MP the basic system's moment under the loads, M̄i that of the unit
// redundant i, and the integral of their product there. The stretches' integrals, added in
// order, are EI·ΔiP as the solution uses it (before a negligible one is taken as 0).
struct MohrStretch {
    double from, to;
    Polynomial moment, unit;
    double integral;
};
std::vector<MohrStretch> mohrStretches(const ForceMethodSolution& solution, std::size_t i);

// EI times the displacement of the basic system at redundant i under `loads` (in the
// redundant's direction: upward, or counterclockwise): one load's share of ΔiP.
double releasedDisplacement(const ForceMethodSolution& solution, std::size_t i,
                            const MemberLoads& loads);

// The downward resultant of loads and their moment about `at`, counterclockwise positive.
struct LoadResultant {
    double force = 0, moment = 0;
};
LoadResultant resultantOf(const MemberLoads& loads, double at);

} // namespace dremlo
