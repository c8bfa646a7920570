/*
 * Provides the shear-and-bearing form: eleven labelled input rows, a picture of the joint, three
 * stress lines, two design lines and a verdict label. Calculate runs jsCom_Click and then
 * refreshes the solution window through solution(). jsCom_Click clears old results, reads the
 * boxes through currentJoint, stores the stresses in stresses_ for variable() and fills the
 * labels. solution() reads the boxes afresh, so the worked solution follows the current inputs
 * even without a new calculation.
 */
#include "axial/jqfrm.h"

#include "axial/axial_figures.h"
#include "axial/joint_solution.h"
#include "platform/application.h"
#include "platform/convert.h"
#include "platform/diagram.h"
#include "solution/jtfrm.h"

#include <cmath>

namespace dremlo {
namespace {

struct Row {
    const char* caption;
    const char* unit;
};
// The order matches the text boxes FText through xlText, which sit at rowTop(0) to rowTop(10).
constexpr Row kRows[] = {{"拉力F：", "N"},
                         {"螺栓数n：", ""},
                         {"每个螺栓的剪切面数：", ""},
                         {"螺栓直径d：", "mm"},
                         {"最小挤压厚度t：", "mm"},
                         {"板宽b：", "mm"},
                         {"危险截面上的螺栓数k：", ""},
                         {"板厚：", "mm"},
                         {"许用切应力[τ]：", "MPa"},
                         {"许用挤压应力[σbs]：", "MPa"},
                         {"许用拉应力[σ]：", "MPa"}};
constexpr float kRowTop = 240, kRowStep = 420, kBoxLeft = 2760;

// For example, row 2 is at 240 + 420 × 2 = 1080.
float rowTop(int row) {
    return kRowTop + kRowStep * static_cast<float>(row);
}

// "τ=12.5MPa ≤ [τ]=100MPa，安全": a stress and its check, or the stress alone without an
// allowable.
std::string checked(const std::string& symbol, double stress, const std::string& allowedSymbol,
                    double allowed) {
    std::string text = symbol + "=" + resultText(stress) + "MPa";
    if (!(allowed > 0)) return text;
    const bool ok = std::fabs(stress) <= allowed;
    return text + (ok ? " ≤ " : " > ") + allowedSymbol + "=" + resultText(allowed) + "MPa" +
           (ok ? "，安全" : "，不安全");
}

} // namespace

// Each box is placed 60 above its row's caption top, next to the label column.
jqfrm::jqfrm(Application& app)
    : Form(app, kName, "剪切与挤压", 9720, 6300),
      FText(add<TextBox>("FText", kBoxLeft, rowTop(0) - 60, 1095, 360)),
      nText(add<TextBox>("nText", kBoxLeft, rowTop(1) - 60, 1095, 360)),
      jqmText(add<TextBox>("jqmText", kBoxLeft, rowTop(2) - 60, 1095, 360)),
      dText(add<TextBox>("dText", kBoxLeft, rowTop(3) - 60, 1095, 360)),
      tText(add<TextBox>("tText", kBoxLeft, rowTop(4) - 60, 1095, 360)),
      bText(add<TextBox>("bText", kBoxLeft, rowTop(5) - 60, 1095, 360)),
      kText(add<TextBox>("kText", kBoxLeft, rowTop(6) - 60, 1095, 360)),
      tbText(add<TextBox>("tbText", kBoxLeft, rowTop(7) - 60, 1095, 360)),
      xqText(add<TextBox>("xqText", kBoxLeft, rowTop(8) - 60, 1095, 360)),
      xjText(add<TextBox>("xjText", kBoxLeft, rowTop(9) - 60, 1095, 360)),
      xlText(add<TextBox>("xlText", kBoxLeft, rowTop(10) - 60, 1095, 360)),
      jtPicture(add<PictureBox>("jtPicture", 4560, 180, 4920, 2340)),
      jhLabel(add<Label>("jhLabel", 4560, 4500, 4920, 285)),
      jsCom(add<CommandButton>("jsCom", 4560, 5160, 1455, 615)),
      jtCom(add<CommandButton>("jtCom", 6300, 5160, 1455, 615)),
      endcom(add<CommandButton>("endcom", 8040, 5160, 1455, 615)) {
    icon = "icons/dremlo.png";
    // Label1 holds the captions at even indices 2i and the units at odd indices 2i + 1.
    for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) {
        auto& caption = add<Label>("Label1", 2 * i, 120, rowTop(i), 2580, 285);
        caption.setCaption(kRows[i].caption);
        caption.alignment = Align::Right;
        Label1.add(caption);
        auto& unit = add<Label>("Label1", 2 * i + 1, kBoxLeft + 1155, rowTop(i), 600, 285);
        unit.setCaption(kRows[i].unit);
        Label1.add(unit);
    }
    // Starts with a single shear plane, a value jointRefusal accepts.
    jqmText.setText("1");
    jtPicture.setBackColor(kInactiveBorder);
    // jgLabel holds the three stress lines; sjLabel holds the two design lines below them.
    for (int i = 0; i < 3; ++i) {
        auto& label = add<Label>("jgLabel", i, 4560, 2640 + 330.0f * i, 4920, 285);
        label.autoSize = true;
        jgLabel.add(label);
    }
    for (int i = 0; i < 2; ++i) {
        auto& label = add<Label>("sjLabel", i, 4560, 3720 + 330.0f * i, 4920, 285);
        label.autoSize = true;
        label.setForeColor(kDarkBlue);
        sjLabel.add(label);
    }
    jhLabel.autoSize = true;
    jhLabel.setForeColor(kRed);
    jsCom.setCaption("计算");
    // Calculates first, then refreshes the solution window with the document built from the boxes.
    jsCom.onClick = [this] {
        jsCom_Click();
        jtfrm::refresh(this->app(), kName, [this] { return solution(); });
    };
    wireSolutionButton(jtCom, [this] { return solution(); });
    endcom.setCaption("退出");
    endcom.onClick = [this] { endcom_Click(); };
    defaultButtons = {&jsCom};
    cancelButton = &endcom;
}

