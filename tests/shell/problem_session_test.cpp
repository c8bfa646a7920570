// The problem commands of the main window: opening refuses a broken file without touching
// the open problem, and unsaved changes are asked about before they are lost.

#include "app_fixture.h"
#include "bending/beam_dialogs.h"
#include "bending/xblnlfrm.h"
#include "combined/wnfrm.h"
#include "platform/picture_svg.h"
#include "problem/problem_file.h"
#include "sections/jmfrm.h"
#include "shell/calc_report.h"
#include "shell/problem_forms.h"
#include "shell/tavomdi.h"
#include "torsion/load_dialogs.h"
#include "torsion/nznlfrm.h"
#include "torsion/qdnlfrm.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace dremlo {
namespace {

class ProblemSessionTest : public AppFixture {
  protected:
    ProblemSessionTest() {
        folder = std::filesystem::temp_directory_path() /
                 ("dremlo-session-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~ProblemSessionTest() override { std::filesystem::remove_all(folder); }

    ProblemSession& session() { return app.form<tavomdi>().session(); }
    std::string path(const char* name) const { return (folder / name).string(); }
    void menu(const char* name) {
        app.form<tavomdi>().findMenu(name)->onClick();
        app.collect();
    }
    // A shaft of 4 m under one couple of 300 N·m at 1 m, drawn.
    void torsionProblem() {
        menu("nznlmenu");
        nznlfrm& calc = app.form<nznlfrm>();
        type(calc.zcText, "4");
        type(calc.jzText, "1");
        click(calc.jzcom);
        type(app.form<jzlofrm>().szText, "300");
        type(app.form<jzlofrm>().wzText, "1");
        click(app.form<jzlofrm>().okCom);
        click(calc.jsCom);
    }
    std::string lastLine() const { return services.log.empty() ? "" : services.log.back(); }

    std::filesystem::path folder;
};

TEST_F(ProblemSessionTest, ABrokenFileIsRefusedAndTheOpenProblemStaysAsItWas) {
    torsionProblem();
    ASSERT_TRUE(session().saveTo(path("good.dremlo")));
    std::string good;
    std::getline(std::ifstream(path("good.dremlo")), good, '\0');
    const Problem before = session().current();
    const std::size_t points = app.form<nznlfrm>().nzPicture.displayList().size();
    const std::string broken[] = {
        "",
        "not json",
        good.substr(0, good.size() - 20),
        std::string(good).replace(good.find("dremlo-problem"), 14, "other-format!!"),
        std::string(good).replace(good.find("\"version\": 2"), 12, "\"version\": 9"),
        std::string(good).replace(good.find("300"), 3, "4e100"),
        std::string(good).replace(good.find("\"length\": 4"), 11, "\"length\": []"),
        std::string(200000, '{'),
    };
    for (const std::string& text : broken) {
        std::ofstream(path("bad.dremlo"), std::ios::binary | std::ios::trunc) << text;
        EXPECT_FALSE(session().openFile(path("bad.dremlo")));
        EXPECT_NE(lastLine().find("msgbox 0 警告 | 无法打开题目文件“bad.dremlo”："),
                  std::string::npos)
            << lastLine();
        EXPECT_EQ(session().current(), before) << text.substr(0, 40);
        EXPECT_EQ(app.form<nznlfrm>().nzPicture.displayList().size(), points);
    }
    EXPECT_FALSE(session().openFile(path("missing.dremlo")));
    EXPECT_EQ(session().path(), path("good.dremlo"));
    EXPECT_FALSE(session().modified());
}

// A file takes as many loads as the table holds beside the rows its calculator keeps after
// them: a beam with overhangs keeps two for its reactions. Full tables open and calculate;
// one more load is refused, naming the place and the limit.
TEST_F(ProblemSessionTest, FullLoadTablesOpenAndOneMoreIsRefused) {
    const struct {
        const char* support;
        int loads;
    } kinds[] = {{"overhanging", 998}, {"leftFixed", 1000}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.support);
        const auto beamOf = [&](int loads) {
            std::string text = std::string("{\"format\": \"dremlo-problem\", \"version\": 2, ") +
                               "\"beam\": {\"support\": \"" + kind.support +
                               "\", \"mode\": \"diagrams\", \"length\": 10, \"a\": 1, " +
                               "\"l\": 8, \"b\": 1, \"pointCount\": " +
                               std::to_string(loads) + ", \"pointLoads\": [";
            for (int r = 1; r <= loads; ++r)
                text += (r > 1 ? ", " : "") + std::string("{\"P\": ") + std::to_string(r) +
                        ", \"x\": " + std::to_string(r / 100.0) + "}";
            return text + "]}, \"windows\": [{\"calculator\": \"beam\", \"left\": 0, " +
                   "\"top\": 0}], \"presses\": [\"beam.diagrams\"]}";
        };
        std::ofstream(path("full.dremlo"), std::ios::trunc) << beamOf(kind.loads);
        ASSERT_TRUE(session().openFile(path("full.dremlo"))) << lastLine();
        EXPECT_FALSE(app.form<xblnlfrm>().jlPicture.displayList().empty());
        std::ofstream(path("over.dremlo"), std::ios::trunc) << beamOf(kind.loads + 1);
        EXPECT_FALSE(session().openFile(path("over.dremlo")));
        EXPECT_NE(lastLine().find("“/beam/pointLoads”超过" + std::to_string(kind.loads) + "行"),
                  std::string::npos)
            << lastLine();
    }
}

// "3,5" in every box of every calculator, as a student of a comma-decimal locale saves it:
// opening and the report make each calculation again, refused with the program's message (a
// box read strictly says it is no number), and the report's sections say so. Nothing ends the
// run.
TEST_F(ProblemSessionTest, ADecimalCommaInAFileIsRefusedByEveryCalculation) {
    const std::string comma = "数字中的逗号不能作小数点";
    Problem p;
    for (const CalculatorSchema& calculator : problemSchema()) {
        for (const Choice& c : calculator.choices)
            p.calculators[calculator.key][c.key] = c.names[0];
        for (const Field& f : calculator.fields)
            p.calculators[calculator.key][f.key] = "3,5";
        p.windows.push_back({calculator.key, 0, 0});
        for (const Press& press : calculator.presses)
            p.presses.push_back(std::string(calculator.key) + "." + press.key);
    }
    for (LoadTable* t : {&p.nznl.nzCoupleTab, &p.xbl.xblLoadTab, &p.cjl.cjlLoadTab}) {
        t->size(1);
        (*t)(1, 1) = 1000;
    }
    p.nznl.nzSegTab.size(1);
    p.nznl.nzSegTab(1, 1) = 1;
    p.nznl.nzSegTab(1, 2) = 0.05;
    p.nznl.nzCoupleSet = p.xbl.xblLoadSet = p.cjl.cjlLoadSet = true;
    p.jm.jmPartTab.size(1);
    p.jm.jmPartTab(1, 2) = p.jm.jmPartTab(1, 3) = 10; // a plate 10 x 10
    p.jm.jmPartSet = true;
    std::ofstream(path("comma.dremlo")) << problemToJson(p);
    ASSERT_TRUE(session().openFile(path("comma.dremlo")));
    EXPECT_TRUE(std::any_of(services.log.begin(), services.log.end(), [&](const std::string& line) {
        return line.find(comma) != std::string::npos;
    }));

    const CalculationReport report(*readProblemFile(path("comma.dremlo")).problem, "comma", "");
    ASSERT_EQ(report.sections().size(), problemSchema().size());
    int commas = 0;
    for (const ReportSection& section : report.sections()) {
        // Each section says why it has no results: the comma, or its own refusal of the box.
        EXPECT_FALSE(section.results.empty()) << section.heading;
        commas += static_cast<int>(std::count_if(
            section.results.begin(), section.results.end(),
            [&](const std::string& r) { return r.find(comma) == 0; }) > 0);
    }
    EXPECT_GE(commas, 5);
}

// A teacher's file may give the parts without their count: the count is the table's, and the
// section is computed on opening.
TEST_F(ProblemSessionTest, PartsGivenWithoutTheirCountAreCountedAndSolved) {
    std::ofstream(path("tee.dremlo")) << R"({"format": "dremlo-problem", "version": 2,
        "section": {"parts": [{"shape": "rectangle", "b": 100, "h": 20, "y": 110, "z": 0},
                              {"shape": "rectangle", "b": 20, "h": 100, "y": 50, "z": 0}]},
        "windows": [{"calculator": "section", "left": 0, "top": 0}], "presses": ["section.solve"]})";
    ASSERT_TRUE(session().openFile(path("tee.dremlo")));
    const jmfrm& form = app.form<jmfrm>();
    EXPECT_EQ(form.bjText.text(), "2");
    EXPECT_TRUE(form.jsCom.enabled());
    EXPECT_EQ(form.jgLabel(1).caption(), "yc = 80 mm");
    EXPECT_EQ(*form.variable("properties"),
              "1 x 10\n4000 80 0 5333333.333333334 1733333.3333333335 0 0 5333333.333333334 "
              "1733333.3333333335 66666.66666666667");
}

