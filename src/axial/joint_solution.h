#pragma once
// The joint check's worked solution: shear, bearing and net-section tension with their checks,
// and the least diameter and number of bolts that pass.

#include "axial/joint_kernel.h"
#include "report/document.h"

namespace dremlo {

inline constexpr const char* kJointSolutionTitle = "连接件的剪切与挤压计算";

// An allowable that is not positive leaves its check and the design out.
Document jointSolution(const Joint& joint, const JointAllowables& allowed);

} // namespace dremlo
