/*
 * Runs the torsion internal-force calculator. The constructor lays out the type selector, count
 * boxes, load-dialog buttons and the diagram with its labels, then wires each control to its
 * handler. loads() takes, from state.nznl, as many rows of the couple and distributed tables as
 * the count boxes say, each only when its set flag is on; exactTorque(), solution(), prmprog() and
 * the diagram all start from it and the shaft length in zcText. jsCom_Click either asks for one
 * section and shows its torque (jmMode 0) or draws the whole diagram (jmMode 1), also into a
 * linked picture when the combined form lends one, and records the extremes in nzExtTab.
 */
#include "torsion/nznlfrm.h"

#include "entry/load_list.h"
#include "entry/count_box.h"
#include "platform/application.h"
#include "platform/convert.h"
#include "solution/jtfrm.h"
#include "torsion/load_dialogs.h"
#include "torsion/qdnlfrm.h"
#include "torsion/torsion_solution.h"

#include <algorithm>
#include <cmath>

namespace dremlo {
// jzcom and glcom share one position; typecombo_Click keeps only one of them visible.
nznlfrm::nznlfrm(Application& app, SharedState& state)
    : Form(app, kName, "扭转内力计算", 9510, 7920),
      typecombo(add<ComboBox>("typecombo", 1680, 240, 975, 405)),
      lgsframe(add<Frame>("lgsframe", 240, 720, 2535, 1335)),
      jzText(add<TextBox>("jzText", 1920, 360, 450, 360, &lgsframe)),
      jbText(add<TextBox>("jbText", 1920, 840, 450, 360, &lgsframe)),
      jzcom(add<CommandButton>("jzcom", 3120, 360, 2310, 615)),
      glcom(add<CommandButton>("glcom", 3120, 360, 2310, 615)),
      jbcom(add<CommandButton>("jbcom", 3120, 960, 2310, 615)),
      zcText(add<TextBox>("zcText", 3960, 1740, 975, 360)),
      Frame2(add<Frame>("Frame2", 6480, 360, 1575, 1215)),
      jsCom(add<CommandButton>("jsCom", 5760, 1675, 1455, 615)),
      // At 7260, not 7200: clear of "绘扭矩图", which reaches to 7215.
      qdjhCom(add<CommandButton>("qdjhCom", 7260, 1680, 1455, 615)),
      nzPicture(add<PictureBox>("nzPicture", 600, 2350, 8003, 4635)),
      outLabel(add<Label>("outLabel", 195, 15, 3000, 300, &nzPicture)),
      endcom(add<CommandButton>("endcom", 7680, 7080, 1095, 615)),
      jtCom(add<CommandButton>("jtCom", 6240, 7080, 1215, 615)), state_(state) {
    icon = "icons/torsion.png";
    // Index into Label1, position and size, and the frame holding the label, or none for the form
    // itself.
    struct Caption {
        int index;
        const char* text;
        float left, top, width, height;
        Control* container;
    };
    for (const Caption& c : {Caption{0, "输入类型：", 360, 300, 1425, 285, nullptr},
                             Caption{1, "集中力偶个数：", 240, 360, 1680, 240, &lgsframe},
                             Caption{2, "均布力偶个数：", 240, 840, 1680, 240, &lgsframe},
                             Caption{3, "轴长            m", 3240, 1800, 2040, 240, nullptr}}) {
        auto& label = add<Label>("Label1", c.index, c.left, c.top, c.width, c.height, c.container);
        label.setCaption(c.text);
        Label1.add(label);
    }
    // What the three input types are, in the free strip above the picture.
    auto& types = add<Label>("typeLabel", 240, 2100, 5400, 240);
    types.setFont({"宋体", 9, false});
    types.setCaption("输入类型：1 力偶；2 功率（千瓦）；3 功率（马力）");
    typecombo.items = {"1", "2", "3"};
    typecombo.onClick = [this] { typecombo_Click(); };
    lgsframe.setCaption("圆轴受力");
    jzText.setText("0");
    jzText.onChange = [this] { jzText_Change(); };
    jbText.setText("0");
    jbText.onChange = [this] { jbText_Change(); };
    jzcom.setCaption("输入圆轴集中力偶矩");
    jzcom.setEnabled(false);
    glcom.setCaption("输入圆轴功率(千瓦)");
    glcom.setVisible(false);
    jbcom.setCaption("输入圆轴均布力偶矩");
    jbcom.setVisible(false);
    zcText.setText("5");
    Frame2.setCaption("截面选择");
    for (int i : {0, 1}) {
        auto& option =
            add<OptionButton>("jmoption", i, 120, i == 0 ? 360 : 720, 1400, 375, &Frame2);
        option.setCaption(i == 0 ? "单一截面" : "全部截面");
        jmoption.add(option);
    }
    // Set before onClick is wired, so construction does not run jmoption_Click; Form_Load sets the
    // matching jmMode.
    jmoption(1).setValue(true); // the design value, set before the handlers are wired
    for (auto [i, option] : jmoption)
        option->onClick = [this, i] { jmoption_Click(i); };
    jsCom.setCaption("绘扭矩图");
    // Stays disabled until a load dialog confirms its table.
    jsCom.setEnabled(false);
    jsCom.onClick = [this] {
        jsCom_Click();
        jtfrm::refresh(this->app(), kName, [this] { return solution(); });
    };
    wireSolutionButton(jtCom, [this] { return solution(); });
    qdjhCom.setCaption("强度及刚度 校核");
    qdjhCom.setEnabled(false);
    nzPicture.setBackColor(kWhite);
    // The diagram's points get their memory now, while the student types the loads, not in
    // the first press.
    nzPicture.preparePoints(kSampleCount);

    struct PictureLabel {
        const char* text;
        float left, top;
    };
    // Labels 0 to 3 mark the axes and are hidden by jmoption_Click; 4 and 5, in blue, and 2 are
    // emptied at each press of jsCom.
    const PictureLabel labels[] = {{"m", 5920, 2381}, {"0", 120, 2160}, {"", 5499, 2381},
                                   {"N·m", 360, 0},    {"", 1680, 480},  {"", 1440, 1320}};
    for (int i = 0; i < 6; ++i) {
        auto& label = add<Label>("Label2", i, labels[i].left, labels[i].top, 600, 240, &nzPicture);
        label.setCaption(labels[i].text);
        label.autoSize = true;
        label.transparent = true;
        label.setVisible(false);
        if (i >= 4) label.setForeColor(kBlue);
        Label2.add(label);
    }
    outLabel.autoSize = true;
    outLabel.transparent = true;
    endcom.setCaption("退出");
    endcom.onClick = [this] { endcom_Click(); };
    defaultButtons = {&jsCom};
    cancelButton = &endcom;
    jzcom.onClick = [this] { jzcom_Click(); };
    glcom.onClick = [this] { glcom_Click(); };
    jbcom.onClick = [this] { jbcom_Click(); };
    qdjhCom.onClick = [this] { qdjhCom_Click(); };
    // What the dialogs hold, on their buttons; powers show the couples they were converted to.
    const auto& s = state_.nznl;
    // Evaluated when shown, so the tip lists the tables as they stand; the power button lists the
    // couple table, where converted powers go. The lambdas hold a reference to state_.nznl.
    jzcom.toolTip = glcom.toolTip = [this, &s] {
        return pointLoadList(s.nzCoupleTab, s.nzCoupleSet, countOf(jzText), "N·m");
    };
    jbcom.toolTip = [this, &s] {
        return stretchLoadList(s.nzDistTab, s.nzDistSet, countOf(jbText), "N·m/m");
    };
}

// jmMode 1 matches the option set in the constructor.
void nznlfrm::Form_Load() {
    jmMode = 1;
    typecombo.setListIndex(0);
}

std::optional<std::string> nznlfrm::variable(const std::string& name) const {
    if (name == "jmMode") return std::to_string(jmMode);
    // Rows of x and the torque just left and right of each control section; no rows when the shaft
    // cannot be analysed.
    if (name == "controlSections") {
        std::vector<std::vector<double>> rows;
        if (const auto torque = exactTorque())
            for (const TorqueSection& s : torque->sections)
                rows.push_back({s.x, s.tLeft, s.tRight});
        return exactTableText(rows, 3);
    }
    if (name != "nzExtTab" || nzExtTab.empty()) return std::nullopt;
    std::string cells;
    // Four cells row by row: the largest's position and torque, then the smallest's.
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c) {
            if (!cells.empty()) cells += ' ';
            cells += shortestText(nzExtTab(r, c));
        }
    return cells;
}

