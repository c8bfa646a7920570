/*
 * Builds and runs the axial-bar calculator form. The constructor lays out the support options, the
 * gap, temperature and allowable-stress boxes, the three count boxes with their entry dialogs, the
 * two diagram pictures and the result labels, then wires the buttons. A press on "计算" clears the
 * old results and gets the bar from currentBar, which reads the chosen support, the shared-state
 * tables cut to the typed counts, and the text boxes. It then solves the bar, fills the four
 * tables that variable reports, draws both diagrams and writes the labels. solution uses the same
 * currentBar, so it refuses exactly what a press refuses.
 */
#include "axial/lyfrm.h"

#include "axial/axial_solution.h"
#include "axial/bar_diagram.h"
#include "entry/count_box.h"
#include "platform/application.h"
#include "platform/convert.h"
#include "platform/diagram.h"
#include "solution/jtfrm.h"

#include <cmath>

namespace dremlo {
namespace {

// The index here is the option's index and is cast to AxialSupport in currentBar; index 3, the gap
// case, is what zcOption_Click and showResults test for.
constexpr const char* kSupports[] = {"左端固定、右端自由", "右端固定、左端自由", "两端固定",
                                     "左端固定、右端留间隙Δ"};
// Segments whose results the form lists; the worked solution lists every one.
constexpr int kListedSegments = 6;

} // namespace

lyfrm::lyfrm(Application& app, SharedState& state)
    // Wider than the indeterminate beam's 10560: a segment's σ and Δl take one line beside the
    // pictures.
    : Form(app, kName, "轴向拉压", 11520, 8760),
      zcFrame(add<Frame>("zcFrame", 120, 120, 3600, 1560)),
      jxText(add<TextBox>("jxText", 5520, 180, 855, 360)),
      wdText(add<TextBox>("wdText", 5520, 600, 855, 360)),
      xsText(add<TextBox>("xsText", 5520, 1020, 855, 360)),
      xlText(add<TextBox>("xlText", 8760, 180, 855, 360)),
      xyText(add<TextBox>("xyText", 8760, 600, 855, 360)),
      lgsFrame(add<Frame>("lgsFrame", 120, 1800, 10200, 780)),
      fdText(add<TextBox>("fdText", 1020, 300, 450, 360, &lgsFrame)),
      jzText(add<TextBox>("jzText", 4380, 300, 450, 360, &lgsFrame)),
      jbText(add<TextBox>("jbText", 7920, 300, 450, 360, &lgsFrame)),
      fdCom(add<CommandButton>("fdCom", 1530, 240, 1500, 480, &lgsFrame)),
      jzCom(add<CommandButton>("jzCom", 4890, 240, 1500, 480, &lgsFrame)),
      jbCom(add<CommandButton>("jbCom", 8430, 240, 1620, 480, &lgsFrame)),
      zlPicture(add<PictureBox>("zlPicture", 240, 2700, 6000, 2500)),
      wyPicture(add<PictureBox>("wyPicture", 240, 5280, 6000, 2500)),
      jhLabel(add<Label>("jhLabel", 6420, 5760, 3960, 285)),
      jsCom(add<CommandButton>("jsCom", 8760, 6240, 1455, 615)),
      jtCom(add<CommandButton>("jtCom", 8760, 6960, 1455, 615)),
      endcom(add<CommandButton>("endcom", 8760, 7680, 1455, 615)), state_(state) {
    icon = "icons/dremlo.png";
    zcFrame.setCaption("支承方式");
    for (int i = 0; i < 4; ++i) {
        auto& option = add<OptionButton>("zcOption", i, 120, 300 + 300.0f * i, 3360, 285, &zcFrame);
        option.setCaption(kSupports[i]);
        zcOption.add(option);
    }
    zcOption(0).setValue(true); // design value, set before the handlers are wired
    // Each handler captures its option's index, so zcOption_Click knows which option fired.
    for (auto [i, option] : zcOption)
        option->onClick = [this, i] { zcOption_Click(i); };

    struct Caption {
        const char* text;
        float left, top, width;
        Control* container;
    };
    // Label1 takes its indices from this order, and zcOption_Click shows or hides indices 0 and 1
    // (the gap caption and its unit), so those two entries must stay first.
    const Caption captions[] = {
        {"间隙Δ：", 3840, 240, 1620, nullptr},          {"mm", 6420, 240, 600, nullptr},
        {"温度变化ΔT：", 3840, 660, 1620, nullptr},     {"°C", 6420, 660, 600, nullptr},
        {"线膨胀系数α：", 3840, 1080, 1620, nullptr},   {"1/°C", 6420, 1080, 600, nullptr},
        {"许用拉应力[σt]：", 6960, 240, 1800, nullptr}, {"MPa", 9660, 240, 600, nullptr},
        {"许用压应力[σc]：", 6960, 660, 1800, nullptr}, {"MPa", 9660, 660, 600, nullptr},
        {"杆段数：", 120, 360, 900, &lgsFrame},          {"集中力数：", 3240, 360, 1140, &lgsFrame},
        {"均布载荷数：", 6600, 360, 1320, &lgsFrame}};
    for (int i = 0; i < static_cast<int>(std::size(captions)); ++i) {
        const Caption& c = captions[i];
        auto& label = add<Label>("Label1", i, c.left, c.top, c.width, 285, c.container);
        label.setCaption(c.text);
        Label1.add(label);
    }
    jxText.setText("0");
    // Option 0 was set before any handler was wired, so this call hides the gap caption, unit and
    // box, which would otherwise show.
    zcOption_Click(0);

    lgsFrame.setCaption("杆件与载荷");
    wireCountBox(fdText, [this] { fdText_Change(); }, fdCom, "输入杆段", "lydfrm");
    wireCountBox(jzText, [this] { jzText_Change(); }, jzCom, "输入集中力", "lyzfrm");
    wireCountBox(jbText, [this] { jbText_Change(); }, jbCom, "输入均布载荷", "lybfrm");

    for (PictureBox* picture : {&zlPicture, &wyPicture})
        picture->setBackColor(kInactiveBorder);
    // One line per segment, up to six; showResults turns the last line into a summary when there
    // are more segments than lines.
    for (int i = 0; i < kListedSegments; ++i) {
        auto& label = add<Label>("dLabel", i, 6420, 2760 + 300.0f * i, 4980, 285);
        label.autoSize = true;
        dLabel.add(label);
    }
    // showResults fills these in order: the total Δl first, then one line per reaction, then the
    // gap note.
    for (int i = 0; i < 3; ++i) {
        auto& label = add<Label>("fcLabel", i, 6420, 4680 + 330.0f * i, 3960, 285);
        label.autoSize = true;
        label.setForeColor(kDarkBlue);
        fcLabel.add(label);
    }
    jhLabel.autoSize = true;
    jhLabel.setForeColor(kRed);

    jsCom.setCaption("计算");
    jsCom.onClick = [this] {
        jsCom_Click();
        // After the press, the solution window is refreshed with the worked solution of the same
        // inputs.
        jtfrm::refresh(this->app(), kName, [this] { return solution(); });
    };
    wireSolutionButton(jtCom, [this] { return solution(); });
    endcom.setCaption("退出");
    endcom.onClick = [this] { endcom_Click(); };
    // Enter presses "计算" and Esc presses "退出".
    defaultButtons = {&jsCom};
    cancelButton = &endcom;
}

void lyfrm::zcOption_Click(int index) {
    // The gap belongs to the bar that stops short of a wall.
    const bool gap = index == 3;
    for (int i : {0, 1})
        Label1(i).setVisible(gap);
    jxText.setVisible(gap);
}

void lyfrm::fdText_Change() {
    correctCount(fdText, fdCom);
}
void lyfrm::jzText_Change() {
    correctCount(jzText, jzCom);
}
void lyfrm::jbText_Change() {
    correctCount(jbText, jbCom);
}

void lyfrm::endcom_Click() {
    unload();
}

void lyfrm::warn(const std::string& prompt) {
    app().services().msgBox(prompt, kMsgOk, "警告");
}

// The checks run in this order, and the first failure gives the refusal: support chosen, at least
// one segment, every segment positive, every load on the bar, gap not negative. A table is used
// only while its set flag is true, and only as many of its first rows as its count box gives. An
// unset table reads as empty, so missing segments are refused but missing loads are not.
lyfrm::CurrentBar lyfrm::currentBar() const {
    int chosen = 0;
    // The loop stops at the first chosen option; reaching 4 means no option is chosen.
    while (chosen < 4 && !zcOption(chosen).value())
        ++chosen;
    if (chosen == 4) return {std::nullopt, "请先选择杆的支承方式。"};
    const lyModule& ly = state_.ly;
    const auto segments = ly.lySegSet ? ly.lySegTab.firstRows(countOf(fdText))
                                      : std::span<const double>{};
    if (segments.empty()) return {std::nullopt, "请先输入杆段！"};
    AxialBar bar = axialBar(
        static_cast<AxialSupport>(chosen), segments,
        ly.lyLoadSet ? ly.lyLoadTab.firstRows(countOf(jzText)) : std::span<const double>{},
        ly.lyDistSet ? ly.lyDistTab.firstRows(countOf(jbText)) : std::span<const double>{});
    // A nonzero result is the segment number put into the message; zero means every segment
    // passes.
    if (const int bad = firstBadBarSegment(bar))
        return {std::nullopt,
                "第" + std::to_string(bad) + "段的长度、面积和弹性模量都须大于0，请重新输入！"};
    if (loadOffBar(bar)) return {std::nullopt, "有载荷超出了杆的范围，请重新输入！"};
    if (bar.support == AxialSupport::FixedGap) {
        bar.gap = leadingValue(jxText.text());
        // The negated test also refuses a NaN gap, which a plain gap < 0 would let through.
        if (!(bar.gap >= 0)) return {std::nullopt, "间隙Δ不能小于0，请重新输入！"};
    }
    // ΔT and α are read for every support, not only for the gap case.
    bar.deltaT = leadingValue(wdText.text());
    bar.alpha = leadingValue(xsText.text());
    return {bar, ""};
}

Document lyfrm::solution() const {
    const CurrentBar current = currentBar();
    // A refused bar gives a notice holding the same message a press would show.
    if (!current.bar) return notice(kAxialSolutionTitle, current.refusal);
    return axialSolution(*current.bar, leadingValue(xlText.text()), leadingValue(xyText.text()));
}

// The column counts 3, 3, 2 and 2 match the row widths pushed in jsCom_Click.
std::optional<std::string> lyfrm::variable(const std::string& name) const {
    if (name == "forces") return exactTableText(forces_, 3);
    if (name == "segments") return exactTableText(segments_, 3);
    if (name == "reactions") return exactTableText(reactions_, 2);
    if (name == "displacement") return exactTableText(displacement_, 2);
    return std::nullopt;
}

// Runs first on every press, so a refused or failed press leaves no stale labels, pictures or
// tables.
void lyfrm::clearResults() {
    for (auto* labels : {&dLabel, &fcLabel})
        for (auto [i, label] : *labels)
            label->setCaption("");
    jhLabel.setCaption("");
    for (PictureBox* picture : {&zlPicture, &wyPicture})
        picture->cls();
    forces_.clear();
    segments_.clear();
    reactions_.clear();
    displacement_.clear();
}

void lyfrm::jsCom_Click() {
    clearResults();
    const CurrentBar current = currentBar();
    if (!current.bar) return warn(current.refusal);
    const auto solved = solveBar(*current.bar);
    // An empty result from solveBar is reported as out of numeric range.
    if (!solved) return warn("计算结果超出数值范围，请检查载荷和杆段！");
    for (const BarSection& c : solved->sections) {
        // Each section gives N just left and just right, so a step at a point load shows as two
        // values at one x.
        forces_.push_back({c.x, c.nLeft, c.nRight});
        displacement_.push_back({c.x, c.u});
    }
    for (std::size_t i = 0; i < solved->segments.size(); ++i)
        segments_.push_back({static_cast<double>(i + 1), solved->segments[i].stress,
                             solved->segments[i].elongation});
    for (const BarReaction& r : solved->reactions)
        reactions_.push_back({r.x, r.force});
    drawBarDiagram(zlPicture, solved->force, solved->length, "N", true);
    drawBarDiagram(wyPicture, solved->displacement, solved->length, "mm", false);
    showResults(*solved);
}

void lyfrm::showResults(const AxialSolution& s) {
    const int count = static_cast<int>(s.segments.size());
    for (int i = 0; i < std::min(count, kListedSegments); ++i) {
        const BarSegmentResult& r = s.segments[static_cast<std::size_t>(i)];
        dLabel(i).setCaption("第" + std::to_string(i + 1) + "段：σ=" + resultText(r.stress) +
                             "MPa，Δl=" + resultText(r.elongation) + "mm");
    }
    if (count > kListedSegments)
        dLabel(kListedSegments - 1)
            .setCaption("共" + std::to_string(count) + "段，其余各段见解题过程。");
    fcLabel(0).setCaption("总伸长Δl=" + resultText(s.elongation) + "mm");
    int label = 1;
    for (const BarReaction& r : s.reactions)
        fcLabel(label++).setCaption((r.x == 0 ? "RA=" : "RB=") + resultText(r.force) + "N");
    // The gap note goes on the line after the last reaction, and only in the gap case while the
    // gap stays open.
    if (zcOption(3).value() && !s.gapClosed)
        fcLabel(label).setCaption("间隙未闭合，右端不受力。");

    const double tension = leadingValue(xlText.text()), compression = leadingValue(xyText.text());
    const bool needsTension = s.largestTension > 0, needsCompression = s.largestCompression < 0;
    // An allowable is needed only for the kind of stress that occurs. For example, a bar in
    // tension only, with [σt]=160 and [σc] left blank, still goes to barSafe. The test !(x > 0)
    // treats zero, negative and NaN as not entered.
    if ((needsTension && !(tension > 0)) || (needsCompression && !(compression > 0)))
        jhLabel.setCaption("未输入许用应力，没有作强度校核。");
    else
        jhLabel.setCaption(barSafe(s, tension, compression) ? "安全!" : "不安全!");
}

} // namespace dremlo
