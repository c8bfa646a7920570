/*
 * Drives the cjlfrm beam calculator through the fixture app and checks what it shows. Each test
 * opens the form from a menu, types into its text boxes, fills load tables through the force,
 * distributed-load and couple dialogs, presses jsCom, and then reads label captions, picture
 * display lists, named workspace variables and the services log. The later free tests call
 * solveForceMethod, beamDeflection, indeterminateSolution and beamSolution directly. They check
 * support conditions and equilibrium, and that printed moment polynomials, read back by
 * evaluatePrinted, match the control-section table of the same solution.
 */
#include "bending/cjlfrm.h"

#include "app_fixture.h"
#include "bending/beam_solution.h"
#include "bending/cjl_dialogs.h"
#include "bending/indeterminate_solution.h"
#include "report/writers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace dremlo {
namespace {

class CjlfrmTest : public AppFixture {
  protected:
    using Rows = std::vector<std::vector<const char*>>;

    // The constructor opens the form from its menu, so form() finds a loaded cjlfrm in every
    // TEST_F.
    CjlfrmTest() { openMenu("cjlmenu"); }
    void openMenu(const char* name) {
        // The click goes through the main form's menu, then app.collect() runs before any check
        // reads form state.
        app.form("tavomdi").findMenu(name)->onClick();
        app.collect();
    }
    // The first test shows that this lookup is only valid while the form is loaded, because
    // opening another calculator unloads it.
    cjlfrm& form() { return app.form<cjlfrm>(); }

    // Rows of (force, position), (intensity, start, length) and (moment, position), entered
    // through the dialogs.
    void forces(const Rows& rows) { enter<cjzfrm>(form().jzText, form().jzCom, rows); }
    // Each row holds intensity, start and length, typed in that order into the three boxes that
    // inputs(cjbfrm&) lists.
    void dists(const Rows& rows) { enter<cjbfrm>(form().jbText, form().jbCom, rows); }
    void couples(const Rows& rows) { enter<cjofrm>(form().jlText, form().jlCom, rows); }

    // The checks below treat a workspace variable that has not been set as the text "empty".
    std::string variable(const char* name) { return *form().variable(name); }
    // True only when every reaction caption is blank, the three pictures have no draw operations,
    // and neither result variable is set; refused input must leave the form in this state.
    bool nothingShown() {
        for (auto [i, label] : form().fcLabel)
            if (!label->caption().empty()) return false;
        for (PictureBox* p : {&form().jlPicture, &form().wjPicture, &form().ndPicture})
            if (!p->displayList().empty()) return false;
        return variable("reactions") == "empty" && variable("controlSections") == "empty";
    }

  private:
    // Each overload lists a dialog's boxes in the column order of a row; the distributed-load
    // dialog has three, the others two.
    static std::vector<TextBox*> inputs(cjzfrm& d) { return {&d.szText, &d.wzText}; }
    static std::vector<TextBox*> inputs(cjofrm& d) { return {&d.szText, &d.wzText}; }
    static std::vector<TextBox*> inputs(cjbfrm& d) { return {&d.szText, &d.qswzText, &d.cdText}; }
    // Types the row count into the form's count box and clicks its button to open dialog D. Each
    // row's cells then go into the dialog's boxes, followed by nextCom, except after the last row,
    // which gets okCom. With two rows that is next, then ok.
    template <class D> void enter(TextBox& count, CommandButton& button, const Rows& rows) {
        type(count, std::to_string(rows.size()));
        click(button);
        D& dialog = app.form<D>();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto boxes = inputs(dialog);
            for (std::size_t j = 0; j < boxes.size(); ++j)
                type(*boxes[j], rows[i][j]);
            click(i + 1 < rows.size() ? dialog.nextCom : dialog.okCom);
        }
    }
};

