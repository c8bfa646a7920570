/*
 * Writes the force method's worked solution for a statically indeterminate beam as a Document,
 * built from what solveForceMethod returns. solveIndeterminate drives it: it refuses a beam the
 * solver rejects or one without loads, then states the degree of indeterminacy and the basic
 * system from a fixed wording per restraint. compatibility writes the equations with each δij and
 * ΔiP, using mohrIntegral for a stretch-by-stretch Mohr table, and otherReactions gives the
 * remaining reactions with an equilibrium check. The determinate beam's internal-force steps are
 * then copied from beamSolution, and deflectionPart appends the deflection from deflectionSolution
 * when the caller asks for it.
 */
#include "bending/indeterminate_solution.h"

#include "bending/beam_solution.h"
#include "report/solution_text.h"

#include <algorithm>
#include <cmath>

namespace dremlo {
namespace {

// Fixed wording for one kind of restraint; reactions counts the unknown support reactions, and the
// degree of indeterminacy is written as reactions - 2.
struct Setting {
    const char* beam;     // the beam as given
    const char* unknowns; // its support reactions
    int reactions;
    const char* released; // the restraints let go
    const char* basic;    // the basic system
};

// Any restraint other than the three named cases, Continuous included, leaves the switch and takes
// the three-support continuous beam's wording.
Setting settingOf(Restraint r) {
    switch (r) {
    case Restraint::FixedPinned:
        return {"一端固定、一端铰支的梁：左端固定，右端铰支。", "RA、MA、RB", 3,
                "取右端支座为多余约束，多余未知力X1 = RB（向上为正）。",
                "解除右端支座后的悬臂梁（左端固定），其上作用原载荷和多余未知力。"};
    case Restraint::PinnedFixed:
        return {"一端铰支、一端固定的梁：左端铰支，右端固定。", "RA、RB、MB", 3,
                "取左端支座为多余约束，多余未知力X1 = RA（向上为正）。",
                "解除左端支座后的悬臂梁（右端固定），其上作用原载荷和多余未知力。"};
    case Restraint::FixedFixed:
        return {"两端固定的梁。", "RA、MA、RB、MB", 4,
                "取两端阻止转动的约束为多余约束，多余未知力X1 = MA，X2 = MB（逆时针为正）。",
                "两端都改为铰支的简支梁，其上作用原载荷和多余未知力。"};
    case Restraint::Continuous:
        break;
    }
    return {"三支座连续梁：左端为固定铰支，中间和右端为可动铰支。", "RA、RB、RC", 3,
            "取中间支座为多余约束，多余未知力X1 = RB（向上为正）。",
            "解除中间支座后的简支梁，其上作用原载荷和多余未知力。"};
}

// The displacement that a redundant's restraint forbids, in words and as a symbol.
std::string displacementSymbol(const Redundant& r, const std::vector<SupportPoint>& supports) {
    // A redundant at a support's section takes that support's name, as θA or wB. The match is on
    // exact equality of x, and with no support there the symbol stands bare.
    for (const SupportPoint& s : supports)
        if (s.x == r.x) return (r.couple ? "θ" : "w") + s.name;
    return r.couple ? "θ" : "w";
}

// δij as the table of standard cases gives it, symbols and numbers.
struct Standard {
    std::string symbols, numbers;
};
// Only the wording of the table entry is built here; the value printed beside it comes from the
// solver's flexibility matrix. For the two cantilever cases i and j are not read, as their setting
// names the single redundant X1.
Standard standardCase(const IndeterminateBeam& beam, std::size_t i, std::size_t j) {
    const std::string l = solutionNumber(beamLength(beam));
    switch (beam.restraint) {
    case Restraint::FixedPinned:
    case Restraint::PinnedFixed:
        return {"l³/(3EI)", l + "³/(3EI)"};
    case Restraint::FixedFixed:
        // For the simply supported basic system of the fixed-fixed beam, the diagonal terms are
        // l/(3EI) and the coupling term is -l/(6EI). With l = 6, that shows 6/(3EI) and -6/(6EI).
        if (i == j) return {"l/(3EI)", l + "/(3EI)"};
        return {"-l/(6EI)", "-" + l + "/(6EI)"};
    case Restraint::Continuous:
        break;
    }
    // With l1 = 2, l2 = 4 and l = 6, the number side reads 2²×4²/(3EI×6).
    return {"l1²·l2²/(3EI·l)",
            join(solutionNumber(beam.l1), "²×", solutionNumber(beam.l2), "²/(3EI×", l, ")")};
}

// The unit moment M̄i(x) of the basic system, in words of x.
std::string unitMomentText(const IndeterminateBeam& beam, std::size_t i) {
    const std::string l = solutionNumber(beamLength(beam));
    switch (beam.restraint) {
    case Restraint::FixedPinned:
        return "M̄1(x) = " + l + " - x";
    case Restraint::PinnedFixed:
        return "M̄1(x) = x";
    case Restraint::FixedFixed:
        return i == 0 ? "M̄1(x) = -(1 - x/" + l + ")" : "M̄2(x) = x/" + l;
    case Restraint::Continuous:
        break;
    }
    const std::string l1 = solutionNumber(beam.l1), l2 = solutionNumber(beam.l2);
    // Two linear pieces, split at x = l1; the expressions are only written out, not evaluated.
    return join("M̄1(x) = -", l2, "x/", l, " (0 ≤ x ≤ ", l1, "), -", l1, "(", l, " - x)/", l, " (",
                l1, " ≤ x ≤ ", l, ")");
}

// "21.3333 m³/EI": a displacement as EI times it, with that product's unit.
std::string eiText(double value, double scale, const std::string& unit) {
    // scale goes to solutionNumber with the value; the δij rows pass 0.
    return solutionNumber(value, scale) + " " + unit + "/EI";
}

// The unit of EI·δij: a deflection per unit force is m³ over EI, a rotation per unit couple m,
// one per the other m².
std::string flexibilityUnit(const Redundant& a, const Redundant& b) {
    if (a.couple && b.couple) return "m";
    return a.couple || b.couple ? "m²" : "m³";
}

// The unit of EI·ΔiP: N·m³ for a deflection, N·m² for a rotation.
std::string loadTermUnit(const Redundant& r) {
    return r.couple ? "N·m²" : "N·m³";
}

// Each load alone, with its description, for its share of ΔiP.
struct SingleLoad {
    std::string text;
    MemberLoads loads;
};
// Loads come out forces first, then distributed stretches, then couples. Each is wrapped as a
// MemberLoads holding that one load, so releasedDisplacement can take its share alone.
std::vector<SingleLoad> singleLoads(const MemberLoads& loads) {
    std::vector<SingleLoad> out;
    for (const Force& f : loads.forces)
        out.push_back({join("P = ", solutionNumber(f.p), " N, x = ", solutionNumber(f.x), " m"),
                       {{f}, {}, {}}});
    for (const Stretch& s : loads.stretches)
        out.push_back({join("q = ", solutionNumber(s.w), " N/m, ", solutionNumber(s.start), " ~ ",
                            solutionNumber(s.start + s.length), " m"),
                       {{}, {s}, {}}});
    for (const Couple& c : loads.couples)
        out.push_back({join("C = ", solutionNumber(c.c), " N·m, x = ", solutionNumber(c.x), " m"),
                       {{}, {}, {c}}});
    return out;
}

// The largest magnitude among the reactions' forces and couples and the shear and moment extremes.
// It is handed to the number formatting of the reactions and their check, and is 0 when all of
// them are 0.
double loadScale(const ForceMethodSolution& s) {
    double scale = 0;
    for (const SupportReaction& r : s.reactions)
        scale = std::max({scale, std::fabs(r.force), std::fabs(r.couple)});
    for (const Range* r : {&s.analysis.shearRange, &s.analysis.momentRange})
        scale = std::max({scale, std::fabs(r->largest.value), std::fabs(r->smallest.value)});
    return scale;
}

// EI·ΔiP by Mohr's integral, stretch by stretch: MP and M̄i there, and the integral of their
// product; the stretches' integrals add up to the EI·ΔiP the equations take.
void mohrIntegral(Document& d, const ForceMethodSolution& s, std::size_t i, double scale) {
    const Redundant& r = s.redundants[i];
    const std::string k = std::to_string(i + 1), unit = loadTermUnit(r);
    const std::vector<MohrStretch> stretches = mohrStretches(s, i);
    // largest is the biggest |MP| at any stretch end, the magnitude the digit count and the
    // polynomial text are judged against.
    double largest = 0;
    for (const MohrStretch& m : stretches)
        for (double x : {m.from, m.to})
            largest = std::max(largest, std::fabs(m.moment(x)));
    // One precision a column, the most any of its stretches needs.
    int momentDigits = 6, unitDigits = 6;
    // faithfulDigits is asked per stretch and the maximum is kept, starting from 6, so every row
    // of a column shares one precision. The unit moments are judged against 1.
    for (const MohrStretch& m : stretches) {
        momentDigits =
            std::max(momentDigits, faithfulDigits(m.moment, largest, m.from, m.to, largest));
        unitDigits = std::max(unitDigits, faithfulDigits(m.unit, 1, m.from, m.to, 1));
    }
    Table t{{"x (m)", "MP(x) (N·m)", r.couple ? "M̄" + k + "(x)" : "M̄" + k + "(x) (m)",
             "∫MP·M̄" + k + "dx (" + unit + ")"},
            {}};
    SumText sum(scale);
    for (const MohrStretch& m : stretches) {
        t.rows.push_back({join(solutionNumber(m.from), " ~ ", solutionNumber(m.to)),
                          polynomialText(m.moment, largest, momentDigits),
                          polynomialText(m.unit, 1, unitDigits),
                          solutionNumber(m.integral, scale)});
        // The written sum of the rows stands beside s.loadTerms[i], the solver's own value of
        // EI·ΔiP.
        sum.add(m.integral);
    }
    d.table(t);
    d.formula("EI·Δ" + k + "P = Σ∫MP·M̄" + k + "dx", sum.text(),
              quantity(s.loadTerms[i], unit, scale));
}

void compatibility(Document& d, const IndeterminateBeam& beam, const ForceMethodSolution& s) {
    const std::size_t n = s.redundants.size();
    // EI·δ and EI·Δ are of the size of the load times a length cubed.
    double scale = 0;
    for (std::size_t i = 0; i < n; ++i)
        scale = std::max(scale, s.loadTermScales[i]);

    d.heading("变形协调条件", 3);
    for (std::size_t i = 0; i < n; ++i) {
        const Redundant& r = s.redundants[i];
        const std::string k = std::to_string(i + 1);
        std::string equation = "Δ" + k + " = ";
        // Each term is appended with a trailing " + ", so the line reads δk1·X1 + … + δkn·Xn + ΔkP
        // = 0 once ΔkP closes it.
        for (std::size_t j = 0; j < n; ++j)
            equation += "δ" + k + std::to_string(j + 1) + "·X" + std::to_string(j + 1) + " + ";
        d.paragraph(r.couple ? "固定端不能转动，基本静定系在该处的转角为零："
                             : "支座处不能有挠度，基本静定系在该处的挠度为零：");
        d.formula(displacementSymbol(r, s.supports) + " = " + equation + "Δ" + k + "P = 0", "", "");
    }

    d.heading("各位移项", 3);
    d.paragraph("δij为基本静定系在单位力（或单位力偶）单独作用下的位移，由常用梁的变形表查得；");
    d.paragraph("ΔiP为基本静定系在原载荷作用下的位移，由莫尔积分求得（MP(x)为基本静定系在原载荷作用"
                "下的弯矩，M̄i(x)为单位多余未知力作用下的弯矩）：");
    d.formula("ΔiP = ∫MP(x)·M̄i(x)dx/EI", "", "");
    for (std::size_t i = 0; i < n; ++i)
        d.paragraph(unitMomentText(beam, i));
    // δij = δji, so only j ≥ i is written, and an off-diagonal term is named both ways, as δ12 =
    // δ21.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i; j < n; ++j) {
            const Standard c = standardCase(beam, i, j);
            const std::string name = "δ" + std::to_string(i + 1) + std::to_string(j + 1);
            d.formula(i == j ? name : name + " = δ" + std::to_string(j + 1) + std::to_string(i + 1),
                      c.symbols + " = " + c.numbers,
                      eiText(s.flexibility[i][j], 0,
                             flexibilityUnit(s.redundants[i], s.redundants[j])));
        }
    const std::vector<SingleLoad> loads = singleLoads(beam.loads);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string name = "Δ" + std::to_string(i + 1) + "P";
        const std::string unit = loadTermUnit(s.redundants[i]);
        d.paragraph(join("MP(x)与M̄", std::to_string(i + 1), "(x)逐段相乘积分："));
        mohrIntegral(d, s, i, scale);
        // Each load's share, by superposition: the same sum taken load by load.
        if (loads.size() > 1) {
            d.paragraph("按叠加原理，各载荷单独作用时的份额：");
            Table t{{"载荷", "EI·" + name + " (" + unit + ")"}, {}};
            for (const SingleLoad& load : loads)
                t.rows.push_back(
                    {load.text, solutionNumber(releasedDisplacement(s, i, load.loads), scale)});
            d.table(t);
        }
        d.formula(name, "", eiText(s.loadTerms[i], scale, unit));
    }

