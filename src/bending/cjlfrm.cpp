/*
 * Runs the indeterminate-beam calculator form. The constructor lays out the support options, the
 * span and material boxes, the three load-count boxes with their dialogs, three pictures and the
 * result labels, and wires every handler. currentBeam turns the chosen restraint, the spans and
 * the rows the dialogs stored in state_.cjl into an IndeterminateBeam or a refusal message, and
 * both jsCom_Click and solution start from it. jsCom_Click solves by the force method, fills the
 * labels and draws Q, M and, when rigidity accepts E and I, w. It keeps reactions_, sections_ and
 * deflection_ for variable to hand out.
 */
#include "bending/cjlfrm.h"

#include "entry/load_list.h"
#include "bending/exact_diagram.h"
#include "bending/indeterminate_solution.h"
#include "entry/count_box.h"
#include "mechanics/beam_kernel.h"
#include "platform/application.h"
#include "platform/convert.h"
#include "platform/diagram.h"
#include "solution/jtfrm.h"

#include <algorithm>
#include <cmath>

namespace dremlo {
namespace {

// Option i is cast straight to Restraint in currentBeam, so this order must match that enum's;
// index 3 is the continuous beam, the only one that shows l2.
constexpr const char* kSupports[] = {"左端固定、右端铰支", "左端铰支、右端固定", "两端固定",
                                     "三支座连续梁"};

// A span as typed: a number as a whole, and positive.
std::optional<std::string> spanRefusal(const TextBox& box, const std::string& name, double& value) {
    const std::string& text = box.text();
    // Blank or whitespace-only text is caught before parsing, so it gets the "没有输入" message rather
    // than the non-digit one.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return name + "没有输入！";
    const auto number = strictNumber(text);
    if (!number) return name + "中有非数字的字符，请只输入数字！";
    // Written as !(>0) so that a NaN is refused along with 0 and negatives; value is written only
    // when every check passes.
    if (!(*number > 0)) return name + "须大于0！";
    value = *number;
    return std::nullopt;
}

// A load that does not lie on [0, length].
std::optional<std::string> beyondBeam(const MemberLoads& loads, double length) {
    // A position that sums of typed values (1.1 + 2.2) put a rounding past an end is at
    // that end, as the control sections take it.
    const double near = kSameSection * length;
    // With near = kSameSection·length, a position between −near and length + near counts as on the
    // beam, and anything further out is refused.
    const auto off = [length, near](double x) { return x < -near || x > length + near; };
    for (const Force& f : loads.forces)
        if (off(f.x))
            return "有集中载荷的位置超出了梁的范围（x=" + resultText(f.x) + "m），请重新输入！";
    // A stretch is checked at both of its ends, and a negative length is refused even when both
    // ends fall on the beam.
    for (const Stretch& s : loads.stretches)
        if (off(s.start) || off(s.start + s.length) || s.length < 0)
            return "有均布载荷超出了梁的范围（起点" + resultText(s.start) + "m，长度" +
                   resultText(s.length) + "m），请重新输入！";
    for (const Couple& c : loads.couples)
        if (off(c.x))
            return "有集中力偶的位置超出了梁的范围（x=" + resultText(c.x) + "m），请重新输入！";
    return std::nullopt;
}

} // namespace

// Members are initialised in header order, so lgsFrame must stay declared before jzText, jbText,
// jlText and their buttons, which are created inside it.
cjlfrm::cjlfrm(Application& app, SharedState& state)
    // Wider than the beam calculator's 10560: the deflection's texts take one line beside the
    // pictures.
    : Form(app, kName, "超静定梁", 11520, 8760),
      zcFrame(add<Frame>("zcFrame", 120, 120, 3000, 1560)),
      l1Text(add<TextBox>("l1Text", 4140, 180, 855, 360)),
      l2Text(add<TextBox>("l2Text", 4140, 600, 855, 360)),
      EText(add<TextBox>("EText", 6900, 180, 855, 360)),
      IText(add<TextBox>("IText", 6900, 600, 855, 360)),
      ydText(add<TextBox>("ydText", 6900, 1020, 855, 360)),
      lgsFrame(add<Frame>("lgsFrame", 120, 1800, 9540, 780)),
      jzText(add<TextBox>("jzText", 1260, 300, 450, 360, &lgsFrame)),
      jbText(add<TextBox>("jbText", 4380, 300, 450, 360, &lgsFrame)),
      jlText(add<TextBox>("jlText", 7500, 300, 450, 360, &lgsFrame)),
      jzCom(add<CommandButton>("jzCom", 1770, 240, 1380, 480, &lgsFrame)),
      jbCom(add<CommandButton>("jbCom", 4890, 240, 1380, 480, &lgsFrame)),
      jlCom(add<CommandButton>("jlCom", 8010, 240, 1380, 480, &lgsFrame)),
      jlPicture(add<PictureBox>("jlPicture", 480, 2700, 6800, 1900)),
      wjPicture(add<PictureBox>("wjPicture", 480, 4680, 6800, 1900)),
      ndPicture(add<PictureBox>("ndPicture", 480, 6660, 6800, 1900)),
      jsCom(add<CommandButton>("jsCom", 7560, 6240, 1455, 615)),
      jtCom(add<CommandButton>("jtCom", 7560, 6960, 1455, 615)),
      endcom(add<CommandButton>("endcom", 7560, 7680, 1455, 615)), state_(state) {
    icon = "icons/dremlo.png";
    zcFrame.setCaption("支承方式");
    for (int i = 0; i < 4; ++i) {
        auto& option = add<OptionButton>("zcOption", i, 120, 300 + 300.0f * i, 2760, 285, &zcFrame);
        option.setCaption(kSupports[i]);
        zcOption.add(option);
    }
    zcOption(0).setValue(true); // design value, set before the handlers are wired
    // Each handler captures its own index so that zcOption_Click knows which support was picked.
    for (auto [i, option] : zcOption)
        option->onClick = [this, i] { zcOption_Click(i); };

    struct Caption {
        const char* text;
        float left, top, width;
        Control* container;
    };
    // Label1 indices follow this order: 2 and 3 are the l2 caption and its unit, which are hidden
    // below and toggled by zcOption_Click.
    const Caption captions[] = {
        {"跨长l1：", 3240, 240, 900, nullptr},        {"m", 5040, 240, 300, nullptr},
        {"跨长l2：", 3240, 660, 900, nullptr},        {"m", 5040, 660, 300, nullptr},
        {"弹性模量E：", 5460, 240, 1380, nullptr},    {"GPa", 7800, 240, 500, nullptr},
        {"惯性矩I：", 5460, 660, 1380, nullptr},      {"cm⁴", 7800, 660, 500, nullptr},
        {"许用挠度[w]：", 5460, 1080, 1380, nullptr}, {"mm", 7800, 1080, 500, nullptr},
        {"集中载荷数：", 120, 360, 1140, &lgsFrame},  {"均布载荷数：", 3240, 360, 1140, &lgsFrame},
        {"集中力偶数：", 6360, 360, 1140, &lgsFrame}};
    for (int i = 0; i < static_cast<int>(std::size(captions)); ++i) {
        const Caption& c = captions[i];
        auto& label = add<Label>("Label1", i, c.left, c.top, c.width, 285, c.container);
        label.setCaption(c.text);
        Label1.add(label);
    }
    l1Text.setText("5");
    l2Text.setText("5");
    // Hidden because option 0 starts checked, and only option 3 needs a second span.
    for (int i : {2, 3})
        Label1(i).setVisible(false);
    l2Text.setVisible(false);

    lgsFrame.setCaption("梁受力");
    // Each count box is tied to its change handler, the button that opens its dialog, the button
    // caption and the dialog name.
    wireCountBox(jzText, [this] { jzText_Change(); }, jzCom, "输入集中载荷", "cjzfrm");
    wireCountBox(jbText, [this] { jbText_Change(); }, jbCom, "输入均布载荷", "cjbfrm");
    wireCountBox(jlText, [this] { jlText_Change(); }, jlCom, "输入集中力偶", "cjofrm");
    // What the dialogs hold, on their buttons.
    const auto& s = state_.cjl;
    // The tooltip text is built when it is shown. It reads from s, which is state_.cjl itself, and
    // from the count box as it stands, so later edits in the dialogs appear without rewiring.
    jzCom.toolTip = [this, &s] {
        return pointLoadList(s.cjlLoadTab, s.cjlLoadSet, countOf(jzText), "N");
    };
    jbCom.toolTip = [this, &s] {
        return stretchLoadList(s.cjlDistTab, s.cjlDistSet, countOf(jbText), "N/m");
    };
    jlCom.toolTip = [this, &s] {
        return pointLoadList(s.cjlCoupleTab, s.cjlCoupleSet, countOf(jlText), "N·m");
    };

    for (PictureBox* picture : {&jlPicture, &wjPicture, &ndPicture})
        picture->setBackColor(kInactiveBorder);
    // showReactions fills these in order: one label for each support's force and one more for each
    // fixed support's couple.
    for (int i = 0; i < 4; ++i) {
        auto& label = add<Label>("fcLabel", i, 7440, 2880 + 360.0f * i, 2900, 285);
        label.autoSize = true;
        fcLabel.add(label);
    }
    // Longer texts (in English) wrap at the form's edge rather than being cut.
    for (int i = 0; i < 3; ++i) {
        auto& label = add<Label>("ydLabel", i, 7440, 4560 + 360.0f * i, 3960, 285);
        label.autoSize = true;
        label.wordWrap = true;
        label.setForeColor(kDarkBlue);
        ydLabel.add(label);
    }

    jsCom.setCaption("计算");
    jsCom.setEnabled(false); // until a dialog is confirmed, as in the beam calculator
    // The recalculation runs first; jtfrm::refresh then gets this form's name and a way to rebuild
    // solution().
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

// Only index 3 needs l2. currentBeam reads l2Text only for Restraint::Continuous, so a hidden l2
// box never blocks the other supports.
void cjlfrm::zcOption_Click(int index) {
    const bool continuous = index == 3;
    for (int i : {2, 3})
        Label1(i).setVisible(continuous);
    l2Text.setVisible(continuous);
}

void cjlfrm::jzText_Change() {
    correctCount(jzText, jzCom);
}
void cjlfrm::jbText_Change() {
    correctCount(jbText, jbCom);
}
void cjlfrm::jlText_Change() {
    correctCount(jlText, jlCom);
}

void cjlfrm::endcom_Click() {
    unload();
}

void cjlfrm::warn(const std::string& prompt) {
    app().services().msgBox(prompt, kMsgOk, "警告");
}

// The first failing check wins, in the order restraint, l1, l2, loads beyond the beam; a refusal
// carries no beam.
cjlfrm::CurrentBeam cjlfrm::currentBeam() const {
    IndeterminateBeam beam;
    int chosen = 0;
    // The first checked option decides; with none checked, chosen reaches 4 and there is nothing
    // to cast.
    while (chosen < 4 && !zcOption(chosen).value())
        ++chosen;
    if (chosen == 4) return {std::nullopt, "请先选择梁的支承方式。"};
    beam.restraint = static_cast<Restraint>(chosen);
    if (auto refusal = spanRefusal(l1Text, "跨长l1", beam.l1)) return {std::nullopt, *refusal};
    if (beam.restraint == Restraint::Continuous)
        if (auto refusal = spanRefusal(l2Text, "跨长l2", beam.l2)) return {std::nullopt, *refusal};
    const cjlModule& c = state_.cjl;
    BeamLoads rows;
    // A table is used only once its dialog has set its flag, and only its first rows up to the
    // count typed now. Lowering a count therefore drops trailing rows without deleting them.
    if (c.cjlLoadSet) rows.points = c.cjlLoadTab.firstRows(countOf(jzText));
    if (c.cjlDistSet) rows.dists = c.cjlDistTab.firstRows(countOf(jbText));
    if (c.cjlCoupleSet) rows.couples = c.cjlCoupleTab.firstRows(countOf(jlText));
    beam.loads = memberLoads(rows);
    // Load positions are checked after memberLoads has converted the rows, against the whole
    // length that beamLength gives for the chosen restraint.
    if (auto refusal = beyondBeam(beam.loads, beamLength(beam))) return {std::nullopt, *refusal};
    return {beam, ""};
}

// For example, E = 200 GPa and I = 1000 cm⁴ give 200·1000·10 = 2×10⁶ N·m². The negated comparisons
// also reject a NaN from leadingValue.
std::optional<double> cjlfrm::rigidity() const {
    const double modulus = leadingValue(EText.text()), inertia = leadingValue(IText.text());
    if (!(modulus > 0) || !(inertia > 0)) return std::nullopt;
    // E in GPa, I in cm⁴: EI = E·10⁹ · I·10⁻⁸ N·m².
    return modulus * inertia * 10;
}

// Deflection inputs go along only when rigidity accepts E and I. The allowance is carried with a
// flag saying whether it is positive, so a blank [w] still yields the deflection without the
// check.
Document cjlfrm::solution() const {
    const CurrentBeam current = currentBeam();
    if (!current.beam) return notice(kIndeterminateSolutionTitle, current.refusal);
    std::optional<DeflectionInputs> deflection;
    if (rigidity()) {
        const double allowed = leadingValue(ydText.text());
        deflection = DeflectionInputs{leadingValue(EText.text()), leadingValue(IText.text()),
                                      allowed, allowed > 0};
    }
    return indeterminateSolution(*current.beam, deflection);
}

// The values are those of the last jsCom_Click, not of the current inputs; the second argument
// matches each row's column count.
std::optional<std::string> cjlfrm::variable(const std::string& name) const {
    if (name == "reactions") return exactTableText(reactions_, 3);
    if (name == "controlSections") return exactTableText(sections_, 5);
    if (name == "deflection") return exactTableText(deflection_, 3);
    return std::nullopt;
}

// Called first in jsCom_Click, so a refused or failing press leaves empty labels, pictures and
// tables instead of the previous results.
void cjlfrm::clearResults() {
    for (auto [i, label] : fcLabel)
        label->setCaption("");
    for (auto [i, label] : ydLabel)
        label->setCaption("");
    for (PictureBox* picture : {&jlPicture, &wjPicture, &ndPicture})
        picture->cls();
    reactions_.clear();
    sections_.clear();
    deflection_.clear();
}

void cjlfrm::jsCom_Click() {
    clearResults();
    const CurrentBeam current = currentBeam();
    if (!current.beam) return warn(current.refusal);
    // No solution at all is reported as loads out of range.
    const auto solved = solveForceMethod(*current.beam);
    if (!solved) return warn("载荷数值超出计算范围！");
    // The labels show the reactions in 32 bits.
    for (const SupportReaction& r : solved->reactions)
        if (!fitsSingle(r.force) || !fitsSingle(r.couple)) return warn("支座反力超出数值范围！");
    // Results are stored only after every reaction has passed the float check, so a refusal leaves
    // the tables empty.
    const BeamAnalysis& a = solved->analysis;
    for (const SupportReaction& r : solved->reactions)
        reactions_.push_back({r.x, r.force, r.couple});
    for (const BeamSection& s : a.sections)
        sections_.push_back({s.x, s.qLeft, s.qRight, s.mLeft, s.mRight});
    // showReactions pairs solved->supports with solved->reactions by index, the same order
    // reactions_ keeps.
    showReactions(*solved);
    const double length = beamLength(*current.beam);
    // The last two fields are the drawing factor and a flag; Q and M are drawn as they are, while
    // w is drawn with 1000 to give mm.
    drawExactCurve(jlPicture, "N", {a.shear, a.shearRange, length, 1, true});
    drawExactCurve(wjPicture, "N·m", {a.moment, a.momentRange, length, 1, true});
    // Without a valid EI, the Q and M diagrams stay but w is left blank with a hint.
    if (const auto ei = rigidity())
        showDeflection(*solved, *ei);
    else
        ydLabel(0).setCaption("输入弹性模量和惯性矩后可计算挠度。");
}

void cjlfrm::showReactions(const ForceMethodSolution& s) {
    int label = 0;
    // label runs separately from i because a fixed support takes two labels: two fixed ends fill
    // labels 0 to 3, force then couple for each.
    for (std::size_t i = 0; i < s.supports.size(); ++i) {
        const SupportPoint& support = s.supports[i];
        const SupportReaction& r = s.reactions[i];
        fcLabel(label++).setCaption("R" + support.name + "=" + signedText(single(r.force)) + "N");
        if (support.fixed)
            fcLabel(label++).setCaption("M" + support.name + "=" + signedText(single(r.couple)) +
                                        "N·m");
    }
}

void cjlfrm::showDeflection(const ForceMethodSolution& s, double ei) {
    // Deflection comes from the BeamModel in s.superposed; a nullopt is reported as out of range,
    // before anything is stored or drawn.
    const auto r = beamDeflection(s.superposed, ei);
    if (!r) return warn("计算结果超出数值范围，请检查载荷、梁长及E、I！");
    // The control sections of the forces and the sections where θ = 0.
    std::vector<double> at = r->sections;
    for (const BeamSection& section : s.analysis.sections)
        at.push_back(section.x);
    // Sorting and then removing equal neighbours gives one row per section in ascending order,
    // even where the two lists repeat a section.
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    for (double x : at)
        deflection_.push_back({x, r->slopeAt(x), r->deflectionAt(x)});

    drawExactCurve(ndPicture, "mm", {r->deflection, r->deflectionRange, s.superposed.length, 1000});
    // Kept in mm, both for the label and for comparison with [w], which is typed in mm.
    const double largest = std::fabs(r->largest.value) * 1000;
    ydLabel(0).setCaption("最大挠度|w|max=" + resultText(largest) + "mm");
    ydLabel(1).setCaption("位于x=" + resultText(r->largest.x) + "m处");
    const double allowed = leadingValue(ydText.text());
    // A blank or non-positive allowance skips the check rather than declaring the beam unsafe;
    // equality with [w] counts as safe.
    ydLabel(2).setCaption(!(allowed > 0) ? "未输入许用挠度[w]，没有作刚度校核。"
                          : largest <= allowed ? "安全!"
                                               : "不安全!");
}

} // namespace dremlo
