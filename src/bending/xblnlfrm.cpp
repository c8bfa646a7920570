/*
 * Collects a beam's support type, lengths and load counts, and on the draw press computes either
 * the internal forces at one section or the full shear-force and bending-moment diagrams. The
 * concentrated-load table lives in shared state and keeps spare rows after the loads: one for a
 * cantilever, or two for an overhanging beam's reactions. Every change to a count or a length
 * marks those reactions stale in the tag of the overhanging option, so jsCom_Click recomputes them
 * before it draws. jzzhText's tag holds how many table rows the left-side sums read, and
 * jsCom_Click sets it before computeReactions or the drawing reads it. currentBeam rebuilds the
 * same beam without touching the table, and solution() and variable() both read from it.
 */
#include "bending/xblnlfrm.h"

#include "entry/load_list.h"
#include "bending/beam_solution.h"
#include "entry/count_box.h"
#include "platform/application.h"
#include "platform/convert.h"
#include "platform/diagram.h"
#include "solution/jtfrm.h"

#include <cmath>

namespace dremlo {
namespace {

// Messages of a press that cannot compute.
constexpr const char* kNoLength = "梁长没有输入！";
constexpr const char* kNoOverhangLength = "外伸梁长度没有输入！";
constexpr const char* kLengthOutOfRange = "梁长超出数值范围！";
constexpr const char* kNoSpan = "简支段长没有输入，无法计算支座反力！";
constexpr const char* kReactionsOutOfRange = "支座反力超出数值范围！";
constexpr const char* kLoadRowsMismatch = "集中载荷表与载荷个数不符，请重新输入集中载荷！";

// Only the two fixed supports map to their own kinds; Overhanging, and any value outside the enum,
// give BeamKind::Overhanging.
BeamKind beamKind(Support support) {
    switch (support) {
    case Support::LeftFixed:
        return BeamKind::LeftFixed;
    case Support::RightFixed:
        return BeamKind::RightFixed;
    case Support::Overhanging:
        break;
    }
    return BeamKind::Overhanging;
}

// A count taken as a whole number; a box that is not a number as a whole (left empty) counts
// the number it starts with, as the loops do.
double wholeCount(const TextBox& box) {
    return strictNumber(box.text()).value_or(leadingValue(box.text()));
}

double lengthOf(const TextBox& box) {
    return leadingValue(box.text());
}

// Row 1 holds the greatest extreme and row 2 the least, with column 1 the position and column 2
// the value; largerMagnitude and deriveAbsMax read this layout.
void storeExtremes(ExtremeTable& table, const Extremes& e) {
    table.size(2);
    table(1, 1) = e.greatest.p;
    table(1, 2) = e.greatest.value;
    table(2, 1) = e.least.p;
    table(2, 2) = e.least.value;
}

// The larger magnitude of the two extremes: row 1 is never below 0, row 2 never above.
double largerMagnitude(const ExtremeTable& table) {
    const double least = std::fabs(table(2, 2));
    // For example, a greatest of 300 and a least of −450 give 450; when the two magnitudes are
    // equal, the least row's value is returned, which is the same number.
    return least >= table(1, 2) ? least : table(1, 2);
}

} // namespace

// Panel 0 holds the support options, panel 1 the beam length, and panel 2 the three overhanging
// lengths.
ControlArray<PictureBox> xblnlfrm::buildPanels() {
    ControlArray<PictureBox> panels;
    panels.add(add<PictureBox>("Picture1", 0, 480, 480, 4095, 550));
    panels.add(add<PictureBox>("Picture1", 1, 5160, 480, 2415, 550));
    panels.add(add<PictureBox>("Picture1", 2, 5160, 120, 3015, 1275));
    return panels;
}

xblnlfrm::xblnlfrm(Application& app, SharedState& state)
    : Form(app, kName, "梁内力计算", 9240, 8535), Picture1(buildPanels()),
      zcText(add<TextBox>("zcText", 840, 80, 975, 360, &Picture1(1))),
      zwsText(add<TextBox>("zwsText", 1440, 120, 855, 360, &Picture1(2))),
      jzdText(add<TextBox>("jzdText", 1440, 480, 855, 360, &Picture1(2))),
      ywsText(add<TextBox>("ywsText", 1440, 840, 855, 360, &Picture1(2))),
      lgsframe(add<Frame>("lgsframe", 240, 1335, 2535, 1900)),
      jzzhText(add<TextBox>("jzzhText", 1920, 360, 450, 360, &lgsframe)),
      jbzhText(add<TextBox>("jbzhText", 1920, 860, 450, 360, &lgsframe)),
      jzlotext(add<TextBox>("jzlotext", 1920, 1360, 450, 360, &lgsframe)),
      jbcom(add<CommandButton>("jbcom", 3000, 1440, 1750, 615)),
      glcom(add<CommandButton>("glcom", 3000, 2040, 1750, 615)),
      jzcom(add<CommandButton>("jzcom", 3000, 2640, 1750, 615)),
      Frame2(add<Frame>("Frame2", 5040, 1800, 1575, 1215)),
      jsCom(add<CommandButton>("jsCom", 6720, 1920, 1455, 615)),
      Command1(add<CommandButton>("Command1", 6720, 2520, 1455, 615)),
      jlPicture(add<PictureBox>("jlPicture", 480, 3360, 6800, 2500)),
      wjPicture(add<PictureBox>("wjPicture", 480, 5850, 6800, 2500)),
      endcom(add<CommandButton>("endcom", 7920, 7200, 1095, 615)),
      ndCom(add<CommandButton>("ndCom", 7920, 5760, 1095, 615)),
      jtCom(add<CommandButton>("jtCom", 7920, 6480, 1095, 615)), state_(state) {
    icon = "icons/dremlo.png";
    jlPicture.setBackColor(kInactiveBorder);
    wjPicture.setBackColor(kInactiveBorder);
    // The diagrams' points get their memory now, while the student types the loads, not in
    // the first press.
    for (PictureBox* picture : {&jlPicture, &wjPicture})
        picture->preparePoints(kDiagramPoints);
    // The overhanging lengths start hidden because left-fixed is the support selected by default.
    Picture1(2).setVisible(false);

    struct Caption {
        int index;
        const char* text;
        float left, top, width;
        Control* container;
    };
    // Each label is added to Label1 in the order listed here, which is also its index order 0 to
    // 6.
    for (const Caption& c : {Caption{0, "集中力偶个数：", 240, 1400, 1680, &lgsframe},
                             Caption{1, "集中载荷个数：", 240, 405, 1680, &lgsframe},
                             Caption{2, "均布载荷个数：", 240, 900, 1680, &lgsframe},
                             Caption{3, "梁长：         m", 195, 140, 1920, &Picture1(1)},
                             Caption{4, "左外段长：         m", 190, 135, 2400, &Picture1(2)},
                             Caption{5, "右外段长：         m", 190, 840, 2400, &Picture1(2)},
                             Caption{6, "简支段长：         m", 190, 480, 2400, &Picture1(2)}}) {
        auto& label = add<Label>("Label1", c.index, c.left, c.top, c.width, 240, c.container);
        label.setCaption(c.text);
        Label1.add(label);
    }

    struct Option {
        const char* text;
        float left, width;
    };
    const Option supports[] = {
        {"左端固定", 100, 1300}, {"右端固定", 1500, 1300}, {"外伸梁", 2880, 1050}};
    for (int i = 0; i < 3; ++i) {
        auto& option = add<OptionButton>("gdOption", i, supports[i].left, 120, supports[i].width,
                                         255, &Picture1(0));
        option.setCaption(supports[i].text);
        gdOption.add(option);
    }
    gdOption(0).setValue(true); // design values, set before the handlers are wired
    // A tag of false means the reactions are not stale; markReactionsStale sets it to true, and
    // computeReactions clears it only after it succeeds.
    gdOption(2).setTag("false");
    for (auto [i, option] : gdOption)
        option->onClick = [this, i] { gdOption_Click(i); };

    // These defaults are set before the change handlers are wired on the next lines, so they do
    // not mark the reactions stale.
    zcText.setText("5");
    for (TextBox* box : {&zwsText, &jzdText, &ywsText})
        box->setText("0");
    zwsText.onChange = [this] { zwsText_Change(); };
    jzdText.onChange = [this] { jzdText_Change(); };
    ywsText.onChange = [this] { ywsText_Change(); };

    lgsframe.setCaption("梁受力");
    // The names of the load buttons do not follow their captions.
    wireCountBox(jzzhText, [this] { jzzhText_Change(); }, jbcom, "输入集中载荷", "jzzhfrm");
    wireCountBox(jbzhText, [this] { jbzhText_Change(); }, glcom, "输入均布载荷", "jbzhfrm");
    wireCountBox(jzlotext, [this] { jzlotext_Change(); }, jzcom, "输入集中力偶", "jzlfrm");
    // What the dialogs hold, on their buttons.
    const auto& s = state_.xbl;
    // Each tooltip builds its list when asked, so it always uses the count typed at that moment.
    jbcom.toolTip = [this, &s] {
        return pointLoadList(s.xblLoadTab, s.xblLoadSet, countOf(jzzhText), "N");
    };
    glcom.toolTip = [this, &s] {
        return stretchLoadList(s.xblDistTab, s.xblDistSet, countOf(jbzhText), "N/m");
    };
    jzcom.toolTip = [this, &s] {
        return pointLoadList(s.xblCoupleTab, s.xblCoupleSet, countOf(jzlotext), "N·m");
    };

    Frame2.setCaption("截面选择");
    for (int i : {0, 1}) {
        auto& option =
            add<OptionButton>("jmoption", i, 120, i == 0 ? 360 : 720, 1400, 375, &Frame2);
        option.setCaption(i == 0 ? "单一截面" : "全部截面");
        jmoption.add(option);
    }
    // All sections is the default choice, which matches jsCom's initial caption for drawing the
    // diagrams.
    jmoption(1).setValue(true);
    for (auto [i, option] : jmoption)
        option->onClick = [this, i] { jmoption_Click(i); };

    jsCom.setCaption("绘内力图");
    jsCom.setEnabled(false);
    // jtfrm::refresh runs after the press, receiving this form's name and a way to rebuild the
    // solution from the new inputs.
    jsCom.onClick = [this] {
        jsCom_Click();
        jtfrm::refresh(this->app(), kName, [this] { return solution(); });
    };
    wireSolutionButton(jtCom, [this] { return solution(); });
    Command1.setCaption("强度校核");
    Command1.onClick = [this] { Command1_Click(); };

    // Index 0 and index 1 give the shear and moment outputs inside jlPicture, plus the RA and RB
    // labels on the form itself.
    for (int i : {0, 1}) {
        auto& out = add<Label>("outlabel", i, i == 0 ? 840 : 1920, i == 0 ? 720 : 1440, 1500, 240,
                               &jlPicture);
        out.autoSize = true;
        out.transparent = true;
        outlabel.add(out);
        auto& reaction = add<Label>("wslLabel", i, 7440, i == 0 ? 3720 : 4200, 1500, 240);
        reaction.autoSize = true;
        wslLabel.add(reaction);
    }

    endcom.setCaption("退出");
    endcom.onClick = [this] { endcom_Click(); };
    defaultButtons = {&jsCom};
    cancelButton = &endcom;
    ndCom.setCaption("挠度计算");
    ndCom.onClick = [this] { ndCom_Click(); };
}

// If there is no beam, or the analysis fails, the table has no rows. Otherwise each control
// section gives one row of five columns.
std::optional<std::string> xblnlfrm::variable(const std::string& name) const {
    if (name == "refLoad") return shortestText(refLoad);
    if (name != "controlSections") return std::nullopt;
    std::vector<std::vector<double>> rows;
    if (const auto model = currentBeam().model)
        if (const auto beam = analyseBeam(*model))
            for (const BeamSection& s : beam->sections)
                rows.push_back({s.x, s.qLeft, s.qRight, s.mLeft, s.mRight});
    return exactTableText(rows, 5);
}

xblnlfrm::CurrentBeam xblnlfrm::currentBeam() const {
    // This check comes first for every support, so even an overhanging beam is refused while
    // zcText reads 0. jsCom_Click applies the same rule.
    if (lengthOf(zcText) == 0) return {std::nullopt, kNoLength};
    const auto support = selectedSupport();
    if (!support) return {std::nullopt, "请先选择梁的支承方式。"};
    BeamModel model{beamKind(*support), drawnLength(*support), 0, 0,
                    memberLoads(sumLoads(countOf(jzzhText)))};
    if (*support == Support::Overhanging) {
        if (auto refusal = reactionRowsRefusal()) return {std::nullopt, *refusal};
        model.a = lengthOf(zwsText);
        model.l = lengthOf(jzdText);
        if (!exactReactions(model))
            return {std::nullopt, model.l == 0 ? kNoSpan : kReactionsOutOfRange};
    }
    if (model.length == 0) return {std::nullopt, kNoOverhangLength};
    // The length must also be representable as a 32-bit float.
    if (!std::isfinite(single(model.length))) return {std::nullopt, kLengthOutOfRange};
    return {model, ""};
}

Document xblnlfrm::solution() const {
    const CurrentBeam beam = currentBeam();
    if (!beam.model) return notice(kBeamSolutionTitle, beam.refusal);
    const MemberLoads& loads = beam.model->loads;
    if (loads.forces.empty() && loads.stretches.empty() && loads.couples.empty())
        return notice(kBeamSolutionTitle,
                      "请先输入梁上的载荷（集中载荷、均布载荷或集中力偶），再查看解题过程。");
    // Written as a negated comparison, so a NaN length is refused as well as zero or negative
    // lengths.
    if (!(beam.model->length > 0)) return notice(kBeamSolutionTitle, "梁长须为正数。");
    return beamSolution(*beam.model);
}

double xblnlfrm::drawnLength(Support support) const {
    // For example, overhangs of 1 m and 2 m around a 4 m span give a drawn length of 7 m.
    return support == Support::Overhanging
               ? lengthOf(zwsText) + lengthOf(jzdText) + lengthOf(ywsText)
               : lengthOf(zcText);
}

std::optional<std::string> xblnlfrm::reactionRowsRefusal() const {
    // For example, a count of 3 gives t = 5, so the table needs at least 5 rows. Loads fill rows 1
    // to 3 and the reactions go in rows 4 and 5. A count of 2.5 gives 4.5, which rounds half-even
    // to 4.
    const double t = roundHalfEven(wholeCount(jzzhText) + 2); // nP + 2
    // Only a negative count brings t below 2.
    if (t < 2 || state_.xbl.xblLoadTab.rows() < t) return kLoadRowsMismatch;
    return std::nullopt;
}

void xblnlfrm::markReactionsStale() {
    // jsCom_Click reads this tag back through truthValue to decide whether to call
    // computeReactions.
    gdOption(2).setTag(truthText(true));
}

void xblnlfrm::gdOption_Click(int index) {
    LoadTable& loads = state_.xbl.xblLoadTab;
    loads.erase();
    // Room for the loads, then one row at (0, 0) for a cantilever or the two reaction rows.
    const double rows = roundHalfEven(wholeCount(jzzhText) + (gdOption(2).value() ? 2 : 1));
    if (LoadTable::sizable(rows))
        loads.size(rows); // sizing leaves row 1 at force 0, position 0
    else
        warn("集中载荷个数太多，载荷表没有建立！");
    markReactionsStale();
    // Setting this flag lets sumLoads read the concentrated-load table.
    state_.xbl.xblLoadSet = true;
    const bool cantilever = index != 2;
    Picture1(2).setVisible(!cantilever);
    Picture1(1).setVisible(cantilever);
    // For a cantilever the tag holds just the count, which is how many rows mqprog reads. For an
    // overhanging beam the tag is set on the draw press instead.
    if (cantilever) jzzhText.setTag(plainText(countOf(jzzhText)));
}

// A count decides which load rows enter the sums and the reactions, the lengths where the
// supports stand: a change to any of them makes the stored reactions stale.
void xblnlfrm::jzzhText_Change() {
    correctCount(jzzhText, jbcom);
    markReactionsStale();
}

void xblnlfrm::jbzhText_Change() {
    correctCount(jbzhText, glcom);
    markReactionsStale();
}

void xblnlfrm::jzlotext_Change() {
    correctCount(jzlotext, jzcom);
    markReactionsStale();
}

void xblnlfrm::zwsText_Change() {
    markReactionsStale();
}
void xblnlfrm::jzdText_Change() {
    markReactionsStale();
}
void xblnlfrm::ywsText_Change() {
    markReactionsStale();
}

void xblnlfrm::jmoption_Click(int index) {
    jsCom.setCaption(index == 0 ? "计算结果" : "绘内力图");
}

void xblnlfrm::Command1_Click() {
    app().form("qdxblfrm").show();
}

void xblnlfrm::ndCom_Click() {
    app().form("ndfrm").show();
}

void xblnlfrm::endcom_Click() {
    // The back link is called only when this form was opened linked and a callback is present.
    if (state_.xbl.xblLinked && state_.links.back) state_.links.back();
    unload();
}

BeamLoads xblnlfrm::sumLoads(double pointRows) const {
    const xblModule& x = state_.xbl;
    BeamLoads loads;
    // Each table adds to the sums only when its set flag is true, and then only its first rows, as
    // many as its count.
    if (x.xblLoadSet) loads.points = x.xblLoadTab.firstRows(pointRows);
    if (x.xblDistSet) loads.dists = x.xblDistTab.firstRows(countOf(jbzhText));
    if (x.xblCoupleSet) loads.couples = x.xblCoupleTab.firstRows(countOf(jzlotext));
    return loads;
}

void xblnlfrm::qmprog(const double& m1, double& qp, double& mp) {
    // The right-side sums take the loads alone, never the reaction rows.
    addRightSums(sumLoads(countOf(jzzhText)), m1, qp, mp);
}

void xblnlfrm::mqprog(const double& m1, double& qp, double& mp) {
    // The row count comes from jzzhText's tag. That is the count for a cantilever, and count + 2
    // for an overhanging beam, so that beam's reaction rows are included. With 3 loads, rows 1 to
    // 5 are read.
    addLeftSums(sumLoads(leadingValue(jzzhText.tag())), m1, qp, mp);
}

void xblnlfrm::prmjz(double& prmmax) {
    const BeamLoads loads = sumLoads(countOf(jzzhText)); // without the reaction rows
    // Only the point and distributed loads are passed on; the couples do not enter the reference
    // load.
    addReferenceLoad(loads.points, loads.dists, prmmax);
}

std::optional<Support> xblnlfrm::selectedSupport() const {
    // The options are checked in order and the first selected one wins; with none selected the
    // result is empty.
    if (gdOption(0).value()) return Support::LeftFixed;
    if (gdOption(1).value()) return Support::RightFixed;
    if (gdOption(2).value()) return Support::Overhanging;
    return std::nullopt;
}

void xblnlfrm::warn(const std::string& prompt) {
    app().services().msgBox(prompt, kMsgOk, "警告");
}

void xblnlfrm::jsCom_Click() {
    // Outputs are cleared first, so a refused press leaves the reactions and diagrams blank.
    wslLabel(0).setCaption("");
    wslLabel(1).setCaption("");
    jlPicture.cls();
    wjPicture.cls();
    if (lengthOf(zcText) == 0) {
        app().services().msgBox(kNoLength, kMsgRetryCancelQuestion, "警告");
        return;
    }
    if (const auto support = selectedSupport()) {
        // A left-fixed beam needs no tag, because its drawing reads the count directly.
        if (*support == Support::RightFixed) jzzhText.setTag(plainText(countOf(jzzhText)));
        if (*support == Support::Overhanging) {
            jzzhText.setTag(plainText(wholeCount(jzzhText) + 2));
            // Reactions are recomputed only when stale. If the computation fails, the press stops
            // before anything is drawn and before deriveAbsMax runs.
            if (truthValue(gdOption(2).tag()).value_or(false) && !computeReactions()) return;
        }
        if (jmoption(0).value())
            singleSection(*support);
        else if (jmoption(1).value())
            drawAllSections(*support);
    }
    // This runs even when no support is selected and after a single-section press, using the
    // extremes of the last all-sections draw.
    deriveAbsMax();
}

bool xblnlfrm::computeReactions() {
    LoadTable& table = state_.xbl.xblLoadTab;
    const double t = roundHalfEven(leadingValue(jzzhText.tag())); // nP + 2
    // The reactions go into the two rows after the loads. A table sized for a larger count
    // has loads there that no sum reads; one sized for a smaller count has no such rows.
    if (auto refusal = reactionRowsRefusal()) {
        warn(*refusal);
        return false;
    }
    const double a = lengthOf(zwsText), l = lengthOf(jzdText);
    // The supports' positions go into the table beside the loads, within the loads' range.
    if (!fitsSingle(a) || !fitsSingle(a + l)) {
        warn("支座位置超出数值范围！");
        return false;
    }
    // The same loads as the sums take, so that the diagram closes at the supports.
    const BeamModel model{BeamKind::Overhanging, drawnLength(Support::Overhanging), a, l,
                          memberLoads(sumLoads(countOf(jzzhText)))};
    const auto r = exactReactions(model);
    if (!r) {
        warn(l == 0 ? kNoSpan : kReactionsOutOfRange);
        return false;
    }
    // The stale flag is cleared only once the reactions are found, so a failed try is retried on
    // the next press.
    gdOption(2).setTag(truthText(false));
    // With 3 loads, t is 5, so RA goes in row 4 and RB in row 5.
    const int rowA = static_cast<int>(t) - 1, rowB = static_cast<int>(t);
    // Column 1 takes the force, stored with the opposite sign of the reaction, and column 2 its
    // position: a for A, and a + l for B.
    table(rowA, 1) = -r->ra;
    table(rowA, 2) = a;
    table(rowB, 1) = -r->rb;
    table(rowB, 2) = a + l;
    // The labels show the reactions rounded to 32 bits.
    wslLabel(0).setCaption("RA=" + signedText(single(r->ra)) + "N");
    wslLabel(1).setCaption("RB=" + signedText(single(r->rb)) + "N");
    return true;
}

void xblnlfrm::singleSection(Support support) {
    // The default answer is "0", so a section at the left end is used if the student just
    // confirms.
    const std::string answer = app().services().inputBox("输入截面位置", "单一截面", "0");
    const double x = leadingValue(answer);
    // The reactions come from currentBeam, taken afresh, not from the values stored in the table.
    const auto model = currentBeam().model;
    const auto beam = model ? analyseBeam(*model) : std::nullopt;
    // A beam that cannot be analysed and a position outside the 32-bit range both give the same
    // warning.
    if (!beam || !fitsSingle(x)) {
        warn("截面内力超出数值范围！");
        return;
    }
    // The left-fixed cantilever is summed from the right: a load at x falls to the left of
    // the section, the value just right of it. The others the value just left of it.
    const BeamSection s = sectionAt(*beam, x);
    const bool right = support == Support::LeftFixed;
    const double q = right ? s.qRight : s.qLeft, m = right ? s.mRight : s.mLeft;
    if (!fitsSingle(q) || !fitsSingle(m)) {
        warn("截面内力超出数值范围！");
        return;
    }
    outlabel(0).setCaption(sectionResultText("剪力为：", single(q), "N"));
    outlabel(1).setCaption(sectionResultText("弯距为：", single(m), "Nm"));
}

PictureBox* xblnlfrm::linkedPicture() {
    const xblModule& x = state_.xbl;
    // Returns null unless this form is linked and the moment-picture callback exists; the callback
    // receives the current plane.
    if (!x.xblLinked || !state_.links.momentPicture) return nullptr;
    return state_.links.momentPicture(x.xblPlane);
}

void xblnlfrm::drawAllSections(Support support) {
    const double length = drawnLength(support);
    // Sections are placed in percent of the drawn length.
    if (length == 0 || !std::isfinite(single(length))) {
        warn(length == 0 ? kNoOverhangLength : kLengthOutOfRange);
        return;
    }
    if (support == Support::Overhanging) {
        // Only an overhanging beam clears the single-section outputs before drawing.
        outlabel(0).setCaption("");
        outlabel(1).setCaption("");
    }
    drawShearFrame(jlPicture);
    drawMomentFrame(wjPicture);
    DiagramPictures pictures{&jlPicture, {&wjPicture}};
    PictureBox* linked = linkedPicture();
    if (linked) {
        drawMomentFrame(*linked);
        pictures.moment.push_back(linked);
    }
    // prmjz adds into refLoad, so it is reset on each draw. Starting at 1e-7 keeps the value
    // nonzero even when nothing is added.
    refLoad = 1e-7;
    prmjz(refLoad);

    // A left-fixed beam sums from the right and reads only the loads. The other supports read the
    // rows named in the tag, which for an overhanging beam include the reactions.
    const double pointRows =
        support == Support::LeftFixed ? countOf(jzzhText) : leadingValue(jzzhText.tag());
    const auto model = currentBeam().model;
    const auto exact = model ? analyseBeam(*model) : std::nullopt;
    const BeamDrawing beam{support, length, sumLoads(pointRows), refLoad,
                           exact ? &*exact : nullptr};
    const DiagramRecords records = recordsOf(beam);
    if (!exact || !std::isfinite(refLoad) || !fitsSingle(records.shearPlotMax) ||
        !fitsSingle(records.momentPlotMax)) {
        // On failure the linked form is told there is no drawing, nothing is drawn, and the stored
        // extremes are left as they were.
        if (linked) state_.links.bendingDrawn(state_.xbl.xblPlane, std::nullopt);
        warn("载荷数值超出计算范围！");
        return;
    }
    // The combined form's strength checks evaluate the moments from a copy of the loads.
    if (linked) state_.links.bendingDrawn(state_.xbl.xblPlane, drawnFrom(beam));
    drawDiagrams(beam, records, pictures);

    xblModule& x = state_.xbl;
    // Extremes and plot maxima are stored only after a successful draw; deriveAbsMax reads them.
    storeExtremes(x.xblShearExt, records.shear);
    storeExtremes(x.xblMomentExt, records.moment);
    x.xblShearPlotMax = records.shearPlotMax;
    x.xblMomentPlotMax = records.momentPlotMax;
}

void xblnlfrm::deriveAbsMax() {
    xblModule& x = state_.xbl;
    // Before the first all-sections draw there is nothing to derive from.
    if (!x.xblShearExt.hasRow(2) || !x.xblMomentExt.hasRow(2)) return;
    // Stores the pair as {|Q|max, |M|max}.
    x.xblAbsMax = {largerMagnitude(x.xblShearExt), largerMagnitude(x.xblMomentExt)};
}

} // namespace dremlo
