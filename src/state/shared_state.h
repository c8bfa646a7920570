#pragma once
// The variables through which dialogs, calculators and the combined form exchange loads and
// modes. They exist once per run of the program (one SharedState per Application) and all
// start empty, False or 0.

#include "state/links.h"
#include "state/load_table.h"

#include <array>
#include <cstdint>

namespace dremlo {

// Torsion.
struct nznlModule {
    LoadTable nzCoupleTab{2}; // torque N·m, position m
    LoadTable nzDistTab{3};   // intensity N·m/m, start m, length m
    LoadTable nzPowerTab{2};  // power kW or metric hp, position m
    LoadTable nzSegTab{3};    // segment length m, outer diameter m, inner diameter m
    bool nzCoupleSet = false;
    bool nzDistSet = false;
    bool nzLinked = false;
    // The speed (r/min) and factor (9549 for kW, 7024 for metric hp) of the last conversion of
    // powers into nzCoupleTab; 0 before any.
    double nzSpeed = 0;
    float nzPowerFactor = 0;
};

// A 2 x 2 table of extremes: row 1 the greatest (position, value), row 2 the least.
using ExtremeTable = LoadTable;

// Bending.
struct xblModule {
    LoadTable xblLoadTab{2};   // force N, position m; reactions follow the loads
    LoadTable xblDistTab{3};   // intensity N/m, start m, length m
    LoadTable xblCoupleTab{2}; // moment N·m, position m
    bool xblLoadSet = false;
    bool xblDistSet = false;
    bool xblCoupleSet = false;
    bool xblLinked = false;
    std::int16_t xblPlane = 0;

    // Extremes of the last beam calculation; empty until the first all-sections draw.
    ExtremeTable xblShearExt{2};
    ExtremeTable xblMomentExt{2};
    std::array<float, 2> xblAbsMax{0, 0}; // largest |Q| in N, largest |M| in N·m
    float xblShearPlotMax = 0;
    float xblMomentPlotMax = 0;
};

struct SharedState {
    nznlModule nznl;
    xblModule xbl;
    CombinedLinks links; // meaningful while nzLinked or xblLinked is set
};

} // namespace dremlo
