#pragma once
// The worked solution of the angle of twist along a stepped shaft: each segment's polar moment,
// the torque on every stretch, the twist of every stretch, φ summed along the shaft, and the
// largest |φ|.

#include "report/document.h"
#include "torsion/twist_kernel.h"

#include <span>

namespace dremlo {

inline constexpr const char* kTwistSolutionTitle = "扭转角的解题过程";

// The loads as the torsion calculator holds them (their length is not used: the shaft is the
// segments laid end to end), segment rows (length m, D m, d m) and G in GPa.
Document twistSolution(const TorqueLoads& loads, std::span<const double> segments, double modulus);

} // namespace dremlo
