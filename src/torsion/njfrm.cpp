/*
 * Draws the angle of twist along the shaft that drawTwist receives and writes the total and
 * largest twist below it. drawTwist also copies the loads, segments and G into drawn_ for the
 * worked solution, and keeps φ at each breakpoint for scripts; solution() gives only a notice
 * until drawTwist has run.
 */
#include "torsion/njfrm.h"

#include "platform/convert.h"
#include "platform/diagram.h"
#include "solution/jtfrm.h"
#include "torsion/twist_solution.h"

#include <cmath>
#include <numbers>

namespace dremlo {
namespace {

// Sections of the drawn curve, both ends included.
constexpr int kDrawnSections = 10000;

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

} // namespace

njfrm::njfrm(Application& app)
    : Form(app, kName, "扭转角图", 7760, 4680),
      njPicture(add<PictureBox>("njPicture", 480, 360, 6800, 2500)),
      endcom(add<CommandButton>("endcom", 6185, 3240, 1095, 495)),
      jtCom(add<CommandButton>("jtCom", 6185, 3900, 1095, 495)) {
    icon = "icons/torsion.png";
    njPicture.setBackColor(kInactiveBorder);
    for (int i : {0, 1}) {
        auto& label = add<Label>("Label1", i, 480, 3060 + 420.0f * i, 5400, 285);
        label.autoSize = true;
        label.setForeColor(kDarkBlue);
        Label1.add(label);
    }
    endcom.setCaption("退出");
    endcom.onClick = [this] { endcom_Click(); };
    cancelButton = &endcom;
    wireSolutionButton(jtCom, [this] { return solution(); });
}

Document njfrm::solution() const {
    // drawn_ stays empty until the first drawTwist.
    if (!drawn_) return notice(kTwistSolutionTitle, "请先在强度与刚度校核中绘制扭转角图。");
    return twistSolution({drawn_->couples, drawn_->dists}, drawn_->segments, drawn_->modulus);
}

void njfrm::endcom_Click() {
    unload();
}

std::optional<std::string> njfrm::variable(const std::string& name) const {
    if (name != "controlSections") return std::nullopt;
    return exactTableText(sections_, 2);
}

void njfrm::drawTwist(const ShaftTwist& twist, const TorqueLoads& loads,
                      std::span<const double> segments, double modulus) {
    drawn_ = Drawn{{loads.couples.begin(), loads.couples.end()},
                   {loads.dists.begin(), loads.dists.end()},
                   {segments.begin(), segments.end()},
                   modulus};
    sections_.clear();
    // One row per breakpoint of φ: its x and φ there in radians.
    const auto& breaks = twist.phi.breaks();
    for (std::size_t i = 0; i < breaks.size(); ++i) {
        sections_.push_back({breaks[i], twist.phi(breaks[i])});
    }

    drawDiagramFrame(njPicture, kWideDiagram, "度", kUnitRightOfAxis);
    printAt(njPicture, 102, -2, plainText(twist.length));
    // Maps the largest |φ| to a height of 48; a largest value of 0 gives scale 0 and a flat curve,
    // with no division by 0. E.g. largest 0.012 rad gives scale 4000, so φ = 0.006 plots at 24.
    const double scale = twist.largest.value != 0 ? 48 / std::fabs(twist.largest.value) : 0;
    // Maps x from 0 to L onto 5 to 105.
    const auto abscissa = [&](double x) { return single(5 + 100 * x / twist.length); };
    for (int i = 0; i < kDrawnSections; ++i) {
        // Dividing by N − 1 puts the first point at 0 and the last exactly at L.
        const double x = twist.length * i / (kDrawnSections - 1);
        bluePoint(njPicture, abscissa(x), single(twist.phi(x) * scale));
    }

    const Extremum& top = twist.largest;
    const Extremum end{twist.length, twist.phi(twist.length)};
    labelPoint(njPicture, abscissa(top.x), single(top.value * scale),
               "φmax=" + resultText(degrees(top.value)) + "度");
    // The end is labelled only when it is not also the maximum, shifted 12 left so it stays inside
    // the frame.
    if (end.x != top.x)
        labelPoint(njPicture, abscissa(end.x) - 12, single(end.value * scale),
                   "φ(L)=" + resultText(degrees(end.value)) + "度");

    // The total twist is given in degrees and radians; the largest as an absolute value in
    // degrees, with its position.
    Label1(0).setCaption("全轴扭转角φ(L)=" + resultText(degrees(end.value)) + "度（" +
                         resultText(end.value) + "rad）");
    Label1(1).setCaption("最大扭转角|φ|max=" + resultText(std::fabs(degrees(top.value))) + "度，位于x=" +
                         resultText(top.x) + "m处");
}

} // namespace dremlo
