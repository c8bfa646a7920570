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
    double nzPowerFactor = 0;
    bool operator==(const nznlModule&) const = default;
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
    std::array<double, 2> xblAbsMax{0, 0}; // largest |Q| in N, largest |M| in N·m
    double xblShearPlotMax = 0;
    double xblMomentPlotMax = 0;
    bool operator==(const xblModule&) const = default;
};

// Statically indeterminate beams: the loads of their own calculator.
struct cjlModule {
    LoadTable cjlLoadTab{2};   // force N, position m
    LoadTable cjlDistTab{3};   // intensity N/m, start m, length m
    LoadTable cjlCoupleTab{2}; // moment N·m, position m
    bool cjlLoadSet = false;
    bool cjlDistSet = false;
    bool cjlCoupleSet = false;
    bool operator==(const cjlModule&) const = default;
};

// Axial bars: their segments and loads.
struct lyModule {
    LoadTable lySegTab{3};  // length m, area mm², E GPa
    LoadTable lyLoadTab{2}; // force N (along +x), position m
    LoadTable lyDistTab{3}; // intensity N/m (along +x), start m, length m
    bool lySegSet = false;
    bool lyLoadSet = false;
    bool lyDistSet = false;
    bool operator==(const lyModule&) const = default;
};

// The parts of the section-properties calculator, one row each: shape (1 rectangle, 2 circle,
// 3 rolled profile), b, h, D in mm, the profile (its place in the tables from 1, 0 none), the
// centroid's y and z in mm, the rotation in degrees, mirrored (0/1), a hole (0/1).
struct jmModule {
    LoadTable jmPartTab{10};
    bool jmPartSet = false;
    bool operator==(const jmModule&) const = default;
};

struct SharedState {
    nznlModule nznl;
    xblModule xbl;
    cjlModule cjl;
    lyModule ly;
    jmModule jm;
    CombinedLinks links; // meaningful while nzLinked or xblLinked is set
};

// The named tables, flags and single values of both modules, with their group ("torsion",
// "bending", "indeterminate", "axial"), in one order for all that saves, prints or checks them.
// `State` is anything that holds the modules as `nznl`, `xbl`, `cjl` and `ly`, const or not.
template <class State, class Visit> void forEachTable(State& s, Visit visit) {
    visit("torsion", "nzCoupleTab", s.nznl.nzCoupleTab);
    visit("torsion", "nzDistTab", s.nznl.nzDistTab);
    visit("torsion", "nzPowerTab", s.nznl.nzPowerTab);
    visit("torsion", "nzSegTab", s.nznl.nzSegTab);
    visit("bending", "xblLoadTab", s.xbl.xblLoadTab);
    visit("bending", "xblDistTab", s.xbl.xblDistTab);
    visit("bending", "xblCoupleTab", s.xbl.xblCoupleTab);
    visit("bending", "xblShearExt", s.xbl.xblShearExt);
    visit("bending", "xblMomentExt", s.xbl.xblMomentExt);
    visit("indeterminate", "cjlLoadTab", s.cjl.cjlLoadTab);
    visit("indeterminate", "cjlDistTab", s.cjl.cjlDistTab);
    visit("indeterminate", "cjlCoupleTab", s.cjl.cjlCoupleTab);
    visit("axial", "lySegTab", s.ly.lySegTab);
    visit("axial", "lyLoadTab", s.ly.lyLoadTab);
    visit("axial", "lyDistTab", s.ly.lyDistTab);
}

template <class State, class Visit> void forEachFlag(State& s, Visit visit) {
    visit("torsion", "nzCoupleSet", s.nznl.nzCoupleSet);
    visit("torsion", "nzDistSet", s.nznl.nzDistSet);
    visit("torsion", "nzLinked", s.nznl.nzLinked);
    visit("bending", "xblLoadSet", s.xbl.xblLoadSet);
    visit("bending", "xblDistSet", s.xbl.xblDistSet);
    visit("bending", "xblCoupleSet", s.xbl.xblCoupleSet);
    visit("bending", "xblLinked", s.xbl.xblLinked);
    visit("indeterminate", "cjlLoadSet", s.cjl.cjlLoadSet);
    visit("indeterminate", "cjlDistSet", s.cjl.cjlDistSet);
    visit("indeterminate", "cjlCoupleSet", s.cjl.cjlCoupleSet);
    visit("axial", "lySegSet", s.ly.lySegSet);
    visit("axial", "lyLoadSet", s.ly.lyLoadSet);
    visit("axial", "lyDistSet", s.ly.lyDistSet);
}

template <class State, class Visit> void forEachSingle(State& s, Visit visit) {
    visit("bending", "xblShearPlotMax", s.xbl.xblShearPlotMax);
    visit("bending", "xblMomentPlotMax", s.xbl.xblMomentPlotMax);
}

} // namespace dremlo
