#pragma once
// The worked solutions of the torsion calculator and of the stepped-shaft check, built from
// the exact torque along the shaft.

#include "mechanics/member_sections.h"
#include "report/document.h"

#include <optional>
#include <vector>

namespace dremlo {

inline constexpr const char* kTorsionSolutionTitle = "扭转内力计算的解题过程";
inline constexpr const char* kShaftCheckSolutionTitle = "强度与刚度校核的解题过程";

// Powers converted into the couples: T = factor · P / n.
struct PowerConversion {
    double factor = 0;          // 9549 for kW, 7024 for metric horsepower
    double speed = 0;           // n, r/min
    std::vector<double> powers; // P of each couple row, in its unit
};

// The shaft's length must be positive.
Document torsionSolution(const ShaftModel& shaft, const std::optional<PowerConversion>& powers);

struct ShaftSegment {
    double length, outer, inner; // m
};

struct ShaftCheck {
    ShaftModel shaft; // loads as the torsion calculator holds them; its length is not used
    std::vector<ShaftSegment> segments;
    double allowedStress = 0; // [τ], MPa
    double allowedTwist = 0;  // [θ], degrees per metre
    double modulus = 0;       // G, GPa
};

// Every segment must have 0 <= d < D.
Document shaftCheckSolution(const ShaftCheck& check);

} // namespace dremlo
