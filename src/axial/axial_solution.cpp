/*
 * Builds the step-by-step written solution for an axially loaded bar as a Document. axialSolution
 * calls solveBar once and passes the same solved AxialSolution to each section writer in a fixed
 * order: knowns, reactions, compatibility (only for the two-ended supports), forces, stresses,
 * elongations and check. Every writer also receives a shared scale: the magnitude of the redundant
 * force plus the magnitudes of the point forces and of each distributed load's resultant. The
 * Titles table, chosen by whether the bar is indeterminate, keeps the section numbers consecutive,
 * because the compatibility section takes number three.
 */
#include "axial/axial_solution.h"

#include "report/solution_text.h"

#include <cmath>
#include <string>

namespace dremlo {
namespace {

// The optional scale is passed straight through to solutionNumber. Callers give the load scale for
// forces and leave it 0 for lengths, areas and stresses.
std::string n(double v, double scale = 0) {
    return solutionNumber(v, scale);
}

// FixedGap breaks out of the switch and reaches the final return, so that text also covers any
// value outside the four cases.
const char* supportText(AxialSupport s) {
    switch (s) {
    case AxialSupport::FixedFree:
        return "杆的左端固定，右端自由：静定杆。";
    case AxialSupport::FreeFixed:
        return "杆的右端固定，左端自由：静定杆。";
    case AxialSupport::FixedFixed:
        return "杆的两端固定：两端各有一个支座反力，只有一个平衡方程，是一次超静定杆。";
    case AxialSupport::FixedGap:
        break;
    }
    return "杆的左端固定，右端与刚性墙之间留有间隙Δ：间隙闭合后右端受墙的约束力，为一次超静定。";
}

// The segment that holds the stretch [from, to].
std::size_t segmentOf(const AxialSolution& s, double from, double to) {
    // Uses the stretch's midpoint rather than its ends, so a stretch whose ends lie exactly on
    // segment boundaries is not assigned to a neighbour. For example, with segments ending at 1
    // and 3 m, the stretch [1, 2] has mid 1.5; segment 0 ends at 1 < 1.5, so k = 1. The loop stops
    // at the last segment, and an empty list gives 0.
    const double mid = from + (to - from) / 2;
    std::size_t k = 0;
    while (k + 1 < s.segments.size() && s.segments[k].end < mid)
        ++k;
    return k;
}

void knowns(Document& d, const AxialBar& bar) {
    d.heading("一、已知条件");
    d.paragraph(supportText(bar.support));
    d.paragraph("各段（从左端起）：");
    // EiAi in N: E in GPa times A in mm² times 1e3, since 1 GPa·mm² = 1000 N. For example, 200 GPa
    // × 100 mm² gives 2e7 N.
    Table segments{{"i", "li (m)", "Ai (mm²)", "Ei (GPa)", "EiAi (N)"}, {}};
    for (std::size_t i = 0; i < bar.segments.size(); ++i) {
        const BarSegment& s = bar.segments[i];
        segments.rows.push_back({std::to_string(i + 1), n(s.length), n(s.area), n(s.modulus),
                                 n(s.modulus * s.area * 1e3)});
    }
    d.table(segments);
    // The force and distributed-load tables appear only when the bar carries such loads.
    if (!bar.forces.empty()) {
        Table forces{{"F (N)", "x (m)"}, {}};
        for (const AxialForce& f : bar.forces)
            forces.rows.push_back({n(f.force), n(f.x)});
        d.paragraph("轴向集中力（沿x轴正向为正）：");
        d.table(forces);
    }
    if (!bar.stretches.empty()) {
        Table stretches{{"p (N/m)", "起点 (m)", "长度 (m)"}, {}};
        for (const AxialStretch& p : bar.stretches)
            stretches.rows.push_back({n(p.intensity), n(p.start), n(p.length)});
        d.paragraph("轴向均布载荷（沿x轴正向为正）：");
        d.table(stretches);
    }
    // The gap is shown only for FixedGap, and α with ΔT only when ΔT is nonzero.
    if (bar.support == AxialSupport::FixedGap) d.formula("Δ", "", n(bar.gap) + " mm");
    if (bar.deltaT != 0) {
        d.formula("ΔT", "", n(bar.deltaT) + " °C");
        d.formula("α", "", n(bar.alpha) + " 1/°C");
    }
}

// The sum of the loads, ΣF + Σp·l, term by term.
std::string loadSum(const AxialBar& bar) {
    // Each distributed load enters with its intensity and the text of its length, so the sum shows
    // p·l as a term beside the point forces.
    SumText sum;
    for (const AxialForce& f : bar.forces)
        sum.add(f.force);
    for (const AxialStretch& p : bar.stretches)
        sum.add(p.intensity, n(p.length));
    return sum.text();
}

void reactions(Document& d, const AxialBar& bar, const AxialSolution& s, double scale) {
    d.heading("二、支座反力");
    d.paragraph("支座反力以沿x轴正向为正。整杆的平衡方程：");
    d.formula("ΣFx = RA + RB + ΣF + Σp·l = 0", "", "");
    d.formula("ΣF + Σp·l", loadSum(bar), quantity(s.loadTotal, "N", scale));
    // For the determinate supports, s.reactions[0] holds the single reaction at whichever end is
    // fixed. The indeterminate cases fall through to the released-bar text, and their reactions
    // are printed later by compatibility.
    switch (bar.support) {
    case AxialSupport::FixedFree:
        d.paragraph("右端自由，RB = 0：");
        d.formula("RA = -(ΣF + Σp·l)", "", quantity(s.reactions[0].force, "N", scale));
        return;
    case AxialSupport::FreeFixed:
        d.paragraph("左端自由，RA = 0：");
        d.formula("RB = -(ΣF + Σp·l)", "", quantity(s.reactions[0].force, "N", scale));
        return;
    case AxialSupport::FixedFixed:
    case AxialSupport::FixedGap:
        break;
    }
    d.paragraph("解除右端的约束，代之以多余未知力X（即RB，沿x轴正向为正），得左端固定、右端自由的"
                "基本静定杆。其轴力N(x) = N0(x) + X，N0(x)为原载荷在基本静定杆中引起的轴力。");
}

void compatibility(Document& d, const AxialBar& bar, const AxialSolution& s, double scale) {
    d.heading("三、变形协调条件");
    d.paragraph("基本静定杆的伸长由三部分组成：载荷引起的Δl_F = Σ∫N0/(EA)dx，"
                "温度引起的Δl_T = αΔT·l，多余未知力引起的Δl_X = X·Σl/(EA)。");
    d.formula("Δl_F = Σ∫N0/(EA)dx", "", n(s.loadElongation) + " mm");
    d.formula("Δl_T = αΔT·l", join(n(bar.alpha), " × ", n(bar.deltaT), " × ", n(s.length), " m"),
              n(s.thermalElongation) + " mm");
    d.formula("Σl/(EA)", "", n(s.flexibility) + " mm/N");
    // The free elongation (load plus temperature) is what the gap is compared with; the solver's
    // gapClosed makes the decision.
    const double free = s.loadElongation + s.thermalElongation;
    if (bar.support == AxialSupport::FixedGap) {
        d.formula("Δl_F + Δl_T", n(s.loadElongation) + " + " + n(s.thermalElongation),
                  n(free) + " mm");
        // With the gap open, the section ends here, so no RA and RB lines follow and X stays 0.
        if (!s.gapClosed) {
            d.paragraph("自由伸长不超过间隙Δ = " + n(bar.gap) +
                        " mm，间隙不闭合，右端不受力：X = 0，杆为静定杆。");
            return;
        }
        d.paragraph("自由伸长超过间隙Δ = " + n(bar.gap) +
                    " mm，间隙闭合，墙对杆右端产生约束力。变形协调：杆的总伸长等于间隙。");
        d.formula("Δl_F + Δl_T + X·Σl/(EA) = Δ", "", "");
        d.formula(join(n(s.loadElongation), " + ", n(s.thermalElongation), " + X × ",
                       n(s.flexibility), " = ", n(bar.gap)),
                  "", "");
        // Worked example: Δ = 0.5 mm, Δl_F = 0.8 mm, Δl_T = 0 and Σl/(EA) = 1e-5 mm/N give X =
        // (0.5 − 0.8) / 1e-5 = −30000 N. Because this is negative, the note at the end of the
        // method is also printed.
        d.formula("X = (Δ - Δl_F - Δl_T) / Σl/(EA)",
                  join("(", n(bar.gap), " - ", n(s.loadElongation), " - ",
                       n(s.thermalElongation), ") / ", n(s.flexibility)),
                  quantity(s.redundant, "N", scale));
    } else {
        d.paragraph(bar.deltaT != 0 ? "变形协调：两端固定，杆的总伸长为零（含温度伸长αΔT·l）。"
                                    : "变形协调：两端固定，杆的总伸长为零。");
        d.formula("Δl_F + Δl_T + X·Σl/(EA) = 0", "", "");
        d.formula(join(n(s.loadElongation), " + ", n(s.thermalElongation), " + X × ",
                       n(s.flexibility), " = 0"),
                  "", "");
        d.formula("X = -(Δl_F + Δl_T) / Σl/(EA)",
                  join("-(", n(s.loadElongation), " + ", n(s.thermalElongation), ") / ",
                       n(s.flexibility)),
                  quantity(s.redundant, "N", scale));
    }
    d.paragraph("由平衡方程得支座反力：");
    d.formula("RB = X", "", quantity(s.redundant, "N", scale));
    // RA comes from equilibrium once RB = X is known.
    d.formula("RA = -(ΣF + Σp·l) - RB", join("-(", n(s.loadTotal, scale), ") - (",
                                             n(s.redundant, scale), ")"),
              quantity(s.reactions[0].force, "N", scale));
    if (s.redundant < 0) d.paragraph("RB为负，表示墙对杆的力指向x轴负向（压向杆）。");
}

// The headings after the reactions, numbered on from them: the indeterminate bars have the
// compatibility step before.
struct Titles {
    // The check follows the strength check, or takes its number without allowables.
    const char *forces, *stresses, *elongations, *strength, *check, *checkAlone;
};
// Determinate bars number the axial forces as three. checkAlone is used when no allowables are
// given, and it takes the strength check's number.
constexpr Titles kDeterminate{"三、截面法求轴力", "四、各段的应力", "五、各段的变形", "六、强度校核",
                              "七、校核", "六、校核"};
constexpr Titles kIndeterminate{"四、截面法求轴力", "五、各段的应力", "六、各段的变形",
                                "七、强度校核", "八、校核", "七、校核"};

void forces(Document& d, const AxialSolution& s, double scale, const Titles& titles) {
    d.heading(titles.forces);
    d.paragraph("在x处截开，取右段为研究对象，轴力以拉为正：N(x)等于右段上所有外力（含右端支座反力）"
                "沿x轴正向的代数和。各区段的轴力：");
    const auto& breaks = s.force.breaks();
    // The largest |N| over the bar is passed with scale to every piece. Piece i spans breaks[i] to
    // breaks[i+1], so fewer than two breaks prints no piece.
    const double largest = std::fabs(largerMagnitude(range(s.force)).value);
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i)
        addPiece(d, "N(x)", "", s.force.pieces()[i], "N", breaks[i], breaks[i + 1], scale, largest);
    Table sections{{"x (m)", "N左 (N)", "N右 (N)"}, {}};
    for (const BarSection& c : s.sections)
        sections.rows.push_back({n(c.x), n(c.nLeft, scale), n(c.nRight, scale)});
    d.paragraph("控制截面上的轴力：");
    d.table(sections);
}

void stresses(Document& d, const AxialBar& bar, const AxialSolution& s, const Titles& titles) {
    d.heading(titles.stresses);
    d.paragraph("σ = N/A，取各段中绝对值最大的轴力（N的单位为N，A的单位为mm²，σ的单位为MPa）：");
    Table t{{"i", "Ai (mm²)", "σ (MPa)"}, {}};
    // Row i pairs bar.segments[i] with s.segments[i], so this relies on the solution's segments
    // being indexed like the bar's.
    for (std::size_t i = 0; i < s.segments.size(); ++i)
        t.rows.push_back(
            {std::to_string(i + 1), n(bar.segments[i].area), n(s.segments[i].stress)});
    d.table(t);
}

void elongations(Document& d, const AxialBar& bar, const AxialSolution& s, double scale,
                 const Titles& titles) {
    d.heading(titles.elongations);
    d.paragraph("轴力为常数的区段：Δl = Nl/(EA)；均布载荷作用的区段轴力线性变化："
                "Δl = ∫N/(EA)dx = (N1 + N2)l/(2EA)。");
    const auto& breaks = s.force.breaks();
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        const double from = breaks[i], to = breaks[i + 1], l = to - from;
        const std::size_t k = segmentOf(s, from, to);
        // EA in N, with the same GPa·mm²·1e3 conversion as the known-conditions table.
        const double ea = bar.segments[k].modulus * bar.segments[k].area * 1e3;
        // n1 is the right limit at the piece's start and n2 the left limit at its end, so jumps at
        // the breaks stay out of the integral.
        const double n1 = s.force.rightLimit(i), n2 = s.force.leftLimit(i + 1);
        // The mean of the end forces times l is exact for N that is constant or linear. The factor
        // 1e3 turns m into mm. For example, N1 = N2 = 10000 N, l = 2 m and EA = 2e7 N give 1 mm.
        const double dl = (n1 + n2) / 2 * l / ea * 1e3;
        const std::string where =
            join("区段", n(from), " < x < ", n(to), " m（第", std::to_string(k + 1), "段）");
        d.paragraph(where);
        // A constant piece shows Nl/(EA), and a linear piece shows the trapezoid form. The load
        // scale is converted to an elongation the same way as dl.
        if (s.force.pieces()[i].degree() < 1)
            d.formula("Δl = Nl/(EA)", join(n(n1, scale), " × ", n(l), " / ", n(ea), " × 1000"),
                      n(dl, scale * l / ea * 1e3) + " mm");
        else
            d.formula("Δl = (N1 + N2)l/(2EA)",
                      join("(", n(n1, scale), " + ", n(n2, scale), ") × ", n(l), " / (2 × ", n(ea),
                           ") × 1000"),
                      n(dl, scale * l / ea * 1e3) + " mm");
    }
    // The per-piece lines above exclude temperature, while the segment table below includes it
    // when ΔT is nonzero.
    if (bar.deltaT != 0)
        d.paragraph("每段另有温度伸长αΔT·li。各段伸长（含温度伸长）：");
    else
        d.paragraph("各段伸长：");
    Table t{{"i", "Δli (mm)"}, {}};
    for (std::size_t i = 0; i < s.segments.size(); ++i)
        t.rows.push_back({std::to_string(i + 1), n(s.segments[i].elongation)});
    d.table(t);
    d.formula("Δl = ΣΔli", "", n(s.elongation) + " mm");
}

