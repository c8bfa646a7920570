#pragma once
// The stress-state calculator: a state of plane stress and a section at α give the stresses on
// that section, the principal stresses and their direction, τmax, the four strength theories
// judged against [σ], Mohr's circle and the element at its principal orientation. The combined
// form opens it at the critical point of its last strength check.

#include "platform/form.h"
#include "state/shared_state.h"
#include "stress/stress_solution.h"

#include <optional>
#include <string>
#include <vector>

namespace dremlo {

class ylfrm : public Form {
  public:
    static constexpr const char* kName = "ylfrm";
    explicit ylfrm(Application& app);

    void jsCom_Click();
    void endcom_Click();
    // The worked solution for the inputs as they stand.
    Document solution() const;

    // "stresses": one row σα τα σ1 σ2 σ3 α0 τmax; "theories": one row σr1 σr2 σr3 σr4; both
    // exact, of the last calculation, "empty" before one.
    std::optional<std::string> variable(const std::string& name) const override;

    // Shows the form at the top-left corner of the main window with the point's stresses
    // written into its boxes, and computes.
    void openAt(const PointStress& point);
    // Lets the combined form open this one at a point, through the state's links; the program
    // does this once, when it registers its forms.
    static void offerPointLink(Application& app, SharedState& state);

    ControlArray<Label> Label1; // the inputs' symbols
    TextBox& sxText;
    TextBox& syText;
    TextBox& txText;
    TextBox& aText;
    TextBox& muText;
    TextBox& xyText;
    ControlArray<Label> dwLabel; // their units
    Label& gdLabel;              // the sign conventions
    CommandButton& jsCom;
    CommandButton& jtCom;
    CommandButton& endcom;
    ControlArray<Label> jgLabel; // σα, τα, σ1, σ2, σ3, α0, τmax
    Label& fxLabel;              // said when every direction is principal
    PictureBox& mrPicture;       // Mohr's circle
    PictureBox& dyPicture;       // the element at its principal orientation
    ControlArray<Label> llLabel; // σr1 to σr4 and their verdicts

  private:
    // The inputs as the calculation reads them, or the message it gives instead.
    struct Reading {
        std::optional<StressCheck> check;
        std::string refusal;
    };
    Reading read() const;
    void warn(const std::string& prompt);
    void clearResults();

    std::vector<std::vector<double>> stresses_, theories_;
};

} // namespace dremlo