TEST_F(ProblemSessionTest, UnsavedChangesAreAskedAboutBeforeTheyAreLost) {
    menu("nznlmenu");
    menu("newmenu"); // an untouched calculator holds nothing to lose
    EXPECT_TRUE(services.log.empty());
    torsionProblem();
    ASSERT_TRUE(session().modified());

    menu("newmenu"); // no answer: cancelled
    EXPECT_EQ(lastLine(), "question Dremlo | 当前题目已经修改，是否保存？ -> 取消");
    EXPECT_TRUE(app.loaded<nznlfrm>());

    services.answer("保存");
    services.answer(path("shaft")); // the dialog's name gets the extension
    menu("newmenu");
    EXPECT_EQ(lastLine(), "filedialog 保存题目 -> " + path("shaft"));
    EXPECT_TRUE(std::filesystem::exists(path("shaft.dremlo")));
    EXPECT_FALSE(app.loaded<nznlfrm>());
    EXPECT_TRUE(state.nznl == nznlModule{} && state.xbl == xblModule{});
    EXPECT_EQ(session().recentFiles(), std::vector<std::string>{path("shaft.dremlo")});

    services.answer(path("shaft.dremlo"));
    menu("openmenu"); // nothing to lose: no question
    ASSERT_TRUE(app.loaded<nznlfrm>());
    EXPECT_EQ(app.form<nznlfrm>().zcText.text(), "4");
    EXPECT_TRUE(state.nznl.nzCoupleSet);

    type(app.form<nznlfrm>().zcText, "5");
    services.answer("不保存");
    app.form<tavomdi>().unload();
    app.collect();
    EXPECT_TRUE(app.loaded("endfrm"));
    // What was discarded stays discarded: the file still says 4 m.
    const ProblemRead read = readProblemFile(path("shaft.dremlo"));
    ASSERT_TRUE(read.problem);
    EXPECT_EQ(read.problem->calculators.at("shaft").at("length"), "4");
}

