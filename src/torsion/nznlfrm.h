#pragma once
// The torsion calculator: input type, load counts, shaft length and section choice.

#include "platform/form.h"
#include "state/shared_state.h"

#include <cstdint>

namespace dremlo {

class nznlfrm : public Form {
  public:
    static constexpr const char* kName = "nznlfrm";
    nznlfrm(Application& app, SharedState& state);

    void Form_Load() override;
    void typecombo_Click();
    void jzText_Change();
    void jbText_Change();
    void jmoption_Click(int index);
    void jsCom_Click();
    void endcom_Click();

    // 1 while all sections are chosen, 0 for a single section.
    std::int16_t jmMode = 1;

    ControlArray<Label> Label1;
    ComboBox& typecombo;
    Frame& lgsframe;
    TextBox& jzText;
    TextBox& jbText;
    CommandButton& jzcom;
    CommandButton& glcom;
    CommandButton& jbcom;
    TextBox& zcText;
    Frame& Frame2;
    ControlArray<OptionButton> jmoption;
    CommandButton& jsCom;
    CommandButton& qdjhCom;
    PictureBox& nzPicture;
    ControlArray<Label> Label2;
    Label& outLabel;
    CommandButton& endcom;

  private:
    SharedState& state_;
};

} // namespace dremlo
