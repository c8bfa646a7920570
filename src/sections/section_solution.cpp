/*
 * Builds the worked solution of a built-up section as a Document of headings, tables and formulas,
 * in the order the quantities are derived. Every number passes through n, which hands
 * solutionNumber a scale to judge it against. The centroid sums use the sum of their absolute
 * terms, every moment of inertia uses Imax, the distances ai and bi use ymax, and α0 uses 90. Both
 * functions read s.parts[i] beside parts[i].
 */
#include "sections/section_solution.h"

#include "report/solution_text.h"

#include <cmath>
#include <string>

namespace dremlo {
namespace {

// A scale of 0 gives solutionNumber no larger quantity to compare the value with.
std::string n(double v, double scale = 0) {
    return solutionNumber(v, scale);
}

std::string shapeText(const SectionPart& part) {
    std::string text;
    if (part.shape == PartShape::Rectangle)
        text = "矩形 " + n(part.b) + "×" + n(part.h);
    else if (part.shape == PartShape::Circle)
        text = "圆形 D" + n(part.D);
    else
        text = "型钢 " + (part.profile ? part.profile->designation : std::string("?"));
    if (part.rotation != 0) text += " " + n(part.rotation) + "°";
    if (part.mirror) text += " 镜像";
    if (part.hole) text += " 孔";
    return text;
}

} // namespace

// The row count is the smaller of the two lists, so neither vector is read past its end here.
Table partTable(const std::vector<SectionPart>& parts, const SectionProperties& s) {
    Table t{{"部件", "形状", "Ai (mm²)", "yi (mm)", "zi (mm)", "Ai·yi (mm³)", "Ai·zi (mm³)"}, {}};
    for (std::size_t i = 0; i < parts.size() && i < s.parts.size(); ++i) {
        const double A = s.parts[i].A;
        t.rows.push_back({std::to_string(i + 1), shapeText(parts[i]), n(A), n(parts[i].y),
                          n(parts[i].z), n(A * parts[i].y), n(A * parts[i].z)});
    }
    return t;
}

// The loops below index s.parts by parts' index without a bound check, so s.parts must hold at
// least as many entries as parts.
Document propertiesSolution(const std::vector<SectionPart>& parts, const SectionProperties& s) {
    Document d;
    d.heading(kPropertiesTitle, 1);
    d.paragraph("坐标：y向上，z向右；各部件以其形心坐标(yi, zi)定位，孔的面积和惯性矩取负值。型钢的面积和惯性矩取自GB/T 706型钢表。");
    d.heading("一、各部件");
    d.table(partTable(parts, s));
    d.heading("二、形心");
    // The sums as the centroid takes them: 0 where only rounding is left of them.
    double sumAy = 0, sumAz = 0, ayScale = 0, azScale = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        sumAy += s.parts[i].A * parts[i].y;
        sumAz += s.parts[i].A * parts[i].z;
        ayScale += std::abs(s.parts[i].A * parts[i].y);
        azScale += std::abs(s.parts[i].A * parts[i].z);
    }
    d.formula("A = ΣAi", "", quantity(s.A, "mm²"));
    d.formula("yc = ΣAi·yi/ΣAi", n(sumAy, ayScale) + " / " + n(s.A), quantity(s.yc, "mm"));
    d.formula("zc = ΣAi·zi/ΣAi", n(sumAz, azScale) + " / " + n(s.A), quantity(s.zc, "mm"));
    d.heading("三、形心轴的惯性矩（平行移轴公式）");
    d.paragraph("ai = yi - yc，bi = zi - zc；Iz = Σ(Izi + ai²·Ai)，Iy = Σ(Iyi + bi²·Ai)，Izy = Σ(Izyi + ai·bi·Ai)。");
    // One scale for the whole table, so every moment is judged against the largest principal
    // moment.
    const double scale = s.Imax;
    Table t{{"部件", "Izi (mm⁴)", "ai (mm)", "ai²·Ai (mm⁴)", "Iyi (mm⁴)", "bi (mm)", "bi²·Ai (mm⁴)",
             "Izyi (mm⁴)", "ai·bi·Ai (mm⁴)"},
            {}};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const PartProperties& p = s.parts[i];
        const double a = parts[i].y - s.yc, b = parts[i].z - s.zc;
        t.rows.push_back({std::to_string(i + 1), n(p.Iz, scale), n(a, s.ymax), n(a * a * p.A, scale),
                          n(p.Iy, scale), n(b, s.ymax), n(b * b * p.A, scale), n(p.Izy, scale),
                          n(a * b * p.A, scale)});
    }
    d.table(t);
    d.formula("Iz", "", quantity(s.Iz, "mm⁴", scale));
    d.formula("Iy", "", quantity(s.Iy, "mm⁴", scale));
    d.formula("Izy", "", quantity(s.Izy, "mm⁴", scale));
    d.heading("四、主惯性轴与主惯性矩");
    d.formula("tan2α0 = -2Izy/(Iz - Iy)",
              "-2 × " + factorText(s.Izy, scale) + " / (" + n(s.Iz) + " - " + n(s.Iy) + ")",
              "α0 = " + n(s.alpha0, 90) + "°");
    d.formula("Imax,min = (Iz + Iy)/2 ± √(((Iz - Iy)/2)² + Izy²)", "",
              n(s.Imax, scale) + " mm⁴, " + n(s.Imin, scale) + " mm⁴");
    // Gives α0 the same sense that drawSection uses to draw the principal axes.
    d.paragraph("α0为z轴逆时针转到Imax所在主轴的角度。");
    d.heading("五、抗弯截面系数、惯性半径与静矩");
    d.formula("ymax", "", quantity(s.ymax, "mm"));
    d.formula("Wz = Iz/ymax", n(s.Iz) + " / " + n(s.ymax), quantity(s.Wz, "mm³"));
    d.formula("iz = √(Iz/A)", "√(" + n(s.Iz) + " / " + n(s.A) + ")", quantity(s.iz, "mm"));
    d.formula("iy = √(Iy/A)", "√(" + n(s.Iy) + " / " + n(s.A) + ")", quantity(s.iy, "mm"));
    d.formula("S*z", "", quantity(s.Sz, "mm³"));
    d.paragraph("S*z为中性轴（z轴）以上部分对中性轴的静矩。");
    return d;
}

} // namespace dremlo
