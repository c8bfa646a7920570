#pragma once
// The axial-bar calculator's entry dialogs: the bar's segments, its axial point loads and its
// axial distributed loads, each filling a table of its own.

#include "entry/load_layouts.h"
#include "state/shared_state.h"

namespace dremlo {

class lyfrm;

// The sign rule of the axial loads.
inline constexpr const char* kAxialSign = "符号：轴向载荷以沿x轴正向（向右）为正。";

// What the three dialogs share: the calculator's count box they read.
class AxialEntryDialog : public CalculatorEntryDialog<lyfrm> {
  protected:
    AxialEntryDialog(Application& app, const char* name, const char* caption, float width,
                     float height, CountBox countBox);

    // The calculator's "计算" is always at hand: it says what is missing.
    void confirmed() override {}
};

// A segment: its length, cross-sectional area and modulus.
class lydfrm : public AxialEntryDialog {
  public:
    static constexpr const char* kName = "lydfrm";
    lydfrm(Application& app, SharedState& state);

    TextBox& cdText;
    TextBox& mjText;
    TextBox& EText;
    CommandButton& nextCom;
    CommandButton& cancelCom;
    CommandButton& okCom;
};

class lyzfrm : public PointLoadLayout<AxialEntryDialog> {
  public:
    static constexpr const char* kName = "lyzfrm";
    lyzfrm(Application& app, SharedState& state);
};

class lybfrm : public StretchLoadDialog<AxialEntryDialog> {
  public:
    static constexpr const char* kName = "lybfrm";
    lybfrm(Application& app, SharedState& state);
};

} // namespace dremlo