TEST_F(ProblemSessionTest, AClosedCalculatorKeepsItsInputsAndAnOpenedProblemShowsItsResults) {
    torsionProblem();
    const std::string drawn = app.form<nznlfrm>().Label2(4).caption();
    ASSERT_FALSE(drawn.empty());
    menu("xblmenu"); // the menu closes the shaft calculator
    ASSERT_FALSE(app.loaded<nznlfrm>());
    EXPECT_EQ(session().current().calculators.at("shaft").at("length"), "4");
    EXPECT_EQ(session().current().presses, std::vector<std::string>{"shaft.diagram"});
    menu("nznlmenu");
    EXPECT_EQ(app.form<nznlfrm>().zcText.text(), "4");
    EXPECT_EQ(app.form<nznlfrm>().jzText.text(), "1");
    EXPECT_TRUE(app.form<nznlfrm>().jsCom.enabled());
    EXPECT_EQ(state.nznl.nzCoupleTab(1, 1), 300);
    // ... and what it showed: its diagram drawn again.
    EXPECT_EQ(app.form<nznlfrm>().Label2(4).caption(), drawn);
    EXPECT_FALSE(app.form<nznlfrm>().nzPicture.displayList().empty());

    ASSERT_TRUE(session().saveTo(path("shaft")));
    menu("newmenu");
    EXPECT_TRUE(session().current().calculators.empty());
    ASSERT_TRUE(session().openFile(path("shaft.dremlo")));
    // The diagram is back without a press, and the problem is as saved.
    EXPECT_EQ(app.form<nznlfrm>().Label2(4).caption(), drawn);
    EXPECT_FALSE(app.form<nznlfrm>().nzPicture.displayList().empty());
    EXPECT_FALSE(session().modified());
}

