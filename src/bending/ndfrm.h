#pragma once
// Slope and deflection of the beam the beam calculator holds: the student gives E, I and the
// allowable deflection; the form draws θ(x) and w(x), reports the largest deflection and the
// slopes at the ends and supports, and judges the beam's stiffness.

#include "bending/deflection_solution.h"
#include "platform/form.h"
#include "report/document.h"

#include <optional>
#include <string>
#include <vector>

namespace dremlo {

class ndfrm : public Form {
  public:
    static constexpr const char* kName = "ndfrm";
    explicit ndfrm(Application& app);

    void jsCom_Click();
    void endcom_Click();
    // The worked solution for the inputs as they stand.
    Document solution() const;

    // "controlSections": rows (x m, θ rad, w m) of the last calculation.
    std::optional<std::string> variable(const std::string& name) const override;

    ControlArray<Label> Label1;
    TextBox& EText;
    TextBox& IText;
    TextBox& ydText;
    CommandButton& jsCom;
    CommandButton& endcom;
    CommandButton& jtCom;
    PictureBox& zjPicture;
    PictureBox& ndPicture;
    ControlArray<Label> Label2;

  private:
    // E, I and [w] and the beam the press would take, or why it cannot.
    struct Inputs {
        DeflectionInputs values;
        std::optional<BeamModel> beam;
        std::string refusal;
    };
    Inputs inputs() const;
    void showResults(const BeamModel& beam, const BeamDeflection& result, double allowed);
    void warn(const std::string& text);

    std::vector<std::vector<double>> sections_;
};

} // namespace dremlo
