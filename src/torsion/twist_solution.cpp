/*
 * Builds the worked solution for the twist of a stepped shaft. It takes φ from shaftTwist and
 * rebuilds the torque diagram over the segments' total length, splitting it at the segment joints
 * so that each printed stretch lies inside one segment with one G·Ip. Each stretch's Δφ is read
 * from the kernel's φ as φ(to) − φ(from) and is not recomputed, so the stretch values, the
 * accumulated table and the maximum all come from one polynomial. Segment rows are read three
 * numbers at a time, and a trailing incomplete row is ignored.
 */
#include "torsion/twist_solution.h"

#include "report/solution_text.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace dremlo {
namespace {

std::string n(double v, double scale = 0) {
    return solutionNumber(v, scale);
}

// For example, 0.5 rad gives 0.5 × 180 / π ≈ 28.65°.
double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

} // namespace

Document twistSolution(const TorqueLoads& loads, std::span<const double> segments, double modulus) {
    const auto twist = shaftTwist(loads, segments, modulus);
    // shaftTwist returns nothing for a segment that cannot be a section, for G ≤ 0 or for
    // overflow, so a notice is the whole document.
    if (!twist) return notice(kTwistSolutionTitle, "计算结果超出数值范围，请检查载荷及截面尺寸！");
    const std::vector<double>& joints = twist->joints;
    // The torque is taken over twist->length, the sum of the typed segment lengths, so the
    // stretches end where the segments do and not at the loads' own length.
    const auto torque = analyseShaft(shaftModel(loads, twist->length));
    // Refining at the joints adds a break at every step of the shaft, so no piece of t has to span
    // two values of Ip.
    const PiecewisePolynomial t = torque->torque.refined(joints);
    // GPa to Pa: 80 GPa becomes 8e10 Pa, the unit G·Ip needs to give N·m².
    const double g = modulus * 1e9;
    const double tScale = torque->torqueScale;
    const double phiScale = twist->scale;

    Document d;
    d.heading(kTwistSolutionTitle, 1);
    d.heading("一、已知条件");
    d.formula("G", n(modulus) + " GPa", quantity(g, "Pa"));
    d.paragraph("阶梯轴各段（从左端起），扭转角以左端为基准：");
    Table table{{"i", "li (m)", "Di (m)", "di (m)"}, {}};
    // The i + 2 < size test reads only full triples: seven numbers give two rows.
    for (std::size_t i = 0; i + 2 < segments.size(); i += 3)
        table.rows.push_back({std::to_string(i / 3 + 1), n(segments[i]), n(segments[i + 1]),
                              n(segments[i + 2])});
    d.table(table);

    d.heading("二、各段的极惯性矩");
    // stiffness[k] is G·Ip of segment k (0-based), in the same order as the rows, and the stretch
    // loop indexes it this way.
    std::vector<double> stiffness;
    for (std::size_t i = 0; i + 2 < segments.size(); i += 3) {
        const double outer = segments[i + 1], inner = segments[i + 2];
        const double ip = polarMoment(outer, inner);
        stiffness.push_back(g * ip);
        d.heading("第" + std::to_string(i / 3 + 1) + "段", 3);
        d.formula("Ip = π(D⁴ - d⁴)/32",
                  join("π × (", n(outer), "⁴ - ", n(inner), "⁴) / 32"), quantity(ip, "m⁴"));
        d.formula("G·Ip", n(g) + " × " + n(ip), quantity(g * ip, "N·m²"));
    }

    d.heading("三、各段的扭矩与扭转角");
    d.paragraph("扭矩为常数的一段：Δφ = T·l/(G·Ip)；分布力偶作用的一段扭矩线性变化，"
                "积分得Δφ = (T左 + T右)/2·l/(G·Ip)。");
    const auto& breaks = t.breaks();
    // The segment cursor only moves forward because the breaks increase.
    std::size_t segment = 0;
    for (std::size_t k = 0; k < t.pieces().size(); ++k) {
        const double from = breaks[k], to = breaks[k + 1], length = to - from;
        // The piece's midpoint chooses the segment, so a piece that starts exactly at a joint is
        // not given to the segment ending there. With joints {0, 1, 3} and the piece [1, 2], the
        // midpoint is 1.5 and joints[1] = 1 < 1.5 moves to segment 1.
        while (joints[segment + 1] < from + length / 2)
            ++segment;
        const Polynomial& piece = t.pieces()[k];
        const double gip = stiffness[segment];
        const double delta = twist->phi(to) - twist->phi(from);
        d.paragraph(n(from) + " < x < " + n(to) + " m：");
        d.formula("T(x)", "", polynomialText(piece, tScale) + " N·m");
        // A piece of degree 0 or less is a constant torque. A linear piece uses the mean of its
        // end torques, which is the exact integral of a linear T over a constant Ip.
        if (piece.degree() <= 0)
            d.formula("Δφ = T·l/(G·Ip)",
                      n(piece(from), tScale) + " × " + n(length) + " / " + n(gip),
                      quantity(delta, "rad", phiScale));
        else
            d.formula("Δφ = (T左 + T右)/2·l/(G·Ip)",
                      "(" + n(piece(from), tScale) + " + " + factorText(piece(to), tScale) +
                          ") / 2 × " + n(length) + " / " + n(gip),
                      quantity(delta, "rad", phiScale));
    }

    d.heading("四、沿轴累加的扭转角");
    d.paragraph("φ(x)等于从左端到该截面各段Δφ之和：");
    Table along{{"x (m)", "φ (rad)", "φ (°)"}, {}};
    // The rows are the breaks of t, which include both ends and every joint.
    for (double x : breaks)
        along.rows.push_back({n(x), n(twist->phi(x), phiScale),
                              n(degrees(twist->phi(x)), degrees(phiScale))});
    d.table(along);

    d.heading("五、最大扭转角");
    // φ(L) at the right end can differ from the largest |φ|, which may lie inside the shaft.
    const double end = twist->phi(twist->length);
    d.formula("φ(L)", quantity(end, "rad", phiScale) + " × 180/π",
              quantity(degrees(end), "°", degrees(phiScale)));
    d.formula("|φ|max", quantity(std::fabs(twist->largest.value), "rad") + " × 180/π",
              quantity(std::fabs(degrees(twist->largest.value)), "°") + " (x = " +
                  n(twist->largest.x) + " m)");
    return d;
}

} // namespace dremlo