// Opening the other calculator's menu unloads this form, but state.cjl keeps the force table and
// its set flag; reopening unloads the other form and the entered 1000 N is still in cell (1,1).
TEST_F(CjlfrmTest, OpensFromTheMenuAndClosesWithTheOtherCalculatorsKeepingItsLoads) {
    EXPECT_TRUE(form().visible());
    EXPECT_EQ(form().left(), 0);
    forces({{"1000", "2"}});
    openMenu("xblmenu");
    EXPECT_FALSE(app.loaded(cjlfrm::kName));
    EXPECT_EQ(state.cjl.cjlLoadTab.rows(), 1);
    EXPECT_TRUE(state.cjl.cjlLoadSet);
    openMenu("cjlmenu");
    EXPECT_FALSE(app.loaded("xblnlfrm"));
    EXPECT_EQ(state.cjl.cjlLoadTab(1, 1), 1000);
}

TEST_F(CjlfrmTest, TheSecondSpanShowsForTheContinuousBeamOnly) {
    EXPECT_FALSE(form().l2Text.visible());
    // Option 3 selects the continuous beam, the only case here that shows l2Text and its label.
    click(form().zcOption(3));
    EXPECT_TRUE(form().l2Text.visible());
    EXPECT_TRUE(form().Label1(2).visible());
    click(form().zcOption(2));
    EXPECT_FALSE(form().l2Text.visible());
}

TEST_F(CjlfrmTest, ADialogFillsItsOwnTableAndEnablesThePress) {
    EXPECT_FALSE(form().jsCom.enabled());
    // The press stays disabled until a dialog has filled a table; the entry lands in state.cjl's
    // own distributed-load table.
    dists({{"1000", "0", "2"}, {"500", "2", "2"}});
    EXPECT_TRUE(form().jsCom.enabled());
    EXPECT_EQ(state.cjl.cjlDistTab.rows(), 2);
    EXPECT_EQ(state.cjl.cjlDistTab(2, 1), 500);
    EXPECT_TRUE(state.xbl.xblDistTab.empty()); // the beam calculator's tables stay apart
    // A stretch of no length is refused and keeps the dialog open.
    type(form().jbText, "1");
    click(form().jbCom);
    type(app.form<cjbfrm>().szText, "1000");
    type(app.form<cjbfrm>().cdText, "0");
    // qswzText is left blank, and the length of 0 is what gets refused: the dialog stays loaded
    // and a message is logged.
    click(app.form<cjbfrm>().okCom);
    EXPECT_TRUE(app.loaded(cjbfrm::kName));
    EXPECT_NE(services.log.back().find("长度须大于0"), std::string::npos);
}

TEST_F(CjlfrmTest, PressShowsTheReactionsAndLeavesTheDeflectionUntilEAndIAreGiven) {
    click(form().zcOption(2));
    type(form().l1Text, "4");
    dists({{"1000", "0", "4"}});
    click(form().jsCom);
    // With q = 1000 N/m over 4 m and both ends fixed, each reaction is qL/2 = 2000 N and each end
    // moment is qL²/12 = 1000·16/12 = 1333.333 N·m, with opposite signs at A and B.
    EXPECT_EQ(form().fcLabel(0).caption(), "RA= 2000N");
    EXPECT_EQ(form().fcLabel(1).caption(), "MA= 1333.333N·m");
    EXPECT_EQ(form().fcLabel(2).caption(), "RB= 2000N");
    EXPECT_EQ(form().fcLabel(3).caption(), "MB=-1333.333N·m");
    EXPECT_FALSE(form().jlPicture.displayList().empty());
    EXPECT_FALSE(form().wjPicture.displayList().empty());
    // The shear diagram closes at both ends, the only places where Q jumps.
    std::vector<float> uprights;
    // Only the blue lines are gathered; their x values at 5 and 105 are the two ends of the
    // diagram.
    for (const DrawOp& op : form().jlPicture.displayList())
        if (op.kind == DrawOp::Kind::Line && op.color == kBlue) uprights.push_back(op.x1);
    EXPECT_EQ(uprights, (std::vector<float>{5, 105}));
    // Without E and I, no deflection diagram is drawn and the deflection variable stays unset, but
    // the reactions still fill a 2 x 3 variable.
    EXPECT_TRUE(form().ndPicture.displayList().empty());
    EXPECT_EQ(variable("deflection"), "empty");
    EXPECT_EQ(variable("reactions").substr(0, 5), "2 x 3");

    // EI = 200 × 1000 gives the 2e6 of the formula below; 0.333333 mm exceeds the allowed 0.1 mm,
    // so the verdict is unsafe.
    type(form().EText, "200");
    type(form().IText, "1000");
    type(form().ydText, "0.1");
    click(form().jsCom);
    EXPECT_FALSE(form().ndPicture.displayList().empty());
    // qL⁴/(384EI) at mid-span: 1000·256/(384·2e6) m.
    EXPECT_EQ(form().ydLabel(0).caption(), "最大挠度|w|max=0.333333mm");
    EXPECT_EQ(form().ydLabel(1).caption(), "位于x=2m处");
    EXPECT_EQ(form().ydLabel(2).caption(), "不安全!");
    EXPECT_TRUE(services.log.empty());
}

