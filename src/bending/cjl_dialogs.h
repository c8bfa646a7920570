#pragma once
// The load-entry dialogs of the indeterminate-beam calculator: concentrated loads, distributed
// loads and concentrated couples, each filling a table of its own.

#include "bending/beam_dialogs.h"
#include "entry/row_entry_dialog.h"
#include "state/shared_state.h"

namespace dremlo {

class cjlfrm;

// What the three dialogs share: the calculator's count box they read, and the calculator's
// "计算" button that a confirmed table enables.
class IndeterminateLoadDialog : public CalculatorEntryDialog<cjlfrm> {
  protected:
    IndeterminateLoadDialog(Application& app, const char* name, const char* caption, float width,
                            float height, CountBox countBox);

    void confirmed() override;
    CommandButton* calculationButton() override;
};

class cjzfrm : public PointLoadLayout<IndeterminateLoadDialog> {
  public:
    static constexpr const char* kName = "cjzfrm";
    cjzfrm(Application& app, SharedState& state);
};

class cjofrm : public PointLoadLayout<IndeterminateLoadDialog> {
  public:
    static constexpr const char* kName = "cjofrm";
    cjofrm(Application& app, SharedState& state);
};

class cjbfrm : public StretchLoadDialog<IndeterminateLoadDialog> {
  public:
    static constexpr const char* kName = "cjbfrm";
    cjbfrm(Application& app, SharedState& state);
};

} // namespace dremlo