    d.heading("解补充方程", 3);
    const auto& f = s.flexibility;
    const auto& p = s.loadTerms;
    d.paragraph("将各位移项代入变形协调条件：");
    for (std::size_t i = 0; i < n; ++i) {
        std::string equation;
        // Each coefficient is written as (δij/EI)·Xj; multiplying by EI below leaves the plain
        // numbers.
        for (std::size_t j = 0; j < n; ++j)
            equation += join("(", solutionNumber(f[i][j]), "/EI)·X", std::to_string(j + 1), " + ");
        d.formula(join(equation, "(", solutionNumber(p[i], scale), "/EI) = 0"), "", "");
    }
    d.paragraph("方程两边同乘以EI，得补充方程：");
    // One redundant gives X1 = -Δ1P/δ11; for example, EI·Δ1P = -40 and EI·δ11 = 20 give X1 = 2.
    if (n == 1) {
        d.formula(join(solutionNumber(f[0][0]), "·X1 + (", solutionNumber(p[0], scale), ") = 0"),
                  "", "");
        d.formula("X1 = " + s.redundants[0].symbol + " = -Δ1P/δ11",
                  join("-(", solutionNumber(p[0], scale), ")/", solutionNumber(f[0][0])),
                  quantity(s.values[0], s.redundants[0].couple ? "N·m" : "N"));
        return;
    }
    // Otherwise the two-redundant pair is written row by row, and the values shown are taken from
    // s.values rather than solved here.
    for (std::size_t i = 0; i < 2; ++i)
        d.formula(join(solutionNumber(f[i][0]), "·X1 + (", solutionNumber(f[i][1]), ")·X2 + (",
                       solutionNumber(p[i], scale), ") = 0"),
                  "", "");
    d.paragraph("联立解得：");
    for (std::size_t i = 0; i < 2; ++i)
        d.formula("X" + std::to_string(i + 1) + " = " + s.redundants[i].symbol, "",
                  quantity(s.values[i], s.redundants[i].couple ? "N·m" : "N"));
}