void check(Document& d, const AxialBar& bar, const AxialSolution& s, double allowedTension,
           double allowedCompression, double scale, const Titles& titles) {
    // A practice's model answer gives no allowables: no strength check then.
    const bool allowables = allowedTension > 0 || allowedCompression > 0;
    // The strength heading, and both stress comparisons, appear only when at least one allowable
    // is positive.
    if (allowables) d.heading(titles.strength);
    bool judged = false, safe = true;
    // Tension is compared only when some tension occurs. largestCompression is signed, so
    // compression counts when it is below 0.
    if (allowables && s.largestTension > 0) {
        if (allowedTension > 0) {
            const bool ok = s.largestTension <= allowedTension;
            d.paragraph(join("σt,max = ", n(s.largestTension), ok ? " MPa ≤ " : " MPa > ",
                             "[σt] = ", n(allowedTension), " MPa", ok ? "，满足" : "，不满足"));
            judged = true;
            safe = safe && ok;
        } else {
            d.paragraph("未输入许用拉应力[σt]，没有校核拉应力。");
        }
    }
    if (allowables && s.largestCompression < 0) {
        if (allowedCompression > 0) {
            const bool ok = -s.largestCompression <= allowedCompression;
            d.paragraph(join("|σc|max = ", n(-s.largestCompression), ok ? " MPa ≤ " : " MPa > ",
                             "[σc] = ", n(allowedCompression), " MPa", ok ? "，满足" : "，不满足"));
            judged = true;
            safe = safe && ok;
        } else {
            d.paragraph("未输入许用压应力[σc]，没有校核压应力。");
        }
    }
    // The verdict is printed only if at least one comparison ran; a bar with no comparison prints
    // none.
    if (judged) d.paragraph(safe ? "安全!" : "不安全!");

    d.heading(allowables ? titles.check : titles.checkAlone);
    // The equilibrium check adds every reaction to the load total and shows the result against 0
    // N.
    SumText sum(scale);
    for (const BarReaction& r : s.reactions)
        sum.add(r.force);
    sum.add(s.loadTotal);
    d.formula("ΣFx = RA + RB + ΣF + Σp·l", sum.text(), "0 N");
    // The compatibility line is shown only for FixedFixed and for a closed gap, the cases where
    // the total elongation is prescribed.
    if (bar.support == AxialSupport::FixedFixed)
        d.formula("Δl = ΣΔli", "", n(s.elongation) + " mm = 0（满足变形协调）");
    else if (s.gapClosed)
        d.formula("Δl = ΣΔli", "", n(s.elongation) + " mm = Δ（满足变形协调）");
}

} // namespace

Document axialSolution(const AxialBar& bar, double allowedTension, double allowedCompression) {
    const auto s = solveBar(bar);
    // An empty result from solveBar gives a one-notice document instead of the solution.
    if (!s) return notice(kAxialSolutionTitle, "计算结果超出数值范围，请检查载荷和杆段！");
    double scale = std::fabs(s->redundant);
    for (const AxialForce& f : bar.forces)
        scale += std::fabs(f.force);
    for (const AxialStretch& p : bar.stretches)
        scale += std::fabs(p.intensity * p.length);
    Document d;
    d.heading(kAxialSolutionTitle, 1);
    knowns(d, bar);
    reactions(d, bar, *s, scale);
    // These two supports need the compatibility section and the shifted numbering.
    const bool indeterminate =
        bar.support == AxialSupport::FixedFixed || bar.support == AxialSupport::FixedGap;
    if (indeterminate) compatibility(d, bar, *s, scale);
    const Titles& titles = indeterminate ? kIndeterminate : kDeterminate;
    forces(d, *s, scale, titles);
    stresses(d, bar, *s, titles);
    elongations(d, bar, *s, scale, titles);
    check(d, bar, *s, allowedTension, allowedCompression, scale, titles);
    return d;
}

} // namespace dremlo
