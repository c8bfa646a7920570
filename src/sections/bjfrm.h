#pragma once
// The parts dialog of the section-properties calculator, on the shared row entry: a rectangle,
// a circle or a rolled profile by its designation, placed by its centroid, turned, mirrored,
// or cut out as a hole.

#include "entry/row_entry_dialog.h"
#include "state/shared_state.h"

namespace dremlo {

class bjfrm : public RowEntryDialog {
  public:
    static constexpr const char* kName = "bjfrm";
    bjfrm(Application& app, SharedState& state);

    void Form_Load() override;
    void xzCombo_Click();

    ComboBox& xzCombo; // shape
    TextBox& xhText;   // designation
    TextBox& bText;
    TextBox& hText;
    TextBox& dText;
    ComboBox& zjCombo; // rotation
    TextBox& yText;
    TextBox& zText;
    ComboBox& jxCombo; // mirrored
    ComboBox& kCombo;  // hole
    CommandButton& nextCom;
    CommandButton& cancelCom;
    CommandButton& okCom;

  protected:
    std::string countText() override;
    void confirmed() override;
    std::vector<double> rowValues() const override;
    std::optional<std::string> refusal(const std::vector<double>& values) const override;
    void afterNext() override;
};

} // namespace dremlo
