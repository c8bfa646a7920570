#pragma once
// The indeterminate-beam calculator: a propped cantilever (either end fixed), a beam fixed at
// both ends, or a beam over three supports, with concentrated loads, distributed loads and
// couples. "计算" solves it by the force method and shows the reactions, the shear-force and
// bending-moment diagrams and, once E and I are given, the deflection and the stiffness check.

#include "bending/deflection_kernel.h"
#include "mechanics/force_method.h"
#include "platform/form.h"
#include "report/document.h"
#include "state/shared_state.h"

#include <optional>
#include <string>
#include <vector>

namespace dremlo {

class cjlfrm : public Form {
  public:
    static constexpr const char* kName = "cjlfrm";
    cjlfrm(Application& app, SharedState& state);

    void zcOption_Click(int index);
    void jzText_Change();
    void jbText_Change();
    void jlText_Change();
    void jsCom_Click();
    void endcom_Click();

    // The beam the next press would solve, or the message that press would give instead.
    struct CurrentBeam {
        std::optional<IndeterminateBeam> beam;
        std::string refusal;
    };
    CurrentBeam currentBeam() const;
    // EI in N·m² from E (GPa) and I (cm⁴); nothing unless both are positive.
    std::optional<double> rigidity() const;
    // The worked solution for the inputs as they stand.
    Document solution() const;

    // Of the last press: "reactions" rows (x, force, couple), "controlSections" rows
    // (x, Q just left, Q just right, M just left, M just right), "deflection" rows (x, θ, w).
    std::optional<std::string> variable(const std::string& name) const override;

    Frame& zcFrame;
    ControlArray<OptionButton> zcOption;
    ControlArray<Label> Label1;
    TextBox& l1Text;
    TextBox& l2Text;
    TextBox& EText;
    TextBox& IText;
    TextBox& ydText;
    Frame& lgsFrame;
    TextBox& jzText;
    TextBox& jbText;
    TextBox& jlText;
    CommandButton& jzCom;
    CommandButton& jbCom;
    CommandButton& jlCom;
    PictureBox& jlPicture;
    PictureBox& wjPicture;
    PictureBox& ndPicture;
    ControlArray<Label> fcLabel;
    ControlArray<Label> ydLabel;
    CommandButton& jsCom;
    CommandButton& jtCom;
    CommandButton& endcom;

  private:
    void clearResults();
    void showReactions(const ForceMethodSolution& s);
    void showDeflection(const ForceMethodSolution& s, double rigidity);
    void warn(const std::string& prompt);

    SharedState& state_;
    std::vector<std::vector<double>> reactions_, sections_, deflection_;
};

} // namespace dremlo
