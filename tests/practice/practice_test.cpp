/*
 * Tests for the practice exercises: how each variant is drawn from a template and a student
 * number, how a typed answer is judged against the key, and how the practice form counts tries,
 * shows hints and model answers, saves and reopens its answers, and opens the calculator. The pure
 * tests call exerciseFor, diagnose, keyNumber and the list parsers directly. The PracticeForm
 * tests drive an application through AppFixture, typing into the boxes and clicking buttons. The
 * last group reads student lists and template numbers, and checks the optional practice group of a
 * problem file.
 */
#include "app_fixture.h"
#include "bending/deflection_kernel.h"
#include "bending/xblnlfrm.h"
#include "practice/checking.h"
#include "practice/exercise.h"
#include "practice/exercise_set.h"
#include "practice/lxfrm.h"
#include "practice/variant.h"
#include "problem/problem_json.h"
#include "shell/calc_report.h"
#include "shell/problem_forms.h"
#include "shell/tavomdi.h"
#include "solution/jtfrm.h"
#include "torsion/twist_kernel.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

namespace dremlo {
namespace {

using namespace practice;

// Finds a template by its key in templates(); throws logic_error on an unknown key, so a misspelt
// key fails the test instead of comparing against nothing.
const Template& templateNamed(const std::string& key) {
    for (const Template& t : templates())
        if (key == t.key) return t;
    throw std::logic_error("no template " + key);
}

// Turns an exercise into one keyLine per asked value, in asking order, so whole keys can be
// compared as vectors of text.
std::vector<std::string> keyOf(const Exercise& e) {
    std::vector<std::string> lines;
    for (const Asked& asked : e.asked)
        lines.push_back(keyLine(asked));
    return lines;
}

// The hash and the generator's first output are pinned to fixed values, because every student's
// variant is derived from them and must not change between builds.
TEST(PracticeVariant, HashAndGeneratorAreTheDocumentedOnes) {
    EXPECT_EQ(fnv1a(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(fnv1a("a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(VariantRng(0).next(), 0xe220a8397b1dcdafULL);
    // Whole numbers stay in their range, and steps come out as typed.
    VariantRng rng(7);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        // Both ends are inclusive: over 1000 draws all six values from -2 to 3 must appear, and
        // none outside.
        const int v = rng.between(-2, 3);
        ASSERT_TRUE(v >= -2 && v <= 3) << v;
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u);
    for (int i = 0; i < 100; ++i) {
        // A stepped value must print in at most three characters through keyNumber, such as "0.7",
        // so no binary residue like 0.70000001 leaks into the statement.
        const double v = rng.stepped(0.5, 0.1, 10);
        EXPECT_EQ(keyNumber(v).size() <= 3, true) << v;
    }
}

// Keys of a few pairs, as the teacher's key printed them: a later version must give the same.
TEST(PracticeVariant, GoldenKeys) {
    // One golden case: a template key, a student number and the exact key lines that pair must
    // produce.
    struct Case {
        const char* key;
        const char* student;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"torque-couples", "2023001",
         {"T1 = -2.5 kN·m", "T2 = 2.5 kN·m", "T3 = 4.5 kN·m", "Tmax = 4.5 kN·m"}},
        {"overhang-forces", "2023001",
         {"RA = 1.125 kN", "RB = 33.875 kN", "Qmax = 17.875 kN", "Mmax = 24 kN·m",
          "x(Mmax) = 4 m"}},
        {"continuous-beam", "2023001",
         {"RA = 19.3125 kN", "RB = 49.0625 kN", "RC = 1.625 kN", "Mmax = 18.75 kN·m"}},
        {"principal-stresses", "2023001",
         {"σ1 = 149.443 MPa", "σ3 = -29.4427 MPa", "α0 = -31.7175 °", "τmax = 89.4427 MPa"}},
    };
    // Each case rebuilds the exercise from scratch, so a change to the generator, the hash or the
    // formatting of keys shows up here.
    for (const Case& c : cases)
        EXPECT_EQ(keyOf(exerciseFor(templateNamed(c.key), c.student)), c.lines) << c.key;
}

// Every template, for many students: the same pair gives the same exercise, every key is a
// finite number, each asks three or more, draws a figure and has a worked solution, and
// students get different data.
TEST(PracticeVariant, EveryTemplateGivesSoundDistinctExercises) {
    // At least 20 templates are expected, and each template key must be unique, since a key
    // selects the template.
    ASSERT_GE(templates().size(), 20u);
    std::set<std::string> keys;
    for (const Template& t : templates()) {
        EXPECT_TRUE(keys.insert(t.key).second) << t.key;
        std::set<std::vector<std::string>> statements;
        for (int n = 0; n < 40; ++n) {
            // Forty student numbers, "20241000" to "20241039", per template.
            const std::string student = "2024" + std::to_string(1000 + n);
            const Exercise e = exerciseFor(t, student);
            ASSERT_GE(e.asked.size(), 3u) << t.key;
            ASSERT_LE(e.asked.size(), static_cast<std::size_t>(lxfrm::kRows)) << t.key;
            for (const Asked& asked : e.asked) {
                EXPECT_TRUE(std::isfinite(asked.value)) << t.key << ' ' << asked.symbol;
                // Sizes a textbook prints.
                const double limit = asked.unit == "MPa" ? 300 : asked.unit == "°/m" ? 10 : INFINITY;
                // A stress over 300 MPa or a rate of twist over 10 °/m fails; other units have no
                // limit here.
                EXPECT_LE(std::fabs(asked.value), limit) << t.key << ' ' << asked.symbol;
                EXPECT_FALSE(asked.hint.empty()) << t.key;
            }
            ASSERT_TRUE(e.solution) << t.key;
            EXPECT_FALSE(e.solution().blocks.empty()) << t.key;
            // Building the same exercise a second time must give the same key: variants depend
            // only on the template and the student number.
            EXPECT_EQ(keyOf(exerciseFor(t, student)), keyOf(e)) << t.key;
            statements.insert(e.statement);
        }
        // At least 30 of the 40 students must get a statement of their own, so most students work
        // different data.
        EXPECT_GE(statements.size(), 30u) << t.key;
    }
}

// Every drawn member, asked or not, over every segment and section: the stresses, rates of
// twist, deflections and slenderness a textbook prints. The shafts and the deflected beams are
// worked out again here from the calculator the exercise fills.
TEST(PracticeVariant, EveryMemberIsRealistic) {
    // Reads a calculator box as a number; a box the exercise left out counts as 0.
    const auto number = [](const Problem& p, const char* calc, const char* key) {
        const auto& in = p.calculators.at(calc);
        return in.count(key) ? std::stod(in.at(key)) : 0.0;
    };
    // Copies a 1-based LoadTable into plain rows, dropping every row whose first cell is zero, so
    // only filled rows reach the models.
    const auto rows = [](const LoadTable& table) {
        std::vector<std::vector<double>> out;
        for (int r = 1; r <= table.rows(); ++r) {
            std::vector<double> row;
            for (int c = 1; c <= table.columns(); ++c)
                row.push_back(table(r, c));
            if (row[0] != 0) out.push_back(row);
        }
        return out;
    };
    for (const Template& t : templates())
        for (int n = 0; n < 200; ++n) {
            const std::string student = "R" + std::to_string(n);
            SCOPED_TRACE(std::string(t.key) + " " + student);
            const Exercise e = exerciseFor(t, student);
            const Demands& d = e.demands;
            EXPECT_LE(d.stress, 300);
            EXPECT_LE(d.twistRate, 10);
            EXPECT_LE(d.slenderness, 250);
            // A deflection above 0.01 is allowed only when the exercise has a failing check.
            EXPECT_TRUE(d.failingCheck || d.deflection <= 0.01) << d.deflection;
            for (const Asked& a : e.asked) {
                // What is asked is part of what the member carries.
                const double carried = a.unit == "MPa"   ? d.stress
                                       : a.unit == "°/m" ? d.twistRate
                                       : a.symbol == "λ" ? d.slenderness
                                                         : INFINITY;
                // The relative allowance of 1e-12 lets a value equal the member's demand up to
                // rounding.
                EXPECT_LE(std::fabs(a.value), carried * (1 + 1e-12)) << a.symbol;
            }
            const Problem& p = e.calculator;
            if (p.calculators.count("steppedShaft")) {
                // The shaft is rebuilt from the exercise's own tables and checked segment by
                // segment, so segments that are never asked are still held to 300 MPa and 10 °/m.
                ShaftModel shaft{number(p, "shaft", "length"), {}, {}};
                for (const auto& c : rows(p.nznl.nzCoupleTab))
                    shaft.couples.push_back({c[0], c[1]});
                std::vector<ShaftSegment> segments;
                for (const auto& s : rows(p.nznl.nzSegTab))
                    segments.push_back({s[0], s[1], s[2]});
                const auto results = checkSegments(shaft, segments, number(p, "steppedShaft", "G"));
                ASSERT_TRUE(results);
                for (const SegmentResult& r : *results) {
                    EXPECT_LE(std::fabs(r.stress), 300);
                    EXPECT_LE(std::fabs(r.twist), 10);
                }
            }
            if (p.calculators.count("deflection")) {
                // A support of "leftFixed" means a cantilever; any other value is built as an
                // overhanging beam.
                const bool cantilever = p.calculators.at("beam").at("support") == "leftFixed";
                const double length = number(p, "beam", "length");
                BeamModel beam{cantilever ? BeamKind::LeftFixed : BeamKind::Overhanging,
                               length,
                               number(p, "beam", "a"),
                               number(p, "beam", "l"),
                               {}};
                for (const auto& f : rows(p.xbl.xblLoadTab))
                    beam.loads.forces.push_back({f[0], f[1]});
                for (const auto& s : rows(p.xbl.xblDistTab))
                    beam.loads.stretches.push_back({s[0], s[1], s[2]});
                const double rigidity =
                    number(p, "deflection", "E") * 1e9 * number(p, "deflection", "I") * 1e-8;
                const auto w = beamDeflection(beam, rigidity);
                ASSERT_TRUE(w);
                // The largest deflection must stay within the span over 100; for a 4 m beam that
                // is 0.04.
                EXPECT_LE(std::fabs(w->largest.value), length / 100);
            }
        }
}

// A model answer opened from practice uses the exercise's data alone: no allowables, verdicts
// or theories the exercise does not give or ask, and no element data beyond σx, σy, τx.
TEST(PracticeVariant, ModelAnswersUseOnlyTheGivenData) {
    for (const Template& t : templates())
        for (const char* student : {"2023001", "S7", "李雷"}) {
            SCOPED_TRACE(std::string(t.key) + " " + student);
            const Exercise e = exerciseFor(t, student);
            bool theoriesAsked = false;
            for (const Asked& a : e.asked)
                theoriesAsked = theoriesAsked || a.symbol.starts_with("σr");
            std::string text;
            for (const Block& block : e.solution().blocks) {
                if (const auto* h = std::get_if<Heading>(&block)) text += h->text + "\n";
                if (const auto* p = std::get_if<Paragraph>(&block)) text += p->text + "\n";
                if (const auto* f = std::get_if<Formula>(&block)) {
                    text += f->symbols + " = " + f->numbers + " = " + f->result + "\n";
                    // An angle α of a section and Poisson's ratio are no data of an element.
                    EXPECT_TRUE(e.figure.kind != Figure::Element || f->symbols != "μ");
                    // On an element figure, no formula may be named μ, and none may be an α whose
                    // result is in degrees.
                    EXPECT_TRUE(e.figure.kind != Figure::Element || f->symbols != "α" ||
                                !f->result.ends_with("°"))
                        << f->result;
                }
                if (const auto* table = std::get_if<Table>(&block))
                    for (const std::string& cell : table->header)
                        text += cell + "\n";
            }
            // An exercise that gives the allowable stresses (choosing a section) judges by them.
            std::string statement;
            for (const std::string& line : e.statement)
                statement += line;
            // Whether the statement gives allowables is decided by "[σ]" appearing anywhere in the
            // joined statement lines.
            const bool givesAllowables = statement.find("[σ]") != std::string::npos;
            for (const char* invented :
                 {"许用", "安全", "[σ", "[τ", "[θ", "[w]", "σr1", "σr2", "校核。", "没有输入"}) {
                // Only the terms for allowables, safety, "[σ", "[τ" and "校核。" are excused when the
                // statement gives [σ]; "[θ", "[w]", the σr terms and "没有输入" stay forbidden in
                // every model answer.
                const bool judged = std::string_view(invented) != "[θ" &&
                                    std::string_view(invented) != "[w]" &&
                                    !std::string_view(invented).starts_with("σr") &&
                                    std::string_view(invented) != "没有输入";
                if (givesAllowables && judged) continue;
                EXPECT_EQ(text.find(invented), std::string::npos) << invented << "\n" << text;
            }
            // An equivalent stress σr may appear in the text only when the exercise asks for one.
            EXPECT_TRUE(theoriesAsked || text.find("σr") == std::string::npos) << text;
        }
}

TEST(PracticeChecking, DiagnosesInOrder) {
    struct Case {
        double answer, key;
        const char* verdict;
    };
    // With no scale given, the verdicts come out as: 24.1 against 24 is right; -24 is a sign
    // error; 24000, 0.024 and 2.4e-5 are off by powers of ten; 23 is close at 1/24 = 4.2 %; 24.72
    // is close at 0.72/24 = 3.0 %; 30 is wrong at 25 %. Against a key of 0, only 0 itself is
    // right.
    const std::vector<Case> cases{
        {24.1, 24, "正确"},          {-24, 24, "符号错误"},
        {24000, 24, "单位或数量级错误"}, {0.024, 24, "单位或数量级错误"},
        {2.4e-5, 24, "单位或数量级错误"}, {23, 24, "接近（相差4.2%）"},
        {24.72, 24, "接近（相差3.0%）"}, {30, 24, "错误"},
        {-30, 24, "错误"},           {0, 0, "正确"},
        {0.001, 0, "错误"},          {-1.125, -1.125, "正确"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(verdictText(diagnose(c.answer, {c.key})), c.verdict)
            << c.answer << " against " << c.key;
}

// A value found by subtracting rounded larger ones is right within 0.1 % of the largest of its
// unit, the close band ten times as wide; a principal direction is right modulo 180°.
TEST(PracticeChecking, RoundedWorkAndEquivalentDirections) {
    struct Case {
        double answer;
        Judged judged;
        const char* verdict;
    };
    // Worked numbers: against a scale of 49.0625, 0.1 % is 0.049, so 0.64, which is 0.0052 off, is
    // right. With the scale equal to the key, 0.1 % is only 0.00063, so the same answer is close,
    // 0.0052/0.634821 = 0.8 %. For a direction, -31.7175 ± 180 gives 148.2825 and -211.7175, so
    // 148.3 and -211.7 are right, while 58.3, a quarter turn away, is wrong.
    const std::vector<Case> cases{
        {0.64, {0.634821, 0.005, 49.0625}, "正确"},
        {0.7, {0.634821, 0.005, 49.0625}, "接近（相差10.3%）"},
        {1.2, {0.634821, 0.005, 49.0625}, "错误"},
        {-0.64, {0.634821, 0.005, 49.0625}, "符号错误"},
        {0.64, {0.634821, 0.005, 0.634821}, "接近（相差0.8%）"},
        {0.71, {0.7107, 0.005, 170.7}, "正确"},
        {49.3, {49.0625, 0.005, 49.0625}, "正确"},
        {0.02, {0, 0.005, 30}, "正确"},
        {0.05, {0, 0.005, 30}, "错误"},
        {148.3, {-31.7175, 0.005, 31.7175, true}, "正确"},
        {-211.7, {-31.7175, 0.005, 31.7175, true}, "正确"},
        {31.7, {-31.7175, 0.005, 31.7175, true}, "符号错误"},
        {-30.5, {-31.7175, 0.005, 31.7175, true}, "接近（相差3.8%）"},
        {58.3, {-31.7175, 0.005, 31.7175, true}, "错误"},
        {-31.7175, {-31.7175, 0.005, 31.7175}, "正确"},
        {148.3, {-31.7175, 0.005, 31.7175}, "错误"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(verdictText(diagnose(c.answer, c.judged)), c.verdict)
            << c.answer << " against " << c.judged.key;
}

// Every answer is judged against the largest magnitude of its unit among the exercise's keys,
// and the principal direction is told what it names and within what range.
TEST(PracticeVariant, ScalesAndDirectionsComeWithTheExercise) {
    const Exercise beam = exerciseFor(templateNamed("continuous-beam"), "2023001");
    for (const Asked& a : beam.asked)
        EXPECT_NEAR(a.scale, a.unit == "kN" ? 49.0625 : a.value, 1e-9) << a.symbol;
    // RC is 1.625 and the kN scale is 49.0625, so 0.1 % is 0.049; 1.6 is 0.025 off and is judged
    // right.
    EXPECT_EQ(verdictText(diagnose(1.6, judging(beam.asked[2]))), "正确"); // RC = 1.625
    const Exercise element = exerciseFor(templateNamed("principal-stresses"), "2023001");
    const auto alpha = std::find_if(element.asked.begin(), element.asked.end(),
                                    [](const Asked& a) { return a.symbol == "α0"; });
    ASSERT_NE(alpha, element.asked.end());
    EXPECT_TRUE(alpha->direction);
    // Adding 180° to the key gives the same principal direction, so it must be judged right.
    EXPECT_EQ(verdictText(diagnose(alpha->value + 180, judging(*alpha))), "正确");
    std::string statement;
    for (const std::string& line : element.statement)
        statement += line;
    EXPECT_NE(statement.find("σ1"), std::string::npos);
    // The statement must name the range, so a student knows which of the two opposite directions
    // is meant.
    EXPECT_NE(statement.find("−90° < α0 ≤ 90°"), std::string::npos);
}

TEST(PracticeChecking, KeyNumbersArePlainWithSixDigits) {
    // Keys print with six significant digits and no exponent: 1234567.8 becomes 1234570, 99999.96
    // rounds up to 100000, and -0.0 prints as 0.
    const std::vector<std::pair<double, const char*>> cases{
        {1234567.8, "1234570"}, {0.000123456789, "0.000123457"}, {-2.5, "-2.5"},
        {100, "100"},           {99999.96, "100000"},           {-0.0, "0"},
        {1.0 / 3, "0.333333"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(keyNumber(value), text) << value;
}

// Fixture that opens the practice form from the tavomdi form and builds one exercise. Rows are
// 0-based here, and each verdict is read from the pjLabel beside the box it judges.
class PracticeForm : public AppFixture {
  protected:
    PracticeForm() {
        app.form<tavomdi>().openCalculator("lxmenu");
        // Template index 7 in the list, with student "2023001"; the tests below rely on this
        // exercise's key.
        form().tmCombo.setListIndex(7); // overhang-forces: RA 1.125, RB 33.875, Mmax 24
        type(form().xhText, "2023001");
        click(form().ctCom);
    }
    lxfrm& form() { return *app.loaded<lxfrm>(); }
    void answer(int row, const std::string& text) { type(form().daText(row), text); }
    std::string verdict(int row) { return form().pjLabel(row).caption(); }
};

TEST_F(PracticeForm, WrongTriesGiveTheHintThenTheAnswer) {
    // First try: both boxes are wrong, and no hint is shown yet.
    answer(3, "30");
    answer(1, "30");
    click(form().jcCom);
    EXPECT_EQ(verdict(3), "错误");
    EXPECT_EQ(form().tsLabel.caption(), "");
    // The same answer again is no new try.
    click(form().jcCom);
    answer(3, "31");
    answer(1, "31");
    click(form().jcCom);
    // Both reached their second wrong try: the hint is the lower box's.
    EXPECT_EQ(form().tsLabel.caption(), form().exercise()->asked[1].hint);
    EXPECT_TRUE(form().daText(3).enabled());
    answer(3, "32");
    click(form().jcCom);
    // A third wrong try shows the key beside the verdict and locks the box.
    EXPECT_EQ(verdict(3), "错误  正确答案：Mmax = 24 kN·m");
    EXPECT_FALSE(form().daText(3).enabled());
    // Letters are told, not counted; an empty box is not judged.
    answer(0, "abc");
    click(form().jcCom);
    // Text that is not a number gets its own message and does not count as a try.
    EXPECT_EQ(verdict(0), "请输入数字。");
    EXPECT_EQ(verdict(2), "");
}

TEST_F(PracticeForm, SolutionClosesTheOpenBoxes) {
    // Only box 0 is answered, and it is answered right, before the solution is opened.
    answer(0, "1.125");
    click(form().jcCom);
    click(form().jdCom);
    // A box already judged right stays open; every unanswered box is closed and shown its key.
    EXPECT_TRUE(form().daText(0).enabled());
    for (int row = 1; row < 5; ++row)
        EXPECT_FALSE(form().daText(row).enabled()) << row;
    EXPECT_EQ(verdict(1), "未作答  正确答案：RB = 33.875 kN");
    const auto* solution = app.loaded<jtfrm>();
    ASSERT_TRUE(solution);
    EXPECT_TRUE(solution->visible());
}

TEST_F(PracticeForm, SavedAndReopened) {
    // Box 0 is right, box 1 has the wrong sign, box 2 gets two wrong tries, and box 3 is typed but
    // never judged.
    answer(0, "1.125");
    answer(1, "-33.875");
    answer(2, "20");
    click(form().jcCom);
    answer(2, "21");
    click(form().jcCom);
    answer(3, "24"); // typed, not checked yet
    // captureProblem must carry the practice record, and a JSON round trip must reproduce it
    // exactly.
    const Problem saved = captureProblem(app, state);
    ASSERT_TRUE(saved.practice);
    const auto read = problemFromJson(problemToJson(saved));
    ASSERT_TRUE(read.problem) << read.error;
    EXPECT_EQ(*read.problem, saved);

    // Applying an empty problem unloads the practice form, so the reopened one is built only from
    // the file.
    applyProblem(app, state, Problem{});
    EXPECT_FALSE(app.loaded<lxfrm>());
    applyProblem(app, state, *read.problem);
    ASSERT_TRUE(app.loaded<lxfrm>());
    EXPECT_EQ(form().xhText.text(), "2023001");
    // The verdicts are worked out again on reopening, and the count of wrong tries survives too,
    // as the next wrong try shows.
    EXPECT_EQ(verdict(0), "正确");
    EXPECT_EQ(verdict(1), "符号错误");
    EXPECT_EQ(verdict(2), "错误");
    EXPECT_EQ(form().daText(3).text(), "24");
    EXPECT_EQ(captureProblem(app, state), saved);
    // One more wrong try of box 2 is its third: it closes.
    answer(2, "22");
    click(form().jcCom);
    // Box 2 had two wrong tries saved, so this third one locks it.
    EXPECT_FALSE(form().daText(2).enabled());
}

// A verdict stands beside the text it judged and nowhere else: editing takes it away, also
// from the report, and the judged text brings it back.
TEST_F(PracticeForm, AVerdictOnlyBesideTheJudgedText) {
    // Both boxes are judged; then both are edited without judging again.
    answer(0, "1.125");
    answer(1, "30");
    click(form().jcCom);
    answer(0, "12345");
    answer(1, "31");
    // A verdict disappears as soon as its box no longer holds the judged text.
    EXPECT_EQ(verdict(0), "");
    EXPECT_EQ(verdict(1), "");
    // The report is built from the captured problem, so the typed text appears in it, but no
    // verdict does, because the text was never judged.
    const CalculationReport report(captureProblem(app, state), "t", "d");
    const std::string html = report.html(CalculationReport::Figures::References);
    EXPECT_NE(html.find("12345"), std::string::npos);
    EXPECT_EQ(html.find("正确"), std::string::npos);
    EXPECT_EQ(html.find("错误"), std::string::npos);
    answer(0, "1.125");
    // Typing the judged text back restores its verdict without another check.
    EXPECT_EQ(verdict(0), "正确");
}

// A file says what was typed and judged; whether that was right, and whether the box is
// closed, is worked out again from the key.
TEST_F(PracticeForm, AFileClaimsNoVerdict) {
    struct Case {
        PracticeAnswer saved;
        const char* verdict;
        bool open;
    };
    // The fields are the typed text, the judged text, the tries and two flags; the trailing
    // comments say what each case claims. Whatever the file claims, a box is locked only with
    // three recorded tries on a text that is wrong against the key.
    const Case cases[] = {
        {{"12345", "12345", 0, true, false}, "错误", true},  // claimed right
        {{"12345", "1.125", 0, true, false}, "", true},      // judged another text
        {{"", "", 0, false, true}, "", true},                // closed, never judged
        {{"7", "7", 2, false, true}, "错误", true},           // closed before the third try
        {{"7", "7", 3, false, false}, "错误  正确答案：RA = 1.125 kN", false},
        {{"1.125", "1.125", 3, false, true}, "正确", true},  // no try after the third
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved.text + " judged " + c.saved.checked);
        Problem p;
        p.practice = PracticeRecord{"overhang-forces", "2023001", {c.saved}};
        applyProblem(app, state, p);
        EXPECT_EQ(verdict(0), c.verdict);
        EXPECT_EQ(form().daText(0).enabled(), c.open);
        // In every case the calculator button stays off, because not every answer is right or
        // given.
        EXPECT_FALSE(form().jsqCom.enabled());
    }
}

TEST_F(PracticeForm, AnUnknownTemplateInAFileIsTold) {
    Problem p;
    p.practice = PracticeRecord{"tomorrows-template", "2023001", {}};
    applyProblem(app, state, p);
    // An unknown template leaves the form without an exercise and logs a message that names the
    // template in quotes.
    EXPECT_FALSE(form().exercise());
    ASSERT_FALSE(services.log.empty());
    EXPECT_NE(services.log.back().find("“tomorrows-template”本程序没有"), std::string::npos)
        << services.log.back();
}

TEST_F(PracticeForm, CalculatorOnceEveryAnswerIsRightOrGiven) {
    // The right answers for the first four boxes; the fifth, x(Mmax), is left empty.
    const std::vector<std::string> right{"1.125", "33.875", "17.875", "24"};
    for (std::size_t row = 0; row < right.size(); ++row)
        answer(static_cast<int>(row), right[row]);
    click(form().jcCom);
    // One box still unanswered keeps the calculator button off.
    EXPECT_FALSE(form().jsqCom.enabled()); // x(Mmax) not yet answered
    click(form().jdCom);
    EXPECT_TRUE(form().jsqCom.enabled());
    click(form().ctCom);
    // Clicking ctCom builds a new exercise, whose answers start again, so the button goes off.
    EXPECT_FALSE(form().jsqCom.enabled());
}

// Each beam template's key against what the beam calculator the practice opens shows after
// its press: reactions are the jumps of Q (and of M for a wall's couple) at the named support,
// the extremes the largest magnitudes over the exact control sections.
TEST(PracticeCalculator, BeamKeysAreWhatTheCalculatorShows) {
    for (const Template& t : templates()) {
        // Only templates whose chapter is "弯曲内力" are compared with the beam calculator.
        if (std::string(t.chapter) != "弯曲内力") continue;
        for (const char* student : {"2023001", "S42", "李雷"}) {
            SCOPED_TRACE(std::string(t.key) + " " + student);
            // A fresh application for every student, so no state is carried from one run to the
            // next.
            ScriptedServices services;
            SharedState state;
            Application app(services);
            registerForms(app, state);
            startProgram(app, false);
            auto& practice = app.form<lxfrm>();
            // The combo index is the template's position in templates(), found by pointer
            // difference.
            practice.tmCombo.setListIndex(static_cast<int>(&t - templates().data()));
            practice.xhText.setText(student);
            practice.ctCom.click();
            // Showing the solution gives every answer, which enables jsqCom, and jsqCom opens the
            // beam calculator.
            practice.jdCom.click();
            practice.jsqCom.click();
            auto* beam = app.loaded(xblnlfrm::kName);
            ASSERT_TRUE(beam && beam->visible());
            beam->find("jsCom", -1)->click();
            // collect() runs after the beam calculator's jsCom click, before the variable is read.
            app.collect();

            // Rows x Qleft Qright Mleft Mright, in N and N·m.
            std::istringstream table(*beam->variable("controlSections"));
            // The first line is a header and is skipped; each following line is read as five
            // numbers until the stream fails.
            std::string header;
            std::getline(table, header);
            std::vector<std::array<double, 5>> rows;
            for (std::array<double, 5> row; table >> row[0] >> row[1] >> row[2] >> row[3] >> row[4];)
                rows.push_back(row);
            ASSERT_FALSE(rows.empty());
            // Finds the row at the x of the named figure point, within 1e-9. A point that is not
            // found reports a failure and yields zeros, so the loop goes on.
            const auto at = [&](const std::string& point) {
                double x = -1;
                for (const Point& p : practice.exercise()->figure.points)
                    if (p.name == point) x = p.x;
                const auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& r) {
                    return std::fabs(r[0] - x) < 1e-9;
                });
                EXPECT_NE(it, rows.end()) << point;
                return it == rows.end() ? std::array<double, 5>{} : *it;
            };
            // Returns {x, largest magnitude} over the left and right values of a column; the
            // strict comparison keeps the first x on a tie.
            const auto largest = [&](int column) {
                std::array<double, 5> best{};
                double magnitude = -1;
                for (const auto& r : rows)
                    for (int c : {column, column + 1})
                        if (std::fabs(r[static_cast<std::size_t>(c)]) > magnitude) {
                            magnitude = std::fabs(r[static_cast<std::size_t>(c)]);
                            best = {r[0], magnitude};
                        }
                return best;
            };
            for (const Asked& asked : practice.exercise()->asked) {
                double shown = 0;
                // The order matters: Mmax and x(Mmax) must be matched before the general 'M'
                // branch, which reads a couple at a point.
                if (asked.symbol == "Qmax")
                    shown = largest(1)[1] / 1000;
                else if (asked.symbol == "Mmax")
                    shown = largest(3)[1] / 1000;
                else if (asked.symbol == "x(Mmax)")
                    shown = largest(3)[0];
                else if (asked.symbol[0] == 'R') {
                    // A reaction is the jump of Q at the support, Qright − Qleft, in kN; for
                    // example 1125 N gives 1.125.
                    const auto r = at(asked.symbol.substr(1));
                    shown = (r[2] - r[1]) / 1000;
                } else if (asked.symbol[0] == 'M') {
                    const auto r = at(asked.symbol.substr(1));
                    // A wall's couple is the negated jump of M, −(Mright − Mleft), in kN·m.
                    shown = -(r[4] - r[3]) / 1000;
                } else
                    ADD_FAILURE() << "no reading for " << asked.symbol;
                // The tolerance is relative, 1e-9 of the value, but never smaller than 1e-9
                // absolute.
                EXPECT_NEAR(shown, asked.value, 1e-9 * std::max(1.0, std::fabs(asked.value)))
                    << asked.symbol;
            }
        }
    }
}

// A student list is "学号 name" lines of UTF-8 text, within the bounds that keep a set
// printable; anything else is refused whole, saying where.
TEST(PracticeStudentList, IsReadOrRefusedWhole) {
    // Builds a list of count lines "S0", "S1", and so on, to test the limit on the number of
    // students.
    const auto many = [](std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i)
            text += "S" + std::to_string(i) + "\n";
        return text;
    };
    struct Case {
        std::string text;
        std::vector<std::string> numbers; // when read
        const char* says;                 // when refused
    };
    // The readable cases check a byte-order mark, CRLF endings, blank lines, and a tab or an
    // ideographic space between the number and the name. The refused cases check the line number
    // and field named in each message.
    const Case cases[] = {
        {"\xEF\xBB\xBF 2023001 张三\r\n\n2023002\t李 四 \r\n2023003　王五\n", {"2023001", "2023002", "2023003"}, ""},
        {std::string(32, '7') + " 名", {std::string(32, '7')}, ""},
        {"学号甲\n", {"学号甲"}, ""},
        {many(kMaxStudents), {}, ""},
        {many(kMaxStudents + 1), {}, "名单超过2000个学号。"},
        {"1\n" + std::string(33, '7'), {}, "名单第2行：学号超过32个字符。"},
        {std::string(100000, '7'), {}, "名单第1行：学号超过32个字符。"},
        {"\xE2\x80\xAE" "2023001 张三", {}, "名单第1行：学号含有控制字符或文字方向字符。"},
        {"2023\x01" "001", {}, "名单第1行：学号含有控制字符或文字方向字符。"},
        {"2023001 \xE2\x81\xA7张三", {}, "名单第1行：姓名含有控制字符或文字方向字符。"},
        {"2023001 " + std::string(65, 'x'), {}, "名单第1行：姓名超过64个字符。"},
        {"1\n2\n\x89PNG\r\n\x1a\n", {}, "名单第3行：不是UTF-8文本。"},
        {"\xC0\xAF", {}, "名单第1行：不是UTF-8文本。"}, // an overlong "/"
        {" \n\t\n", {}, "名单中没有学号。"},
    };
    for (const Case& c : cases) {
        const StudentList list = studentListOf(c.text);
        EXPECT_EQ(list.error, c.says) << c.text.substr(0, 40);
        // The case with exactly kMaxStudents lines gives no expected numbers, so it is checked by
        // count instead.
        if (!*c.says && c.numbers.empty()) {
            EXPECT_EQ(list.students.size(), kMaxStudents);
        }
        if (!c.numbers.empty()) {
            std::vector<std::string> numbers;
            for (const Student& s : list.students)
                numbers.push_back(s.number);
            EXPECT_EQ(numbers, c.numbers);
        }
        if (*c.says) {
            // Refused whole: an error leaves no students at all, even from the lines before the
            // bad one.
            EXPECT_TRUE(list.students.empty());
        }
    }
    // The name follows the number; the number alone chooses the variant.
    const StudentList named = studentListOf("2023001   张 三 \n");
    ASSERT_EQ(named.students.size(), 1u);
    EXPECT_EQ(named.students[0].name, "张 三");
}

TEST(PracticeStudentList, AtMostFiftyTemplatesAtOnce) {
    // Builds fifty comma-separated numbers "0,1,...,9,0,..."; repeats are allowed and each one
    // counts.
    std::string fifty = "0";
    for (int i = 1; i < 50; ++i)
        fifty += "," + std::to_string(i % 10);
    EXPECT_EQ(parseTemplateNumbers(fifty).numbers.size(), 50u);
    const TemplateNumbers more = parseTemplateNumbers(fifty + ",1");
    // One over the limit is refused with nothing read, not cut to fifty.
    EXPECT_TRUE(more.numbers.empty());
    EXPECT_EQ(more.error, "一次最多导出50道题目。");
}

TEST(PracticeFile, TheGroupIsOptionalAndChecked) {
    // A problem without practice writes no practice key, and reading it back leaves practice
    // empty.
    const std::string plain = problemToJson(Problem{});
    EXPECT_EQ(plain.find("practice"), std::string::npos);
    const auto read = problemFromJson(plain);
    ASSERT_TRUE(read.problem) << read.error;
    EXPECT_FALSE(read.problem->practice);

    Problem p;
    p.practice = PracticeRecord{"overhang-forces", "1", {{"1", "1", 4, false, false}}};
    // A recorded fourth try is refused, since a box locks after three.
    EXPECT_FALSE(problemFromJson(problemToJson(p)).problem); // four tries never happen
    // Six answers, even empty ones, make the file unreadable too.
    p.practice->answers.assign(6, {});
    EXPECT_FALSE(problemFromJson(problemToJson(p)).problem);
}

} // namespace
} // namespace dremlo
