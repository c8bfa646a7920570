#pragma once
// The torsion calculator: input type, load counts, shaft length and section choice; the
// internal torque at one section or the torque diagram of the whole shaft.

#include "mechanics/torque_kernel.h"
#include "platform/form.h"
#include "report/document.h"
#include "state/shared_state.h"
#include "torsion/torque_diagram.h"

#include <cstdint>
#include <optional>
#include <string>

namespace dremlo {

class nznlfrm : public Form {
  public:
    static constexpr const char* kName = "nznlfrm";
    nznlfrm(Application& app, SharedState& state);

    void Form_Load() override;
    // "jmMode", "nzExtTab" as its four cells row by row, and "controlSections" as a table of
    // rows (x, T just left, T just right).
    std::optional<std::string> variable(const std::string& name) const override;
    void typecombo_Click();
    void jzText_Change();
    void jbText_Change();
    void jzcom_Click();
    void glcom_Click();
    void jbcom_Click();
    void jmoption_Click(int index);
    void jsCom_Click();
    void qdjhCom_Click();
    void endcom_Click();

    // Adds the exact internal torque just left of position m1 (m) to prm (N·m), for the loads
    // entered now: beyond the right end every load left of m1 counts, at or left of the left
    // end none. Nothing when the torque cannot be made.
    void prmprog(double& m1, double& prm);
    // Adds the torque diagram's scale bound to prmmax (the caller passes 0).
    void prmjz(double& prmmax);
    // The entered loads the count boxes ask for, never more rows than a table holds.
    TorqueLoads loads() const;
    // The exact torque along the shaft for the loads and length entered now; nothing when the
    // shaft has no positive length.
    std::optional<ShaftAnalysis> exactTorque() const;
    // The worked solution for the inputs as they stand.
    Document solution() const;

    // 1 while all sections are chosen, 0 for a single section.
    std::int16_t jmMode = 1;
    // The last press's extremes: row 1 the largest torque, row 2 the smallest, each as
    // (percent k of the shaft length, torque).
    LoadTable nzExtTab{2};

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
    CommandButton& jtCom;

  private:
    // `computable`: whether the exact torque could be made.
    void singleSection(bool computable);
    void allSections(const std::optional<ShaftAnalysis>& shaft);
    // The combined form's torque picture, while the calculator runs for it.
    std::optional<TorquePicture> linkedPicture();

    SharedState& state_;
};

} // namespace dremlo
