/*
 * Writes the worked solution of a statically determinate beam as a Document. The parts are the
 * sign rules, the given data, the support reactions, the Q and M equations of each stretch, the
 * jumps, a table of control sections, and the zeros of Q with the extremes. solveBeam runs these
 * steps in that order, taking the pieces, sections and ranges from analyseBeam; sums such as
 * momentsAbout and downwardTotal are redone so their terms can be shown. The equations come from
 * one ActingLoads, with the reactions added as forces, through stretchTerms and terms. Many zero
 * tests compare a number's printed text with "0", so a value too small to print counts as zero.
 */
#include "bending/beam_solution.h"

#include "report/solution_text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace dremlo {
namespace {

// Table rows are numbered from 1.
std::string ordinal(std::size_t i) {
    return std::to_string(i + 1);
}

// One scale, the larger of the two diagrams', is used for every number of the solution.
double loadScale(const BeamModel&, const BeamAnalysis& a) {
    return std::max(a.shearScale, a.momentScale);
}

// Q(x) and M(x) on the stretch around `mid`, term by term with the student's numbers: from
// the loads left of it, or right of it for the cantilever fixed at the left.
struct Terms {
    SumText q, m;
};

// The signs match addRightSums and addLeftSums. From the right, a downward force adds +P to Q and
// -P·(xf - x) to M; from the left, it adds -P to Q. The side tests at mid are strict.
Terms terms(const MemberLoads& loads, bool fromRight, double mid, double scale) {
    Terms t{SumText(scale), SumText(scale)};
    for (const Force& f : loads.forces) {
        if (fromRight ? mid < f.x : mid > f.x) {
            t.q.add(fromRight ? f.p : -f.p);
            if (fromRight)
                t.m.add(-f.p, join("(", solutionNumber(f.x, scale), " - x)"));
            else
                t.m.add(-f.p, shiftedX(f.x, scale));
        }
    }
    for (const Stretch& s : loads.stretches) {
        const double end = s.start + s.length;
        const std::string l = solutionNumber(s.length, scale);
        if (fromRight) {
            // When the section lies inside the stretch, only its part right of x counts, written
            // with the stretch's end as (end - x).
            if (mid > s.start && mid <= end) {
                const std::string rest = join("(", solutionNumber(end, scale), " - x)");
                t.q.add(s.w, rest);
                t.m.add(-s.w, rest + "²/2");
            } else if (mid <= end) {
                t.q.add(s.w, l);
                t.m.add(-s.w * s.length,
                        join("(", solutionNumber(s.start + s.length / 2, scale), " - x)"));
            }
        } else if (end > mid) {
            if (mid >= s.start) {
                t.q.add(-s.w, shiftedX(s.start, scale));
                t.m.add(-s.w, shiftedX(s.start, scale) + "²/2");
            }
        } else {
            t.q.add(-s.w, l);
            t.m.add(-s.w * s.length, shiftedX(s.start + s.length / 2, scale));
        }
    }
    for (const Couple& c : loads.couples)
        if (fromRight ? mid < c.x : mid > c.x) t.m.add(fromRight ? c.c : -c.c);
    return t;
}

// The loads acting on the beam, reactions included, ordered once by where each starts to
// act on a section of the side the equations take.
struct ActingLoads {
    MemberLoads loads;
    bool fromRight;
    LoadSides forces, stretches, couples;

    // loads is declared before the three LoadSides, so it is already built when positions and
    // reach read it. By then the parameter acting has been moved from, so the initializers must
    // use the member.
    ActingLoads(MemberLoads acting, bool right)
        : loads(std::move(acting)), fromRight(right), forces(positions(loads.forces)),
          stretches(reach(loads.stretches, right)), couples(positions(loads.couples)) {}