TEST_F(CjlfrmTest, BadInputGetsAMessageAndNothingElse) {
    struct Case {
        const char* l1;
        const char* l2; // the continuous beam when not null
        const char* says;
    };
    const Case cases[] = {
        {"", nullptr, "跨长l1没有输入！"},
        {"4m", nullptr, "跨长l1中有非数字的字符"},
        {"0", nullptr, "跨长l1须大于0！"},
        {"4", "abc", "跨长l2中有非数字的字符"},
        {"4", "0", "跨长l2须大于0！"},
        {"1.5", nullptr, "有集中载荷的位置超出了梁的范围（x=2m）"},
        {"3.5", "0.2", "有均布载荷超出了梁的范围（起点1m，长度3m）"},
    };
    forces({{"1000", "2"}});
    dists({{"100", "1", "3"}});
    for (const Case& c : cases) {
        // Option 0 is used for the single-span cases and option 3 where a second span is given.
        click(form().zcOption(c.l2 ? 3 : 0));
        type(form().l1Text, c.l1);
        if (c.l2) type(form().l2Text, c.l2);
        // The log is cleared per case, so exactly one message must come from this press alone.
        services.log.clear();
        click(form().jsCom);
        ASSERT_EQ(services.log.size(), 1u) << c.says;
        EXPECT_NE(services.log[0].find(c.says), std::string::npos) << services.log[0];
        EXPECT_NE(services.log[0].find("警告"), std::string::npos);
        EXPECT_TRUE(nothingShown()) << c.says;
    }
}

TEST_F(CjlfrmTest, ALoadTypedAtTheEndIsOnTheBeamThoughItsCellRoundsPastIt) {
    // The cell holds 0.300000012, just past the typed span, yet a load placed at 0.3 must still be
    // accepted.
    type(form().l1Text, "0.3"); // 0.300000012 in a cell
    forces({{"1000", "0.3"}});
    dists({{"100", "0", "0.3"}});
    click(form().jsCom);
    EXPECT_TRUE(services.log.empty()) << services.log.front();
    // 1011.25 matches all of the 1000 N force at the prop plus 3/8 of the 100·0.3 = 30 N
    // distributed load, 11.25 N.
    EXPECT_EQ(form().fcLabel(2).caption(), "RB= 1011.25N");
}

TEST_F(CjlfrmTest, AReactionBeyond32BitsIsRefusedRatherThanShownAsInfinite) {
    // A couple at the prop carries -3C/(2l) into it: far beyond a 32-bit label on 1 mm.
    type(form().l1Text, "0.001");
    // 3·3e38/(2·0.001) = 4.5e41, far above the largest 32-bit float of about 3.4e38.
    couples({{"3e38", "0.001"}});
    click(form().jsCom);
    ASSERT_EQ(services.log.size(), 1u);
    EXPECT_NE(services.log[0].find("支座反力超出数值范围！"), std::string::npos);
    EXPECT_TRUE(nothingShown());
}