void otherReactions(Document& d, const IndeterminateBeam& beam, const ForceMethodSolution& s,
                    double scale) {
    d.heading("三、支座反力");
    d.paragraph("多余未知力已经求得，其余支座反力由整根梁的平衡方程求出（反力以向上为正，反力偶以逆"
                "时针为正）：");
    // force and moment start from the loads' resultant about x = 0, with force negated. Each
    // reaction's force, and its moment about x = 0 (force times position plus any couple), is then
    // added, so the check shows what remains of ΣF and ΣMA.
    const LoadResultant loads = resultantOf(beam.loads, 0);
    double force = -loads.force, moment = loads.moment;
    for (std::size_t i = 0; i < s.supports.size(); ++i) {
        const SupportPoint& support = s.supports[i];
        const SupportReaction& r = s.reactions[i];
        d.formula("R" + support.name, "", quantity(r.force, "N", scale));
        explainNegative(d, "R" + support.name, r.force, false, scale);
        if (support.fixed) {
            d.formula("M" + support.name, "", quantity(r.couple, "N·m", scale));
            explainNegative(d, "M" + support.name, r.couple, true, scale);
        }
        force += r.force;
        moment += r.force * r.x + r.couple;
    }
    d.paragraph("校核：");
    // The reactions and the loads, each with its number (downward loads taken away).
    SumText forces(scale);
    for (const SupportReaction& r : s.reactions)
        forces.add(r.force);
    for (const Force& f : beam.loads.forces)
        forces.add(-f.p);
    // A distributed load enters as its intensity times its length, both shown.
    for (const Stretch& q : beam.loads.stretches)
        forces.add(-q.w, solutionNumber(q.length));
    d.formula("ΣF = ΣR - ΣP - Σq·l", forces.text(), quantity(force, "N", scale));
    d.formula("ΣMA = Σ(R·x) + ΣM(支座) + ΣM(载荷)", "", quantity(moment, "N·m", scale));
}

