#include "bending/deflection_solution.h"

#include "report/solution_text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace dremlo {
namespace {

// The stretches between the control sections, each with its moment and the constants of its
// two integrations: EI·θ = F(x) + C, EI·w = G(x) + C·x + D, F and G both 0 at x = 0.
struct Part {
    double from, to;
    Polynomial moment, f, g;
    // Left 0 by the first loop of stretches and filled in by the second.
    double c = 0, d = 0;
};

std::vector<Part> stretches(const BeamAnalysis& forces, const BeamDeflection& r,
                               double rigidity) {
    std::vector<Part> out;
    const auto& breaks = forces.moment.breaks();
    const auto& pieces = forces.moment.pieces();
    // pieces[i] covers breaks[i] to breaks[i + 1].
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // A zero of Q splits a stretch without changing its moment: one stretch.
        if (!out.empty() && out.back().moment == pieces[i]) {
            out.back().to = breaks[i + 1];
            continue;
        }
        Part s{breaks[i], breaks[i + 1], pieces[i], pieces[i].integral(), {}};
        s.g = s.f.integral();
        out.push_back(s);
    }
    // At the midpoint, away from both breaks, EI·θ − F gives C and EI·w − G − C·x gives D. For
    // example, EI·θ(2) = 30 with F(2) = 10 gives C = 20.
    for (Part& s : out) {
        const double mid = s.from + (s.to - s.from) / 2;
        s.c = rigidity * r.slope(mid) - s.f(mid);
        s.d = rigidity * r.deflection(mid) - s.g(mid) - s.c * mid;
    }
    return out;
}

// "x = 1.68 m 和 x = 6.32 m": every section where |w| reaches its largest value (the two
// spans of a symmetric beam), the form's place among them, ascending.
std::string placesOfLargest(const BeamDeflection& r) {
    const double largest = std::fabs(r.largest.value);
    std::vector<double> places{r.largest.x};
    // A section counts when |w| there differs from the largest by what solutionNumber prints as 0
    // at the deflection scale, so peaks that are equal only within rounding are named too. The
    // form's own place is skipped by exact comparison because it is already listed.
    for (double x : r.sections)
        if (x != r.largest.x &&
            solutionNumber(std::fabs(r.deflection(x)) - largest, r.deflectionScale) == "0")
            places.push_back(x);
    std::sort(places.begin(), places.end());
    std::string text;
    for (double x : places)
        text += (text.empty() ? "x = " : " 和 x = ") + solutionNumber(x) + " m";
    return text;
}

// Stretches, constants and continuity lines are numbered from 1.
std::string index(std::size_t i) {
    return std::to_string(i + 1);
}

} // namespace