void nznlfrm::typecombo_Click() {
    // Any value other than 1, 2 or 3 leaves the controls unchanged.
    const double type = leadingValue(typecombo.text());
    if (type == 1) {
        jzcom.setVisible(true);
        glcom.setVisible(false);
        lgsframe.setEnabled(true);
        Label1(1).setCaption("集中力偶个数：");
        Label1(2).setVisible(true);
        jzText.setEnabled(true);
        jbText.setVisible(true);
    } else if (type == 2 || type == 3) {
        jzcom.setVisible(false);
        glcom.setCaption(type == 2 ? "输入圆轴功率(千瓦)" : "输入圆轴功率(马力)");
        glcom.setVisible(true);
        Label1(1).setCaption("功 率 个 数：");
        Label1(2).setVisible(false);
        // With powers the count box is fixed at 1 and the distributed couples are hidden.
        jzText.setText("1");
        jbText.setVisible(false);
    }
}

void nznlfrm::jzText_Change() {
    correctCount(jzText, jzcom);
}

void nznlfrm::jbText_Change() {
    correctCount(jbText, [this](bool on) { jbcom.setVisible(on); });
}

void nznlfrm::jzcom_Click() {
    app().form<jzlofrm>().show();
}
void nznlfrm::glcom_Click() {
    app().form<glfrm>().show();
}
void nznlfrm::jbcom_Click() {
    app().form<jblofrm>().show();
}
void nznlfrm::qdjhCom_Click() {
    app().form<qdnlfrm>().show();
}