TEST_F(ProblemSessionTest, ACheckOpenedFromAFileReadsItsClosedCalculator) {
    torsionProblem();
    click(app.form<nznlfrm>().qdjhCom);
    qdnlfrm& check = app.form<qdnlfrm>();
    type(check.fdText, "1");
    type(check.zcText, "4");
    type(check.wjText, "0.05");
    type(check.njText, "0");
    click(check.okCom);
    type(check.jylText, "40");
    click(check.jhCom);
    const std::string verdict = check.Label4(0).caption();
    ASSERT_FALSE(verdict.empty());
    app.unload("nznlfrm"); // the calculator closed, its check left open
    app.collect();
    ASSERT_TRUE(session().saveTo(path("check")));
    menu("newmenu");
    services.log.clear();
    ASSERT_TRUE(session().openFile(path("check.dremlo")));
    EXPECT_TRUE(services.log.empty()) << lastLine();
    EXPECT_EQ(app.form<qdnlfrm>().Label4(0).caption(), verdict);
    EXPECT_FALSE(app.form<nznlfrm>().visible());
    // The report of the same problem: the check's verdict, and none for the stiffness check.
    const CalculationReport report(session().current(), "check", "");
    ASSERT_EQ(report.sections().size(), 2u);
    const auto& results = report.sections()[1].results;
    EXPECT_NE(std::find(results.begin(), results.end(), verdict), results.end());
    for (const std::string& r : results)
        EXPECT_EQ(r.find("θ"), std::string::npos) << r;
}

TEST_F(ProblemSessionTest, CalculationsMadeAgainSayNothingAndShowWhatTheyFound) {
    torsionProblem();
    click(app.form<nznlfrm>().qdjhCom);
    qdnlfrm& check = app.form<qdnlfrm>();
    type(check.fdText, "1");
    type(check.zcText, "4");
    type(check.wjText, "0.01");
    click(check.okCom);
    type(check.jylText, "40");
    services.log.clear();
    click(check.jhCom); // fails: the student's press says the redesigned diameter
    ASSERT_NE(lastLine().find("截面设计"), std::string::npos) << lastLine();
    ASSERT_TRUE(session().saveTo(path("failing")));
    menu("newmenu");

    // Opened: the verdict stands, and no box is replayed.
    services.log.clear();
    ASSERT_TRUE(session().openFile(path("failing.dremlo")));
    EXPECT_TRUE(services.log.empty()) << lastLine();
    EXPECT_EQ(app.form<qdnlfrm>().Label4(0).caption(), "不安全!");
    // A calculator opened again after the file was opened, closed when it was saved or since:
    // its diagram is back, silently.
    app.unload("qdnlfrm");
    menu("xblmenu");
    services.log.clear();
    menu("nznlmenu");
    EXPECT_TRUE(services.log.empty()) << lastLine();
    EXPECT_FALSE(app.form<nznlfrm>().Label2(4).caption().empty());
    EXPECT_FALSE(app.form<nznlfrm>().nzPicture.displayList().empty());
}

// The combined form's pictures as they stand: each display list item as the scenario runner
// prints it, with exact numbers, and the torque picture's labels.
std::string shortest(float value) {
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}
std::vector<std::string> listing(const PictureBox& picture) {
    std::vector<std::string> out;
    if (const auto s = picture.drawing().scale)
        out.push_back("scale " + shortest(s->x1) + " " + shortest(s->y1) + " " + shortest(s->x2) +
                      " " + shortest(s->y2));
    for (const DrawOp& op : picture.displayList()) {
        std::string item = std::to_string(static_cast<int>(op.kind)) + " " + shortest(op.x1) + " " +
                           shortest(op.y1) + " " + std::to_string(op.color);
        if (op.kind == DrawOp::Kind::Line) item += " " + shortest(op.x2) + " " + shortest(op.y2);
        if (op.kind == DrawOp::Kind::Text) item += " " + picture.textOf(op);
        out.push_back(item);
    }
    return out;
}
struct CombinedShown {
    std::array<std::vector<std::string>, 3> pictures; // the torque, planes 1 and 2
    std::vector<std::string> labels;
    bool operator==(const CombinedShown&) const = default;
};
CombinedShown shownOf(const wnfrm& form) {
    CombinedShown shown{
        {listing(form.nzPicture), listing(form.wjpicture(0)), listing(form.wjpicture(1))}, {}};
    for (int i = 0; i < 6; ++i) {
        const Label& l = form.Label2(i);
        shown.labels.push_back(l.caption() + " " + shortest(l.left()) + " " + shortest(l.top()) +
                               (l.visible() ? " shown" : " hidden"));
    }
    return shown;
}

