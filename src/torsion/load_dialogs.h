#pragma once
// The torsion calculator's load-entry dialogs: concentrated couples, distributed couples and
// transmitted powers, which "确定" converts into concentrated couples.

#include "entry/row_entry_dialog.h"
#include "state/shared_state.h"

namespace dremlo {

class nznlfrm;

// What the three dialogs share: the calculator they belong to, the count box they read, and
// the calculator's buttons that a confirmed table enables.
class TorsionLoadDialog : public CalculatorEntryDialog<nznlfrm> {
  protected:
    TorsionLoadDialog(Application& app, SharedState& state, const char* name, const char* caption,
                      float width, CountBox countBox);

    void confirmed() override;
    CommandButton* calculationButton() override;

    SharedState& state_;
};

class jzlofrm : public TorsionLoadDialog {
  public:
    static constexpr const char* kName = "jzlofrm";
    jzlofrm(Application& app, SharedState& state);

    TextBox& szText;
    TextBox& wzText;
    CommandButton& nextCom;
    CommandButton& cancelcom;
    CommandButton& okCom;
};

class jblofrm : public TorsionLoadDialog {
  public:
    static constexpr const char* kName = "jblofrm";
    jblofrm(Application& app, SharedState& state);

    TextBox& szText;
    TextBox& qswzText;
    TextBox& cdText;
    CommandButton& nextCom;
    CommandButton& cancelCom;
    CommandButton& okCom;
};

class glfrm : public TorsionLoadDialog {
  public:
    static constexpr const char* kName = "glfrm";
    glfrm(Application& app, SharedState& state);

    void Form_Load() override;

    TextBox& zsText;
    TextBox& szText;
    TextBox& wzText;
    CommandButton& nextCom;
    CommandButton& cancelcom;
    CommandButton& okCom;

  protected:
    bool storeLastRow() override;
    void afterNext() override;

  private:
    void showSpeed(bool shown);
};

} // namespace dremlo
