/*
 * Writes the joint check's worked solution as a Document: known values, then shear, bearing and
 * net-section tension, each followed by a verdict when its allowable is positive. When all three
 * allowables are positive, it adds the overall safety line and a design section. That section
 * shows both diameter bounds and takes its conclusions from jointDesign. If jointStresses refuses
 * the joint, only a notice is returned.
 */
#include "axial/joint_solution.h"

#include "report/solution_text.h"

#include <cmath>

namespace dremlo {
namespace {

// Formats without a load scale, since this solution prints stresses and lengths alongside forces.
std::string n(double v) {
    return solutionNumber(v);
}

// "|τ| = 39.7887 MPa ≤ [τ] = 60 MPa，满足"
void verdict(Document& d, const std::string& symbol, double stress, double allowed) {
    // Without an allowable (a practice's model answer) there is nothing to judge.
    if (!(allowed > 0)) return;
    // Compares the absolute value, so a compressive stress is judged like a tensile one.
    const bool ok = std::fabs(stress) <= allowed;
    d.paragraph(join("|", symbol, "| = ", n(std::fabs(stress)), ok ? " MPa ≤ [" : " MPa > [",
                     symbol, "] = ", n(allowed), " MPa", ok ? "，满足" : "，不满足"));
}

} // namespace

Document jointSolution(const Joint& j, const JointAllowables& a) {
    const auto s = jointStresses(j);
    if (!s) return notice(kJointSolutionTitle, "计算结果超出数值范围！");
    Document d;
    d.heading(kJointSolutionTitle, 1);
    d.heading("一、已知条件");
    d.table({{"F (N)", "n", "剪切面数", "d (mm)", "t (mm)", "b (mm)", "k", "板厚 (mm)"},
             {{n(j.force), n(j.bolts), n(j.planes), n(j.diameter), n(j.bearing), n(j.width),
               n(j.rowBolts), n(j.plate)}}});
    d.paragraph("各螺栓受力相同，每个螺栓传递F/n。");

    d.heading("二、剪切强度");
    d.paragraph(j.planes == 2 ? "每个螺栓有两个剪切面（双剪）。" : "每个螺栓有一个剪切面（单剪）。");
    d.formula("τ = F/(n·m·πd²/4)",
              join(n(j.force), " / (", n(j.bolts), " × ", n(j.planes), " × π × ", n(j.diameter),
                   "² / 4)"),
              n(s->shear) + " MPa");
    verdict(d, "τ", s->shear, a.shear);

    d.heading("三、挤压强度");
    d.formula("σbs = F/(n·d·t)",
              join(n(j.force), " / (", n(j.bolts), " × ", n(j.diameter), " × ", n(j.bearing), ")"),
              n(s->bearing) + " MPa");
    verdict(d, "σbs", s->bearing, a.bearing);

    d.heading("四、板的拉伸强度");
    d.paragraph("危险截面被k个螺栓孔削弱，净面积为(b − k·d)·板厚。");
    d.formula("σ = F/((b − k·d)·t板)",
              join(n(j.force), " / ((", n(j.width), " − ", n(j.rowBolts), " × ", n(j.diameter),
                   ") × ", n(j.plate), ")"),
              n(s->net) + " MPa");
    verdict(d, "σ", s->net, a.tension);

    // The design and the overall verdict need all three allowables. Otherwise only the individual
    // verdicts written above remain.
    if (!(a.shear > 0 && a.bearing > 0 && a.tension > 0)) return d;
    const bool safe = std::fabs(s->shear) <= a.shear && std::fabs(s->bearing) <= a.bearing &&
                      std::fabs(s->net) <= a.tension;
    d.paragraph(safe ? "安全!" : "不安全!");

    d.heading("五、设计");
    const JointDesign design = jointDesign(j, a);
    const double force = std::fabs(j.force);
    // Recomputes both bounds inline to show their numbers; std::acos(-1.0) is π. The paragraphs
    // below take their conclusions from design, not from these values.
    d.formula("d ≥ √(4F/(n·m·π[τ]))",
              join("√(4 × ", n(force), " / (", n(j.bolts), " × ", n(j.planes), " × π × ",
                   n(a.shear), "))"),
              n(std::sqrt(4 * force / (j.bolts * j.planes * std::acos(-1.0) * a.shear))) + " mm");
    d.formula("d ≥ F/(n·t·[σbs])",
              join(n(force), " / (", n(j.bolts), " × ", n(j.bearing), " × ", n(a.bearing), ")"),
              n(force / (j.bolts * j.bearing * a.bearing)) + " mm");
    if (design.diameter)
        d.paragraph("所需最小直径d = " + n(*design.diameter) + " mm，此时净截面强度也满足。");
    else
        d.paragraph("满足剪切和挤压的直径使净截面强度不足：任何直径都不能使三项同时满足。");
    if (design.bolts)
        d.paragraph("保持d不变，由剪切和挤压条件求得所需最少螺栓数n = " +
                    std::to_string(*design.bolts) + "。");
    else
        d.paragraph("净截面强度不足，增加螺栓数无济于事。");
    return d;
}

} // namespace dremlo
