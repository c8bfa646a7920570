#pragma once
// The worked solutions of the torsion calculator and of the stepped-shaft check, built from
// the exact torque along the shaft.

#include "mechanics/member_sections.h"
#include "report/document.h"
#include "torsion/twist_kernel.h"

#include <optional>
#include <vector>

namespace dremlo {

inline constexpr const char* kTorsionSolutionTitle = "扭转内力计算的解题过程";
inline constexpr const char* kShaftCheckSolutionTitle = "强度与刚度校核的解题过程";
// What the check says where the segments do not cover the shaft; it goes on over the segments.
inline constexpr const char* kSegmentsNotCovering = "阶梯轴各段总长与轴长不等！";

// Powers converted into the couples: T = factor · P / n.
struct PowerConversion {
    double factor = 0;          // 9549 for kW, 7024 for metric horsepower
    double speed = 0;           // n, r/min
    std::vector<double> powers; // P of each couple row, in its unit
};

// The shaft's length must be positive.
Document torsionSolution(const ShaftModel& shaft, const std::optional<PowerConversion>& powers);

struct ShaftCheck {
    ShaftModel shaft; // loads and length as the torsion calculator holds them
    std::vector<ShaftSegment> segments;
    double allowedStress = 0; // [τ], MPa
    double allowedTwist = 0;  // [θ], degrees per metre
    double modulus = 0;       // G, GPa
    // False for an exercise that gives no allowables: the largest values, with no verdicts.
    bool judged = true;
};

// Every segment must have D > 0 and 0 <= d < D.
Document shaftCheckSolution(const ShaftCheck& check);

} // namespace dremlo
