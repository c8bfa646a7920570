/*
 * Builds the written solution of a plane-stress check as a Document, heading by heading: the given
 * data and sign rules, the stresses on the section at α, Mohr's circle, the principal stresses and
 * their ranks, the principal direction, the greatest shear, the equivalent stresses, and the
 * verdicts against [σ]. Every number comes from the stress functions called once at the top of
 * stressSolution, so the text and the values are computed from the same state. The scope decides
 * which parts appear and how the headings are numbered.
 */
#include "stress/stress_solution.h"

#include "report/solution_text.h"
#include "stress/stress_pictures.h"

#include <array>
#include <cmath>
#include <string>

namespace dremlo {
namespace {

std::string degrees(double value) {
    return solutionNumber(value) + "°";
}

// Why 2α0 lies where it does: its sine has the sign of −τx, its cosine that of σx − σy.
const char* quadrantSentence(double rising, double across) {
    // The zero cases come first so that a 2α0 lying on an axis gets its exact angle rather than a
    // quadrant. For example, τx = 10 and σx − σy = −20 give rising = −10 and across < 0, which is
    // the third quadrant.
    if (rising == 0)
        return across > 0 ? "-τx = 0，σx - σy > 0，2α0 = 0°。"
                          : "-τx = 0，σx - σy < 0，2α0 = 180°。";
    if (across == 0)
        return rising > 0 ? "-τx > 0，σx - σy = 0，2α0 = 90°。"
                          : "-τx < 0，σx - σy = 0，2α0 = -90°。";
    if (rising > 0)
        return across > 0 ? "-τx > 0，σx - σy > 0，2α0在第一象限（0°到90°之间）。"
                          : "-τx > 0，σx - σy < 0，2α0在第二象限（90°到180°之间）。";
    return across > 0 ? "-τx < 0，σx - σy > 0，2α0在第四象限（-90°到0°之间）。"
                      : "-τx < 0，σx - σy < 0，2α0在第三象限（-180°到-90°之间）。";
}

} // namespace

// Both sides are narrowed to float before comparing, so a stress above the allowed value only
// beyond float precision counts as within it.
bool withinAllowed(double stress, double allowed) {
    return static_cast<float>(stress) <= static_cast<float>(allowed);
}

Document stressSolution(const StressCheck& c) {
    using namespace stress;
    const auto n = [](double v) { return factorText(v); };
    const auto mpa = [](double v) { return quantity(v, "MPa"); };
    const PlaneStress& s = c.state;
    const Inclined at = inclined(s, c.alpha);
    const Circle circle = mohrCircle(s);
    const Principal p = principal(s);
    const Ranks rank = ranks(p);
    const Theories t = theories(p, c.mu);
    const std::string sx = n(s.sx), sy = n(s.sy), tx = n(s.tx);
    // fmod keeps the sign of α: α = 200 gives 2α = 40°, and α = −30 gives −60°.
    const double turn = 2 * std::fmod(c.alpha, 180.0);

    const bool form = c.scope == StressCheck::Scope::Form;
    Document d;
    // An exercise's solution leaves out the section at α: the later ones move up a number.
    const auto section = [&](const char* inForm, const char* inExercise) {
        d.heading(form ? inForm : inExercise);
    };
    d.heading(kStressSolutionTitle, 1);
    d.heading("一、已知条件");
    d.formula("σx, σy, τx", "", sx + " MPa, " + sy + " MPa, " + tx + " MPa");
    // α and μ are listed only in the form scope, where the section at α and the second theory are
    // worked.
    if (form) {
        d.formula("α", "", degrees(c.alpha));
        d.formula("μ", "", solutionNumber(c.mu));
    }
    // [σ] is optional; without it the data omit it and the conclusion makes no judgement.
    if (c.allowed) d.formula("[σ]", "", mpa(*c.allowed));
    d.paragraph("符号规定：");
    d.formula("σ", "", "拉应力为正");
    d.formula("τx", "", "使单元体顺时针转动为正");
    d.formula("α", "", "x轴逆时针转至截面外法线为正");

    if (form) {
        d.heading("二、斜截面上的应力");
        d.formula("2α", "", degrees(turn));
        d.formula("σα = (σx + σy)/2 + (σx - σy)/2·cos2α - τx·sin2α",
                  join("(", sx, " + ", sy, ")/2 + (", sx, " - ", sy, ")/2 × cos", degrees(turn),
                       " - ", tx, " × sin", degrees(turn)),
                  mpa(at.sigma));
        d.formula("τα = (σx - σy)/2·sin2α + τx·cos2α",
                  join("(", sx, " - ", sy, ")/2 × sin", degrees(turn), " + ", tx, " × cos",
                       degrees(turn)),
                  mpa(at.tau));
    }

    section("三、应力圆", "二、应力圆");
    d.paragraph("应力圆的横轴为正应力，纵轴为切应力；x面和y面的应力各为圆上一点：");
    d.formula("Dx(σx, τx)", "", join("(", solutionNumber(s.sx), ", ", solutionNumber(s.tx), ")"));
    d.formula("Dy(σy, -τx)", "", join("(", solutionNumber(s.sy), ", ", solutionNumber(-s.tx), ")"));
    d.paragraph("两点的连线是应力圆的直径，其中点为圆心：");
    d.formula("C = (σx + σy)/2", join("(", sx, " + ", sy, ")/2"), mpa(circle.centre));
    d.formula("R = √(((σx - σy)/2)² + τx²)", join("√(((", sx, " - ", sy, ")/2)² + ", tx, "²)"),
              mpa(circle.radius));
    if (form) d.paragraph("斜截面对应的点Dα，由点Dx绕圆心转过2α得到（与α同向）。");

    section("四、主应力", "三、主应力");
    const std::string c0 = n(circle.centre), r0 = solutionNumber(circle.radius);
    d.formula("σmax = C + R", join(c0, " + ", r0), mpa(p.inPlaneMax));
    d.formula("σmin = C - R", join(c0, " - ", r0), mpa(p.inPlaneMin));
    d.paragraph("平面应力状态的第三个主应力为0，三个主应力按代数值排列：");
    // Walking the ranks 1 to 3 prints σ1, σ2 and σ3 in order, whichever of σmax, σmin and 0 holds
    // each rank.
    for (int k = 1; k <= 3; ++k) {
        if (k == rank.ofMax) d.formula(principalName(k) + " = σmax", "", mpa(p.inPlaneMax));
        if (k == rank.ofMin) d.formula(principalName(k) + " = σmin", "", mpa(p.inPlaneMin));
        if (k == rank.ofZero) d.formula(principalName(k), "", "0");
    }

    section("五、主方向", "四、主方向");
    // When the circle is a single point, every direction is principal and α0 is written as 0.
    if (p.everyDirection) {
        d.formula("σx - σy", "", "0");
        d.formula("τx", "", "0");
        d.paragraph("应力圆缩为一点，任意方向都是主方向。");
        d.formula("α0", "", degrees(0));
    } else {
        // The tangent line is skipped when σx = σy, which avoids a division by zero; the quadrant
        // sentence alone then fixes 2α0 at ±90°.
        if (s.sx != s.sy)
            d.formula("tan2α0 = -2τx/(σx - σy)", join("-2 × ", tx, " / (", sx, " - ", sy, ")"),
                      solutionNumber(-2 * s.tx / (s.sx - s.sy)));
        d.paragraph("2α0的正弦与-τx同号，余弦与σx - σy同号：");
        d.formula("-τx", "", mpa(-s.tx));
        d.formula("σx - σy", "", mpa(s.sx - s.sy));
        d.paragraph(quadrantSentence(s.tx == 0 ? 0.0 : -s.tx, s.sx - s.sy));
        d.formula("α0", "", degrees(p.alpha0));
        d.paragraph("α0即最大正应力σmax的方向。验算：");
        // As a check, the normal stress on the section at α0 is shown so that it can be compared
        // with σmax.
        d.formula("σα0", "", mpa(inclined(s, p.alpha0).sigma));
    }

    section("六、最大切应力", "五、最大切应力");
    d.formula("τmax = (σ1 - σ3)/2", join("(", n(p.s1), " - ", n(p.s3), ")/2"), mpa(p.tauMax));

    // The Principal scope ends after the greatest shear.
    if (c.scope == StressCheck::Scope::Principal) return d;
    section("七、强度理论的相当应力", "六、强度理论的相当应力");
    const std::string s1 = n(p.s1), s2 = n(p.s2), s3 = n(p.s3);
    // σr1 and σr2 appear only in the form scope; the exercise scope gives only the third and
    // fourth theories.
    if (form) {
        d.formula("σr1 = σ1", "", mpa(t.r1));
        d.formula("σr2 = σ1 - μ(σ2 + σ3)",
                  join(s1, " - ", solutionNumber(c.mu), " × (", s2, " + ", s3, ")"), mpa(t.r2));
    }
    d.formula("σr3 = σ1 - σ3", join(s1, " - ", s3), mpa(t.r3));
    d.formula(
        "σr4 = √(½[(σ1 - σ2)² + (σ2 - σ3)² + (σ3 - σ1)²])",
        join("√(½[(", s1, " - ", s2, ")² + (", s2, " - ", s3, ")² + (", s3, " - ", s1, ")²])"),
        mpa(t.r4));
    // Only the form scope has a conclusion.
    if (!form) return d;

    d.heading("八、结论");
    if (!c.allowed) {
        d.paragraph("没有输入许用应力[σ]，不作强度判断。");
        return d;
    }
    const std::array<std::pair<const char*, double>, 4> judged{
        {{"σr1", t.r1}, {"σr2", t.r2}, {"σr3", t.r3}, {"σr4", t.r4}}};
    for (const auto& [name, value] : judged) {
        // Judged as the window judges it, in 32 bits (withinAllowed).
        d.paragraph(verdictLine(name, static_cast<float>(value), "[σ]",
                                static_cast<float>(*c.allowed), "MPa"));
    }
    return d;
}

} // namespace dremlo
