#include "stability/ljtfrm.h"

#include "platform/convert.h"
#include "platform/diagram.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace dremlo {
namespace {

// λ runs from 0 at abscissa 5 to the bound at 105; σcr from 0 up to the bound at 100.
inline constexpr DiagramAxes kChartAxes{{0, 112, 130, -26}, 118, 106, 105, 100, true, true};

// Chords of Euler's hyperbola.
constexpr int kEulerChords = 100;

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
    cancelButton = &endcom;
}

void ljtfrm::endcom_Click() {
    unload();
}

bool ljtfrm::drawChart(const StressChart& c) {
    const auto formula = [&](double lambda) {
        return column::formulaFor(lambda, c.lambdaP, c.lambdaS);
    };
    const auto stress = [&](double lambda) {
        return column::criticalStress(formula(lambda), lambda, c.material);
    };
    const double rodStress = stress(c.slenderness);
    const double lambdaReach = std::max({c.lambdaP, c.lambdaS, c.slenderness}) * 1.15;
    // The plateau, the knee at λp and the rod; Euler's branch leaves the chart towards λ = 0.
    const double stressReach = std::max({c.material.yieldLimit, stress(std::max(0.0, c.lambdaS)),
                                         stress(c.lambdaP), rodStress}) * 1.1;
    if (std::isnan(lambdaReach) || std::isnan(stressReach) || std::isinf(lambdaReach) ||
        std::isinf(stressReach))
        return false;
    const double lambdaMax = column::chartBound(lambdaReach);
    const double stressMax = column::chartBound(stressReach);
    const auto x = [&](double lambda) { return single(5 + 100 * lambda / lambdaMax); };
    const auto y = [&](double sigma) { return single(100 * sigma / stressMax); };
    // A bound rounded up past the range of numbers, or a rod off every scale, leaves nothing
    // to draw to: no stroke or text goes to infinity.
    for (double bound : {lambdaMax, stressMax})
        if (!(bound > 0) || !std::isfinite(bound)) return false;
    if (!std::isfinite(x(c.slenderness)) || !std::isfinite(y(rodStress))) return false;
    // Extreme inputs can send a law to infinity or 0/0 at the chart's ends: such a stroke is
    // left off rather than drawn to a place that is not a number.
    const auto stroke = [&](float x1, float y1, float x2, float y2, Color color) {
        if (std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2))
            ljPicture.line(x1, y1, x2, y2, color);
    };

    drawDiagramFrame(ljPicture, kChartAxes, "σcr(MPa)", 7, "λ");
    printAt(ljPicture, 7.5f, y(stressMax) + 3, resultText(stressMax));
    printAt(ljPicture, 7.5f, y(stressMax / 2) + 3, resultText(stressMax / 2));
    printAt(ljPicture, 53, kFirstRow, resultText(lambdaMax / 2));
    printAt(ljPicture, 101, kFirstRow, resultText(lambdaMax));

    // Each regime on its own stretch of λ: the plateau and the straight line as one line each,
    // Euler's hyperbola as a chain of short chords, left out where it rises past the chart.
    std::vector<double> cuts{0, lambdaMax};
    for (double limit : {c.lambdaS, c.lambdaP})
        if (limit > 0 && limit < lambdaMax) cuts.push_back(limit);
    std::sort(cuts.begin(), cuts.end());
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double from = cuts[i], to = cuts[i + 1];
        // The regime's own law at both ends of its stretch, also where a limit starts another.
        const column::Formula regime = formula((from + to) / 2);
        const bool euler = regime == column::Formula::Euler;
        const auto law = [&](double lambda) {
            return column::criticalStress(regime, lambda, c.material);
        };
        const int chords = euler ? kEulerChords : 1;
        for (int k = 0; k < chords; ++k) {
            const double u = from + (to - from) * k / chords, v = from + (to - from) * (k + 1) / chords;
            const float yu = y(law(u)), yv = y(law(v));
            if (yu <= kChartAxes.valueTip && yv <= kChartAxes.valueTip)
                stroke(x(u), yu, x(v), yv, kBlue);
        }
    }

    // The limits between the regimes, dropped from the curve to the λ axis.
    const auto mark = [&](double lambda, const std::string& name, float row) {
        if (!(lambda >= 0 && lambda <= lambdaMax)) return;
        const float curve = y(stress(lambda));
        const float top = std::isnan(curve) ? 0.0f : std::clamp(curve, 0.0f, 100.0f);
        stroke(x(lambda), 0, x(lambda), top, kBlack);
        printAt(ljPicture, x(lambda) - 2, row, name + "=" + plainText(single(lambda)));
    };
    mark(c.lambdaS, "λs", kSecondRow);
    mark(c.lambdaP, "λp", kThirdRow);
    // Where the straight line and Euler's hyperbola do not meet at λp, the step between them
    // is the material constants' doing: both ends of it are named.
    const double line = column::criticalStress(column::Formula::StraightLine, c.lambdaP, c.material);
    const double euler = column::criticalStress(column::Formula::Euler, c.lambdaP, c.material);
    if (c.lambdaP > 0 && c.lambdaP <= lambdaMax && std::isfinite(line) && std::isfinite(euler) &&
        resultText(line) != resultText(euler))
        // Along the top right, which the falling curve leaves free.
        printAt(ljPicture, 36, 110,
                "λp处的台阶：σp=" + resultText(euler) + "MPa，a-bλp=" + resultText(line) + "MPa");

    // The rod: a cross at its (λ, σcr).
    const float rx = x(c.slenderness), ry = y(rodStress);
    stroke(rx - 1.5f, ry - 2, rx + 1.5f, ry + 2, kRed);
    stroke(rx - 1.5f, ry + 2, rx + 1.5f, ry - 2, kRed);
    // Two lines above the right of the cross, clear of the falling curve; on its left only when
    // the chart is too narrow there.
    const float left = rx > 98 ? rx - 28 : rx + 2;
    const float top = std::isfinite(ry) ? std::clamp(ry + 16, 24.0f, 110.0f) : 24.0f;
    printAt(ljPicture, left, top, "λ=" + plainText(single(c.slenderness)));
    printAt(ljPicture, left, top - 7, "σcr=" + resultText(rodStress) + "MPa");
    return true;
}

} // namespace dremlo