// A section of another solution as a subsection here: "二、挠曲线..." becomes "挠曲线...".
std::string unnumbered(const std::string& heading) {
    // A mark found more than 6 bytes in is taken as part of the text rather than the end of a
    // section numeral; such a heading, or one without the mark, is kept whole.
    const std::string mark = "、";
    const auto at = heading.find(mark);
    return at == std::string::npos || at > 6 ? heading : heading.substr(at + mark.size());
}

// The deflection of the beam the force method found: the basic system under the loads and
// the redundants, integrated as a determinate beam, with the form's stiffness check.
void deflectionPart(Document& d, const ForceMethodSolution& s,
                    const std::optional<DeflectionInputs>& in) {
    d.heading("八、挠度与刚度校核");
    if (!in) {
        d.paragraph("输入弹性模量和惯性矩后可计算挠度。");
        return;
    }
    d.paragraph("超静定梁的挠曲线就是基本静定系在原载荷和多余未知力共同作用下的挠曲线，按静定梁积分"
                "求得；变形协调条件保证了多余约束处的位移为零。");
    // The deflection solution's level-1 title is dropped, and every other heading becomes a
    // level-3 subsection here with its numbering removed. All other blocks are copied unchanged.
    for (const Block& block : deflectionSolution(s.superposed, *in).blocks) {
        if (const auto* h = std::get_if<Heading>(&block)) {
            if (h->level > 1) d.heading(unnumbered(h->text), 3);
        } else {
            d.blocks.push_back(block);
        }
    }
    // With judged false, the deflection solution gives the largest deflection with no verdict, so
    // the reader is told why.
    if (!in->judged) d.paragraph("未输入许用挠度[w]，没有作刚度校核。");
}

