/*
 * Builds the combined bending-and-torsion form, opens the torsion and beam calculators linked to
 * it, and checks a hollow or solid shaft against the diagrams they report back. Drawn diagrams
 * arrive through keepTorsion and keepBending, which the links set up in lendPictures call. Any new
 * diagram or edited input clears the shown verdict. strengthCheck runs evaluate, which validates
 * D, d and [σ] before calling criticalSection, then shows the stress, its section and the verdict
 * and keeps the check in lastCheck_, which enables the stress-state button. solution re-runs
 * evaluate with the last theory, and sameScale puts the kept diagrams on one x scale.
 */
#include "combined/wnfrm.h"

#include "platform/application.h"
#include "platform/convert.h"
#include "platform/diagram.h"
#include "solution/jtfrm.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace dremlo {

// The text boxes take &Frame1 as their container, which works only because Frame1 is declared
// before them in the class and so is initialized first; reordering the members would hand them an
// unconstructed frame.
wnfrm::wnfrm(Application& app, SharedState& state)
    : Form(app, kName, "弯扭计算", 10905, 8625),
      Frame1(add<Frame>("Frame1", 240, 4200, 2655, 2175)),
      Text1(add<TextBox>("Text1", 960, 233, 855, 495, &Frame1)),
      Text2(add<TextBox>("Text2", 960, 833, 855, 495, &Frame1)),
      Text3(add<TextBox>("Text3", 960, 1440, 855, 495, &Frame1)),
      nzPicture(add<PictureBox>("nzPicture", 3240, 240, 6800, 2500)),
      jtCom(add<CommandButton>("jtCom", 8945, 7780, 1095, 600)),
      ylCom(add<CommandButton>("ylCom", 7005, 7780, 1800, 600)),
      zcLabel(add<Label>("zcLabel", 3240, 7720, 3660, 285)), state_(state) {
    zcLabel.autoSize = true;
    zcLabel.wordWrap = true;
    zcLabel.setForeColor(kRed);
    // The solution button calls solution(), which evaluates afresh from the current inputs instead
    // of reusing the last verdict.
    wireSolutionButton(jtCom, [this] { return solution(); });
    ylCom.setCaption("危险点应力状态");
    // Off until a check succeeds: strengthCheck turns it on and clearVerdict turns it off again.
    ylCom.setEnabled(false);
    ylCom.onClick = [this] { ylCom_Click(); };
    icon = "icons/combined.png";
    const char* captions[] = {"扭转信息",     "第一平面弯曲信息", "第二平面弯曲信息",
                              "第三强度校核", "第四强度校核",     "退  出"};
    // Button indices follow Command1_Click's switch: 0 opens torsion, 1 and 2 the two bending
    // planes, 3 and 4 the third and fourth theory checks, 5 exits.
    for (int i = 0; i < 6; ++i) {
        // 1920 twips wide, not 1600: "第一平面弯曲信息" needs the room in the shipped face.
        auto& button = add<CommandButton>("Command1", i, 360, 360 + 600.0f * i, 1920, 600);
        button.setCaption(captions[i]);
        button.onClick = [this, i] { Command1_Click(i); };
        Command1.add(button);
    }
    // Enter runs the third-theory check and Esc presses the exit button.
    defaultButtons = {&Command1(3)};
    cancelButton = &Command1(5);
    Frame1.setCaption("相关参数");
    // Editing D, d or [σ] clears the verdict, so a shown verdict never stands beside inputs it was
    // not computed from.
    for (TextBox* box : {&Text1, &Text2, &Text3})
        box->onChange = [this] { clearVerdict(); };

    struct FrameLabel {
        const char* name;
        int index;
        const char* text;
        float left, top;
    };
    const FrameLabel frameLabels[] = {
        {"Label1", 0, "D", 540, 360},    {"Label1", 1, "d", 540, 960},
        {"Label1", 2, "[σ]", 360, 1567}, {"dwLabel", 0, "mm", 1920, 360},
        {"dwLabel", 1, "mm", 1920, 960}, {"dwLabel", 2, "MPa", 1920, 1567}};
    for (const FrameLabel& f : frameLabels) {
        auto& label = add<Label>(f.name, f.index, f.left, f.top, 600, 255, &Frame1);
        label.setCaption(f.text);
        label.autoSize = true;
        (f.name == std::string("Label1") ? Label1 : dwLabel).add(label);
    }

    for (int plane : {0, 1}) {
        auto& picture =
            add<PictureBox>("wjpicture", plane, 3240, plane == 0 ? 2700 : 5160, 6800, 2500);
        wjpicture.add(picture);
    }
    for (auto* picture : {&nzPicture, &wjpicture(0), &wjpicture(1)}) {
        picture->setBackColor(kInactiveBorder);
        picture->setForeColor(kBlack);
    }

    struct PictureLabel {
        const char* text;
        float left, top;
    };
    // These six labels start hidden and are lent with nzPicture through lentTorquePicture, so the
    // linked torsion calculator places and shows them; indices 4 and 5 are drawn in blue.
    const PictureLabel pictureLabels[] = {{"m", 5640, 1200}, {"0", 113, 1200}, {"", 5400, 1320},
                                          {"N·m", 360, 0},   {"", 360, 360},   {"", 0, 0}};
    for (int i = 0; i < 6; ++i) {
        const PictureLabel& p = pictureLabels[i];
        auto& label = add<Label>("Label2", i, p.left, p.top, 600, 240, &nzPicture);
        label.setCaption(p.text);
        label.autoSize = true;
        label.transparent = true;
        label.setVisible(false);
        if (i >= 4) label.setForeColor(kBlue);
        Label2.add(label);
    }

    for (int i = 0; i < 3; ++i) {
        // 10.5 points, not 12: "σr3max=" with seven digits and "MPa" fits beside the pictures.
        auto& label = add<Label>("xdLabel", i, 240, 6600 + 480.0f * i, 2940, 375);
        label.setForeColor(kDarkBlue);
        label.setFont({"宋体", 10.5, true});
        xdLabel.add(label);
    }
}

