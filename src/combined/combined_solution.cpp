/*
 * Writes the worked solution of a combined bending-and-torsion check for a hollow circular shaft.
 * It gives the data, then T, M1, M2 and the resultant M at the critical section, then the section
 * modulus and the equivalent stress. A judged check shows only the chosen theory's formula and
 * ends with a verdict. An unjudged one shows σ and τ at the critical point and both theories, with
 * no verdict.
 */
#include "combined/combined_solution.h"

#include "report/solution_text.h"

#include <cmath>
#include <string>

namespace dremlo {

Document combinedSolution(const CombinedCheck& c) {
    const auto n = [](double v) { return factorText(v); };
    const bool third = c.theory == Theory::Third;
    const double t = c.forces.torque, m1 = c.forces.moment1, m2 = c.forces.moment2;
    // For example, M1 = 300 and M2 = 400 give M = 500 N·m.
    const double m = std::sqrt(m1 * m1 + m2 * m2);
    const double w = sectionModulus(c.outer, c.inner);
    const double stress = equivalentStress(c.theory, c.forces, w);

    Document d;
    d.heading(kCombinedSolutionTitle, 1);
    d.heading("一、已知条件");
    d.formula("D, d", "", n(c.outer) + " mm, " + n(c.inner) + " mm");
    // The allowable and the theory are listed only when the exercise gives an allowable.
    if (c.judged) {
        d.formula("[σ]", "", quantity(c.allowed, "MPa"));
        d.paragraph(third ? "按第三强度理论校核。" : "按第四强度理论校核。");
    }
    d.heading("二、危险截面");
    d.paragraph("各控制截面之间，M1² + M2² + k·T²为多项式；比较各段两端（截面两侧分别计入）"
                "及段内导数为零处的值，其最大值所在的截面为危险截面：");
    d.formula("x", "", quantity(c.x, "m"));
    d.formula("T", "", quantity(t, "N·m"));
    d.formula("M1", "", quantity(m1, "N·m"));
    d.formula("M2", "", quantity(m2, "N·m"));
    d.formula("M = √(M1² + M2²)", "√(" + n(m1) + "² + " + n(m2) + "²)", quantity(m, "N·m"));
    d.heading("三、抗弯截面系数");
    d.formula("W = πD³/32·(1 - (d/D)⁴)",
              "π × " + n(c.outer) + "³ / 32 × (1 - (" + n(c.inner) + " / " + n(c.outer) + ")⁴)",
              quantity(w, "mm³"));
    d.heading("四、相当应力");
    d.paragraph("弯矩和扭矩乘以1000化为N·mm。");
    if (!c.judged) {
        const PointStress point = criticalPoint(c.forces, w);
        d.formula("σ = M/W", n(m) + " × 1000 / " + n(w), quantity(point.sigmaX, "MPa"));
        d.formula("τ = T/Wp，Wp = 2W", n(t) + " × 1000 / (2 × " + n(w) + ")",
                  quantity(point.tauX, "MPa"));
    }
    // A judged check prints only the formula of its chosen theory; an unjudged one prints both.
    if (third || !c.judged)
        d.formula("σr3 = √(M² + T²)/W",
                  "√((" + n(m) + " × 1000)² + (" + n(t) + " × 1000)²) / " + n(w),
                  quantity(equivalentStress(Theory::Third, c.forces, w), "MPa"));
    if (!third || !c.judged)
        d.formula("σr4 = √(M² + 0.75T²)/W",
                  "√((" + n(m) + " × 1000)² + 0.75 × (" + n(t) + " × 1000)²) / " + n(w),
                  quantity(equivalentStress(Theory::Fourth, c.forces, w), "MPa"));
    // An unjudged check stops here, with no conclusion.
    if (!c.judged) return d;
    d.heading("五、结论");
    // Judged as the window judges it, in 32 bits.
    d.paragraph(verdictLine(third ? "σr3" : "σr4", static_cast<float>(stress), "[σ]",
                            static_cast<float>(c.allowed), "MPa"));
    return d;
}

} // namespace dremlo