// A null deflection leaves out the deflection section; a pointer to an empty optional writes that
// section holding only the prompt for E and I.
Document solveIndeterminate(const IndeterminateBeam& beam,
                            const std::optional<DeflectionInputs>* deflection) {
    const auto s = solveForceMethod(beam);
    // The solver runs before the loads are checked, so a beam it rejects gets the range message
    // even when it has no loads.
    if (!s) return notice(kIndeterminateSolutionTitle, "梁长须为正数，载荷不能超出数值范围。");
    const MemberLoads& loads = beam.loads;
    if (loads.forces.empty() && loads.stretches.empty() && loads.couples.empty())
        return notice(kIndeterminateSolutionTitle,
                      "请先输入梁上的载荷（集中载荷、均布载荷或集中力偶），再查看解题过程。");
    const double scale = loadScale(*s);
    const Setting setting = settingOf(beam.restraint);

    Document d;
    d.heading(kIndeterminateSolutionTitle, 1);
    d.heading("一、超静定次数与基本静定系");
    d.heading("超静定次数", 3);
    d.paragraph(setting.beam);
    std::string at;
    // Support positions are joined as "A: x = 0 m, B: x = 6 m", separated by commas.
    for (const SupportPoint& support : s->supports)
        at += (at.empty() ? "" : ", ") + support.name + ": x = " + solutionNumber(support.x) + " m";
    d.paragraph(at);
    d.paragraph(join("未知支座反力：", setting.unknowns, "。"));
    d.paragraph("梁只受横向载荷，水平反力为零，独立的平衡方程只有两个（ΣF = 0，ΣM = 0）。");
    // Only vertical force and moment equilibrium are available, so four unknown reactions give
    // degree 2 and three give degree 1.
    d.formula("超静定次数", join(std::to_string(setting.reactions), " - 2"),
              std::to_string(setting.reactions - 2));

    d.heading("多余约束与多余未知力", 3);
    d.paragraph(setting.released);

    d.heading("基本静定系", 3);
    d.paragraph(setting.basic);
    for (std::size_t i = 0; i < s->redundants.size(); ++i)
        d.paragraph(join("X", std::to_string(i + 1), " = ", s->redundants[i].symbol,
                         ": x = ", solutionNumber(s->redundants[i].x), " m"));

    d.heading("二、变形协调条件与补充方程");
    compatibility(d, beam, *s);
    otherReactions(d, beam, *s, scale);

    d.paragraph("把求得的多余未知力作为载荷加在基本静定系上，所得静定梁的内力就是超静定梁的内力。");
    // The determinate beam's own steps from its equations per stretch on, which follow its
    // title and its three sections of conventions, data and reactions.
    BeamActions actions{{}, beam.loads};
    // Each support's reaction goes in named R plus the support's name, with its position, force
    // and couple, so the determinate solution is given the force method's reactions.
    for (std::size_t i = 0; i < s->supports.size(); ++i)
        actions.reactions.push_back({"R" + s->supports[i].name, s->reactions[i].x,
                                     s->reactions[i].force, s->reactions[i].couple});
    const Document determinate = beamSolution(s->superposed, actions);
    // sections counts level-2 headings, and the count rises on the heading itself. The fourth
    // level-2 heading is therefore the first block copied.
    int sections = 0;
    for (const Block& block : determinate.blocks) {
        if (const auto* h = std::get_if<Heading>(&block); h && h->level == 2) ++sections;
        if (sections > 3) d.blocks.push_back(block);
    }
    if (deflection) deflectionPart(d, *s, *deflection);
    return d;
}

} // namespace

// The reactions alone, with no deflection section at all.
Document indeterminateSolution(const IndeterminateBeam& beam) {
    return solveIndeterminate(beam, nullptr);
}

// With the form's optional inputs; an empty one still adds the deflection section, holding only
// the prompt for E and I.
Document indeterminateSolution(const IndeterminateBeam& beam,
                               const std::optional<DeflectionInputs>& deflection) {
    return solveIndeterminate(beam, &deflection);
}

} // namespace dremlo
