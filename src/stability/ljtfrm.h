#pragma once
// The critical-stress chart: σcr against λ with its three regimes (yield plateau, straight
// line, Euler's hyperbola), the limits λs and λp, and the rod of the critical-load calculator.

#include "platform/form.h"
#include "stability/column_kernel.h"

namespace dremlo {

struct StressChart {
    column::Material material;
    double lambdaP, lambdaS; // as the calculator shows them
    double slenderness;      // the rod's λ
};

class ljtfrm : public Form {
  public:
    static constexpr const char* kName = "ljtfrm";
    explicit ljtfrm(Application& app);

    // Draws the chart; false, with nothing drawn, when its bounds or the rod's place are not
    // numbers a picture can take (values that overflow its scale).
    bool drawChart(const StressChart& chart);
    void endcom_Click();

    PictureBox& ljPicture;
    CommandButton& endcom;
};

} // namespace dremlo
