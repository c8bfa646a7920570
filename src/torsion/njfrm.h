#pragma once
// The angle of twist along the stepped shaft, drawn in degrees, with the total twist and the
// largest twist beside it. The stepped-shaft check hands it the shaft to draw.

#include "platform/form.h"
#include "torsion/twist_kernel.h"

#include <optional>
#include <string>
#include <vector>

namespace dremlo {

class njfrm : public Form {
  public:
    static constexpr const char* kName = "njfrm";
    explicit njfrm(Application& app);

    // Draws φ(x) and writes the results; the control sections stay for scripts to read.
    void drawTwist(const ShaftTwist& twist);
    void endcom_Click();

    // "controlSections": rows (x m, φ rad) of the last drawing.
    std::optional<std::string> variable(const std::string& name) const override;

    PictureBox& njPicture;
    ControlArray<Label> Label1;
    CommandButton& endcom;

  private:
    std::vector<std::vector<double>> sections_; // rows (x, φ)
};

} // namespace dremlo
