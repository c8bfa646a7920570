#include "shell/calc_report.h"

#include "bending/cjlfrm.h"
#include "bending/ndfrm.h"
#include "bending/qdxblfrm.h"
#include "bending/xblnlfrm.h"
#include "combined/wnfrm.h"
#include "platform/convert.h"
#include "platform/markup.h"
#include "platform/picture_svg.h"
#include "practice/lxfrm.h"
#include "report/writers.h"
#include "shell/diagram_names.h"
#include "shell/problem_forms.h"
#include "shell/program.h"
#include "stability/wdfrm.h"
#include "stress/ylfrm.h"
#include "torsion/nznlfrm.h"
#include "torsion/qdnlfrm.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>

namespace dremlo {
namespace {

std::string cellText(double value) {
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

Control& at(Form& form, const std::string& name, int index = -1) {
    return *form.find(name, index);
}
std::string textOf(Form& form, const std::string& name, int index = -1) {
    return static_cast<TextBox&>(at(form, name, index)).text();
}
std::string chosenCaption(Form& form, const std::string& name, int count) {
    for (int i = 0; i < count; ++i)
        if (static_cast<OptionButton&>(at(form, name, i)).value())
            return at(form, name, i).caption();
    return "";
}
std::string listText(Form& form, const std::string& name) {
    return static_cast<ComboBox&>(at(form, name)).text();
}
// What a result label shows, when it shows anything not yet in the results.
void addShown(std::vector<std::string>& results, Form& form, const std::string& name,
              int index = -1) {
    Control& label = at(form, name, index);
    if (label.shownInContainers() && !label.caption().empty() &&
        std::find(results.begin(), results.end(), label.caption()) == results.end())
        results.push_back(label.caption());
}

ReportTable table(const std::string& caption, std::vector<std::string> headers,
                  const LoadTable& rows) {
    ReportTable t{caption, {"序号"}, {}};
    t.headers.insert(t.headers.end(), headers.begin(), headers.end());
    for (int r = 1; r <= rows.rows(); ++r) {
        std::vector<std::string> row{std::to_string(r)};
        for (int c = 1; c <= rows.columns(); ++c)
            row.push_back(cellText(rows(r, c)));
        t.rows.push_back(std::move(row));
    }
    return t;
}

void figure(ReportSection& s, Form& form, const std::string& name, int index = -1) {
    auto& picture = static_cast<PictureBox&>(at(form, name, index));
    const std::string caption = diagramName(picture);
    const bool shown = std::any_of(s.figures.begin(), s.figures.end(),
                                   [&](const ReportFigure& f) { return f.picture == &picture; });
    if (!picture.displayList().empty() && !shown) s.figures.push_back({caption, &picture});
}

// How each form is written into the report: its inputs and tables, and what it shows after
// each calculation the student made.
struct Writer {
    std::function<void(ReportSection&, Form&, Application&, SharedState&)> before;
    std::function<void(ReportSection&, Form&, Application&, SharedState&)> after;
};

const std::map<std::string, Writer>& writers() {
    using S = ReportSection;
    using A = Application;
    using St = SharedState;
    static const std::map<std::string, Writer> kWriters{
        {"nznlfrm",
         {[](S& s, Form& f, A&, St& st) {
              const int type = static_cast<ComboBox&>(at(f, "typecombo")).listIndex();
              s.inputs = {{"输入类型", type == 0   ? "力偶"
                                       : type == 1 ? "功率（千瓦）"
                                                   : "功率（马力）"},
                          {"轴长 (m)", textOf(f, "zcText")},
                          {type == 0 ? "集中力偶个数" : "功率个数", textOf(f, "jzText")}};
              if (type == 0) s.inputs.push_back({"均布力偶个数", textOf(f, "jbText")});
              const auto& m = st.nznl;
              if (type != 0 && !m.nzPowerTab.empty())
                  s.tables.push_back(table("传递功率", {"功率", "位置 (m)"}, m.nzPowerTab));
              if (m.nzCoupleSet && !m.nzCoupleTab.empty())
                  s.tables.push_back(
                      table("集中力偶", {"力偶矩 (N·m)", "位置 (m)"}, m.nzCoupleTab));
              if (m.nzDistSet && !m.nzDistTab.empty())
                  s.tables.push_back(
                      table("均布力偶", {"集度 (N·m/m)", "起点 (m)", "长度 (m)"}, m.nzDistTab));
          },
          [](S& s, Form& f, A&, St&) {
              figure(s, f, "nzPicture");
              if (!s.figures.empty()) {
                  s.results.push_back("最大扭矩：" + at(f, "Label2", 4).caption() + " N·m");
                  s.results.push_back("最小扭矩：" + at(f, "Label2", 5).caption() + " N·m");
              }
          }}},
        {"qdnlfrm",
         {[](S& s, Form& f, A&, St& st) {
              s.inputs = {{"阶梯轴分段数", textOf(f, "fdText")},
                          {"许用剪应力[τ] (MPa)", textOf(f, "jylText")},
                          {"许用扭转角[θ] (度/米)", textOf(f, "nzjText")},
                          {"剪切弹性模量G (GPa)", textOf(f, "txmlText")}};
              if (!st.nznl.nzSegTab.empty())
                  s.tables.push_back(
                      table("阶梯轴各段", {"段长 (m)", "外径 (m)", "内径 (m)"}, st.nznl.nzSegTab));
          },
          [](S& s, Form& f, A& app, St&) {
              for (int k : {0, 1})
                  for (const char* name : {"Label3", "Label5", "Label4"})
                      addShown(s.results, f, name, k);
              if (Form* twist = app.loaded("njfrm")) figure(s, *twist, "njPicture");
          }}},
        {"xblnlfrm",
         {[](S& s, Form& f, A&, St& st) {
              const std::string support = chosenCaption(f, "gdOption", 3);
              s.inputs = {{"支承", support}};
              if (static_cast<OptionButton&>(at(f, "gdOption", 2)).value())
                  s.inputs.insert(s.inputs.end(), {{"左外段长 (m)", textOf(f, "zwsText")},
                                                   {"简支段长 (m)", textOf(f, "jzdText")},
                                                   {"右外段长 (m)", textOf(f, "ywsText")}});
              else
                  s.inputs.push_back({"梁长 (m)", textOf(f, "zcText")});
              s.inputs.insert(s.inputs.end(), {{"集中载荷个数", textOf(f, "jzzhText")},
                                               {"均布载荷个数", textOf(f, "jbzhText")},
                                               {"集中力偶个数", textOf(f, "jzlotext")}});
              const auto& x = st.xbl;
              if (x.xblDistSet && !x.xblDistTab.empty())
                  s.tables.push_back(
                      table("均布载荷", {"集度 (N/m)", "起点 (m)", "长度 (m)"}, x.xblDistTab));
              if (x.xblCoupleSet && !x.xblCoupleTab.empty())
                  s.tables.push_back(
                      table("集中力偶", {"力偶矩 (N·m)", "位置 (m)"}, x.xblCoupleTab));
          },
          [](S& s, Form& f, A&, St& st) {
              // After the press: an overhanging beam's reactions follow its loads.
              const auto& x = st.xbl;
              if (x.xblLoadSet && !x.xblLoadTab.empty())
                  s.tables.insert(s.tables.begin(),
                                  table(static_cast<OptionButton&>(at(f, "gdOption", 2)).value()
                                            ? "集中载荷（末两行为支座反力）"
                                            : "集中载荷",
                                        {"力 (N)", "位置 (m)"}, x.xblLoadTab));
              figure(s, f, "jlPicture");
              figure(s, f, "wjPicture");
              addShown(s.results, f, "wslLabel", 0);
              addShown(s.results, f, "wslLabel", 1);
              if (x.xblMomentExt.hasRow(2)) {
                  s.results.push_back("|Q|max=" + signedText(x.xblAbsMax[0]) + "N");
                  s.results.push_back("|M|max=" + signedText(x.xblAbsMax[1]) + "Nm");
              }
          }}},
        {"ndfrm",
         {[](S& s, Form& f, A&, St&) {
              s.inputs = {{"弹性模量E (GPa)", textOf(f, "EText")},
                          {"惯性矩I (cm⁴)", textOf(f, "IText")},
                          {"许用挠度[w] (mm)", textOf(f, "ydText")}};
          },
          [](S& s, Form& f, A&, St&) {
              figure(s, f, "zjPicture");
              figure(s, f, "ndPicture");
              for (int i = 0; i < 4; ++i)
                  addShown(s.results, f, "Label2", i);
          }}},
        {"cjlfrm",
         {[](S& s, Form& f, A&, St& st) {
              const bool continuous = static_cast<OptionButton&>(at(f, "zcOption", 3)).value();
              s.inputs = {{"支承", chosenCaption(f, "zcOption", 4)},
                          {continuous ? "跨长l1 (m)" : "梁长 (m)", textOf(f, "l1Text")}};
              if (continuous) s.inputs.push_back({"跨长l2 (m)", textOf(f, "l2Text")});
              s.inputs.insert(s.inputs.end(), {{"弹性模量E (GPa)", textOf(f, "EText")},
                                               {"惯性矩I (cm⁴)", textOf(f, "IText")},
                                               {"许用挠度[w] (mm)", textOf(f, "ydText")}});
              const auto& c = st.cjl;
              if (c.cjlLoadSet && !c.cjlLoadTab.empty())
                  s.tables.push_back(table("集中载荷", {"力 (N)", "位置 (m)"}, c.cjlLoadTab));
              if (c.cjlDistSet && !c.cjlDistTab.empty())
                  s.tables.push_back(
                      table("均布载荷", {"集度 (N/m)", "起点 (m)", "长度 (m)"}, c.cjlDistTab));
              if (c.cjlCoupleSet && !c.cjlCoupleTab.empty())
                  s.tables.push_back(
                      table("集中力偶", {"力偶矩 (N·m)", "位置 (m)"}, c.cjlCoupleTab));
          },
          [](S& s, Form& f, A&, St&) {
              figure(s, f, "jlPicture");
              figure(s, f, "wjPicture");
              figure(s, f, "ndPicture");
              for (int i = 0; i < 4; ++i)
                  addShown(s.results, f, "fcLabel", i);
              for (int i = 0; i < 3; ++i)
                  addShown(s.results, f, "ydLabel", i);
          }}},
        {"qdxblfrm",
         {[](S& s, Form& f, A&, St&) {
              int shape = 0;
              while (shape < 3 && !static_cast<OptionButton&>(at(f, "Option1", shape)).value())
                  ++shape;
              static const std::vector<std::pair<const char*, std::vector<const char*>>> kShapes{
                  {"jtext", {"B (mm)", "b (mm)", "H (mm)", "h (mm)"}},
                  {"yText", {"D (mm)", "d (mm)"}},
                  {"gtext", {"b1 (mm)", "h1 (mm)", "b2 (mm)", "h2 (mm)", "b3 (mm)", "h3 (mm)"}}};
              const char* names[] = {"箱形", "圆环", "三矩形组合"};
              if (shape == 3) return;
              s.inputs = {{"截面", names[shape]}};
              const auto& [boxes, symbols] = kShapes[static_cast<std::size_t>(shape)];
              for (std::size_t i = 0; i < symbols.size(); ++i)
                  s.inputs.push_back({symbols[i], textOf(f, boxes, static_cast<int>(i))});
              const char* allowable[] = {"[σt] (MPa)", "[σc] (MPa)", "[τ] (MPa)"};
              for (int i = 0; i < 3; ++i)
                  s.inputs.push_back({allowable[i], textOf(f, "cltext", i)});
          },
          [](S& s, Form& f, A&, St&) {
              for (int k : {0, 1})
                  for (const char* name : {"Label3", "Label5", "Label4"})
                      addShown(s.results, f, name, k);
          }}},
        {"wnfrm",
         {[](S& s, Form& f, A&, St&) {
              s.inputs = {{"外径D (mm)", textOf(f, "Text1")},
                          {"内径d (mm)", textOf(f, "Text2")},
                          {"许用应力[σ] (MPa)", textOf(f, "Text3")}};
          },
          [](S& s, Form& f, A&, St&) {
              for (int i = 0; i < 3; ++i)
                  addShown(s.results, f, "xdLabel", i);
              figure(s, f, "nzPicture");
              figure(s, f, "wjpicture", 0);
              figure(s, f, "wjpicture", 1);
          }}},
        {"wdfrm",
         {[](S& s, Form& f, A&, St&) {
              const auto symbol = [&f](int label) {
                  const std::string caption = at(f, "Label1", label).caption();
                  return caption.substr(0, caption.find(' ')) + " (m)";
              };
              s.inputs = {{"约束", listText(f, "ysxxcombo")},
                          {"杆长 (m)", textOf(f, "gcText")},
                          {"弹性模量 (GPa)", textOf(f, "txmlText")},
                          {"材料常数a (MPa)", textOf(f, "caText")},
                          {"材料常数b (MPa)", textOf(f, "cbText")},
                          {"比例极限 (MPa)", textOf(f, "clblText")},
                          {"屈服极限 (MPa)", textOf(f, "clqfText")},
                          {"截面类型", listText(f, "zmlxCombo")},
                          {symbol(10), textOf(f, "zmText1")}};
              if (at(f, "Label1", 9).visible())
                  s.inputs.push_back({symbol(9), textOf(f, "zmText2")});
          },
          [](S& s, Form& f, A& app, St&) {
              for (int i = 0; i < 4; ++i)
                  addShown(s.results, f, "Label2", i);
              if (Form* chart = app.loaded("ljtfrm")) figure(s, *chart, "ljPicture");
          }}},
        {"ylfrm",
         {[](S& s, Form& f, A&, St&) {
              s.inputs = {{"σx (MPa)", textOf(f, "sxText")}, {"σy (MPa)", textOf(f, "syText")},
                          {"τx (MPa)", textOf(f, "txText")}, {"α (°)", textOf(f, "aText")},
                          {"μ", textOf(f, "muText")},        {"[σ] (MPa)", textOf(f, "xyText")}};
          },
          [](S& s, Form& f, A&, St&) {
              figure(s, f, "mrPicture");
              figure(s, f, "dyPicture");
              for (int i = 0; i < 7; ++i)
                  addShown(s.results, f, "jgLabel", i);
              addShown(s.results, f, "fxLabel");
              for (int i = 0; i < 4; ++i)
                  addShown(s.results, f, "llLabel", i);
          }}},
    };
    return kWriters;
}

// The worked solution of a form, as its solution window shows it, without the page around it.
template <class... Forms> std::string solutionOf(const Form& form) {
    std::string html;
    ((html = html.empty() && dynamic_cast<const Forms*>(&form)
                 ? richText(static_cast<const Forms&>(form).solution())
                 : html),
     ...);
    const std::string open = "<html><body>", close = "</body></html>";
    if (html.rfind(open, 0) == 0) html.erase(0, open.size());
    if (html.size() >= close.size() &&
        html.compare(html.size() - close.size(), close.size(), close) == 0)
        html.erase(html.size() - close.size());
    return html;
}

// The practice as the student left it: the exercise, its figure, and each answer with its
// verdict as the form shows them ("未作答" for an empty box).
ReportSection practiceSection(lxfrm& practice) {
    ReportSection s{practice.caption(), {{"题目", practice.tmCombo.text()},
                                         {"学号", practice.xhText.text()}}, {}, {}, {}, {}};
    figure(s, practice, "tmPicture");
    for (std::size_t i = 0; i < practice.exercise()->asked.size(); ++i) {
        const int row = static_cast<int>(i);
        const std::string& answer = practice.daText(row).text();
        const std::string& verdict = practice.pjLabel(row).caption();
        s.results.push_back(practice::answerLabel(practice.exercise()->asked[i]) + " " +
                            (answer.empty() ? "未作答" : answer) +
                            (verdict.empty() ? "" : "  " + verdict));
    }
    return s;
}

// A text of the report as markup, its quantities kept whole on a line.
std::string text(const std::string& plain) {
    return unitsBound(markupEscaped(plain));
}

} // namespace

CalculationReport::CalculationReport(const Problem& problem, std::string title, std::string date,
                                     Language language)
    : title_(std::move(title)), date_(std::move(date)), language_(language) {
    services_.language = language;
    registerForms(app_, state_);
    startProgram(app_, false);
    // Every calculator that holds input, its window open, and no calculation made yet.
    Problem entered = enteredProblem(problem);
    const std::vector<std::string> presses = entered.presses;
    entered.presses.clear();
    entered.windows.clear();
    for (const auto& [key, inputs] : entered.calculators)
        entered.windows.push_back({key, 0, 0});
    applyProblem(app_, state_, entered);
    app_.collect();
    // The calculators in the program's order, each with the calculations the student made, in
    // the order made: a check reads what its calculator has just computed. A check not made
    // shows no verdict.
    for (const CalculatorSchema& calculator : problemSchema()) {
        Form* form = app_.loaded(calculator.form);
        if (!form || !entered.calculators.count(calculator.key)) continue;
        const Writer& writer = writers().at(calculator.form);
        ReportSection section{form->caption(), {}, {}, {}, {}, {}};
        writer.before(section, *form, app_, state_);
        const std::size_t logged = services_.log.size();
        const std::string prefix = std::string(calculator.key) + ".";
        for (const std::string& press : presses)
            if (press.rfind(prefix, 0) == 0 && redoPress(app_, press))
                writer.after(section, *form, app_, state_);
        // What the program said during the presses: warnings and redesigned diameters.
        for (std::size_t i = logged; i < services_.log.size(); ++i) {
            const std::string& line = services_.log[i];
            if (const auto bar = line.find(" | ");
                line.rfind("msgbox ", 0) == 0 && bar != std::string::npos)
                section.results.push_back(line.substr(bar + 3));
        }
        section.solution =
            solutionOf<nznlfrm, qdnlfrm, xblnlfrm, cjlfrm, qdxblfrm, ndfrm, wnfrm, wdfrm, ylfrm>(
                *form);
        sections_.push_back(std::move(section));
    }
    if (lxfrm* practice = app_.loaded<lxfrm>(); practice && practice->exercise())
        sections_.push_back(practiceSection(*practice));
}

std::vector<const PictureBox*> CalculationReport::figures() const {
    std::vector<const PictureBox*> out;
    for (const ReportSection& s : sections_)
        for (const ReportFigure& f : s.figures)
            out.push_back(f.picture);
    return out;
}

std::string CalculationReport::html(Figures figures) const {
    std::string out = "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n"
                      "<title>计算书 — " +
                      markupEscaped(title_) +
                      "</title>\n<style>\nbody { font-family: serif; }\n"
                      "table { border-collapse: collapse; margin: 6px 0; }\n"
                      "td, th { border: 1px solid #888; padding: 2px 8px; }\n"
                      "</style>\n</head>\n<body>\n";
    out += "<h1>计算书</h1>\n<p>题目：" + markupEscaped(title_) + "<br>日期：" +
           markupEscaped(date_) + "</p>\n";
    if (sections_.empty()) out += "<p>题目中还没有输入任何数据。</p>\n";
    int figure = 0;
    for (const ReportSection& s : sections_) {
        out += "<h2>" + markupEscaped(s.heading) + "</h2>\n<h3>已知条件</h3>\n<table>\n";
        for (const auto& [name, value] : s.inputs)
            out += "<tr><td>" + text(name) + "</td><td>" + text(value) + "</td></tr>\n";
        out += "</table>\n";
        for (const ReportTable& t : s.tables) {
            // The head row in <thead>: a table that runs onto another page repeats it there.
            out += "<p>" + text(t.caption) + "</p>\n<table>\n<thead><tr>";
            for (const std::string& h : t.headers)
                out += "<th>" + text(h) + "</th>";
            out += "</tr></thead>\n";
            for (const auto& row : t.rows) {
                out += "<tr>";
                for (const std::string& cell : row)
                    out += "<td>" + text(cell) + "</td>";
                out += "</tr>\n";
            }
            out += "</table>\n";
        }
        for (const ReportFigure& f : s.figures) {
            out += "<h3>" + markupEscaped(f.caption) + "</h3>\n<p>";
            if (figures == Figures::InlineSvg) {
                const std::string svg = pictureSvg(*f.picture);
                out += svg.substr(svg.find("<svg"));
            } else {
                out += "<img src=\"diagram:" + std::to_string(figure) + "\">";
            }
            out += "</p>\n";
            ++figure;
        }
        if (!s.solution.empty()) out += "<h3>解题过程</h3>\n" + s.solution + "\n";
        out += "<h3>计算结果</h3>\n";
        if (s.results.empty()) out += "<p>（没有可以计算的结果）</p>\n";
        for (const std::string& r : s.results)
            out += "<p>" + text(r) + "</p>\n";
    }
    out += "</body>\n</html>\n";
    return documentIn(std::move(out), language_);
}

} // namespace dremlo
