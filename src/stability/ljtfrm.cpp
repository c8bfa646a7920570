#include "stability/ljtfrm.h"

#include "platform/convert.h"
#include "platform/diagram.h"

#include <algorithm>
#include <cmath>

namespace dremlo {
namespace {

// λ runs from 0 at abscissa 5 to the bound at 105; σcr from 0 up to the bound at 100.
inline constexpr DiagramAxes kChartAxes{{0, 112, 130, -26}, 118, 106, 105, 100, true};

constexpr int kDrawnSections = 10000;

// Rows of texts below the λ axis, in user units.
constexpr float kFirstRow = -1.5f, kSecondRow = -9.5f, kThirdRow = -17.5f;

} // namespace

ljtfrm::ljtfrm(Application& app)
    : Form(app, kName, "临界应力总图", 7760, 5400),
      ljPicture(add<PictureBox>("ljPicture", 480, 360, 6800, 4200)),
      endcom(add<CommandButton>("endcom", 6185, 4740, 1095, 495)) {
    icon = "icons/dremlo.png";
    ljPicture.setBackColor(kInactiveBorder);
    endcom.setCaption("退出");
    endcom.onClick = [this] { endcom_Click(); };
}

void ljtfrm::endcom_Click() {
    unload();
}

void ljtfrm::drawChart(const StressChart& c) {
    const auto stress = [&](double lambda) {
        return column::criticalStress(lambda, c.lambdaP, c.lambdaS, c.material, c.pi);
    };
    const double rodStress = stress(c.slenderness);
    const double lambdaMax = column::chartBound(std::max(
        {static_cast<double>(c.lambdaP), static_cast<double>(c.lambdaS),
         static_cast<double>(c.slenderness)}) * 1.15);
    // The plateau, the knee at λp and the rod; Euler's branch leaves the chart towards λ = 0.
    const double stressMax = column::chartBound(
        std::max({c.material.yieldLimit, stress(std::max(0.0f, c.lambdaS)), stress(c.lambdaP),
                  rodStress}) * 1.1);
    const auto x = [&](double lambda) { return single(5 + 100 * lambda / lambdaMax); };
    const auto y = [&](double sigma) { return single(100 * sigma / stressMax); };

    drawDiagramFrame(ljPicture, kChartAxes, "σcr(MPa)", 0.5f, "λ");
    printAt(ljPicture, 7.5f, y(stressMax) + 3.5f, resultText(stressMax));
    printAt(ljPicture, 7.5f, y(stressMax / 2) + 3.5f, resultText(stressMax / 2));
    printAt(ljPicture, 53, kFirstRow, resultText(lambdaMax / 2));
    printAt(ljPicture, 101, kFirstRow, resultText(lambdaMax));

    for (int i = 0; i < kDrawnSections; ++i) {
        const double lambda = lambdaMax * i / (kDrawnSections - 1);
        const float v = y(stress(lambda));
        if (v <= kChartAxes.valueTip) bluePoint(ljPicture, x(lambda), v);
    }

    // The limits between the regimes, dropped from the curve to the λ axis.
    const auto mark = [&](float lambda, const std::string& name, float row) {
        if (!(lambda >= 0 && lambda <= lambdaMax)) return;
        const float top = std::clamp(y(stress(lambda)), 0.0f, 100.0f);
        ljPicture.line(x(lambda), 0, x(lambda), top, kBlack);
        printAt(ljPicture, x(lambda) - 2, row, name + "=" + plainText(lambda));
    };
    mark(c.lambdaS, "λs", kSecondRow);
    mark(c.lambdaP, "λp", kThirdRow);

    // The rod: a cross at its (λ, σcr).
    const float rx = x(c.slenderness), ry = y(rodStress);
    ljPicture.line(rx - 1.5f, ry - 2, rx + 1.5f, ry + 2, kRed);
    ljPicture.line(rx - 1.5f, ry + 2, rx + 1.5f, ry - 2, kRed);
    printAt(ljPicture, std::min(rx + 1.5f, 80.0f), std::min(ry + 9, 110.0f),
            "λ=" + plainText(c.slenderness) + "，σcr=" + resultText(rodStress) + "MPa");
}

} // namespace dremlo