// A run of the program of its own, as a fresh start of it.
struct FreshRun {
    FreshRun() {
        registerForms(app, state);
        startProgram(app, false);
    }
    ProblemSession& session() { return app.form<tavomdi>().session(); }
    ScriptedServices services;
    SharedState state;
    Application app{services};
};

// The combined form's diagrams are drawn by the calculators it opens linked. A problem opened
// in a fresh run draws them again from what they were drawn from, exactly as those calculators
// drew them: whether the form's window was open in the file or is opened later, and in the
// report, where they stand without a check.
TEST_F(ProblemSessionTest, TheCombinedDiagramsComeBackAsTheCalculatorsDrewThem) {
    menu("wnmenu");
    wnfrm& combined = app.form<wnfrm>();
    // The shaft: 3000 N·m at 0.5 m, -1800 N·m at 2.5 m, -400 N·m/m from 1 m to 3 m.
    click(combined.Command1(0));
    nznlfrm& shaft = app.form<nznlfrm>();
    type(shaft.zcText, "3");
    type(shaft.jzText, "2");
    click(shaft.jzcom);
    type(app.form<jzlofrm>().szText, "3000");
    type(app.form<jzlofrm>().wzText, "0.5");
    click(app.form<jzlofrm>().nextCom);
    type(app.form<jzlofrm>().szText, "-1800");
    type(app.form<jzlofrm>().wzText, "2.5");
    click(app.form<jzlofrm>().okCom);
    type(shaft.jbText, "1");
    click(shaft.jbcom);
    type(app.form<jblofrm>().szText, "-400");
    type(app.form<jblofrm>().qswzText, "1");
    type(app.form<jblofrm>().cdText, "2");
    click(app.form<jblofrm>().okCom);
    click(shaft.jsCom);
    click(shaft.endcom);
    // Plane 1: a = 0.5 m, l = 2 m, b = 0.5 m, 1000 N at the left end and 200 N/m over the
    // rest; the reactions enter what the diagram was drawn from.
    click(combined.Command1(1));
    xblnlfrm& beam = app.form<xblnlfrm>();
    type(beam.jzzhText, "1");
    click(beam.gdOption(2));
    type(beam.zwsText, "0.5");
    type(beam.jzdText, "2");
    type(beam.ywsText, "0.5");
    click(beam.jbcom);
    type(app.form<jzzhfrm>().szText, "1000");
    type(app.form<jzzhfrm>().wzText, "0");
    click(app.form<jzzhfrm>().okCom);
    type(beam.jbzhText, "1");
    click(beam.glcom);
    type(app.form<jbzhfrm>().szText, "200");
    type(app.form<jbzhfrm>().qswzText, "0.5");
    type(app.form<jbzhfrm>().cdText, "2.5");
    click(app.form<jbzhfrm>().okCom);
    click(beam.jsCom);
    click(beam.endcom);
    // Plane 2: a right-fixed cantilever of 3 m, 500 N at its free end, 600 N·m at 1.5 m.
    click(combined.Command1(2));
    xblnlfrm& cantilever = app.form<xblnlfrm>();
    type(cantilever.jbzhText, "0");
    click(cantilever.gdOption(1));
    type(cantilever.zcText, "3");
    click(cantilever.jbcom);
    type(app.form<jzzhfrm>().szText, "500");
    type(app.form<jzzhfrm>().wzText, "0");
    click(app.form<jzzhfrm>().okCom);
    type(cantilever.jzlotext, "1");
    click(cantilever.jzcom);
    type(app.form<jzlfrm>().szText, "600");
    type(app.form<jzlfrm>().wzText, "1.5");
    click(app.form<jzlfrm>().okCom);
    click(cantilever.jsCom);
    click(cantilever.endcom);
    type(combined.Text1, "60");
    type(combined.Text3, "100");

    const CombinedShown live = shownOf(combined);
    for (const auto& picture : live.pictures)
        ASSERT_GT(picture.size(), 1000u);
    ASSERT_EQ(live.labels[4], "3000 " + shortest(combined.Label2(4).left()) + " 52 shown");
    ASSERT_TRUE(session().saveTo(path("open")));
    click(combined.Command1(5)); // closed, its diagrams kept
    ASSERT_TRUE(session().saveTo(path("closed")));

    {
        FreshRun run; // its window open in the file
        ASSERT_TRUE(run.session().openFile(path("open.dremlo")));
        const wnfrm* opened = run.app.loaded<wnfrm>();
        ASSERT_TRUE(opened && opened->visible());
        EXPECT_TRUE(shownOf(*opened) == live);
        EXPECT_EQ(shownOf(*opened).labels, live.labels);
        // Closed and opened again, it shows them still.
        run.app.unload("wnfrm");
        run.app.collect();
        run.app.form<tavomdi>().openCalculator("wnmenu");
        run.app.collect();
        EXPECT_TRUE(shownOf(run.app.form<wnfrm>()) == live);
    }
    {
        FreshRun run; // its window closed in the file, opened after
        ASSERT_TRUE(run.session().openFile(path("closed.dremlo")));
        ASSERT_FALSE(run.app.loaded<wnfrm>());
        run.app.form<tavomdi>().openCalculator("wnmenu");
        run.app.collect();
        EXPECT_TRUE(shownOf(run.app.form<wnfrm>()) == live);
        EXPECT_EQ(run.app.form<wnfrm>().Text1.text(), "60");
    }

    // The report holds the three diagrams as drawn, though no check was made.
    const ProblemRead read = readProblemFile(path("closed.dremlo"));
    ASSERT_TRUE(read.problem);
    ASSERT_TRUE(read.problem->presses.end() ==
                std::find_if(read.problem->presses.begin(), read.problem->presses.end(),
                             [](const std::string& p) { return p.rfind("combined.", 0) == 0; }));
    const CalculationReport report(*read.problem, "closed", "");
    const auto section =
        std::find_if(report.sections().begin(), report.sections().end(),
                     [](const ReportSection& s) { return s.heading == "弯扭计算"; });
    ASSERT_NE(section, report.sections().end());
    ASSERT_EQ(section->figures.size(), 3u);
    const char* names[] = {"扭矩图", "弯矩图 (平面1)", "弯矩图 (平面2)"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(section->figures[i].caption, names[i]);
        EXPECT_TRUE(listing(*section->figures[i].picture) == live.pictures[i]) << names[i];
    }
}

