/*
 * Builds the worked solution of the section check as a Document. sectionCheckSolution writes the
 * forces and allowables, then hands off to one writer per shape. Each writer lays out the
 * section's geometry, its bending stress and its shear stress, and adds a verdict line for each
 * stress when the check is judged. The stresses come from the section:: functions, while the area,
 * Iz and Wz shown for box and ring are worked out again here for display. Verdicts go through
 * verdict, which writes nothing for an unjudged check, so an exercise without allowables still
 * gets every stress.
 */
#include "bending/section_solution.h"

#include "bending/section_stress.h"
#include "mechanics/profiles.h"
#include "report/solution_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace dremlo {
namespace {

// Every number in formulas and tables passes through here, so all of them are formatted one way by
// factorText.
std::string n(double v) {
    return factorText(v);
}

// The stress against the allowable `which` of [σt], [σc], [τ]; nothing when there are none.
void verdict(Document& d, const SectionCheck& c, const std::string& symbol, double stress,
             std::size_t which) {
    // which indexes both this table and c.allowed, so 0, 1 and 2 pair [σt], [σc] and [τ] with
    // allowed[0], allowed[1] and allowed[2].
    static constexpr std::array<const char*, 3> kAllowed{"[σt]", "[σc]", "[τ]"};
    if (!c.judged) return;
    d.paragraph(verdictLine(symbol, stress, kAllowed[which], c.allowed[which], "MPa"));
}

// σmax of a section symmetric about its neutral axis against the allowable that governs.
void symmetricVerdict(Document& d, double sigma, const SectionCheck& c) {
    if (!c.judged) return;
    // symmetricAllowable gives 1 only when [σc] is nonzero and below [σt]. For example, [σt]=160
    // and [σc]=120 take the compression branch, while [σc]=0 leaves tension in control.
    if (section::symmetricAllowable(c.allowed[0], c.allowed[1]) == 0) {
        // With [σc] zero only a tensile allowable is given, so the sentence comparing the two is
        // left out.
        if (c.allowed[1] != 0)
            d.paragraph("截面上下对称，最大拉应力与最大压应力相等；许用拉应力不大于许用压应力，由许用拉应力控制：");
        verdict(d, c, "σmax", sigma, 0);
        return;
    }
    d.paragraph("截面上下对称，最大拉应力与最大压应力相等；许用压应力较小，由许用压应力控制：");
    verdict(d, c, "σmax", sigma, 1);
}

// τmax at the neutral axis of a section whose shear the Part's own columns leave out.
void neutralAxisShear(Document& d, const SectionCheck& c,
                      const std::optional<section::NeutralAxisShear>& t,
                      const std::string& staticMoment, const std::string& width) {
    // An empty result (Iz·b of zero) or a non-finite stress writes nothing, leaving the shear of
    // that section unreported.
    if (!t || !std::isfinite(t->stress)) return;
    d.paragraph("最大剪应力发生在中性轴上：取中性轴以上部分对中性轴的静矩和中性轴处的截面宽度。");
    d.formula("S*", staticMoment, quantity(t->staticMoment, "mm³"));
    d.formula("b", width, quantity(t->width, "mm"));
    // The substituted numbers are t's own S*, Iz and b, so they match the stress that
    // shearAtNeutralAxis computed from them.
    d.formula("τmax = |Q|max·S*/(Iz·b)",
              n(c.shear) + " × " + n(t->staticMoment) + " / (" + n(t->inertia) + " × " +
                  n(t->width) + ")",
              quantity(t->stress, "MPa"));
    verdict(d, c, "τmax", t->stress, 2);
}

void box(Document& d, const SectionCheck& c) {
    const double B = c.size[0], b = c.size[1], H = c.size[2], h = c.size[3];
    // Example: B=100, H=200, b=80, h=180 gives Iz = (8e8 − 4.6656e8)/12 ≈ 27,786,667 mm⁴, and Wz =
    // Iz/100 ≈ 277,867 mm³.
    const double inertia = (B * H * H * H - b * h * h * h) / 12, modulus = inertia / (H / 2);
    d.formula("A = B·H - b·h", n(B) + " × " + n(H) + " - " + n(b) + " × " + n(h),
              quantity(B * H - b * h, "mm²"));
    d.formula("yc = H/2", n(H) + " / 2", quantity(H / 2, "mm"));
    d.formula("Iz = (B·H³ - b·h³)/12",
              join("(", n(B), " × ", n(H), "³ - ", n(b), " × ", n(h), "³) / 12"),
              quantity(inertia, "mm⁴"));
    d.formula("ymax = H/2", "", quantity(H / 2, "mm"));
    d.formula("Wz = Iz/ymax", n(inertia) + " / " + n(H / 2), quantity(modulus, "mm³"));
    d.heading(c.judged ? "三、应力与校核" : "三、应力");
    // boxBending evaluates 6000·M·H/(B·H³ − b·h³), which is the same value as |M|·1000/Wz written
    // out above.
    const double sigma = *section::boxBending(c.moment, B, H, b, h);
    d.formula("σmax = |M|max·1000/Wz", n(c.moment) + " × 1000 / " + n(modulus),
              quantity(sigma, "MPa"));
    symmetricVerdict(d, sigma, c);
    // A nonzero inner width means a hollow box, checked at the neutral axis with S* and the wall
    // width B − b. A solid box (b = 0) falls through to the rectangle's 1.5·Q/(B·H).
    if (b != 0)
        return neutralAxisShear(d, c, section::boxShear(c.shear, B, H, b, h),
                                join("(B·H² - b·h²)/8 = (", n(B), " × ", n(H), "² - ", n(b),
                                     " × ", n(h), "²) / 8"),
                                join("B - b = ", n(B), " - ", n(b)));
    const auto tau = section::rectangleShear(c.shear, B, H);
    if (!tau) return;
    d.formula("τmax = 1.5·|Q|max/(B·H)", "1.5 × " + n(c.shear) + " / (" + n(B) + " × " + n(H) + ")",
              quantity(*tau, "MPa"));
    verdict(d, c, "τmax", *tau, 2);
}

void ring(Document& d, const SectionCheck& c) {
    const double D = c.size[0], dd = c.size[1], pi = section::kPi;
    const double inertia = pi * (D * D * D * D - dd * dd * dd * dd) / 64,
                 modulus = inertia / (D / 2);
    d.formula("A = π(D² - d²)/4", "π × (" + n(D) + "² - " + n(dd) + "²) / 4",
              quantity(pi * (D * D - dd * dd) / 4, "mm²"));
    d.formula("yc = D/2", n(D) + " / 2", quantity(D / 2, "mm"));
    d.formula("Iz = π(D⁴ - d⁴)/64", "π × (" + n(D) + "⁴ - " + n(dd) + "⁴) / 64",
              quantity(inertia, "mm⁴"));
    d.formula("Wz = Iz/(D/2)", n(inertia) + " / " + n(D / 2), quantity(modulus, "mm³"));
    d.heading(c.judged ? "三、应力与校核" : "三、应力");
    const double sigma = *section::ringBending(c.moment, D, dd);
    d.formula("σmax = |M|max·1000/Wz", n(c.moment) + " × 1000 / " + n(modulus),
              quantity(sigma, "MPa"));
    symmetricVerdict(d, sigma, c);
    // A hollow ring uses S* = (D³ − d³)/12 and width D − d. A solid circle (d = 0) uses
    // 16Q/(3πD²), which is 4/3 of the mean shear.
    if (dd != 0)
        return neutralAxisShear(d, c, section::ringShear(c.shear, D, dd),
                                join("(D³ - d³)/12 = (", n(D), "³ - ", n(dd), "³) / 12"),
                                join("D - d = ", n(D), " - ", n(dd)));
    const auto tau = section::circleShear(c.shear, D);
    if (!tau) return;
    d.formula("τmax = 16·|Q|max/(3πD²)", "16 × " + n(c.shear) + " / (3π × " + n(D) + "²)",
              quantity(*tau, "MPa"));
    verdict(d, c, "τmax", *tau, 2);
}

void threeRectangles(Document& d, const SectionCheck& c) {
    const section::ThreeRectangles s{c.size[0], c.size[1], c.size[2],
                                     c.size[3], c.size[4], c.size[5]};
    // yc, Iz and the total height all come from neutralAxis, so the table's parallel-axis terms
    // and the fibre stresses below share one axis.
    const section::NeutralAxis axis = *section::neutralAxis(s);
    struct Part {
        const char* name;
        double b, h, y; // y: its centroid above the bottom edge
    };
    // The parts are listed bottom first, so each centroid is the heights below it plus half its
    // own. With h3=20, h2=160 and h1=20 this gives y = 10, 100 and 190.
    const Part parts[] = {{"3", s.b3, s.h3, s.h3 / 2},
                          {"2", s.b2, s.h2, s.h3 + s.h2 / 2},
                          {"1", s.b1, s.h1, s.h3 + s.h2 + s.h1 / 2}};
    d.paragraph("从下往上依次为下翼缘3、腹板2、上翼缘1，y从截面底边量起：");
    Table t{{"i", "bi (mm)", "hi (mm)", "Ai (mm²)", "yi (mm)", "bi·hi³/12 (mm⁴)",
             "Ai·(yi - yc)² (mm⁴)"},
            {}};
    // moments collects the Ai·yi terms for yc's numerator, and areas collects the Ai for ΣAi.
    SumText moments, areas, own;
    double area = 0;
    for (const Part& p : parts) {
        const double a = p.b * p.h;
        area += a;
        moments.add(a, n(p.y));
        areas.add(a);
        t.rows.push_back({p.name, n(p.b), n(p.h), n(a), n(p.y), n(p.b * p.h * p.h * p.h / 12),
                          n(a * (p.y - axis.yc) * (p.y - axis.yc))});
    }
    d.formula("A = ΣAi", areas.text(), quantity(area, "mm²"));
    d.formula("yc = ΣAi·yi/ΣAi", join("(", moments.text(), ") / ", n(area)),
              quantity(axis.yc, "mm"));
    d.table(t);
    d.paragraph("各矩形对中性轴的惯性矩等于其自身惯性矩加平行移轴项：");
    d.formula("Iz = Σ[bi·hi³/12 + Ai·(yi - yc)²]", "", quantity(axis.inertia, "mm⁴"));
    // These are the distances from the axis to the bottom and top edges. An unsymmetric section
    // needs both, because either edge can be in tension depending on the sign of the moment.
    const double bottom = axis.yc, top = axis.height - axis.yc;
    d.formula("y下 = yc", "", quantity(bottom, "mm"));
    d.formula("y上 = H - yc", n(axis.height) + " - " + n(axis.yc), quantity(top, "mm"));

    d.heading(c.judged ? "三、应力与校核" : "三、应力");
    d.paragraph("正弯矩使截面下边缘受拉、上边缘受压，负弯矩相反：");
    const auto stress = [&](double moment, double fibre) {
        return 1000 * moment * fibre / axis.inertia;
    };
    const auto line = [&](const std::string& symbol, double moment, const char* momentName,
                          double fibre, const char* fibreName) {
        const double v = stress(moment, fibre);
        d.formula(symbol + " = " + momentName + "·1000·" + fibreName + "/Iz",
                  n(moment) + " × 1000 × " + n(fibre) + " / " + n(axis.inertia),
                  quantity(v, "MPa"));
        return v;
    };
    // M+ stretches the bottom fibre (σ1) and squeezes the top (σ3), and |M-| does the reverse (σ2,
    // σ4). Tension is therefore the larger of σ1 and σ2, and compression the larger of σ3 and σ4.
    const double t1 = line("σ1", c.greatest, "M+", bottom, "y下");
    const double t2 = line("σ2", c.negatedLeast, "|M-|", top, "y上");
    const double c1 = line("σ3", c.greatest, "M+", top, "y上");
    const double c2 = line("σ4", c.negatedLeast, "|M-|", bottom, "y下");
    d.paragraph("最大拉应力取σ1与σ2中的较大者，最大压应力取σ3与σ4中的较大者：");
    // Without allowables the verdict lines, which carry the maxima, are skipped, so the two maxima
    // are stated on their own.
    if (!c.judged) {
        d.formula("σt,max", "", quantity(std::max(t1, t2), "MPa"));
        d.formula("σc,max", "", quantity(std::max(c1, c2), "MPa"));
    }
    verdict(d, c, "σt,max", std::max(t1, t2), 0);
    verdict(d, c, "σc,max", std::max(c1, c2), 1);
    // S* and b are given in words because the cut falls in whichever rectangle holds yc, which
    // depends on the dimensions.
    neutralAxisShear(d, c, section::threeRectangleShear(c.shear, s),
                     "Σbi·hi′·(yi′ - yc)（中性轴以上各部分）", "中性轴所穿过的矩形的宽度");
}


void rolled(Document& d, const SectionCheck& c) {
    const Profile& p = *c.profile;
    // Spaced as the check's own label has it, so the English reads "I-beam 25a".
    d.paragraph("工字钢 " + p.designation.substr(1) + "，由GB/T 706型钢表查得：");
    d.formula("Wx", "", quantity(p.Wx, "mm³"));
    d.formula("d", "", quantity(p.d, "mm"));
    d.formula("Ix:Sx", "", quantity(p.IxSx, "mm"));
    d.heading(c.judged ? "三、应力与校核" : "三、应力");
    const double sigma = *section::profileBending(c.moment, p.Wx);
    d.formula("σmax = |M|max·1000/Wx", n(c.moment) + " × 1000 / " + n(p.Wx), quantity(sigma, "MPa"));
    symmetricVerdict(d, sigma, c);
    // The shear uses the web thickness d times the table's Ix:Sx ratio in place of Iz·b/S*.
    const double tau = *section::profileShear(c.shear, p.d, p.IxSx);
    d.formula("τmax = |Q|max/(d·(Ix:Sx))", n(c.shear) + " / (" + n(p.d) + " × " + n(p.IxSx) + ")",
              quantity(tau, "MPa"));
    verdict(d, c, "τmax", tau, 2);
}

} // namespace

