#include "torsion/torsion_solution.h"

#include "mechanics/torque_kernel.h"
#include "report/solution_text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace dremlo {
namespace {

constexpr const char* kTorsionTitle = kTorsionSolutionTitle;
constexpr const char* kCheckTitle = kShaftCheckSolutionTitle;

std::string ordinal(std::size_t i) {
    return std::to_string(i + 1);
}

// The largest magnitude among the loads and the torque: what "0" is measured against.
double loadScale(const ShaftModel& shaft, const ShaftAnalysis& a) {
    double scale =
        std::max(std::fabs(a.torqueRange.largest.value), std::fabs(a.torqueRange.smallest.value));
    for (const Couple& c : shaft.couples)
        scale = std::max(scale, std::fabs(c.c));
    for (const Stretch& s : shaft.stretches)
        scale = std::max(scale, std::fabs(s.w * s.length));
    return scale;
}

// T(x) on the stretch around `mid`: each couple left of it, each distributed couple over the
// part left of it, with the student's numbers.
std::string torqueTerms(const ShaftModel& shaft, double mid, double scale) {
    SumText sum(scale);
    for (const Couple& c : shaft.couples)
        if (mid > c.x) sum.add(c.c);
    for (const Stretch& s : shaft.stretches) {
        if (s.start + s.length > mid) {
            if (mid >= s.start) sum.add(s.w, shiftedX(s.start, scale));
        } else {
            sum.add(s.w, solutionNumber(s.length));
        }
    }
    return sum.text();
}

void givenLoads(Document& d, const ShaftModel& shaft, const std::optional<PowerConversion>& p) {
    if (!shaft.couples.empty()) {
        d.paragraph("集中力偶：");
        Table t{{"i", "Ti (N·m)", "xi (m)"}, {}};
        for (std::size_t i = 0; i < shaft.couples.size(); ++i)
            t.rows.push_back({ordinal(i), solutionNumber(shaft.couples[i].c),
                              solutionNumber(shaft.couples[i].x)});
        d.table(t);
    }
    if (p && p->speed != 0) {
        d.paragraph(p->factor == 9549 ? "由功率（kW）换算力偶矩：" : "由功率（马力）换算力偶矩：");
        const std::size_t rows = std::min(p->powers.size(), shaft.couples.size());
        for (std::size_t i = 0; i < rows; ++i)
            d.formula(join("T", ordinal(i), " = ", solutionNumber(p->factor), "·P/n"),
                      solutionNumber(p->factor) + " × " + factorText(p->powers[i]) + " / " +
                          factorText(p->speed),
                      quantity(shaft.couples[i].c, "N·m"));
    }
    if (!shaft.stretches.empty()) {
        d.paragraph("分布力偶：");
        Table t{{"j", "mj (N·m/m)", "aj (m)", "lj (m)"}, {}};
        for (std::size_t j = 0; j < shaft.stretches.size(); ++j) {
            const Stretch& s = shaft.stretches[j];
            t.rows.push_back({ordinal(j), solutionNumber(s.w), solutionNumber(s.start),
                              solutionNumber(s.length)});
        }
        d.table(t);
    }
    if (shaft.couples.empty() && shaft.stretches.empty())
        d.paragraph("轴上没有载荷，各截面的扭矩均为0。");
}

} // namespace

Document torsionSolution(const ShaftModel& shaft, const std::optional<PowerConversion>& powers) {
    const auto a = analyseShaft(shaft);
    if (!a) return notice(kTorsionTitle, "轴长须为正数，载荷不能超出数值范围。");
    const double scale = loadScale(shaft, *a);
    auto num = [scale](double v) { return solutionNumber(v, scale); };

    Document d;
    d.heading(kTorsionTitle, 1);
    d.heading("一、符号规定");
    d.paragraph("位置x从轴的左端量起，单位为m。");
    d.paragraph("截面上的扭矩T等于该截面左侧所有外力偶矩之和，各力偶按输入的正负号计入。");
    d.paragraph("分布力偶在其作用段内使扭矩线性变化，作用段以后计入其合力偶矩。");

    d.heading("二、已知条件");
    d.formula("L", "", quantity(shaft.length, "m"));
    givenLoads(d, shaft, powers);

    d.heading("三、各段的扭矩方程");
    const auto& breaks = a->torque.breaks();
    for (std::size_t k = 0; k < a->torque.pieces().size(); ++k) {
        const double from = breaks[k], to = breaks[k + 1];
        addPiece(d, "T(x)", torqueTerms(shaft, from + (to - from) / 2, scale),
                 a->torque.pieces()[k], "N·m", from, to, scale);
    }

    d.heading("四、扭矩的突变");
    bool jumps = false;
    for (std::size_t i = 1; i + 1 < a->sections.size(); ++i) {
        const TorqueSection& s = a->sections[i];
        const double jump = s.tRight - s.tLeft;
        if (num(jump) == "0") continue;
        jumps = true;
        d.paragraph("x = " + num(s.x) + " m, ΔT = " + quantity(jump, "N·m", scale) + ": " +
                    "集中力偶使扭矩突变。");
    }
    if (!jumps) d.paragraph("轴内扭矩图没有突变。");

    d.heading("五、控制截面上的扭矩");
    Table table{{"x (m)", "T左 (N·m)", "T右 (N·m)"}, {}};
    for (const TorqueSection& s : a->sections)
        table.rows.push_back({num(s.x), num(s.tLeft), num(s.tRight)});
    d.table(table);
    d.paragraph("轴端以外的扭矩为0。");

    d.heading("六、最大扭矩与最小扭矩");
    const Range& r = a->torqueRange;
    d.formula("Tmax", "",
              quantity(r.largest.value, "N·m", scale) + " (x = " + num(r.largest.x) + " m)");
    d.formula("Tmin", "",
              quantity(r.smallest.value, "N·m", scale) + " (x = " + num(r.smallest.x) + " m)");
    return d;
}