Document deflectionSolution(const BeamModel& beam, const DeflectionInputs& in) {
    const double rigidity = in.modulus * in.inertia * 10; // N·m²
    const auto forces = analyseBeam(beam);
    const auto r = beamDeflection(beam, rigidity);
    // Either failure yields a notice document instead of a partial solution.
    if (!forces || !r) return notice(kDeflectionSolutionTitle, "计算结果超出数值范围，请检查载荷、梁长及E、I！");
    const double mScale = forces->momentScale;
    const double mLargest = std::fabs(largerMagnitude(forces->momentRange).value);
    const double slopeScale = r->slopeScale;
    const double wScale = r->deflectionScale;
    const auto num = [](double v, double scale = 0) { return solutionNumber(v, scale); };

    Document d;
    d.heading(kDeflectionSolutionTitle, 1);
    d.heading("一、已知条件");
    d.formula("E", "", quantity(in.modulus, "GPa"));
    d.formula("I", "", quantity(in.inertia, "cm⁴"));
    d.formula("EI", num(in.modulus) + "×10⁹ Pa × " + num(in.inertia) + "×10⁻⁸ m⁴",
              quantity(rigidity, "N·m²"));
    if (in.judged) d.formula("[w]", "", quantity(in.allowed, "mm"));
    d.paragraph("挠度以向上为正，转角以逆时针为正，弯矩取自梁内力计算。");

    d.heading("二、挠曲线近似微分方程及其积分");
    const std::vector<Part> parts = stretches(*forces, *r, rigidity);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& s = parts[i];
        d.paragraph("区段" + index(i) + "（" + num(s.from) + " < x < " + num(s.to) + " m）：");
        // M(x) as the internal forces' solution writes it.
        d.formula("EI·w″ = M(x)", "",
                  polynomialText(s.moment, mScale,
                                 faithfulDigits(s.moment, mScale, s.from, s.to, mLargest)) +
                      " N·m");
        d.formula("EI·θ", "", polynomialText(s.f, mScale) + " + C" + index(i));
        d.formula("EI·w", "", polynomialText(s.g, mScale) + " + C" + index(i) + "·x + D" + index(i));
    }

    d.heading("三、确定积分常数的条件");
    switch (beam.kind) {
    case BeamKind::LeftFixed:
        d.paragraph("在固定端x = 0处：");
        d.formula("θ = 0, w = 0", "", "");
        break;
    case BeamKind::RightFixed:
        d.paragraph("在固定端x = " + num(beam.length) + " m处：");
        d.formula("θ = 0, w = 0", "", "");
        break;
    case BeamKind::Overhanging:
        d.paragraph("在左支座x = " + num(beam.a) + " m处：");
        d.formula("w = 0", "", "");
        d.paragraph("在右支座x = " + num(beam.a + beam.l) + " m处：");
        d.formula("w = 0", "", "");
        break;
    }
    // One condition line for each joint between adjacent stretches, using the same one-based
    // numbers as C and D.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        d.paragraph("相邻区段在截面x = " + num(parts[i].to) + " m处连续：");
        d.formula("θ" + index(i) + " = θ" + index(i + 1) + ", w" + index(i) + " = w" +
                      index(i + 1),
                  "", "");
    }
    d.paragraph("联立解得各段的积分常数：");
    Table constants{{"区段", "C (N·m²)", "D (N·m³)"}, {}};
    // C and D are EI times slope and deflection quantities, so their negligible limits are those
    // scales times EI.
    const double cScale = slopeScale * rigidity, dScale = wScale * rigidity;
    for (std::size_t i = 0; i < parts.size(); ++i)
        constants.rows.push_back({index(i), num(parts[i].c, cScale), num(parts[i].d, dScale)});
    d.table(constants);

    d.heading("四、控制截面上的转角和挠度");
    d.paragraph("转角和挠度由上面两式除以抗弯刚度得到，在各控制截面和转角为零处取值：");
    Table values{{"x (m)", "θ (rad)", "w (mm)"}, {}};
    // The w column is in mm, so both the value and its scale are multiplied by 1000.
    for (double x : r->sections)
        values.rows.push_back(
            {num(x), num(r->slopeAt(x), slopeScale), num(r->deflectionAt(x) * 1000, wScale * 1000)});
    d.table(values);
    // Only interior sections whose printed θ is 0 get the extremum sentence; the ends are left out
    // even where θ is 0, as at a fixed end.
    for (double x : r->sections)
        if (x > 0 && x < beam.length && num(r->slopeAt(x), slopeScale) == "0")
            d.paragraph("在截面x = " + num(x) + " m处转角为零，挠度取得极值：w = " +
                        quantity(r->deflectionAt(x) * 1000, "mm", wScale * 1000));

    d.heading(in.judged ? "五、最大挠度与刚度校核" : "五、最大挠度");
    const double largest = std::fabs(r->largest.value) * 1000;
    d.formula("|w|max", "", quantity(largest, "mm") + " (" + placesOfLargest(*r) + ")");
    // Without a judged allowance the document ends after |w|max.
    if (!in.judged) return d;
    d.paragraph(verdictLine("|w|max", largest, "[w]", in.allowed, "mm"));
    return d;
}

} // namespace dremlo