Document sectionCheckSolution(const SectionCheck& c) {
    Document d;
    d.heading(kSectionSolutionTitle, 1);
    d.heading("一、已知条件");
    d.paragraph("内力取自最近一次梁内力计算（全部截面）的结果：");
    // The unsymmetric three-rectangle section needs both M+ and |M-|, since each edge can govern;
    // the symmetric shapes need only |M|max.
    if (c.shape == SectionShape::ThreeRectangles) {
        d.formula("|Q|max", "", quantity(c.shear, "N"));
        d.formula("M+", "", quantity(c.greatest, "N·m"));
        d.formula("|M-|", "", quantity(c.negatedLeast, "N·m"));
    } else {
        d.formula("|Q|max", "", quantity(c.shear, "N"));
        d.formula("|M|max", "", quantity(c.moment, "N·m"));
    }
    d.paragraph("弯矩乘以1000化为N·mm，尺寸以mm计，应力单位为MPa。");
    if (c.judged)
        d.formula("[σt], [σc], [τ]", "",
                  n(c.allowed[0]) + " MPa, " + n(c.allowed[1]) + " MPa, " + n(c.allowed[2]) +
                      " MPa");
    d.heading("二、截面几何性质");
    // There is no default case, so a shape outside the four gets the known conditions and the
    // geometry heading only.
    switch (c.shape) {
    case SectionShape::Box:
        box(d, c);
        break;
    case SectionShape::Ring:
        ring(d, c);
        break;
    case SectionShape::ThreeRectangles:
        threeRectangles(d, c);
        break;
    case SectionShape::Profile:
        rolled(d, c);
        break;
    }
    return d;
}

} // namespace dremlo