// Clears the drawing and the axis labels, since they belonged to the other mode.
void nznlfrm::jmoption_Click(int index) {
    nzPicture.cls();
    for (int i = 0; i < 4; ++i)
        Label2(i).setVisible(false);
    jsCom.setCaption(index == 0 ? "计算结果" : "绘扭矩图");
    jmMode = index == 0 ? 0 : 1;
}

TorqueLoads nznlfrm::loads() const {
    const nznlModule& m = state_.nznl;
    TorqueLoads loads;
    // Only a confirmed table counts, and only as many rows as the count box gives.
    if (m.nzCoupleSet) loads.couples = m.nzCoupleTab.firstRows(countOf(jzText));
    if (m.nzDistSet) loads.dists = m.nzDistTab.firstRows(countOf(jbText));
    return loads;
}

// Empty when analyseShaft refuses the model; callers treat that as loads or length out of range.
std::optional<ShaftAnalysis> nznlfrm::exactTorque() const {
    return analyseShaft(shaftModel(loads(), leadingValue(zcText.text())));
}

Document nznlfrm::solution() const {
    const double length = leadingValue(zcText.text());
    // Text that is not a number reads as 0 and gets the same notice.
    if (length == 0) return notice(kTorsionSolutionTitle, "轴长没有输入！");
    const ShaftModel shaft = shaftModel(loads(), length);
    if (shaft.couples.empty() && shaft.stretches.empty())
        return notice(kTorsionSolutionTitle,
                      "请先输入轴上的载荷（集中力偶、分布力偶或功率），再查看解题过程。");
    if (!analyseShaft(shaft))
        return notice(kTorsionSolutionTitle, "轴长须为正数，载荷不能超出数值范围。");
    // The conversion is shown when every couple is the converted power of its row.
    const nznlModule& m = state_.nznl;
    std::optional<PowerConversion> powers;
    // Type 1, or no saved speed, shows no conversion.
    if (leadingValue(typecombo.text()) != 1 && m.nzSpeed != 0) {
        const auto rows = m.nzPowerTab.firstRows(countOf(jzText));
        PowerConversion p{m.nzPowerFactor, m.nzSpeed, {}};
        // The power table is flattened two cells per row, so rows[2i] is row i's power.
        for (std::size_t i = 0; i < shaft.couples.size() && 2 * i < rows.size(); ++i)
            if (coupleOfPower(rows[2 * i], m.nzPowerFactor, m.nzSpeed) == shaft.couples[i].c)
                p.powers.push_back(rows[2 * i]);
        if (p.powers.size() == shaft.couples.size()) powers = p;
    }
    return torsionSolution(shaft, powers);
}

// Adds the torque just left of m1 to prm; callers start prm at 0. m1 is read, not changed.
void nznlfrm::prmprog(double& m1, double& prm) {
    // Beyond the right end a section has every load entered left of it, as a shaft long
    // enough to reach it would.
    const double length = std::max(leadingValue(zcText.text()), m1);
    // A shaft that cannot be analysed adds nothing.
    if (const auto torque = analyseShaft(shaftModel(loads(), length)))
        prm += torqueJustLeftOf(*torque, m1);
}

