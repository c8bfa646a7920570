#pragma once
// The beam calculator: support type, lengths, load counts and section choice; its draw button
// computes the reactions and internal forces and draws the shear-force and bending-moment
// diagrams.

#include "bending/beam_diagram.h"
#include "platform/form.h"
#include "report/document.h"
#include "state/shared_state.h"

#include <optional>
#include <string>

namespace dremlo {

class xblnlfrm : public Form {
  public:
    static constexpr const char* kName = "xblnlfrm";
    xblnlfrm(Application& app, SharedState& state);

    void gdOption_Click(int index);
    void jzzhText_Change();
    void jbzhText_Change();
    void jzlotext_Change();
    void zwsText_Change();
    void jzdText_Change();
    void ywsText_Change();
    void jmoption_Click(int index);
    void jsCom_Click();
    void Command1_Click();
    void ndCom_Click();
    void endcom_Click();

    // Shear force (N) and bending moment (N·m) at section m1, added into qp and mp: qmprog from
    // the loads right of the section, mqprog from those left of it (the reactions included).
    void qmprog(const double& m1, double& qp, double& mp);
    void mqprog(const double& m1, double& qp, double& mp);
    // Adds the reference load that scales both diagrams into prmmax.
    void prmjz(double& prmmax);

    // The beam the next press would compute, its reactions taken afresh, or the message that
    // press would give instead.
    struct CurrentBeam {
        std::optional<BeamModel> model;
        std::string refusal;
    };
    CurrentBeam currentBeam() const;
    // The worked solution for the inputs as they stand.
    Document solution() const;

    // Reference load of the last all-sections draw, N.
    double refLoad = 0;
    // "refLoad", and "controlSections" as a table of rows (x, Q just left, Q just right,
    // M just left, M just right).
    std::optional<std::string> variable(const std::string& name) const override;

    ControlArray<PictureBox> Picture1;
    ControlArray<OptionButton> gdOption;
    ControlArray<Label> Label1;
    TextBox& zcText;
    TextBox& zwsText;
    TextBox& jzdText;
    TextBox& ywsText;
    Frame& lgsframe;
    TextBox& jzzhText;
    TextBox& jbzhText;
    TextBox& jzlotext;
    CommandButton& jbcom;
    CommandButton& glcom;
    CommandButton& jzcom;
    Frame& Frame2;
    ControlArray<OptionButton> jmoption;
    CommandButton& jsCom;
    CommandButton& Command1;
    PictureBox& jlPicture;
    PictureBox& wjPicture;
    ControlArray<Label> outlabel;
    ControlArray<Label> wslLabel;
    CommandButton& endcom;
    CommandButton& ndCom;
    CommandButton& jtCom;

  private:
    ControlArray<PictureBox> buildPanels();
    // The reactions must be computed afresh at the next press.
    void markReactionsStale();
    std::optional<Support> selectedSupport() const;
    // The loads the section sums read, with `pointRows` rows of concentrated loads.
    BeamLoads sumLoads(double pointRows) const;
    double drawnLength(Support support) const;
    // The message of a press that cannot place the reactions: the rows after the loads are
    // not the two the table keeps for them.
    std::optional<std::string> reactionRowsRefusal() const;
    bool computeReactions();
    void singleSection(Support support);
    void drawAllSections(Support support);
    PictureBox* linkedPicture();
    void deriveAbsMax();
    void warn(const std::string& prompt);

    SharedState& state_;
};

} // namespace dremlo