    template <class Load> static std::vector<double> positions(const std::vector<Load>& loads) {
        std::vector<double> out;
        for (const Load& l : loads)
            out.push_back(l.x);
        return out;
    }
    // A stretch acts on a section left of its far end (taken from the right), or right of its
    // nearer end (taken from the left).
    static std::vector<double> reach(const std::vector<Stretch>& loads, bool right) {
        std::vector<double> out;
        for (const Stretch& s : loads)
            out.push_back(right ? s.start + s.length : std::min(s.start, s.start + s.length));
        return out;
    }
};

// Q(x) and M(x) on the stretch around `mid`: the terms of the loads on its side, or, when more
// than kListedLoads act there, the line that says the polynomials sum them.
std::pair<std::string, std::string> stretchTerms(const ActingLoads& a, double mid, double scale) {
    const bool right = a.fromRight;
    const std::size_t forces =
        right ? a.forces.countAbove(mid, false) : a.forces.countBelow(mid, false);
    const std::size_t stretches =
        right ? a.stretches.countAbove(mid, true) : a.stretches.countBelow(mid, true);
    const std::size_t couples =
        right ? a.couples.countAbove(mid, false) : a.couples.countBelow(mid, false);
    // With more than kListedLoads loads on the side, Q and M both get the same line from
    // loadsSummed, and no terms are built.
    if (const std::size_t count = forces + stretches + couples; count > kListedLoads) {
        const std::string line = loadsSummed(count, !right);
        return {line, line};
    }
    // The counted loads are the ones with the highest positions when taken from the right, or the
    // lowest when taken from the left. Only their indices are taken here; terms then checks each
    // of them against mid again.
    const auto side = [right](const LoadSides& sides, std::size_t count) {
        return right ? sides.highest(count) : sides.lowest(count);
    };
    MemberLoads near;
    for (std::size_t i : side(a.forces, forces))
        near.forces.push_back(a.loads.forces[i]);
    for (std::size_t i : side(a.stretches, stretches))
        near.stretches.push_back(a.loads.stretches[i]);
    for (std::size_t i : side(a.couples, couples))
        near.couples.push_back(a.loads.couples[i]);
    const Terms t = terms(near, right, mid, scale);
    return {t.q.text(), t.m.text()};
}

// There is one table per load kind, and none for a kind with no rows. The distributed-load table
// adds each resultant w·l.
void givenLoads(Document& d, const BeamModel& beam) {
    const MemberLoads& loads = beam.loads;
    if (!loads.forces.empty()) {
        d.paragraph("集中力：");
        Table t{{"i", "Pi (N)", "xi (m)"}, {}};
        for (std::size_t i = 0; i < loads.forces.size(); ++i)
            t.rows.push_back(
                {ordinal(i), solutionNumber(loads.forces[i].p), solutionNumber(loads.forces[i].x)});
        d.table(t);
    }
    if (!loads.stretches.empty()) {
        d.paragraph("均布载荷：");
        Table t{{"j", "qj (N/m)", "cj (m)", "lj (m)", "qj·lj (N)"}, {}};
        for (std::size_t j = 0; j < loads.stretches.size(); ++j) {
            const Stretch& s = loads.stretches[j];
            t.rows.push_back({ordinal(j), solutionNumber(s.w), solutionNumber(s.start),
                              solutionNumber(s.length), solutionNumber(s.w * s.length)});
        }
        d.table(t);
    }
    if (!loads.couples.empty()) {
        d.paragraph("集中力偶：");
        Table t{{"k", "Ck (N·m)", "sk (m)"}, {}};
        for (std::size_t k = 0; k < loads.couples.size(); ++k)
            t.rows.push_back({ordinal(k), solutionNumber(loads.couples[k].c),
                              solutionNumber(loads.couples[k].x)});
        d.table(t);
    }
}

// The moment of every load about the point `at`, counterclockwise positive, term by term.
struct MomentSum {
    SumText text;
    double value = 0;
};
// Counterclockwise is positive, so a downward force right of the point gives -P·(x - at). For
// example, P = 10 at x = 3 about at = 5 gives +20. A stretch acts by its resultant at its centre,
// and a couple's moment is the same about any point.
MomentSum momentsAbout(const MemberLoads& loads, double at, double scale) {
    MomentSum sum{SumText(scale)};
    for (const Force& f : loads.forces) {
        sum.text.add(-f.p,
                     join("(", solutionNumber(f.x, scale), " - ", solutionNumber(at, scale), ")"));
        sum.value -= f.p * (f.x - at);
    }
    for (const Stretch& s : loads.stretches) {
        const double centre = s.start + s.length / 2;
        sum.text.add(-s.w * s.length, join("(", solutionNumber(centre, scale), " - ",
                                           solutionNumber(at, scale), ")"));
        sum.value -= s.w * s.length * (centre - at);
    }
    for (const Couple& c : loads.couples) {
        sum.text.add(c.c);
        sum.value += c.c;
    }
    return sum;
}

// ΣF of the loads alone, downward positive, term by term.
MomentSum downwardTotal(const MemberLoads& loads, double scale) {
    MomentSum sum{SumText(scale)};
    for (const Force& f : loads.forces) {
        sum.text.add(f.p);
        sum.value += f.p;
    }
    for (const Stretch& s : loads.stretches) {
        sum.text.add(s.w, solutionNumber(s.length, scale));
        sum.value += s.w * s.length;
    }
    return sum;
}

// The beam on two supports by its overhangs: none, one on either side, or both.
const char* supportName(const BeamModel& beam) {
    // An overhang no longer than kSameSection times the beam length counts as none. b is length -
    // a - l.
    const double near = kSameSection * beam.length;
    const bool left = beam.a > near, right = beam.length - beam.a - beam.l > near;
    if (left && right) return "外伸梁（两端外伸）。";
    if (left) return "外伸梁（左端外伸）。";
    if (right) return "外伸梁（右端外伸）。";
    return "简支梁。";
}


void reactions(Document& d, const BeamModel& beam, const BeamAnalysis& a, double scale) {
    const auto num = [scale](double v) { return solutionNumber(v, scale); };
    d.heading("三、支座反力");
    const MomentSum down = downwardTotal(beam.loads, scale);
    // a.reactions is dereferenced only for overhanging beams, here and in reactionsOf, so the
    // analysis must supply it for that kind.
    if (beam.kind == BeamKind::Overhanging) {
        const double xa = beam.a, xb = beam.a + beam.l;
        d.paragraph("支座A在x = " + num(xa) + " m, 支座B在x = " + num(xb) + " m。");
        d.paragraph("对支座B取矩（逆时针为正）：");
        const MomentSum aboutB = momentsAbout(beam.loads, xb, scale);
        d.formula("ΣMB = -RA × " + num(beam.l) + " + ΣM(载荷) = 0", "", "");
        // The formula shows the terms of aboutB, but the value printed is the analysis's ra, not
        // one computed from aboutB.
        d.formula("RA = ΣM(载荷)/l", "(" + aboutB.text.text() + ") / " + num(beam.l),
                  quantity(a.reactions->ra, "N", scale));
        d.paragraph("对支座A取矩：");
        const MomentSum aboutA = momentsAbout(beam.loads, xa, scale);
        d.formula("ΣMA = RB × " + num(beam.l) + " + ΣM(载荷) = 0", "", "");
        d.formula("RB = -ΣM(载荷)/l", "-(" + aboutA.text.text() + ") / " + num(beam.l),
                  quantity(a.reactions->rb, "N", scale));
        explainNegative(d, "RA", a.reactions->ra, false, scale);
        explainNegative(d, "RB", a.reactions->rb, false, scale);
        d.paragraph("校核：");
        // The printed result is RA + RB minus the downward total of the loads.
        d.formula("ΣF = RA + RB - ΣP - Σq·l",
                  num(a.reactions->ra) + " + " + factorText(a.reactions->rb, scale) + " - (" +
                      down.text.text() + ")",
                  num(a.reactions->ra + a.reactions->rb - down.value) + " N");
        return;
    }
    // A cantilever: the fixed end carries a force and a couple, from every load on the beam,
    // those standing at the fixed end included.
    const bool left = beam.kind == BeamKind::LeftFixed;
    // end is the fixed end and free the other end. For example, with the left end fixed, L = 2 and
    // P = 10 at x = 2: force = 10, about(0) = -20, so couple = 20, counterclockwise.
    const double end = left ? 0 : beam.length, free = left ? beam.length : 0;
    const MomentSum about = momentsAbout(beam.loads, end, scale);
    const double force = negligibleAsZero(down.value, scale);
    const double couple = negligibleAsZero(-about.value, scale);
    d.paragraph(left ? "固定端A在x = 0，取整根梁为研究对象："
                     : "固定端B在x = L，取整根梁为研究对象：");
    const std::string r = left ? "RA" : "RB", m = left ? "MA" : "MB";
    d.formula("ΣF = 0: " + r + " = ΣP + Σq·l", down.text.text(), quantity(force, "N", scale));
    d.formula("ΣM" + std::string(left ? "A" : "B") + " = 0: " + m + " = -ΣM(载荷)",
              "-(" + about.text.text() + ")", quantity(couple, "N·m", scale));
    d.paragraph("反力以向上为正，反力偶以逆时针为正。");
    explainNegative(d, r, force, false, scale);
    explainNegative(d, m, couple, true, scale);
    d.paragraph("校核：");
    d.formula("ΣF = " + r + " - ΣP - Σq·l", num(force) + " - (" + down.text.text() + ")",
              num(negligibleAsZero(force - down.value, scale)) + " N");
    // The moment about the free end, a point the reactions were not found from.
    const MomentSum aboutFree = momentsAbout(beam.loads, free, scale);
    // In that example, the moment about x = 2 is 0 from the load, 10·(0 - 2) = -20 from the force
    // and +20 from the couple, so the check prints 0.
    const double check = aboutFree.value + force * (end - free) + couple;
    d.formula("ΣM(x = " + num(free) + ") = " + r + " × (" + num(end) + " - " + num(free) + ") + " +
                  m + " + ΣM(载荷)",
              num(force) + " × (" + num(end - free) + ") + " + factorText(couple, scale) +
                  " + (" + aboutFree.text.text() + ")",
              num(negligibleAsZero(check, scale)) + " N·m");
}

// The determinate beam's reactions: the two supports' forces, or the fixed end's force and
// couple, as the reactions step finds them.
std::vector<NamedReaction> reactionsOf(const BeamModel& beam, const BeamAnalysis& a, double scale) {
    // The supports of an overhanging beam carry no couple. A fixed end's force and couple are
    // found by the same sums as in reactions(), so the jumps agree with part three.
    if (beam.kind == BeamKind::Overhanging)
        return {{"RA", beam.a, a.reactions->ra, 0}, {"RB", beam.a + beam.l, a.reactions->rb, 0}};
    const bool left = beam.kind == BeamKind::LeftFixed;
    const double end = left ? 0 : beam.length;
    return {{left ? "RA" : "RB", end,
             negligibleAsZero(downwardTotal(beam.loads, scale).value, scale),
             negligibleAsZero(-momentsAbout(beam.loads, end, scale).value, scale)}};
}

// The jumps of Q and M at every control section. Where a support reaction and a load act at
// the same section, the jump is theirs together, and the line says so with both numbers.
void jumps(Document& d, const BeamAnalysis& a, const BeamActions& acts, double length,
           double scale) {
    const auto num = [scale](double v) { return solutionNumber(v, scale); };
    // A reaction or load within kSameSection times the beam length of a section counts as acting
    // there.
    const double near = kSameSection * length;
    bool any = false;
    for (const BeamSection& s : a.sections) {
        const auto here = [&](double x) { return std::fabs(x - s.x) <= near; };
        const double dq = s.qRight - s.qLeft, dm = s.mRight - s.mLeft;
        if (num(dq) != "0") {
            any = true;
            std::string reactions;
            SumText numbers(scale);
            for (const NamedReaction& r : acts.reactions)
                if (here(r.x) && num(r.force) != "0") {
                    reactions += (reactions.empty() ? "" : " + ") + r.name;
                    numbers.add(r.force);
                }
            std::size_t forces = 0;
            for (const Force& f : acts.loads.forces)
                if (here(f.x) && num(f.p) != "0") {
                    ++forces;
                    numbers.add(-f.p);
                }
            const std::string head =
                "x = " + num(s.x) + " m, ΔQ = " + quantity(dq, "N", scale) + ": ";
            if (reactions.empty() || forces == 0) {
                d.paragraph(head + "集中力（或支座反力）使剪力突变。");
            } else {
                d.paragraph(head + "支座反力与集中力作用在同一截面，剪力的突变由两者共同引起：");
                d.formula(join("ΔQ = ", reactions, forces > 1 ? " - ΣP" : " - P"), numbers.text(),
                          quantity(dq, "N", scale));
            }
        }
        if (num(dm) != "0") {
            any = true;
            std::string reactions;
            SumText numbers(scale);
            for (const NamedReaction& r : acts.reactions)
                if (here(r.x) && num(r.couple) != "0") {
                    // A name such as "RA" becomes "MA": "M" followed by the name without its first
                    // letter.
                    reactions += (reactions.empty() ? "M" : " + M") + r.name.substr(1);
                    numbers.add(r.couple);
                }
            std::size_t couples = 0;
            for (const Couple& c : acts.loads.couples)
                if (here(c.x) && num(c.c) != "0") {
                    ++couples;
                    numbers.add(c.c);
                }
            const std::string head =
                "x = " + num(s.x) + " m, ΔM = " + quantity(dm, "N·m", scale) + ": ";
            if (reactions.empty() || couples == 0) {
                d.paragraph(head + "集中力偶（或固定端的反力偶）使弯矩突变。");
            } else {
                d.paragraph(head +
                            "固定端的反力偶与集中力偶作用在同一截面，弯矩的突变由两者共同引起：");
                // The couples are summed as given, and the formula prints that sum negated, ΔM =
                // -(MA + C).
                d.formula(join("ΔM = -(", reactions, couples > 1 ? " + ΣC)" : " + C)"),
                          "-(" + numbers.text() + ")", quantity(dm, "N·m", scale));
            }
        }
    }
    if (!any) d.paragraph("剪力图和弯矩图都没有突变。");
}

// The stretches a function's pieces make once the pieces that only a zero of Q split are
// joined again: [first piece, last piece].
std::pair<std::size_t, std::size_t> stretchAround(const BeamAnalysis& a, std::size_t piece) {
    const auto& q = a.shear.pieces();
    const auto& m = a.moment.pieces();
    // The stretch grows both ways while the neighbouring pieces of Q and of M both equal this
    // piece's, so a break where neither equation changes does not split it.
    std::size_t first = piece, last = piece;
    while (first > 0 && q[first - 1] == q[piece] && m[first - 1] == m[piece])
        --first;
    while (last + 1 < q.size() && q[last + 1] == q[piece] && m[last + 1] == m[piece])
        ++last;
    return {first, last};
}

// "M(2.5) = 100 + 50 × 2.5 - 10 × 2.5²": a polynomial with x put in.
std::string substituted(const Polynomial& p, double x, double scale) {
    SumText sum(scale);
    const std::string at = factorText(x, scale);
    for (std::size_t k = 0; k < p.coefficients().size(); ++k) {
        const double c = p.coefficient(k);
        if (solutionNumber(c, scale) == "0") continue;
        // Coefficients that print as 0 are skipped. k = 1 gets x, k = 2 gets ², and higher k gets
        // ³.
        sum.add(c, k == 0 ? "" : k == 1 ? at : at + (k == 2 ? "²" : "³"));
    }
    return sum.text();
}

// Every zero of Q inside a stretch, found from Q(x) = 0 on that stretch, with M there; and
// every stretch where Q vanishes throughout, on which M is constant and has no extreme.
void zeroShear(Document& d, const BeamAnalysis& a, double scale) {
    const auto num = [scale](double v) { return solutionNumber(v, scale); };
    const auto& breaks = a.shear.breaks();
    const auto& q = a.shear.pieces();
    const auto& m = a.moment.pieces();
    bool any = false;
    // k jumps to last + 1, so each joined stretch is written once.
    for (std::size_t k = 0; k < q.size();) {
        const auto [first, last] = stretchAround(a, k);
        const double from = breaks[first], to = breaks[last + 1];
        const std::string stretch = num(from) + " < x < " + num(to) + " m";
        // When Q prints as 0 on the whole stretch, M is sampled at its middle. Whether that prints
        // as 0 decides between an unloaded stretch and pure bending.
        if (polynomialText(q[k], scale) == "0") {
            any = true;
            const double moment = m[k](from + (to - from) / 2);
            if (solutionNumber(moment, scale) == "0")
                d.paragraph("在区段" + stretch + "范围内Q ≡ 0, M ≡ 0：此段不受力。");
            else
                d.paragraph("在区段" + stretch + "范围内Q ≡ 0：M为常数（纯弯曲），M = " +
                            quantity(moment, "N·m", scale) + "。");
        } else {
            // Each interior break of the joined stretch is written as a root of Q(x) = 0 on that
            // stretch.
            for (std::size_t i = first + 1; i <= last; ++i) {
                const double x = breaks[i];
                any = true;
                d.paragraph("在区段" + stretch + "范围内令Q(x) = 0：");
                d.formula(polynomialText(q[k], scale) + " = 0", "", "");
                // A linear Q shows x = -c0/c1; for a higher degree only the root is given.
                if (q[k].degree() == 1)
                    d.formula("x", "-(" + num(q[k].coefficient(0)) + ") / " +
                                       factorText(q[k].coefficient(1), scale),
                              num(x) + " m");
                else
                    d.formula("x", "", num(x) + " m");
                // The moment value comes from a.sections[i].mLeft, not from evaluating m[k] at x.
                d.formula("M(" + num(x) + ")", substituted(m[k], x, scale),
                          quantity(a.sections[i].mLeft, "N·m", scale));
                d.paragraph("剪力为零处弯矩取得极值。");
            }
        }
        k = last + 1;
    }
    if (!any) d.paragraph("梁上没有剪力为零的段内截面。");
}

// " 左侧" or " 右侧" for an extreme standing at a jump, by the side whose limit it is.
std::string sideOf(const PiecewisePolynomial& f, const Extremum& e, double scale) {
    const auto& b = f.breaks();
    // Only an extreme standing exactly on a break can get a side, and only where the jump does not
    // print as 0.
    const auto at = std::find(b.begin(), b.end(), e.x);
    if (at == b.end()) return "";
    const auto i = static_cast<std::size_t>(at - b.begin());
    const double left = f.leftLimit(i), right = f.rightLimit(i);
    if (solutionNumber(left - right, scale) == "0") return "";
    // Off the beam there is no side to name.
    if (i == 0 || i + 1 == b.size()) return "";
    // The side is named by the limit nearer the extreme; a tie goes left. For example, left 20,
    // right 5 and an extreme of 20 give " 左侧".
    return std::fabs(e.value - left) <= std::fabs(e.value - right) ? " 左侧" : " 右侧";
}

// Every place where f reaches the extreme's value, "x = 0 m 和 x = 6 m": the sections where a
// limit on the beam equals it, a stretch where f stays at it as one ("1 ≤ x ≤ 3 m"); the
// extreme's own place when none is found.
std::string placesOf(const PiecewisePolynomial& f, const Extremum& e, double scale) {
    const auto& b = f.breaks();
    const auto reaches = [&](double v) { return solutionNumber(v - e.value, scale) == "0"; };
    const auto num = [scale](double v) { return solutionNumber(v, scale); };
    std::vector<std::string> places;
    double stretchFrom = 0;
    bool inStretch = false;
    for (std::size_t i = 0; i < b.size(); ++i) {
        // The left limit is skipped at the first break and the right limit at the last, so values
        // off the beam never match.
        const bool left = i > 0 && reaches(f.leftLimit(i));
        const bool right = i + 1 < b.size() && reaches(f.rightLimit(i));
        // A stretch held at the value from the break before: one place from there to here.
        const bool held = i > 0 && left && f.pieces()[i - 1].degree() <= 0 && !places.empty() &&
                          reaches(f.rightLimit(i - 1));
        if (held) {
            if (!inStretch) stretchFrom = b[i - 1];
            inStretch = true;
            places.back() = num(stretchFrom) + " ≤ x ≤ " + num(b[i]) + " m";
            continue;
        }
        inStretch = false;
        if (!left && !right) continue;
        places.push_back("x = " + num(b[i]) + " m" + sideOf(f, {b[i], e.value}, scale));
    }
    if (places.empty()) return "x = " + num(e.x) + " m" + sideOf(f, e, scale);
    std::string text;
    for (const std::string& place : places)
        text += (text.empty() ? "" : " 和 ") + place;
    return text;
}

Document solveBeam(const BeamModel& beam, const BeamActions* actions) {
    const auto a = analyseBeam(beam);
    // When analyseBeam yields nothing, the whole document is a single notice.
    if (!a) return notice(kBeamSolutionTitle, "梁长须为正数，载荷不能超出数值范围。");
    const double scale = loadScale(beam, *a);
    const auto num = [scale](double v) { return solutionNumber(v, scale); };

    Document d;
    d.heading(kBeamSolutionTitle, 1);
    d.heading("一、符号规定");
    d.paragraph("位置x从梁的左端量起，单位为m。");
    d.paragraph("集中力和均布载荷以向下为正，集中力偶以逆时针为正，支座反力以向上为正。");
    d.paragraph("剪力Q：截面左侧外力的合力向上为正。弯矩M：使梁下凸（下侧受拉）为正。");

    d.heading("二、已知条件");
    switch (beam.kind) {
    case BeamKind::LeftFixed:
        d.paragraph("左端固定的悬臂梁。");
        d.formula("L", "", quantity(beam.length, "m"));
        break;
    case BeamKind::RightFixed:
        d.paragraph("右端固定的悬臂梁。");
        d.formula("L", "", quantity(beam.length, "m"));
        break;
    case BeamKind::Overhanging:
        d.paragraph(supportName(beam));
        d.formula("a, l, b", "",
                  num(beam.a) + " m, " + num(beam.l) + " m, " + num(beam.length - beam.a - beam.l) +
                      " m");
        break;
    }
    givenLoads(d, beam);
    reactions(d, beam, *a, scale);

    d.heading("四、各段的剪力方程和弯矩方程");
    // A reaction acts as an upward force.
    MemberLoads acting = beam.loads;
    // Reactions are positive upward and forces positive downward, so each reaction enters as -R at
    // its support. This happens only when the analysis supplies reactions.
    if (a->reactions) {
        acting.forces.push_back({-a->reactions->ra, beam.a});
        acting.forces.push_back({-a->reactions->rb, beam.a + beam.l});
    }
    // A cantilever fixed at the left is taken from the right, so the fixed end's force and couple
    // never enter its equations. Every other beam is taken from the left.
    const bool fromRight = beam.kind == BeamKind::LeftFixed;
    const ActingLoads ordered(std::move(acting), fromRight);
    d.paragraph(fromRight ? "取截面右侧部分为研究对象：" : "取截面左侧部分为研究对象：");
    const auto& breaks = a->shear.breaks();
    const auto& q = a->shear.pieces();
    const auto& m = a->moment.pieces();
    for (std::size_t k = 0; k < q.size();) {
        // A zero of Q splits a stretch without changing its equations: write them once.
        std::size_t next = k + 1;
        while (next < q.size() && q[next] == q[k] && m[next] == m[k])
            ++next;
        const double from = breaks[k], to = breaks[next];
        // The terms are formed at the midpoint of the joined stretch, strictly inside it.
        const auto [shear, moment] = stretchTerms(ordered, from + (to - from) / 2, scale);
        addPiece(d, "Q(x)", shear, q[k], "N", from, to, scale,
                 std::fabs(largerMagnitude(a->shearRange).value));
        addPiece(d, "M(x)", moment, m[k], "N·m", from, to, scale,
                 std::fabs(largerMagnitude(a->momentRange).value));
        k = next;
    }

    d.heading("五、突变");
    // Without given actions, the jumps use reactionsOf and the beam's own loads.
    jumps(d, *a, actions ? *actions : BeamActions{reactionsOf(beam, *a, scale), beam.loads},
          beam.length, scale);

    d.heading("六、控制截面上的剪力和弯矩");
    Table table{{"x (m)", "Q左 (N)", "Q右 (N)", "M左 (N·m)", "M右 (N·m)"}, {}};
    // As closely as the expanded Q(x) and M(x) above reproduce them.
    const double qLargest = std::fabs(largerMagnitude(a->shearRange).value);
    const double mLargest = std::fabs(largerMagnitude(a->momentRange).value);
    const auto qText = [&](double v) { return faithfulNumber(v, scale, qLargest); };
    const auto mText = [&](double v) { return faithfulNumber(v, scale, mLargest); };
    for (const BeamSection& s : a->sections)
        table.rows.push_back(
            {num(s.x), qText(s.qLeft), qText(s.qRight), mText(s.mLeft), mText(s.mRight)});
    d.table(table);
    d.paragraph("梁端以外的剪力和弯矩为0。");

    d.heading("七、剪力为零的截面与极值");
    zeroShear(d, *a, scale);
    // Each extreme is printed with every place where it is reached, found by placesOf.
    const auto extreme = [&](const std::string& symbol, const Extremum& e, const char* unit,
                             const PiecewisePolynomial& f) {
        d.formula(symbol, "", quantity(e.value, unit, scale) + " (" + placesOf(f, e, scale) + ")");
    };
    extreme("Qmax", a->shearRange.largest, "N", a->shear);
    extreme("Qmin", a->shearRange.smallest, "N", a->shear);
    extreme("Mmax", a->momentRange.largest, "N·m", a->moment);
    extreme("Mmin", a->momentRange.smallest, "N·m", a->moment);
    return d;
}

} // namespace

Document beamSolution(const BeamModel& beam) {
    // Without actions, the jumps part takes the reactions from reactionsOf.
    return solveBeam(beam, nullptr);
}

Document beamSolution(const BeamModel& beam, const BeamActions& actions) {
    return solveBeam(beam, &actions);
}

void explainNegative(Document& d, const std::string& symbol, double value, bool couple,
                     double scale) {
    // Nothing is written for a value that prints as 0 or is positive; only a negative value gets
    // the sentence on its reversed direction.
    if (solutionNumber(value, scale) == "0" || value > 0) return;
    d.paragraph(symbol + (couple ? "为负值，说明反力偶的实际转向与假设的逆时针方向相反，即为顺时针。"
                                 : "为负值，说明反力的实际方向与假设的向上方向相反，即向下。"));
}

} // namespace dremlo