TEST_F(CjlfrmTest, TheSolutionNamesTheRedundantAndTheCompatibilityCondition) {
    click(form().zcOption(3));
    type(form().l1Text, "4");
    type(form().l2Text, "4");
    // With two equal 4 m spans under 1000 N/m, the middle reaction is 5qL/4 = 5000 N and each end
    // takes 3qL/8 = 1500 N; the sum of 8000 N balances 1000 × 8.
    dists({{"1000", "0", "8"}});
    std::string text;
    for (const std::string& line : plainLines(form().solution()))
        text += line + "\n";
    for (const char* part :
         {"超静定次数 = 3 - 2 = 1", "多余未知力X1 = RB", "变形协调条件",
          "wB = Δ1 = δ11·X1 + Δ1P = 0", "X1 = RB = -Δ1P/δ11", "= 5000 N",
          "ΣF = ΣR - ΣP - Σq·l = 1500 + 5000 + 1500 - 1000 × 8 = 0 N", "四、各段的剪力方程和弯矩方程", "七、剪力为零的截面与极值"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    // The determinate beam's own conventions and data are not repeated.
    EXPECT_EQ(text.find("外伸梁"), std::string::npos) << text;
}

// The deflection part states what the form shows, number for number, and the same verdict;
// without [w], or without E and I, it says what the form says.
TEST_F(CjlfrmTest, TheSolutionEndsWithTheFormsDeflectionAndCheck) {
    type(form().l1Text, "4");
    forces({{"1600", "2"}});
    const auto solutionText = [this] {
        std::string text;
        for (const std::string& line : plainLines(form().solution()))
            text += line + "\n";
        return text;
    };
    EXPECT_NE(solutionText().find("输入弹性模量和惯性矩后可计算挠度。"), std::string::npos);
    type(form().EText, "200");
    type(form().IText, "1000");
    // Three allowed deflections are tried: 0.1 mm, 1 mm, and none at all.
    for (const char* allowed : {"0.1", "1", ""}) {
        type(form().ydText, allowed);
        click(form().jsCom);
        const std::string text = solutionText();
        const std::string shown = form().ydLabel(0).caption(); // 最大挠度|w|max=...mm
        const std::string value =
            shown.substr(shown.find('=') + 1, shown.size() - shown.find('=') - 3);
        const std::string at = form().ydLabel(1).caption(); // 位于x=...m处
        // Keeps what lies between '=' and "m处": "位于x=2m处" gives "2".
        const std::string x = at.substr(at.find('=') + 1, at.find("m处") - at.find('=') - 1);
        EXPECT_NE(text.find("|w|max = " + value + " mm (x = " + x + " m)"), std::string::npos)
            << shown << " " << at << "\n"
            << text;
        const std::string verdict = form().ydLabel(2).caption();
        // With no allowed value there is no "[w] =" line, so only the verdict text is looked for.
        if (*allowed)
            EXPECT_NE(text.find("[w] = " + std::string(allowed) + " mm: " + verdict),
                      std::string::npos)
                << verdict << "\n"
                << text;
        else
            EXPECT_NE(text.find(verdict), std::string::npos) << verdict << "\n" << text;
    }
}

// Mohr's integral and the double integration of EI·w″ = M are independent: on the beam the
// force method finds, the deflection must vanish at every support and the slope at every
// fixed end, and the reactions must balance the loads.
TEST(ForceMethodCompatibility, TheDeflectionMeetsEverySupport) {
    // The three lists are forces (value, x), distributed loads (intensity, start, length) and
    // couples (value, x), with negative values among them.
    const MemberLoads mixed{{{1200, 0.7}, {-300, 2.9}, {500, 4}},
                            {{800, 0.5, 1.5}, {-250, 2, 1.6}},
                            {{900, 1.3}, {-400, 0}}};
    for (const IndeterminateBeam& beam :
         {IndeterminateBeam{Restraint::FixedPinned, 4, 0, mixed},
          IndeterminateBeam{Restraint::PinnedFixed, 4, 0, mixed},
          IndeterminateBeam{Restraint::FixedFixed, 4, 0, mixed},
          IndeterminateBeam{Restraint::Continuous, 1.8, 2.2, mixed},
          IndeterminateBeam{Restraint::Continuous, 3.3, 0.7, mixed}}) {
        const auto s = solveForceMethod(beam);
        ASSERT_TRUE(s);
        // EI = 1 is enough, because the tolerances below scale with the largest |w| and |θ| found.
        const auto r = beamDeflection(s->superposed, 1);
        ASSERT_TRUE(r);
        const double w = std::fabs(r->largest.value);
        const double theta = std::fabs(largerMagnitude(r->slopeRange).value);
        for (const SupportPoint& support : s->supports) {
            EXPECT_NEAR(r->deflection(support.x), 0, 1e-9 * w) << support.name;
            if (support.fixed) {
                EXPECT_NEAR(r->slope(support.x), 0, 1e-9 * theta) << support.name;
            }
        }
        // Equilibrium is taken about x = 0: the reactions' forces and moments (force·x plus
        // couple) are added to the negated load resultant and to the load moment.
        double force = -resultantOf(beam.loads, 0).force,
               moment = resultantOf(beam.loads, 0).moment;
        for (const SupportReaction& reaction : s->reactions) {
            force += reaction.force;
            moment += reaction.force * reaction.x + reaction.couple;
        }
        EXPECT_NEAR(force, 0, 1e-9 * 2000);
        EXPECT_NEAR(moment, 0, 1e-9 * 8000);
    }
}

// A polynomial as a solution prints it, "-9522.751 + 5152.064x - 500x²", read back.
double evaluatePrinted(std::string text, double x) {
    // Each " - " becomes " + -", so every term splits on " + " and carries its own sign.
    for (std::size_t at; (at = text.find(" - ")) != std::string::npos;)
        text.replace(at, 3, " + -");
    double sum = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        // For "-9522.751 + 5152.064x + -500x²" at x = 2, the terms give -9522.751 + 10304.128 -
        // 2000 = -1218.623.
        const std::size_t end = std::min(text.find(" + ", start), text.size());
        const std::string term = text.substr(start, end - start);
        const std::size_t xAt = term.find('x');
        const std::string coefficient = term.substr(0, xAt);
        // A bare "x" has coefficient 1 and "-x" has -1.
        const double c = coefficient.empty() ? 1 : coefficient == "-" ? -1 : std::stod(coefficient);
        int power = 0;
        if (xAt != std::string::npos) {
            const std::string p = term.substr(xAt + 1);
            // Any suffix other than none, ² or ³ gives power -1, which the check below flags.
            power = p.empty() ? 1 : p == "²" ? 2 : p == "³" ? 3 : -1;
        }
        EXPECT_GE(power, 0) << term;
        sum += c * std::pow(x, power);
        start = end + 3;
    }
    return sum;
}

// Every expanded M(x) the solution prints, evaluated at the control sections its stretch
// holds, gives the table's M there (the limit from inside the stretch) to 1e-6 of |M|max:
// coefficients of 6 digits whose terms cancel do not.
TEST(SolutionMoments, EveryPrintedMomentReproducesTheControlSections) {
    const MemberLoads decimals{{{1600, 2}, {700, 8.6}}, {{1000, 1.3, 5.1}}, {}};
    const MemberLoads mixed{{{1200, 0.7}, {-300, 2.9}, {500, 4}},
                            {{800, 0.5, 1.5}, {-250, 2, 1.6}},
                            {{900, 1.3}, {-400, 0}}};
    std::vector<Document> solutions;
    for (const IndeterminateBeam& beam :
         {IndeterminateBeam{Restraint::FixedPinned, 8.6, 0, decimals},
          IndeterminateBeam{Restraint::FixedFixed, 8.6, 0, decimals},
          IndeterminateBeam{Restraint::PinnedFixed, 4, 0, mixed},
          IndeterminateBeam{Restraint::Continuous, 3.3, 0.7, mixed},
          IndeterminateBeam{Restraint::Continuous, 5.7, 2.9, decimals}})
        solutions.push_back(indeterminateSolution(beam));
    // A determinate overhanging beam is checked the same way as the four indeterminate ones.
    solutions.push_back(beamSolution({BeamKind::Overhanging, 8.6, 1.3, 6.1, decimals}));
    for (const Document& solution : solutions) {
        const std::vector<std::string> lines = plainLines(solution);
        struct Piece {
            std::string polynomial;
            double from, to;
        };
        std::vector<Piece> pieces;
        std::vector<std::vector<double>> table; // x, M left, M right
        bool inTable = false;
        for (const std::string& line : lines) {
            const std::size_t unit = line.find(" N·m (");
            // A piece is a line starting with "  M(x) = " that carries " N·m ("; its polynomial is
            // the text after the last " = " before the unit, and its range is read from "(from < x
            // < to".
            if (line.rfind("  M(x) = ", 0) == 0 && unit != std::string::npos) {
                const std::size_t eq = line.rfind(" = ", unit);
                double from = 0, to = 0;
                std::sscanf(line.c_str() + unit + std::string(" N·m (").size(), "%lf < x < %lf",
                            &from, &to);
                pieces.push_back({line.substr(eq + 3, unit - eq - 3), from, to});
            }
            // The table begins after the header with "Q左 (N)" and ends at a blank line or at any
            // line without five numbers; columns 3 and 4 hold M left and M right.
            if (line.find("Q左 (N)") != std::string::npos)
                inTable = true;
            else if (inTable && line.empty())
                inTable = false;
            else if (inTable) {
                std::vector<double> row(5);
                if (std::sscanf(line.c_str(), "%lf %lf %lf %lf %lf", &row[0], &row[1], &row[2],
                                &row[3], &row[4]) == 5)
                    table.push_back({row[0], row[3], row[4]});
                else
                    inTable = false;
            }
        }
        ASSERT_FALSE(pieces.empty());
        ASSERT_FALSE(table.empty());
        double largest = 0;
        for (const auto& row : table)
            largest = std::max({largest, std::fabs(row[1]), std::fabs(row[2])});
        std::size_t checked = 0;
        for (const Piece& piece : pieces)
            for (const auto& row : table) {
                if (row[0] < piece.from || row[0] > piece.to) continue;
                // At a piece's left end its own value is the one just to the right of the section,
                // and elsewhere the one just to the left.
                const double shown = row[0] == piece.from ? row[2] : row[1];
                EXPECT_NEAR(evaluatePrinted(piece.polynomial, row[0]), shown, 1e-6 * largest)
                    << "M(x) = " << piece.polynomial << " at x = " << row[0];
                ++checked;
            }
        // Each piece must hit at least its two end sections in the table.
        EXPECT_GE(checked, 2 * pieces.size());
    }
}

// A section where a support reaction and a load act together: the jump says so, with both.
TEST(SolutionJumps, AReactionAndALoadAtOneSectionAreNamedTogether) {
    struct Case {
        Document solution;
        const char* line;
    };
    const Case cases[] = {
        // 1000 N over the middle support of two spans: RB and P together.
        {indeterminateSolution({Restraint::Continuous, 4, 4, {{{1000, 4}}, {{1000, 0, 8}}, {}}}),
         "ΔQ = RB - P = 6000 - 1000 = 5000 N"},
        // A couple at the wall of a cantilever: MA and C together.
        {beamSolution({BeamKind::LeftFixed, 2, 0, 0, {{{1000, 2}}, {}, {{500, 0}}}}),
         "ΔM = -(MA + C) = -(1500 + 500) = -2000 N·m"},
        // A force on a support of a simply supported beam.
        {beamSolution({BeamKind::Overhanging, 4, 0, 4, {{{400, 0}, {1000, 2}}, {}, {}}}),
         "ΔQ = RA - P = 900 - 400 = 500 N"},
    };
    for (const Case& c : cases) {
        std::string text;
        for (const std::string& line : plainLines(c.solution))
            text += line + "\n";
        EXPECT_NE(text.find(c.line), std::string::npos) << c.line << "\n" << text;
        // Every case must also use the phrase that says a reaction and a load act at the same
        // section.
        EXPECT_NE(text.find("作用在同一截面"), std::string::npos);
    }
}

} // namespace
} // namespace dremlo