TEST_F(ProblemSessionTest, CancellingTheQuestionKeepsTheMainWindow) {
    torsionProblem();
    services.answer("取消");
    app.form<tavomdi>().unload();
    app.collect();
    EXPECT_TRUE(app.loaded<tavomdi>());
    EXPECT_FALSE(app.loaded("endfrm"));
}

TEST_F(ProblemSessionTest, RecentFilesKeepTheLastFiveNewestFirst) {
    torsionProblem();
    for (const char* name : {"1", "2", "3", "4", "5", "6", "2"})
        ASSERT_TRUE(session().saveTo(path(name)));
    const std::vector<std::string> expected{path("2.dremlo"), path("6.dremlo"), path("5.dremlo"),
                                            path("4.dremlo"), path("3.dremlo")};
    EXPECT_EQ(session().recentFiles(), expected);
    EXPECT_EQ(services.recent, expected);
    const MenuItem* first = app.form<tavomdi>().findMenu("recent1");
    EXPECT_TRUE(first->visible);
    EXPECT_EQ(first->caption, "&1 " + path("2.dremlo"));

    std::filesystem::remove(path("6.dremlo"));
    menu("recent2"); // gone: refused and forgotten
    EXPECT_NE(lastLine().find("文件不存在"), std::string::npos);
    EXPECT_EQ(session().recentFiles().size(), 4u);
    EXPECT_FALSE(app.form<tavomdi>().findMenu("recent5")->visible);
}

TEST_F(ProblemSessionTest, APipeOrAFolderIsRefusedByEveryCommandAndNothingIsCreated) {
    torsionProblem();
    ASSERT_TRUE(session().saveTo(path("a.dremlo")));
    ASSERT_TRUE(session().saveTo(path("b.dremlo")));
    std::filesystem::remove(path("a.dremlo"));
    ASSERT_EQ(::mkfifo(path("a.dremlo").c_str(), 0600), 0);
    menu("recent2"); // the pipe: refused at once, and forgotten
    EXPECT_NE(lastLine().find("不是普通文件"), std::string::npos) << lastLine();
    EXPECT_EQ(session().recentFiles(), std::vector<std::string>{path("b.dremlo")});
    EXPECT_FALSE(session().openFile(path("a.dremlo")));
    EXPECT_FALSE(session().saveTo(path("a.dremlo")));
    EXPECT_TRUE(std::filesystem::is_fifo(path("a.dremlo")));
    for (const std::string& folderName :
         {folder.string() + "/", folder.string() + "/.", folder.string() + "/.."}) {
        EXPECT_FALSE(session().saveTo(folderName));
        EXPECT_NE(lastLine().find("这是一个文件夹"), std::string::npos) << lastLine();
        EXPECT_FALSE(session().openFile(folderName));
    }
    EXPECT_FALSE(session().exportSvg(app.form<nznlfrm>().nzPicture, path("a.dremlo")));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.dremlo", "b.dremlo"}));
    EXPECT_EQ(session().path(), path("b.dremlo"));
}