namespace {

void verdict(Document& d, const std::string& symbol, double worst, std::size_t segment,
             const std::string& allowedSymbol, double allowed, const std::string& unit,
             double outer, double exponent, const std::string& root) {
    d.formula(symbol + "max", "",
              quantity(worst, unit) + " (" + "第" + ordinal(segment) + "段" + ")");
    d.formula("[" + allowedSymbol + "]", "", quantity(allowed, unit));
    if (allowed >= worst) {
        d.paragraph(symbol + "max ≤ [" + allowedSymbol + "]: " + "安全!");
        return;
    }
    d.paragraph(symbol + "max > [" + allowedSymbol + "]: " + "不安全!");
    if (!(allowed > 0)) {
        d.paragraph("许用值须大于0，才能重新设计直径。");
        return;
    }
    d.paragraph("按该段重新设计直径：");
    const double redesigned = redesignedDiameter(outer, worst, allowed, exponent);
    d.formula("D' = D·(" + symbol + "max/[" + allowedSymbol + "])^(" + root + ")",
              solutionNumber(outer) + " × (" + solutionNumber(worst) + " / " +
                  solutionNumber(allowed) + ")^(" + root + ")",
              quantity(redesigned, "m"));
}

} // namespace

Document shaftCheckSolution(const ShaftCheck& check) {
    if (check.segments.empty())
        return notice(kCheckTitle, "请先输入阶梯轴的分段参数并按“确定”，再查看解题过程。");
    const auto checked = checkSegments(check.shaft, check.segments, check.modulus);
    if (!checked) return notice(kCheckTitle, "计算结果超出数值范围，请检查载荷及截面尺寸！");
    const std::vector<SegmentResult>& results = *checked;

    Document d;
    d.heading(kCheckTitle, 1);
    d.heading("一、已知条件");
    d.formula("[τ]", "", quantity(check.allowedStress, "MPa"));
    d.formula("[θ]", "", quantity(check.allowedTwist, "°/m"));
    d.formula("G", "", quantity(check.modulus, "GPa"));
    Table segments{{"i", "li (m)", "Di (m)", "di (m)", "起点 (m)", "终点 (m)"}, {}};
    for (std::size_t i = 0; i < check.segments.size(); ++i) {
        const ShaftSegment& s = check.segments[i];
        segments.rows.push_back({ordinal(i), solutionNumber(s.length), solutionNumber(s.outer),
                                 solutionNumber(s.inner), solutionNumber(results[i].start),
                                 solutionNumber(results[i].end)});
    }
    d.paragraph("阶梯轴各段（从左端起）：");
    d.table(segments);
    if (!coversShaft(check.shaft.length, check.segments))
        d.paragraph(std::string(kSegmentsNotCovering) + "（轴长" +
                    solutionNumber(check.shaft.length) + " m），以下按所给各段校核。");
    d.paragraph("扭矩取自扭转内力计算中的载荷，各段取其范围内的最大|T|（由控制截面精确求得；"
                "阶梯处各段取本段一侧的扭矩）。");

    d.heading("二、各段的截面性质与应力");
    for (std::size_t i = 0; i < results.size(); ++i) {
        const ShaftSegment& s = check.segments[i];
        const SegmentResult& r = results[i];
        d.heading("第" + ordinal(i) + "段", 3);
        const std::string fourth =
            join("(", solutionNumber(s.outer), "⁴ - ", solutionNumber(s.inner), "⁴)");
        d.formula("Ip = π(D⁴ - d⁴)/32", "π × " + fourth + " / 32", quantity(r.ip, "m⁴"));
        d.formula("Wp = π(D⁴ - d⁴)/(16D)",
                  "π × " + fourth + " / (16 × " + solutionNumber(s.outer) + ")",
                  quantity(r.wp, "m³"));
        d.formula("|T|max", "", quantity(r.torque, "N·m"));
        d.formula("τ = |T|max/Wp", solutionNumber(r.torque) + " / " + solutionNumber(r.wp) + " Pa",
                  quantity(r.stress, "MPa"));
        if (check.modulus > 0)
            d.formula("θ = |T|max/(G·Ip) × 180/π",
                      solutionNumber(r.torque) + " / (" + solutionNumber(check.modulus) + "e9 × " +
                          solutionNumber(r.ip) + ") × 180/π",
                      quantity(r.twist, "°/m"));
    }

    d.heading("三、强度校核");
    const std::size_t ws = criticalSegment(results, &SegmentResult::stress);
    verdict(d, "τ", results[ws].stress, ws, "τ", check.allowedStress, "MPa",
            check.segments[ws].outer, 1.0 / 3, "1/3");
    d.heading("四、刚度校核");
    if (!(check.modulus > 0)) {
        d.paragraph("剪切弹性模量G没有输入（须大于0），无法进行刚度校核！");
        return d;
    }
    const std::size_t wt = criticalSegment(results, &SegmentResult::twist);
    verdict(d, "θ", results[wt].twist, wt, "θ", check.allowedTwist, "°/m", check.segments[wt].outer,
            1.0 / 4, "1/4");
    return d;
}

} // namespace dremlo
