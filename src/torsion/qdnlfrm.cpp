/*
 * Runs the stepped-shaft check. Segment rows (length, outer diameter, inner diameter) are typed
 * one at a time into the shared nzSegTab: "下一个" stores each row but the last, and "确定" stores the
 * last row and enables the two checks. Each check reads the loads and shaft length from the
 * torsion calculator if that form is loaded, and validates the segments. It then takes per-segment
 * results from checkSegments and shows the critical segment's value and verdict in that check's
 * Label3/4/5 pair, offering a redesigned outer diameter on failure. The twist chart and the worked
 * solution reread the same table and boxes.
 */
#include "torsion/qdnlfrm.h"

#include "entry/count_box.h"
#include "mechanics/torque_kernel.h"
#include "platform/application.h"
#include "platform/convert.h"
#include "solution/jtfrm.h"
#include "torsion/njfrm.h"
#include "torsion/nznlfrm.h"
#include "torsion/torsion_solution.h"
#include "torsion/twist_kernel.h"

#include <cmath>
#include <vector>

namespace dremlo {
namespace {

// No course sets a longer shaft: a total beyond this is a slip of the keyboard, refused.
constexpr double kMaxShaftLength = 1000;

// What to say of a value that must be positive: an empty box reads 0 and was not filled in,
// a negative value was.
std::string notPositive(const std::string& name, double value, const char* consequence) {
    return name + (value < 0 ? "必须大于0，" : "没有输入（须大于0），") + consequence;
}

} // namespace

// Builds every control at a fixed position; the labels come from one table whose index field sets
// each label's slot in its control array, independent of the order listed, so Label1 6 is added
// before Label1 5.
qdnlfrm::qdnlfrm(Application& app, SharedState& state)
    : Form(app, kName, "强度与刚度校核", 9600, 5280),
      fdText(add<TextBox>("fdText", 2400, 240, 855, 375)),
      jylText(add<TextBox>("jylText", 2400, 1020, 855, 375)),
      nzjText(add<TextBox>("nzjText", 6500, 300, 855, 375)),
      txmlText(add<TextBox>("txmlText", 6500, 1020, 855, 375)),
      jhCom(add<CommandButton>("jhCom", 4680, 1560, 1455, 495)),
      gdjhcom(add<CommandButton>("gdjhcom", 6960, 1560, 1455, 495)),
      Frame1(add<Frame>("Frame1", 240, 1800, 3255, 3135)),
      zcText(add<TextBox>("zcText", 1400, 360, 1000, 375, &Frame1)),
      wjText(add<TextBox>("wjText", 1400, 960, 1000, 375, &Frame1)),
      njText(add<TextBox>("njText", 1400, 1560, 1000, 375, &Frame1)),
      nextCom(add<CommandButton>("nextCom", 120, 2400, 975, 495, &Frame1)),
      cancelcom(add<CommandButton>("cancelcom", 1200, 2400, 795, 495, &Frame1)),
      okCom(add<CommandButton>("okCom", 2040, 2400, 975, 495, &Frame1)),
      endcom(add<CommandButton>("endcom", 5760, 4080, 1215, 495)),
      njCom(add<CommandButton>("njCom", 7320, 4680, 1215, 495)),
      jtCom(add<CommandButton>("jtCom", 7320, 4080, 1215, 495)), state_(state) {
    icon = "icons/torsion.png";
    struct Text {
        ControlArray<Label>* array;
        const char* name;
        int index;
        const char* caption;
        float left, top;
        Control* container;
    };
    const Text texts[] = {
        {&Label1, "Label1", 0, "阶梯轴的分段数:", 480, 360, nullptr},
        {&Label1, "Label1", 1, "许用剪应力[τ]：", 480, 1080, nullptr},
        {&Label1, "Label1", 2, "MPa", 3360, 1080, nullptr},
        {&Label1, "Label1", 3, "许用扭转角[θ]：", 4680, 360, nullptr},
        {&Label1, "Label1", 4, "度/米", 7500, 360, nullptr},
        {&Label1, "Label1", 6, "剪切弹性模量G：", 4680, 1080, nullptr},
        {&Label1, "Label1", 5, "GPa", 7500, 1080, nullptr},
        {&Label2, "Label2", 0, "轴长：", 500, 480, &Frame1},
        {&Label2, "Label2", 3, "m", 2520, 360, &Frame1},
        {&Label2, "Label2", 1, "外径：", 500, 960, &Frame1},
        {&Label2, "Label2", 4, "m", 2520, 960, &Frame1},
        {&Label2, "Label2", 2, "内径：", 500, 1560, &Frame1},
        {&Label2, "Label2", 5, "m", 2520, 1560, &Frame1},
        {&Label3, "Label3", 0, "最大剪应力τmax为：", 3720, 2400, nullptr},
        {&Label5, "Label5", 0, "", 3900, 3100, nullptr},
        {&Label4, "Label4", 0, "安全", 4520, 3500, nullptr},
        {&Label3, "Label3", 1, "最大扭转角θmax为：", 6720, 2400, nullptr},
        {&Label5, "Label5", 1, "", 6900, 3100, nullptr},
        {&Label4, "Label4", 1, "安全", 7520, 3500, nullptr},
    };
    for (const Text& t : texts) {
        auto& label = add<Label>(t.name, t.index, t.left, t.top, 900, 285, t.container);
        label.setCaption(t.caption);
        label.autoSize = true;
        t.array->add(label);
    }
    // The result texts break before their value rather than run into the other column.
    for (auto [i, label] : Label3) {
        label->setWidth(2800);
        label->wordWrap = true;
    }
    // The results: hidden until a check shows them.
    for (auto* results : {&Label3, &Label4, &Label5})
        for (auto [i, label] : *results) {
            label->setForeColor(kDarkBlue);
            label->transparent = true;
            label->setVisible(false);
        }

    fdText.setText("1");
    fdText.onChange = [this] { fdText_Change(); };
    jylText.setText("0");
    nzjText.setText("0");
    txmlText.setText("0");
    njText.setText("0");
    jhCom.setCaption("强度校核");
    // Both check buttons hand jtfrm::refresh this form's name and a way to rebuild the solution
    // after the check has run, so the rebuilt solution sees the inputs the check just used.
    const auto refresh = [this] {
        jtfrm::refresh(this->app(), kName, [this] { return solution(); });
    };
    jhCom.onClick = [this, refresh] {
        jhCom_Click();
        refresh();
    };
    wireSolutionButton(jtCom, [this] { return solution(); });
    gdjhcom.setCaption("刚度校核");
    gdjhcom.onClick = [this, refresh] {
        gdjhcom_Click();
        refresh();
    };
    Frame1.setCaption("阶梯轴参数");
    nextCom.setCaption("下一个");
    nextCom.onClick = [this] { nextCom_Click(); };
    cancelcom.setCaption("取消");
    cancelcom.onClick = [this] { cancelcom_Click(); };
    okCom.setCaption("确定");
    okCom.onClick = [this] { okCom_Click(); };
    endcom.setCaption("退  出");
    endcom.onClick = [this] { endcom_Click(); };
    njCom.setCaption("扭转角图");
    njCom.onClick = [this] { njCom_Click(); };
    // Enter steps through the segment entry, then checks; Escape leaves without erasing the
    // segments ("取消" does).
    defaultButtons = {&nextCom, &okCom, &jhCom};
    cancelButton = &endcom;
}

std::optional<std::string> qdnlfrm::variable(const std::string& name) const {
    // Exposes the two entry counters by name as decimal text; any other name yields nothing.
    if (name == "segRow") return std::to_string(segRow);
    if (name == "nextCount") return std::to_string(nextCount);
    return std::nullopt;
}

void qdnlfrm::warn(const std::string& text) {
    app().services().msgBox(text, kMsgOk, "警告");
}

void qdnlfrm::Form_Load() {
    // The checks stay disabled until "确定" has stored a last segment; the table is sized from the
    // count box, rounded half to even.
    nextCom.setEnabled(false);
    jhCom.setEnabled(false);
    gdjhcom.setEnabled(false);
    segRow = 0;
    state_.nznl.nzSegTab.size(roundHalfEven(countOf(fdText)));
}

void qdnlfrm::fdText_Change() {
    LoadTable& table = state_.nznl.nzSegTab;
    const double v = countOf(fdText);
    // A count of 0 leaves the entry sequence, the table and "确定" as they were; only "下一个" is
    // re-evaluated below.
    if (v != 0) {
        // A new count starts a new entry sequence from the first segment; a count that is not
        // whole is refused as the message says.
        segRow = 0;
        nextCount = 0;
        // A fractional count such as 2.5 is passed as 0 rows, which the empty test below then
        // refuses with the warning and a disabled "确定".
        table.size(v == integerPart(v) ? v : 0);
        okCom.setEnabled(!table.empty());
        if (table.empty())
            warn("阶梯轴的分段数须为1到" + std::to_string(LoadTable::kMaxRows) + "之间的整数！");
    }
    // With a single segment there is nothing for "下一个" to store: "确定" writes row 1 directly.
    nextCom.setEnabled(v > 1 && table.rows() > 1);
}

bool qdnlfrm::storeSegment(int row) {
    LoadTable& table = state_.nznl.nzSegTab;
    if (!table.hasRow(row)) {
        warn("分段参数表中没有第" + std::to_string(row) + "段，请重新输入分段数！");
        return false;
    }
    // All three boxes are read and range-checked before any cell is written, so a refused segment
    // leaves its row unchanged.
    const double values[] = {leadingValue(zcText.text()), leadingValue(wjText.text()),
                             leadingValue(njText.text())};
    for (double v : values)
        if (!fitsSingle(v)) {
            warn("输入的数值太大，本段没有保存！");
            return false;
        }
    // Columns 1 to 3 hold length, outer and inner diameter, the order segmentsOf reads them back
    // in.
    for (int column = 1; column <= 3; ++column)
        table(row, column) = values[column - 1];
    return true;
}

void qdnlfrm::nextCom_Click() {
    // Rows are 1-based: the first press of a sequence writes row 1.
    const int row = nextCount + 1;
    if (!storeSegment(row)) return;
    nextCount = static_cast<std::int16_t>(row);
    segRow = nextCount;
    zcText.setText("");
    wjText.setText("");
    njText.setText("0");
    zcText.setFocus(); // the next segment starts with its length
    // The last segment is stored by "确定"; never step past the table either.
    if (countOf(fdText) - 1 == nextCount ||
        nextCount + 1 >= state_.nznl.nzSegTab.rows()) {
        // With a count of 3, the second press stores row 2 and sets nextCount to 2, which equals 3
        // − 1, so the button is disabled and nextCount returns to 0 while segRow stays 2 for "确定"
        // to store row 3.
        nextCom.setEnabled(false);
        nextCount = 0;
    }
}

void qdnlfrm::okCom_Click() {
    // Stores the row after the last one written: segRow 0 gives row 1 for a single segment, segRow
    // 2 gives row 3. On refusal the checks and segRow are left as they were.
    const int row = segRow + 1;
    if (!storeSegment(row)) return;
    okCom.setEnabled(false);
    jhCom.setEnabled(true);
    gdjhcom.setEnabled(true);
    segRow = static_cast<std::int16_t>(row);
}

void qdnlfrm::cancelcom_Click() {
    // Empties the table and restores the boxes to their starting values.
    state_.nznl.nzSegTab.erase();
    zcText.setText("0");
    wjText.setText("0");
    njText.setText("0");
    fdText.setText("1");
    okCom.setEnabled(false);
}

void qdnlfrm::endcom_Click() {
    unload();
}

void qdnlfrm::jhCom_Click() {
    // The stress check uses the first result-label pair and passes 1/3 as the redesign exponent,
    // as shear stress in a solid section scales with the inverse cube of its diameter.
    runCheck({0, "最大剪应力τmax为：", "MPa", &jylText, "许用剪应力[τ]", 1.0 / 3,
              &SegmentResult::stress});
}

void qdnlfrm::gdjhcom_Click() {
    const double modulus = leadingValue(txmlText.text());
    // Only the twist check needs the modulus; the negated test also refuses a NaN.
    if (!(modulus > 0)) {
        warn(notPositive("剪切弹性模量G", modulus, "无法进行刚度校核！"));
        return;
    }
    // The second label pair, with exponent 1/4, as twist per length scales with the inverse fourth
    // power of the diameter.
    runCheck({1, "最大扭转角θmax为：", "度/米", &nzjText, "许用扭转角[θ]", 1.0 / 4,
              &SegmentResult::twist});
}

void qdnlfrm::njCom_Click() {
    const double modulus = leadingValue(txmlText.text());
    if (!(modulus > 0)) return warn("剪切弹性模量G须大于0，无法绘制扭转角图！");
    // firstRows gives the flat cells of the rows the count asks for; a nonzero firstBadSegment
    // result is the segment number named in the warning.
    const auto segments = state_.nznl.nzSegTab.firstRows(countOf(fdText));
    if (segments.empty()) return warn("没有阶梯轴的分段参数，请输入分段数及各段参数！");
    if (const int bad = firstBadSegment(segments))
        return warn("第" + std::to_string(bad) +
                    "段的轴长或外径没有输入，或外径不大于内径，无法绘制扭转角图！");
    // The calculator's loads as they stand; a closed calculator leaves the shaft unloaded.
    const nznlfrm* calc = app().loaded<nznlfrm>();
    const TorqueLoads loads = calc ? calc->loads() : TorqueLoads{};
    const auto twist = shaftTwist(loads, segments, modulus);
    // An empty twist result is reported as out of range rather than drawn.
    if (!twist) return warn("计算结果超出数值范围，请检查载荷及截面尺寸！");
    njfrm& chart = app().form<njfrm>();
    chart.drawTwist(*twist, loads, segments, modulus);
    chart.show();
}

std::optional<std::string> qdnlfrm::segmentsOf(std::vector<ShaftSegment>& segments) const {
    const auto rows = state_.nznl.nzSegTab.firstRows(countOf(fdText));
    double span = 0;
    // Cells are taken three at a time as length, outer, inner; a trailing group of fewer than
    // three cells is ignored.
    for (std::size_t i = 0; i + 2 < rows.size(); i += 3) {
        const double outer = rows[i + 1], inner = rows[i + 2];
        // Each segment needs a real section: outer 0.05 with inner 0 is solid and passes, inner
        // equal to outer is refused. Segments read before a refused one stay appended.
        if (!(outer > 0 && inner >= 0 && inner < outer))
            return "第" + std::to_string(i / 3 + 1) + "段的外径没有输入或不大于内径，无法校核！";
        // Lengths count by magnitude, so a negative length still adds to the total; lengths 0.5
        // and 0.8 give 1.3 m.
        span += std::fabs(rows[i]);
        segments.push_back({rows[i], outer, inner});
    }
    // Written as a negated test so that a NaN total is refused too.
    if (!(span <= kMaxShaftLength))
        return "阶梯轴总长超过" + plainText(kMaxShaftLength) + "m，无法校核！";
    return std::nullopt;
}

ShaftModel qdnlfrm::calculatorLoads() const {
    // The calculator's loads and length as they stand; a closed calculator holds none.
    const nznlfrm* torsion = app().loaded<nznlfrm>();
    // An empty model has no couples or stretches, which runCheck refuses as having no loads.
    if (!torsion) return {};
    return shaftModel(torsion->loads(), leadingValue(torsion->zcText.text()));
}

void qdnlfrm::runCheck(const Check& check) {
    const ShaftModel loads = calculatorLoads();
    if (loads.couples.empty() && loads.stretches.empty()) {
        warn("扭转内力计算中没有载荷，无法校核！");
        return;
    }
    std::vector<ShaftSegment> segments;
    // An empty table is told apart here because segmentsOf accepts no segments without a refusal.
    if (state_.nznl.nzSegTab.firstRows(countOf(fdText)).empty()) {
        warn("没有阶梯轴的分段参数，请输入分段数及各段参数！");
        return;
    }
    if (const auto refusal = segmentsOf(segments)) {
        warn(*refusal);
        return;
    }
    // Segments that do not span the calculator's shaft length only draw a warning; the check still
    // runs.
    if (!coversShaft(loads.length, segments)) warn(kSegmentsNotCovering);

    const auto results = checkSegments(loads, segments, leadingValue(txmlText.text()));
    // The critical value is tested after narrowing to float, the width it is shown in, so a double
    // beyond float range is refused here rather than shown.
    if (!results ||
        !std::isfinite(single((*results)[criticalSegment(*results, check.value)].*check.value))) {
        warn("计算结果超出数值范围，请检查载荷及截面尺寸！");
        return;
    }
    const std::size_t critical = criticalSegment(*results, check.value);
    const float worst = single((*results)[critical].*check.value);

    const int k = check.index;
    Label3(k).setCaption(check.prefix + signedText(worst) + check.unit);
    Label5(k).setCaption("位于阶梯轴第" + plainText(static_cast<double>(critical + 1)) + "段");
    Label5(k).setVisible(true);
    Label4(k).setVisible(true);
    Label3(k).setVisible(true);

    // Both sides are compared as floats, so an allowed value equal to the shown worst counts as
    // safe; an allowed box read as 0 fails any positive worst.
    const float allowed = single(leadingValue(check.allowed->text()));
    if (allowed >= worst) {
        Label4(k).setCaption("安全!");
        return;
    }
    Label4(k).setCaption("不安全!");
    // Only a positive allowed value goes to the redesign; the message tells an unfilled box from a
    // negative entry.
    if (!(allowed > 0)) {
        warn(notPositive(check.allowedName, allowed, "无法重新设计直径！"));
        return;
    }
    const float redesigned =
        single(redesignedDiameter(segments[critical].outer, worst, allowed, check.exponent));
    if (!std::isfinite(redesigned)) {
        warn("计算结果超出数值范围，请检查载荷及截面尺寸！");
        return;
    }
    app().services().msgBox("重新设计直径为：" + signedText(redesigned) + "m", kMsgOk, "截面设计");
}

Document qdnlfrm::solution() const {
    // Unlike runCheck, missing loads or segments that do not cover the shaft are not refused here;
    // only a bad segment or an overlong shaft turns the solution into a notice.
    ShaftCheck check;
    if (const auto refusal = segmentsOf(check.segments))
        return notice(kShaftCheckSolutionTitle, *refusal);
    check.shaft = calculatorLoads();
    check.allowedStress = single(leadingValue(jylText.text()));
    check.allowedTwist = single(leadingValue(nzjText.text()));
    check.modulus = leadingValue(txmlText.text());
    return shaftCheckSolution(check);
}

} // namespace dremlo
