/*
 * Builds the two worked-solution documents. torsionSolution analyses the 64-bit shaft, then writes
 * the sign convention, the given loads, each piece's torque equation with its terms, the jumps,
 * the control-section table and the extremes. shaftCheckSolution runs checkSegments, then writes
 * each segment's section properties, stress and twist, the strength and stiffness verdicts, and
 * the redesign of any failing segment. The scale from loadScale decides which printed torques read
 * as "0". Each helper in the anonymous namespace appends one part to the Document it is given.
 */
#include "torsion/torsion_solution.h"

#include "mechanics/torque_kernel.h"
#include "report/solution_text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace dremlo {
namespace {

constexpr const char* kTorsionTitle = kTorsionSolutionTitle;
constexpr const char* kCheckTitle = kShaftCheckSolutionTitle;

// Converts a 0-based index into the 1-based number the tables print: index 0 gives "1".
std::string ordinal(std::size_t i) {
    return std::to_string(i + 1);
}

// The largest magnitude among the loads and the torque: what "0" is measured against.
double loadScale(const ShaftModel& shaft, const ShaftAnalysis& a) {
    // Starts from the analysis's own torque scale. A distributed couple counts with its resultant
    // |w·length|, not its intensity.
    double scale = a.torqueScale;
    for (const Couple& c : shaft.couples)
        scale = std::max(scale, std::fabs(c.c));
    for (const Stretch& s : shaft.stretches)
        scale = std::max(scale, std::fabs(s.w * s.length));
    return scale;
}

// T(x) on the stretch around `mid`: each couple left of it, each distributed couple over the
// part left of it, with the student's numbers; or, when more than kListedLoads act there, the
// line that says the polynomial sums them. The loads are ordered once by where they start to
// act.
class TorqueTerms {
  public:
    // shaft_ holds a reference, so the ShaftModel must outlive this object. A stretch is keyed by
    // the lower of its two ends, so a negative length still orders it by where it begins to act.
    TorqueTerms(const ShaftModel& shaft, double scale)
        : shaft_(shaft), scale_(scale), couples_(couplePositions(shaft)),
          stretches_(stretchStarts(shaft)) {}

    std::string at(double mid) const {
        // The counts of couples and of stretches acting to the left of mid are taken from the
        // positions stored at construction. The term list is built from these counts.
        const std::size_t couples = couples_.countBelow(mid, false);
        const std::size_t stretches = stretches_.countBelow(mid, true);
        // Past kListedLoads loads, a single line saying that the polynomial sums them replaces the
        // listed terms.
        if (couples + stretches > kListedLoads) return loadsSummed(couples + stretches, true);
        SumText sum(scale_);
        for (std::size_t i : couples_.lowest(couples))
            sum.add(shaft_.couples[i].c);
        for (std::size_t i : stretches_.lowest(stretches)) {
            const Stretch& s = shaft_.stretches[i];
            // A stretch that still acts past mid contributes w·(x - a). A stretch that has ended
            // before mid contributes its full resultant w·l.
            if (s.start + s.length > mid)
                sum.add(s.w, shiftedX(s.start, scale_));
            else
                sum.add(s.w, solutionNumber(s.length));
        }
        return sum.text();
    }

  private:
    static std::vector<double> couplePositions(const ShaftModel& shaft) {
        std::vector<double> out;
        for (const Couple& c : shaft.couples)
            out.push_back(c.x);
        return out;
    }
    static std::vector<double> stretchStarts(const ShaftModel& shaft) {
        std::vector<double> out;
        for (const Stretch& s : shaft.stretches)
            out.push_back(std::min(s.start, s.start + s.length));
        return out;
    }

    const ShaftModel& shaft_;
    double scale_;
    LoadSides couples_, stretches_;
};

// Writes the couple table, then the power conversions, then the distributed-couple table. The
// conversion section appears only with a non-zero speed and covers only as many rows as there are
// both powers and couples. A factor of 9549 selects the kW wording; any other factor selects the
// horsepower wording.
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
    // An analysis that fails yields only a notice, with no partial solution.
    if (!a) return notice(kTorsionTitle, "轴长须为正数，载荷不能超出数值范围。");
    const double scale = loadScale(shaft, *a);
    // Numbers are formatted against the load scale, so a residue that is tiny next to the loads
    // prints as "0".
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
    const TorqueTerms terms(shaft, scale);
    // There is one equation per piece, between consecutive breaks. The terms are read at the
    // piece's midpoint, so a load standing exactly at a break is counted on the correct side.
    for (std::size_t k = 0; k < a->torque.pieces().size(); ++k) {
        const double from = breaks[k], to = breaks[k + 1];
        addPiece(d, "T(x)", terms.at(from + (to - from) / 2), a->torque.pieces()[k], "N·m", from,
                 to, scale, std::fabs(largerMagnitude(a->torqueRange).value));
    }