void wnfrm::Command1_Click(int index) {
    switch (index) {
    case 0:
        linkTorsion();
        break;
    case 1:
    case 2:
        // Button 1 maps to plane 0 and button 2 to plane 1, matching xblPlane.
        linkBeam(static_cast<std::int16_t>(index - 1));
        break;
    case 3:
        strengthCheck(Theory::Third);
        break;
    case 4:
        strengthCheck(Theory::Fourth);
        break;
    case 5:
        unload();
        break;
    default:
        break;
    }
}

void wnfrm::linkTorsion() {
    state_.nznl.nzLinked = true; // before it loads: a linked calculator starts afresh
    Form& torsion = app().form("nznlfrm");
    torsion.show();
    hide();
    torsion.move(0, 0);
}

void wnfrm::linkBeam(std::int16_t plane) {
    state_.xbl.xblLinked = true;
    state_.xbl.xblPlane = plane;
    if (plane == 0) hide(); // the second plane leaves this form open behind the calculator
    Form& beam = app().form("xblnlfrm");
    beam.show();
    beam.move(0, 0);
}

// A newly drawn or removed torque diagram changes what the check would find, so the old verdict
// goes.
void wnfrm::keepTorsion(std::optional<DrawnTorsion> drawn) {
    torsion_ = std::move(drawn);
    clearVerdict();
}

void wnfrm::keepBending(int plane, std::optional<DrawnBending> drawn) {
    // A plane other than 0 or 1 stores nothing, yet the verdict is still cleared.
    if (plane == 0 || plane == 1) planes_[static_cast<std::size_t>(plane)] = std::move(drawn);
    clearVerdict();
}

// A verdict stands only for the diagrams and the shaft it was computed from.
void wnfrm::clearVerdict() {
    for (auto [i, label] : xdLabel)
        label->setCaption("");
    lastCheck_.reset();
    ylCom.setEnabled(false);
}

