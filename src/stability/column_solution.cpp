/*
 * Builds the worked-solution document for one ColumnCheck by rerunning the kernel on it, so the
 * text follows the check and not the form's stored results. It lists the given data, the section
 * properties with the shape's own formulas, and λ, λp and λs. It adds a note when the straight
 * line misses σp at λp, then gives the regime with σcr and Pcr. Every number passes through
 * factorText or quantity, and the formula rows echo the formatted inputs.
 */
#include "stability/column_solution.h"

#include "report/solution_text.h"

#include <cmath>

namespace dremlo {

Document columnSolution(const ColumnCheck& c) {
    using namespace column;
    const auto n = [](double v) { return factorText(v); };
    // It uses c.lengthFactor rather than the form's, so the document depends only on the check.
    const Section s = section(c.shape, c.length, c.lengthFactor, c.first, c.second);
    const Material& m = c.material;
    const double lp = proportionalSlenderness(m.modulus, c.proportionalLimit);
    const double ls = yieldSlenderness(m.a, m.yieldLimit, m.b);
    const column::Formula formula = formulaFor(s.slenderness, lp, ls);
    const double load = criticalLoad(formula, m, s, c.length, c.lengthFactor);
    const double mu = c.lengthFactor;

    Document d;
    d.heading(kColumnSolutionTitle, 1);
    d.heading("一、已知条件");
    d.paragraph(c.support);
    d.formula("μ", "", n(mu));
    d.formula("l", "", quantity(c.length, "m"));
    d.formula("E", "", quantity(m.modulus, "GPa"));
    d.formula("a, b", "", n(m.a) + " MPa, " + n(m.b) + " MPa");
    d.formula("σp, σs", "", n(c.proportionalLimit) + " MPa, " + n(m.yieldLimit) + " MPa");

    d.heading("二、截面的几何性质");
    const std::string D = n(c.first), d2 = n(c.second);
    // The radius is worked out here only for display, by the same formula section uses, because
    // Section carries no i.
    double radius = 0;
    switch (c.shape) {
    case Shape::Rectangle:
        d.formula("b, h", "", D + " m, " + d2 + " m");
        d.formula("A = b·h", D + " × " + d2, quantity(s.area, "m²"));
        // b ≤ h takes b as the thin side, matching section's min; equal sides give the same values
        // in either branch.
        if (c.first <= c.second) {
            d.formula("I = h·b³/12", d2 + " × " + D + "³ / 12", quantity(s.inertia, "m⁴"));
            radius = c.first / (2 * std::sqrt(3.0));
            d.formula("i = √(I/A) = b/(2√3)", D + " / (2√3)", quantity(radius, "m"));
        } else {
            d.paragraph("b > h：杆绕弱轴（平行于b边的轴）失稳，取较小的惯性矩。");
            d.formula("I = b·h³/12", D + " × " + d2 + "³ / 12", quantity(s.inertia, "m⁴"));
            radius = c.second / (2 * std::sqrt(3.0));
            d.formula("i = √(I/A) = h/(2√3)", d2 + " / (2√3)", quantity(radius, "m"));
        }
        break;
    case Shape::Circle:
        d.formula("D", "", quantity(c.first, "m"));
        d.formula("A = πD²/4", "π × " + D + "² / 4", quantity(s.area, "m²"));
        d.formula("I = πD⁴/64", "π × " + D + "⁴ / 64", quantity(s.inertia, "m⁴"));
        radius = c.first / 4;
        d.formula("i = √(I/A) = D/4", D + " / 4", quantity(radius, "m"));
        break;
    case Shape::Hollow:
        d.formula("D, d", "", D + " m, " + d2 + " m");
        d.formula("A = π(D² - d²)/4", "π × (" + D + "² - " + d2 + "²) / 4", quantity(s.area, "m²"));
        d.formula("I = πD⁴(1 - (d/D)⁴)/64", "π × " + D + "⁴ × (1 - (" + d2 + " / " + D + ")⁴) / 64",
                  quantity(s.inertia, "m⁴"));
        radius = std::sqrt(c.first * c.first + c.second * c.second) / 4;
        d.formula("i = √(I/A) = √(D² + d²)/4", "√(" + D + "² + " + d2 + "²) / 4",
                  quantity(radius, "m"));
        break;
    case Shape::Profile:
        // An empty designation is worded as a built-up section; otherwise the profile is named.
        d.paragraph(c.profile.empty() ? std::string("组合截面，由截面几何性质求得面积和最小惯性半径：")
                                      : "型钢" + c.profile + "，由GB/T 706型钢表查得面积和最小惯性半径：");
        d.formula("A", "", quantity(s.area, "m²"));
        radius = c.second;
        d.formula("imin", "", quantity(radius, "m"));
        // For a profile, D and d2 hold A in m² and imin in m, so this row shows A·i².
        d.formula("I = A·imin²", D + " × " + d2 + "²", quantity(s.inertia, "m⁴"));
        break;
    }

    d.heading("三、柔度");
    d.formula("λ = μl/i", n(mu) + " × " + n(c.length) + " / " + n(radius), n(s.slenderness));
    d.formula("λp = π√(E/σp)",
              "π × √(" + n(m.modulus) + " × 1000 / " + n(c.proportionalLimit) + ")", n(lp));
    d.formula("λs = (a - σs)/b", join("(", n(m.a), " - ", n(m.yieldLimit), ") / ", n(m.b)), n(ls));
    // The straight line and Euler's hyperbola meet at λp only where the constants agree.
    const double lineAtLp = m.a - m.b * lp;
    // Comparing the printed texts keeps a difference below display precision from raising the
    // note. For example, a = 304, b = 1.12 and λp ≈ 99.3 give about 192.7 MPa against σp = 200.
    if (n(lineAtLp) != n(c.proportionalLimit)) {
        d.paragraph("两个公式在比例极限柔度处的临界应力：");
        d.formula("a - b·λp", n(m.a) + " - " + n(m.b) + " × " + n(lp), quantity(lineAtLp, "MPa"));
        // π²E/λp² equals σp by the definition of λp, so σp is shown directly.
        d.formula("π²E/λp²", "", quantity(c.proportionalLimit, "MPa"));
        d.paragraph("二者不相等：直线公式的常数由中柔度杆的试验数据拟合得到，比例极限则由材料单独测定，"
                    "所以临界应力总图在该处有一个台阶。");
    }

    d.heading("四、判断与临界载荷");
    switch (formula) {
    case column::Formula::Euler:
        d.paragraph("λ ≥ λp: "
                    "大柔度杆（细长杆），用欧拉公式。");
        d.formula("σcr = π²E/λ²", "π² × " + n(m.modulus) + " × 1000 / " + n(s.slenderness) + "²",
                  quantity(load / s.area / 1e6, "MPa"));
        d.formula("Pcr = π²EI/(μl)²",
                  "π² × " + n(m.modulus) + "e9 × " + n(s.inertia) + " / (" + n(mu) + " × " +
                      n(c.length) + ")²",
                  quantity(load, "N"));
        break;
    case column::Formula::StraightLine:
        d.paragraph("λs ≤ λ < λp: "
                    "中柔度杆，用直线公式。");
        d.formula("σcr = a - b·λ", n(m.a) + " - " + n(m.b) + " × " + n(s.slenderness),
                  quantity(m.a - m.b * s.slenderness, "MPa"));
        // σcr is recomputed here rather than derived from load, and e6 marks MPa written as Pa.
        d.formula("Pcr = σcr·A", n(m.a - m.b * s.slenderness) + "e6 × " + n(s.area),
                  quantity(load, "N"));
        break;
    case column::Formula::Yield:
        d.paragraph("λ < λs: "
                    "小柔度杆（短粗杆），按屈服极限计算。");
        d.formula("σcr = σs", "", quantity(m.yieldLimit, "MPa"));
        d.formula("Pcr = σs·A", n(m.yieldLimit) + "e6 × " + n(s.area), quantity(load, "N"));
        break;
    }
    return d;
}

} // namespace dremlo