    d.heading("四、扭矩的突变");
    bool jumps = false;
    // A jump that formats as "0" at the load scale is skipped, and it leaves jumps false.
    const auto jumpAt = [&](double x, double jump) {
        if (num(jump) == "0") return;
        jumps = true;
        d.paragraph("x = " + num(x) + " m, ΔT = " + quantity(jump, "N·m", scale) + ": " +
                    "集中力偶使扭矩突变。");
    };
    // At the left end the couples there are the first step; inside, the step between both
    // sides; at the right end the couples standing there, which no section of the shaft takes.
    const double near = kSameSection * shaft.length;
    // Couples within kSameSection·L of the right end are summed. The last control section reports
    // this sum as its jump instead of tRight - tLeft.
    double atRightEnd = 0;
    for (const Couple& c : shaft.couples)
        if (std::fabs(c.x - shaft.length) <= near) atRightEnd += c.c;
    for (std::size_t i = 0; i < a->sections.size(); ++i) {
        const TorqueSection& s = a->sections[i];
        jumpAt(s.x, i + 1 == a->sections.size() ? atRightEnd : s.tRight - s.tLeft);
    }
    if (!jumps) d.paragraph("扭矩图没有突变。");

    // What the couples leave beyond the right end, the part of the shaft no couple balances:
    // the support or the member the shaft drives there carries it.
    const double rest = a->sections.back().tLeft + atRightEnd;
    // Example: 100 N·m at 0 and -60 N·m at L give tLeft = 100 at the last section and atRightEnd =
    // -60. The rest is 40, so the right-end support is said to carry -40.
    if (num(rest) != "0") {
        d.paragraph("各外力偶之和ΣT = " + quantity(rest, "N·m", scale) + "，不为零，轴上的外力偶不平衡。");
        d.paragraph("其余的力偶矩由右端的支承（或与轴相连的构件）承受，大小为" +
                    quantity(-rest, "N·m", scale) + "。");
    }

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

// The largest value of the segments, with the segment it is in.
void worst(Document& d, const std::string& symbol, double value, std::size_t segment,
           const std::string& unit) {
    // segment is 0-based and prints 1-based.
    d.formula(symbol, "", quantity(value, unit) + " (" + "第" + ordinal(segment) + "段" + ")");
}

void verdict(Document& d, const std::string& symbol, double value, std::size_t segment,
             const std::string& allowedSymbol, double allowed, const std::string& unit) {
    worst(d, symbol + "max", value, segment, unit);
    d.formula("[" + allowedSymbol + "]", "", quantity(allowed, unit));
    // Judged as the window judges it, in 32 bits.
    d.paragraph(verdictLine(symbol + "max", static_cast<float>(value), "[" + allowedSymbol + "]",
                            static_cast<float>(allowed), unit));
}

// The outer diameter a failing segment needs by one check, or its own where it passes.
double needed(double outer, double value, double allowed, double exponent) {
    // Only a value strictly above the allowable is redesigned; at or below it, the segment keeps
    // its own diameter. All arguments are double, so the double overload is used.
    return value > allowed ? redesignedDiameter(outer, value, allowed, exponent) : outer;
}

// Every segment that fails a check, redesigned by strength and by stiffness; the larger of
// the two diameters is the one to take. A hollow segment keeps its ratio d/D.
void redesign(Document& d, const ShaftCheck& check, const std::vector<SegmentResult>& results) {
    const bool stiffness = check.modulus > 0;
    std::vector<std::size_t> failing;
    // A segment fails when its stress exceeds the allowable, or, when a modulus is given, when its
    // twist exceeds the allowable twist.
    for (std::size_t i = 0; i < results.size(); ++i)
        if (results[i].stress > check.allowedStress ||
            (stiffness && results[i].twist > check.allowedTwist))
            failing.push_back(i);
    if (failing.empty()) return;
    d.heading("五、重新设计直径");
    // The allowables divide in the redesign formula, so they must be positive. The negated
    // comparisons also stop on NaN.
    if (!(check.allowedStress > 0) || (stiffness && !(check.allowedTwist > 0))) {
        d.paragraph("许用值须大于0，才能重新设计直径。");
        return;
    }
    d.paragraph("实心段按实心轴求直径；空心段保持内外径之比不变，抗扭截面系数与外径的三次方成正比、"
                "极惯性矩与外径的四次方成正比，内径按同一比值随外径变化。");
    for (std::size_t i : failing) {
        const ShaftSegment& s = check.segments[i];
        const SegmentResult& r = results[i];
        d.heading("第" + ordinal(i) + "段", 3);
        // The exponent is 1/3 because Wp grows with D³; stiffness uses 1/4 because Ip grows with
        // D⁴. Example: a stress of 1.5·[τ] gives D′ ≈ 1.145·D.
        const double byStrength = needed(s.outer, r.stress, check.allowedStress, 1.0 / 3);
        d.paragraph("按强度条件：");
        d.formula("D′ = D·(τmax/[τ])^(1/3)",
                  solutionNumber(s.outer) + " × (" + solutionNumber(r.stress) + " / " +
                      solutionNumber(check.allowedStress) + ")^(1/3)",
                  quantity(byStrength, "m"));
        double take = byStrength;
        if (stiffness) {
            const double byStiffness = needed(s.outer, r.twist, check.allowedTwist, 1.0 / 4);
            d.paragraph("按刚度条件：");
            d.formula("D′ = D·(θmax/[θ])^(1/4)",
                      solutionNumber(s.outer) + " × (" + solutionNumber(r.twist) + " / " +
                          solutionNumber(check.allowedTwist) + ")^(1/4)",
                      quantity(byStiffness, "m"));
            // The larger diameter satisfies both checks. On a tie the text names strength as
            // controlling.
            take = std::max(byStrength, byStiffness);
            d.paragraph(byStrength >= byStiffness ? "取两者中的较大者，由强度条件控制："
                                                  : "取两者中的较大者，由刚度条件控制：");
        }
        d.formula("D′", "", quantity(take, "m"));
        // For a hollow segment, the inner diameter is scaled by the same ratio d/D.
        if (s.inner > 0) {
            d.formula("α = d/D", solutionNumber(s.inner) + " / " + solutionNumber(s.outer),
                      solutionNumber(s.inner / s.outer));
            d.formula("d′ = α·D′", solutionNumber(s.inner / s.outer) + " × " + solutionNumber(take),
                      quantity(take * s.inner / s.outer, "m"));
        }
    }
}

} // namespace

