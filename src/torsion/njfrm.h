#pragma once
// The angle of twist along the stepped shaft, drawn in degrees, with the total twist and the
// largest twist beside it. The stepped-shaft check hands it the shaft to draw.

#include "platform/form.h"
#include "report/document.h"
#include "torsion/twist_kernel.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dremlo {

class njfrm : public Form {
  public:
    static constexpr const char* kName = "njfrm";
    explicit njfrm(Application& app);

    // Draws φ(x) and writes the results; the control sections stay for scripts to read. The
    // loads, segment rows and G it was computed from give the worked solution.
    void drawTwist(const ShaftTwist& twist, const TorqueLoads& loads,
                   std::span<const double> segments, double modulus);
    void endcom_Click();
    Document solution() const;

    // "controlSections": rows (x m, φ rad) of the last drawing.
    std::optional<std::string> variable(const std::string& name) const override;

    PictureBox& njPicture;
    ControlArray<Label> Label1;
    CommandButton& endcom;
    CommandButton& jtCom;

  private:
    std::vector<std::vector<double>> sections_; // rows (x, φ)
    // What the last drawing was computed from, copied: the tables change later.
    struct Drawn {
        std::vector<double> couples, dists, segments;
        double modulus = 0;
    };
    std::optional<Drawn> drawn_;
};

} // namespace dremlo
