#pragma once
// The axial-bar calculator: a stepped bar under axial point and distributed loads and a change
// of temperature, fixed at either end, at both, or at its left end with a gap to a wall. "计算"
// draws the axial-force and displacement diagrams and shows each segment's σ and Δl, the total
// Δl, the reactions and the strength check.

#include "axial/axial_kernel.h"
#include "platform/form.h"
#include "report/document.h"
#include "state/shared_state.h"

#include <optional>
#include <string>
#include <vector>

namespace dremlo {

class lyfrm : public Form {
  public:
    static constexpr const char* kName = "lyfrm";
    lyfrm(Application& app, SharedState& state);

    void zcOption_Click(int index);
    void fdText_Change();
    void jzText_Change();
    void jbText_Change();
    void jsCom_Click();
    void endcom_Click();

    // The bar the next press would solve, or the message that press would give instead.
    struct CurrentBar {
        std::optional<AxialBar> bar;
        std::string refusal;
    };
    CurrentBar currentBar() const;
    Document solution() const;

    // Of the last press: "forces" rows (x, N just left, N just right), "segments" rows
    // (number, σ MPa, Δl mm), "reactions" rows (x, force), "displacement" rows (x, u mm).
    std::optional<std::string> variable(const std::string& name) const override;

    Frame& zcFrame;
    ControlArray<OptionButton> zcOption;
    ControlArray<Label> Label1;
    TextBox& jxText;
    TextBox& wdText;
    TextBox& xsText;
    TextBox& xlText;
    TextBox& xyText;
    Frame& lgsFrame;
    TextBox& fdText;
    TextBox& jzText;
    TextBox& jbText;
    CommandButton& fdCom;
    CommandButton& jzCom;
    CommandButton& jbCom;
    PictureBox& zlPicture;
    PictureBox& wyPicture;
    ControlArray<Label> dLabel;
    ControlArray<Label> fcLabel;
    Label& jhLabel;
    CommandButton& jsCom;
    CommandButton& jtCom;
    CommandButton& endcom;

  private:
    void clearResults();
    void showResults(const AxialSolution& s);
    void warn(const std::string& prompt);

    SharedState& state_;
    std::vector<std::vector<double>> forces_, segments_, reactions_, displacement_;
};

} // namespace dremlo