Document shaftCheckSolution(const ShaftCheck& check) {
    // Without segments, or when the results overflow, only a notice is returned.
    if (check.segments.empty())
        return notice(kCheckTitle, "请先输入阶梯轴的分段参数并按“确定”，再查看解题过程。");
    const auto checked = checkSegments(check.shaft, check.segments, check.modulus);
    if (!checked) return notice(kCheckTitle, "计算结果超出数值范围，请检查载荷及截面尺寸！");
    const std::vector<SegmentResult>& results = *checked;

    Document d;
    d.heading(kCheckTitle, 1);
    d.heading("一、已知条件");
    // The allowables are listed only for a judged exercise.
    if (check.judged) {
        d.formula("[τ]", "", quantity(check.allowedStress, "MPa"));
        d.formula("[θ]", "", quantity(check.allowedTwist, "°/m"));
    }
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
    // Segments that do not cover the shaft's length get a remark, and the check goes on with the
    // segments as given.
    if (!coversShaft(check.shaft.length, check.segments)) {
        d.paragraph(kSegmentsNotCovering);
        d.formula("L", "", quantity(check.shaft.length, "m"));
        d.paragraph("以下按所给各段校核。");
    }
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
        d.formula("τ = |T|max/Wp", solutionNumber(r.torque) + " / " + solutionNumber(r.wp),
                  quantity(r.stress * 1e6, "Pa"));
        d.formula("τ", quantity(r.stress * 1e6, "Pa"), quantity(r.stress, "MPa"));
        if (check.modulus > 0) {
            // The rate is recomputed here in rad/m only for display; r.twist already holds the
            // same value converted to degrees per metre.
            const double rate = r.torque / (check.modulus * 1e9 * r.ip);
            d.formula("θ = |T|max/(G·Ip)",
                      solutionNumber(r.torque) + " / (" + solutionNumber(check.modulus * 1e9) +
                          " × " + solutionNumber(r.ip) + ")",
                      quantity(rate, "rad/m"));
            d.formula("θ", quantity(rate, "rad/m") + " × 180/π", quantity(r.twist, "°/m"));
        }
    }

    // The critical segment is picked by 32-bit comparison, with the first of equal values winning,
    // to match the verdict.
    const std::size_t ws = criticalSegment(results, &SegmentResult::stress);
    // An exercise without allowables stops after the largest values: no verdicts and no redesign.
    if (!check.judged) {
        d.heading("三、最大切应力与最大单位长度扭转角");
        worst(d, "τmax", results[ws].stress, ws, "MPa");
        if (check.modulus > 0) {
            const std::size_t wt = criticalSegment(results, &SegmentResult::twist);
            worst(d, "θmax", results[wt].twist, wt, "°/m");
        }
        return d;
    }
    d.heading("三、强度校核");
    verdict(d, "τ", results[ws].stress, ws, "τ", check.allowedStress, "MPa");
    d.heading("四、刚度校核");
    if (check.modulus > 0) {
        const std::size_t wt = criticalSegment(results, &SegmentResult::twist);
        verdict(d, "θ", results[wt].twist, wt, "θ", check.allowedTwist, "°/m");
    } else {
        d.paragraph("剪切弹性模量G没有输入（须大于0），无法进行刚度校核！");
    }
    // The redesign adds its heading only when at least one segment fails.
    redesign(d, check, results);
    return d;
}

} // namespace dremlo
