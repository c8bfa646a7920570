#pragma once
// The beam calculator's load-entry dialogs: concentrated loads, distributed loads and
// concentrated couples.

#include "entry/load_layouts.h"
#include "state/shared_state.h"

namespace dremlo {

class xblnlfrm;

// The sign rules the beam dialogs show, those of the beam calculators.
inline constexpr const char* kForceSign = "符号：集中力以向下为正。";
inline constexpr const char* kCoupleSign = "符号：力偶以逆时针为正。";
inline constexpr const char* kIntensitySign = "符号：载荷集度以向下为正。";

// What the three dialogs share: the calculator they serve, the count box they read, and what a
// confirmed or discarded table tells the calculator.
class BeamLoadDialog : public CalculatorEntryDialog<xblnlfrm> {
  public:
    void Form_Load() override;

  protected:
    BeamLoadDialog(Application& app, SharedState& state, const char* name, const char* caption,
                   float width, float height, CountBox countBox);

    void confirmed() override;
    CommandButton* calculationButton() override;
    void afterNext() override;
    void discarded() override;

    SharedState& state_;

  private:
    // Whatever changes a table the reactions were computed from makes them stale.
    void markReactionsStale();
};

// A value and its position: the layout of the concentrated-load and the couple dialogs.
class PointLoadDialog : public BeamLoadDialog {
  public:
    TextBox& szText;
    TextBox& wzText;
    CommandButton& nextCom;
    CommandButton& cancelcom;
    CommandButton& okCom;

  protected:
    PointLoadDialog(Application& app, SharedState& state, const char* name, const char* caption,
                    const char* unit, CountBox countBox, LoadTable& table, bool& flag,
                    const char* sign);
};

class jzzhfrm : public PointLoadDialog {
  public:
    static constexpr const char* kName = "jzzhfrm";
    jzzhfrm(Application& app, SharedState& state);

  protected:
    // The beam with overhangs keeps two more rows for its support reactions.
    int extraRows() override;
};

class jzlfrm : public PointLoadDialog {
  public:
    static constexpr const char* kName = "jzlfrm";
    jzlfrm(Application& app, SharedState& state);
};

class jbzhfrm : public StretchLoadDialog<BeamLoadDialog> {
  public:
    static constexpr const char* kName = "jbzhfrm";
    jbzhfrm(Application& app, SharedState& state);
};

} // namespace dremlo
