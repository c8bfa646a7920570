#include "bending/ndfrm.h"

#include "bending/deflection_solution.h"
#include "bending/exact_diagram.h"
#include "bending/xblnlfrm.h"
#include "platform/application.h"
#include "platform/convert.h"
#include "platform/diagram.h"
#include "solution/jtfrm.h"

#include <cmath>

namespace dremlo {
// Label1 gets the six captions beside the three boxes; Label2 gets four stacked result lines, 360
// apart.
ndfrm::ndfrm(Application& app)
    : Form(app, kName, "挠度计算", 9240, 7800),
      EText(add<TextBox>("EText", 1620, 240, 975, 360)),
      IText(add<TextBox>("IText", 4380, 240, 975, 360)),
      ydText(add<TextBox>("ydText", 7440, 240, 855, 360)),
      jsCom(add<CommandButton>("jsCom", 7560, 960, 1455, 615)),
      endcom(add<CommandButton>("endcom", 7560, 1680, 1455, 615)),
      jtCom(add<CommandButton>("jtCom", 7560, 2400, 1455, 615)),
      zjPicture(add<PictureBox>("zjPicture", 480, 840, 6800, 2500)),
      ndPicture(add<PictureBox>("ndPicture", 480, 3420, 6800, 2500)) {
    icon = "icons/dremlo.png";
    struct Caption {
        int index;
        const char* text;
        float left, width;
    };
    for (const Caption& c : {Caption{0, "弹性模量E：", 480, 1140}, Caption{1, "GPa", 2640, 480},
                             Caption{2, "惯性矩I：", 3360, 1020}, Caption{3, "cm⁴", 5400, 480},
                             Caption{4, "许用挠度[w]：", 6000, 1440}, Caption{5, "mm", 8340, 480}}) {
        auto& label = add<Label>("Label1", c.index, c.left, 300, c.width, 285);
        label.setCaption(c.text);
        Label1.add(label);
    }
    for (int i = 0; i < 4; ++i) {
        auto& label = add<Label>("Label2", i, 480, 6060 + 360.0f * i, 8280, 285);
        label.autoSize = true;
        label.setForeColor(kDarkBlue);
        Label2.add(label);
    }
    for (PictureBox* picture : {&zjPicture, &ndPicture})
        picture->setBackColor(kInactiveBorder);
    jsCom.setCaption("计算");
    jsCom.onClick = [this] { jsCom_Click(); };
    endcom.setCaption("退出");
    endcom.onClick = [this] { endcom_Click(); };
    wireSolutionButton(jtCom, [this] { return solution(); });
    defaultButtons = {&jsCom};
    cancelButton = &endcom;
}

std::optional<std::string> ndfrm::variable(const std::string& name) const {
    // Any other name is not this form's variable; before any calculation, sections_ is empty.
    if (name != "controlSections") return std::nullopt;
    return exactTableText(sections_, 3);
}

void ndfrm::warn(const std::string& text) {
    app().services().msgBox(text, kMsgOk, "警告");
}

void ndfrm::endcom_Click() {
    unload();
}

ndfrm::Inputs ndfrm::inputs() const {
    const DeflectionInputs in{leadingValue(EText.text()), leadingValue(IText.text()),
                              leadingValue(ydText.text())};
    // The checks run in this order, and !(v > 0) also refuses a NaN from a box. The first
    // failure's message is returned with no beam.
    if (!(in.modulus > 0)) return {{}, {}, "弹性模量E没有输入（须大于0），无法计算挠度！"};
    if (!(in.inertia > 0)) return {{}, {}, "惯性矩I没有输入（须大于0），无法计算挠度！"};
    if (!(in.allowed > 0)) return {{}, {}, "许用挠度[w]没有输入（须大于0），无法判断刚度！"};
    const xblnlfrm* calc = app().loaded<xblnlfrm>();
    if (!calc) return {{}, {}, "弯曲计算窗口已关闭，请重新打开并输入梁的参数！"};
    auto current = calc->currentBeam();
    if (!current.model) return {{}, {}, current.refusal};
    return {in, current.model, ""};
}

void ndfrm::jsCom_Click() {
    const Inputs in = inputs();
    if (!in.beam) return warn(in.refusal);
    // E in GPa, I in cm⁴: EI = E·10⁹ · I·10⁻⁸ N·m².
    const auto result = beamDeflection(*in.beam, in.values.modulus * in.values.inertia * 10);
    if (!result) return warn("计算结果超出数值范围，请检查载荷、梁长及E、I！");
    showResults(*in.beam, *result, in.values.allowed);
}

// Refuses exactly as the calculate button does, so a solution is written only for inputs the
// calculation accepts; judged stays true, since [w] must be given.
Document ndfrm::solution() const {
    const Inputs in = inputs();
    if (!in.beam) return notice(kDeflectionSolutionTitle, in.refusal);
    return deflectionSolution(*in.beam, in.values);
}

void ndfrm::showResults(const BeamModel& beam, const BeamDeflection& r, double allowed) {
    sections_.clear();
    // One row per control section of the result: x, θ(x) and w(x), with w in metres.
    for (double x : r.sections)
        sections_.push_back({x, r.slopeAt(x), r.deflectionAt(x)});

    drawExactCurve(zjPicture, "rad", {r.slope, r.slopeRange, beam.length});
    drawExactCurve(ndPicture, "mm", {r.deflection, r.deflectionRange, beam.length, 1000});

    // w is in metres, so ×1000 gives mm to compare with [w], which the form takes in mm. The
    // verdict is on the magnitude.
    const double largest = std::fabs(r.largest.value) * 1000;
    Label2(0).setCaption("最大挠度|w|max=" + resultText(largest) + "mm，位于x=" +
                         resultText(r.largest.x) + "m处");
    Label2(1).setCaption("左端转角θ=" + resultText(r.slopeAt(0)) + "rad，右端转角θ=" +
                         resultText(r.slopeAt(beam.length)) + "rad");
    // Only an overhanging beam gets the slopes at its supports, x = a and x = a + l; for other
    // kinds the line is cleared.
    Label2(2).setCaption(beam.kind == BeamKind::Overhanging
                             ? "支座A处转角θA=" + resultText(r.slopeAt(beam.a)) +
                                   "rad，支座B处转角θB=" + resultText(r.slopeAt(beam.a + beam.l)) +
                                   "rad"
                             : "");
    Label2(3).setCaption(largest <= allowed ? "安全!" : "不安全!");
}

} // namespace dremlo