void jqfrm::endcom_Click() {
    unload();
}

// Each box contributes its leading number. The allowables are returned only with a joint that
// passed jointRefusal; otherwise the refusal text is carried instead.
jqfrm::CurrentJoint jqfrm::currentJoint() const {
    const auto value = [](const TextBox& box) { return leadingValue(box.text()); };
    Joint j{value(FText), value(nText), value(jqmText), value(dText),
            value(tText), value(bText), value(kText),   value(tbText)};
    if (const auto refusal = jointRefusal(j)) return {std::nullopt, {}, *refusal};
    return {j, {value(xqText), value(xjText), value(xlText)}, ""};
}

Document jqfrm::solution() const {
    const CurrentJoint current = currentJoint();
    if (!current.joint) return notice(kJointSolutionTitle, current.refusal);
    return jointSolution(*current.joint, current.allowed);
}

std::optional<std::string> jqfrm::variable(const std::string& name) const {
    if (name != "stresses") return std::nullopt;
    // Without a successful calculation, an empty table is returned.
    if (!stresses_) return exactTableText({}, 3);
    return exactTableText({{stresses_->shear, stresses_->bearing, stresses_->net}}, 3);
}

// Clears every result label and stresses_, so a failed calculation leaves none of an earlier one's
// results.
void jqfrm::clearResults() {
    for (auto* labels : {&jgLabel, &sjLabel})
        for (auto [i, label] : *labels)
            label->setCaption("");
    jhLabel.setCaption("");
    jtPicture.cls();
    stresses_.reset();
}

void jqfrm::jsCom_Click() {
    clearResults();
    const CurrentJoint current = currentJoint();
    if (!current.joint)
        return app().services().msgBox(current.refusal, kMsgOk, "警告");
    const auto s = jointStresses(*current.joint);
    if (!s) return app().services().msgBox("计算结果超出数值范围！", kMsgOk, "警告");
    stresses_ = s;
    drawJointFigure(jtPicture, *current.joint);
    const JointAllowables& a = current.allowed;
    jgLabel(0).setCaption(checked("τ", s->shear, "[τ]", a.shear));
    jgLabel(1).setCaption(checked("σbs", s->bearing, "[σbs]", a.bearing));
    jgLabel(2).setCaption(checked("σ", s->net, "[σ]", a.tension));
    // Without all three allowables, the stresses are shown without a verdict or a design.
    if (!(a.shear > 0 && a.bearing > 0 && a.tension > 0)) {
        jhLabel.setCaption("未输入许用应力，没有作强度校核。");
        return;
    }
    const bool safe = std::fabs(s->shear) <= a.shear && std::fabs(s->bearing) <= a.bearing &&
                      std::fabs(s->net) <= a.tension;
    jhLabel.setCaption(safe ? "安全!" : "不安全!");
    const JointDesign design = jointDesign(*current.joint, a);
    sjLabel(0).setCaption(design.diameter
                              ? "所需最小直径d=" + resultText(*design.diameter) + "mm"
                              : "任何直径都不能使三项同时满足。");
    sjLabel(1).setCaption(design.bolts ? "所需最少螺栓数n=" + std::to_string(*design.bolts)
                                       : "净截面强度不足，增加螺栓数无济于事。");
}

} // namespace dremlo