void wnfrm::ylCom_Click() {
    // Does nothing while no verdict is shown or when no stress-state form is linked.
    if (!lastCheck_ || !state_.links.stressAt) return;
    PointStress point =
        criticalPoint(lastCheck_->forces, sectionModulus(lastCheck_->outer, lastCheck_->inner));
    // criticalPoint leaves [σ] at 0, so the allowed stress of the kept check is filled in here.
    point.allowed = lastCheck_->allowed;
    state_.links.stressAt(point);
}

// The links reach the form through the application, not through one instance: a linked
// calculator outlives an unload of this form, and its next draw loads a fresh one.
void wnfrm::lendPictures(Application& a, SharedState& state) {
    CombinedLinks& links = state.links;
    // Each link looks the form up through the application at call time, so it reaches whichever
    // instance is currently loaded; the Application must outlive the links.
    links.torquePicture = [&a] { return a.form<wnfrm>().lentTorquePicture(); };
    links.momentPicture = [&a](std::int16_t plane) { return &a.form<wnfrm>().wjpicture(plane); };
    links.torsionDrawn = [&a](std::optional<DrawnTorsion> d) {
        a.form<wnfrm>().keepTorsion(std::move(d));
    };
    links.bendingDrawn = [&a](std::int16_t plane, std::optional<DrawnBending> d) {
        a.form<wnfrm>().keepBending(plane, std::move(d));
    };
    links.back = [&a] {
        wnfrm& form = a.form<wnfrm>();
        form.sameScale();
        form.show();
    };
}

// Worked example: with a 2 m longest member and a 1 m one, share is 0.5, so x1 = 5 − 10 = −5 and
// the x span becomes twice the wide diagram's; the shorter member's drawing then covers half the
// width.
void wnfrm::sameScale() {
    struct Drawn {
        PictureBox& picture;
        double length;
        const char* name;
    };
    std::vector<Drawn> drawn;
    const auto usable = [](double length) { return length > 0 && std::isfinite(length); };
    // A diagram whose length is not positive or not finite is left out of both the rescaling and
    // the lengths message.
    if (torsion_ && usable(torsion_->length))
        drawn.push_back({nzPicture, torsion_->length, "扭矩图"});
    for (int plane : {0, 1})
        if (const auto& p = planes_[static_cast<std::size_t>(plane)]; p && usable(p->length))
            drawn.push_back({wjpicture(plane), p->length, plane == 0 ? "第一平面" : "第二平面"});
    double longest = 0;
    for (const Drawn& d : drawn)
        longest = std::max(longest, d.length);
    std::string lengths;
    bool differ = false;
    for (const Drawn& d : drawn) {
        // With a single usable diagram differ stays false and the message below is cleared.
        differ = differ || d.length != longest;
        lengths +=
            (lengths.empty() ? "" : "，") + std::string(d.name) + plainText(single(d.length)) + "m";
        // An empty picture is not rescaled, but its length still appears in the message.
        if (d.picture.displayList().empty()) continue;
        // The member's 5 to 105 spans its share of the longest member's; the value axis at 5
        // stays where it is.
        const double share = d.length / longest;
        const ScaleRect& wide = kWideDiagram.scale;
        const float x1 = single(5 - 5 / share),
                    x2 = single(5 - 5 / share + (wide.x2 - wide.x1) / share);
        const ScaleRect now = d.picture.scaleRect();
        // Skipping an unchanged scale avoids moving labels on every return from a calculator.
        if (!std::isfinite(x1) || !std::isfinite(x2) || (now.x1 == x1 && now.x2 == x2)) continue;
        // Its labels stay at their places in the drawing, not on the screen.
        std::vector<std::pair<Control*, std::pair<float, float>>> labels;
        for (const auto& control : controls())
            if (control->container() == &d.picture)
                labels.push_back({control.get(), {control->left(), control->top()}});
        d.picture.scale(x1, wide.y1, x2, wide.y2);
        for (const auto& [control, at] : labels)
            control->move(at.first, at.second);
    }
    zcLabel.setCaption(differ ? "各图的轴长不同：" + lengths + "，各图按同一比例绘制。" : "");
}