// Raises prmmax through addScaleBound over the current loads; allSections starts it at 0 and takes
// a 0 left after this to mean every load is zero.
void nznlfrm::prmjz(double& prmmax) {
    addScaleBound(loads(), prmmax);
}

void nznlfrm::jsCom_Click() {
    // Old results are cleared before any check, so a refused press shows nothing from the previous
    // one.
    outLabel.setCaption("");
    nzPicture.cls();
    for (int i : {4, 5, 2})
        Label2(i).setCaption("");
    nzExtTab.size(2);
    const double length = leadingValue(zcText.text());
    // A length of 0 and a negative length get different messages and buttons.
    if (length == 0) {
        app().services().msgBox("轴长没有输入！", kMsgRetryCancelQuestion, "警告");
        return;
    }
    if (length < 0) {
        app().services().msgBox("轴长须为正数，无法计算扭转内力！", kMsgOk, "警告");
        return;
    }
    // Analysed once per press and shared by both modes.
    const std::optional<ShaftAnalysis> torque = exactTorque();
    if (jmMode == 0)
        singleSection(torque.has_value());
    else
        allSections(torque);
}

void nznlfrm::singleSection(bool computable) {
    // The position comes from an input box defaulting to "0"; text that is not a number reads as
    // 0.
    double x = leadingValue(app().services().inputBox("输入截面位置", "单一截面", "0"));
    double t = 0;
    prmprog(x, t);
    // The torque is refused if the shaft could not be analysed or if it overflows a 32-bit value.
    if (!computable || !std::isfinite(single(t))) {
        app().services().msgBox("载荷数值超出范围，无法计算扭转内力！", kMsgOk, "警告");
        return;
    }
    outLabel.setCaption(sectionResultText("扭转内力为：", single(t), "Nm"));
}

std::optional<TorquePicture> nznlfrm::linkedPicture() {
    // Only when the combined form linked this calculator and offered a picture.
    if (!state_.nznl.nzLinked || !state_.links.torquePicture) return std::nullopt;
    return lentPicture(state_.links.torquePicture());
}

void nznlfrm::allSections(const std::optional<ShaftAnalysis>& shaft) {
    const double length = leadingValue(zcText.text());
    std::array<Label*, 6> labels{};
    for (int i = 0; i < 6; ++i)
        labels[i] = &Label2(i);
    std::vector<TorquePicture> pictures{{nzPicture, labels, kTorsionDiagram, 7}};
    const std::optional<TorquePicture> linked = linkedPicture();
    if (linked) pictures.push_back(*linked);
    // Frames are drawn before any check, so a refused press leaves empty frames.
    for (const TorquePicture& p : pictures)
        drawTorqueFrame(p, length);

    // The counts and tables cannot change during the press: read them once for all samples.
    const TorqueLoads current = loads();
    double prmmax = 0;
    prmjz(prmmax);
    if (prmmax == 0 || !std::isfinite(single(prmmax)) || !shaft) {
        // The linked form is told nothing was drawn, so it drops any torque from an earlier press.
        if (linked) state_.links.torsionDrawn(std::nullopt);
        const bool none = current.couples.empty() && current.dists.empty();
        // Having no loads is reported first, even though it also leaves prmmax at 0.
        app().services().msgBox(none          ? "没有输入载荷，无法绘制扭矩图！"
                                : prmmax == 0 ? "载荷全部为零，无法绘制扭矩图！"
                                              : "载荷数值超出范围，无法绘制扭矩图！",
                                kMsgOk, "警告");
        return;
    }
    // The combined form's strength checks evaluate the torque from a copy of the loads.
    if (linked) state_.links.torsionDrawn(drawnFrom(current, length));
    const DiagramExtremes extremes = drawTorqueCurve(pictures, *shaft, prmmax);
    // Row 1 holds the largest value, row 2 the smallest, each as position then torque.
    nzExtTab(1, 1) = extremes.largest.k;
    nzExtTab(1, 2) = extremes.largest.torque;
    nzExtTab(2, 1) = extremes.smallest.k;
    nzExtTab(2, 2) = extremes.smallest.torque;
}

void nznlfrm::endcom_Click() {
    // Returns to the combined form through its link before closing, then unloads the couple dialog
    // and this form.
    if (state_.nznl.nzLinked && state_.links.back) state_.links.back();
    app().unload("jzlofrm");
    unload();
}

} // namespace dremlo