TEST_F(ProblemSessionTest, WindowsSavedOffTheClientAreaOpenInView) {
    torsionProblem();
    ASSERT_TRUE(session().saveTo(path("p.dremlo")));
    std::string text;
    std::getline(std::ifstream(path("p.dremlo")), text, '\0');
    const std::string saved = "\"left\": 0,\n\t\t\t\"top\": 0";
    const auto at = text.find(saved);
    ASSERT_NE(at, std::string::npos) << text.substr(0, 300);
    const Form& main = *app.loaded<tavomdi>();
    const struct {
        const char* left;
        const char* top;
        float wantLeft, wantTop;
    } cases[] = {
        {"1e30", "-1e30", main.width() - app.form<nznlfrm>().width(), 0},
        {"-3000", "20000", 0, std::max(main.height() - app.form<nznlfrm>().height(), 0.0f)},
        {"600", "300", 600, 300}, // in view as the student left it
    };
    for (const auto& c : cases) {
        std::string moved = text;
        moved.replace(at, saved.size(),
                      std::string("\"left\": ") + c.left + ",\n\t\t\t\"top\": " + c.top);
        std::ofstream(path("q.dremlo"), std::ios::trunc) << moved;
        ASSERT_TRUE(session().openFile(path("q.dremlo"))) << lastLine();
        const Form& calc = *app.loaded<nznlfrm>();
        EXPECT_EQ(calc.left(), std::max(c.wantLeft, 0.0f)) << c.left;
        EXPECT_EQ(calc.top(), c.wantTop) << c.top;
    }
}

TEST_F(ProblemSessionTest, SvgOfADiagramCarriesItsCurveFramesAndLabels) {
    torsionProblem();
    const PictureBox& picture = app.form<nznlfrm>().nzPicture;
    const std::string svg = pictureSvg(picture);
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
    EXPECT_NE(svg.find("width=\"534\" height=\"309\""), std::string::npos); // 15 twips a pixel
    // The curve's blue points as one path of polylines, a new one at each jump (300 N·m, then
    // -200 N·m past the second couple), the red axes as lines, the labels as texts.
    const std::string blue = "<path class=\"curve\" fill=\"none\" stroke=\"#0000FF\" d=\"";
    const auto curve = svg.find(blue);
    ASSERT_NE(curve, std::string::npos) << svg;
    EXPECT_EQ(svg.find(blue, curve + 1), std::string::npos);
    const std::string d =
        svg.substr(curve + blue.size(), svg.find('"', curve + blue.size()) - curve - blue.size());
    EXPECT_EQ(std::count(d.begin(), d.end(), 'M'), 2) << d;
    EXPECT_EQ(std::count(d.begin(), d.end(), 'L'), 2) << d; // two straight stretches
    EXPECT_EQ(d.find("h1v1"), std::string::npos);
    EXPECT_NE(svg.find("<path fill=\"none\" stroke=\"#FF0000\" d=\"M"), std::string::npos);
    EXPECT_NE(svg.find(">300</text>"), std::string::npos);
    EXPECT_NE(svg.find(">N·m</text>"), std::string::npos);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    EXPECT_TRUE(session().exportSvg(picture, path("torque.svg")));
    EXPECT_FALSE(session().exportSvg(picture, path("none/torque.svg")));
    EXPECT_EQ(lastLine(), "msgbox 0 警告 | 无法导出图形“torque.svg”：文件夹不存在。");
    // A name that promises another format is refused, and nothing is written.
    for (const char* name : {"torque.png", "torque.PDF", "torque"}) {
        EXPECT_FALSE(session().exportSvg(picture, path(name)));
        EXPECT_FALSE(std::filesystem::exists(path(name))) << name;
    }
    EXPECT_TRUE(session().exportSvg(picture, path("torque.SVG")));
}

} // namespace
} // namespace dremlo