LentTorquePicture wnfrm::lentTorquePicture() {
    LentTorquePicture lent{&nzPicture, {}};
    for (int i = 0; i < 6; ++i)
        lent.labels[static_cast<std::size_t>(i)] = &Label2(i);
    return lent;
}

void wnfrm::warn(const char* text) const {
    app().services().msgBox(text, kMsgOk, "警告");
}

wnfrm::Outcome wnfrm::evaluate(Theory theory) const {
    const double outer = leadingValue(Text1.text());
    const double inner = leadingValue(Text2.text());
    const double allowed = leadingValue(Text3.text());
    // The first failing rule gives the message. Writing !(x > 0) also rejects a NaN, and inner <
    // outer keeps the ring ratio below 1, so the modulus is positive.
    if (!(outer > 0)) return {{}, 0, "外径D没有输入或不是正数！"};
    if (inner < 0) return {{}, 0, "内径d不能为负数！"};
    if (inner >= outer) return {{}, 0, "内径d必须小于外径D！"};
    if (!(allowed > 0)) return {{}, 0, "许用应力[σ]没有输入或不是正数！"};
    const ShaftDiagrams diagrams{
        torsion_ ? &*torsion_ : nullptr,
        {planes_[0] ? &*planes_[0] : nullptr, planes_[1] ? &*planes_[1] : nullptr}};
    if (!diagrams.any()) return {{}, 0, "还没有绘制扭矩图或弯矩图！"};
    const double length = shaftLength(diagrams);
    // The length must also be finite as a float, since x is later shown through single().
    if (!(length > 0) || !std::isfinite(single(length)))
        return {{}, 0, "内力图的轴长无效，无法校核！"};
    const double modulus = sectionModulus(outer, inner);
    if (!(modulus > 0) || !std::isfinite(modulus)) return {{}, 0, "数值超出范围，无法校核！"};
    const auto worst = criticalSection(diagrams, theory, modulus);
    // The stress is shown as a float, so a value finite in double but overflowing single is
    // refused too.
    if (!worst || !std::isfinite(single(worst->stress))) return {{}, 0, "数值超出范围，无法校核！"};
    return {CombinedCheck{outer, inner, allowed, theory, worst->x, worst->forces}, worst->stress,
            nullptr};
}

void wnfrm::strengthCheck(Theory theory) {
    lastTheory_ = theory;
    // The solution window is refreshed before the check, so it reflects the chosen theory even
    // when the check is refused.
    jtfrm::refresh(app(), kName, [this] { return solution(); });
    const Outcome outcome = evaluate(theory);
    // A refusal only warns; the labels and lastCheck_ are left as they were.
    if (!outcome.check) return warn(outcome.refusal);
    const float stress = single(outcome.stress);
    xdLabel(0).setCaption(std::string(theory == Theory::Third ? "σr3max=" : "σr4max=") +
                          signedText(stress) + "MPa");
    xdLabel(1).setCaption("位于x=" + plainText(single(outcome.check->x)) + "m");
    // Judged on the stress as shown, so that a value shown equal to [σ] passes.
    xdLabel(2).setCaption(stress <= single(outcome.check->allowed) ? "安全!" : "不安全!");
    lastCheck_ = outcome.check;
    ylCom.setEnabled(true);
}

Document wnfrm::solution() const {
    // Works from the current inputs rather than lastCheck_, so it still answers after the verdict
    // was cleared; a refusal becomes a notice document with the same message.
    const Outcome outcome = evaluate(lastTheory_);
    if (!outcome.check) return notice(kCombinedSolutionTitle, outcome.refusal);
    return combinedSolution(*outcome.check);
}

} // namespace dremlo
