/*
 * Builds the calculation report from a problem using the object's own application and shared
 * state. The student's inputs are applied with every calculator window open and no calculation
 * made. Then each calculator's recorded presses are replayed in order, so its writer can read the
 * form after each one. A writer is three functions per form class: inputsOf reads the inputs and
 * tables once, resultsOf reads shown labels and drawn pictures after each press, and the worked
 * solution is taken last. writerFor wraps them over Form& with dynamic_cast. The sections collect
 * in sections_, and html() renders them, numbering figures in the same order figures() lists them.
 * reportRefusal bounds a problem's size before any of this.
 */
#include "shell/calc_report.h"

#include "axial/jqfrm.h"
#include "axial/lyfrm.h"
#include "bending/cjlfrm.h"
#include "bending/ndfrm.h"
#include "bending/qdxblfrm.h"
#include "bending/xblnlfrm.h"
#include "combined/wnfrm.h"
#include "platform/convert.h"
#include "platform/markup.h"
#include "platform/picture_svg.h"
#include "problem/problem_json.h"
#include "practice/lxfrm.h"
#include "problem/section_parts.h"
#include "report/writers.h"
#include "sections/jmfrm.h"
#include "shell/calculator_bindings.h"
#include "shell/diagram_names.h"
#include "shell/problem_forms.h"
#include "shell/program.h"
#include "stability/ljtfrm.h"
#include "stability/wdfrm.h"
#include "stress/ylfrm.h"
#include "torsion/njfrm.h"
#include "torsion/nznlfrm.h"
#include "torsion/qdnlfrm.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace dremlo {
namespace {

// std::to_chars without a format gives the shortest text that reads back as the same double; 32
// characters hold any double.
std::string cellText(double value) {
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

// The caption of the first option that is set, or "" when none is.
std::string chosenCaption(const ControlArray<OptionButton>& options) {
    for (auto [i, option] : options)
        if (option->value()) return option->caption();
    return "";
}
// What a result label shows, when it shows anything not yet in the results.
void addShown(std::vector<std::string>& results, const Label& label) {
    if (label.shownInContainers() && !label.caption().empty() &&
        std::find(results.begin(), results.end(), label.caption()) == results.end())
        results.push_back(label.caption());
}

// A serial-number column counting from 1 goes before the given headers. The LoadTable is read
// 1-based in both rows and columns.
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

// A picture with the name of what it shows, once, when it shows anything.
void figure(ReportSection& s, const PictureBox& picture) {
    const bool shown = std::any_of(s.figures.begin(), s.figures.end(),
                                   [&](const ReportFigure& f) { return f.picture == &picture; });
    if (!picture.displayList().empty() && !shown)
        s.figures.push_back({diagramName(picture), &picture});
}

// How each form is written into the report: `inputsOf` its inputs and tables before any
// calculation, `resultsOf` what it shows after each calculation the student made. Each takes
// its own form class and reads its controls as members.
using S = ReportSection;
using A = Application;
using St = SharedState;

// Index 0 means couples were entered and anything else means powers. The count's label and the
// tables shown follow that choice.
void inputsOf(S& s, nznlfrm& f, A&, St& st) {
    const int type = f.typecombo.listIndex();
    s.inputs = {{"输入类型", type == 0   ? "力偶"
                             : type == 1 ? "功率（千瓦）"
                                         : "功率（马力）"},
                {"轴长 (m)", f.zcText.text()},
                {type == 0 ? "集中力偶个数" : "功率个数", f.jzText.text()}};
    if (type == 0) s.inputs.push_back({"均布力偶个数", f.jbText.text()});
    const auto& m = st.nznl;
    if (type != 0 && !m.nzPowerTab.empty())
        s.tables.push_back(table("传递功率", {"功率", "位置 (m)"}, m.nzPowerTab));
    if (m.nzCoupleSet && !m.nzCoupleTab.empty())
        s.tables.push_back(table("集中力偶", {"力偶矩 (N·m)", "位置 (m)"}, m.nzCoupleTab));
    if (m.nzDistSet && !m.nzDistTab.empty())
        s.tables.push_back(
            table("均布力偶", {"集度 (N·m/m)", "起点 (m)", "长度 (m)"}, m.nzDistTab));
}
// s.figures is non-empty only when the torque picture has been drawn, so the extremes are reported
// only after a calculation.
void resultsOf(S& s, nznlfrm& f, A&, St&) {
    figure(s, f.nzPicture);
    if (!s.figures.empty()) {
        s.results.push_back("最大扭矩：" + f.Label2(4).caption() + " N·m");
        s.results.push_back("最小扭矩：" + f.Label2(5).caption() + " N·m");
    }
}

void inputsOf(S& s, qdnlfrm& f, A&, St& st) {
    s.inputs = {{"阶梯轴分段数", f.fdText.text()},
                {"许用剪应力[τ] (MPa)", f.jylText.text()},
                {"许用扭转角[θ] (度/米)", f.nzjText.text()},
                {"剪切弹性模量G (GPa)", f.txmlText.text()}};
    if (!st.nznl.nzSegTab.empty())
        s.tables.push_back(
            table("阶梯轴各段", {"段长 (m)", "外径 (m)", "内径 (m)"}, st.nznl.nzSegTab));
}
// Two rows, k = 0 then 1, each read across the three label arrays in this order. The twist picture
// is added only when its window is loaded.
void resultsOf(S& s, qdnlfrm& f, A& app, St&) {
    for (int k : {0, 1})
        for (const ControlArray<Label>* labels : {&f.Label3, &f.Label5, &f.Label4})
            addShown(s.results, (*labels)(k));
    if (njfrm* twist = app.loaded<njfrm>()) figure(s, twist->njPicture);
}

// Option 2 is the overhanging beam, given by three segment lengths instead of one beam length.
void inputsOf(S& s, xblnlfrm& f, A&, St& st) {
    s.inputs = {{"支承", chosenCaption(f.gdOption)}};
    if (f.gdOption(2).value())
        s.inputs.insert(s.inputs.end(), {{"左外段长 (m)", f.zwsText.text()},
                                         {"简支段长 (m)", f.jzdText.text()},
                                         {"右外段长 (m)", f.ywsText.text()}});
    else
        s.inputs.push_back({"梁长 (m)", f.zcText.text()});
    s.inputs.insert(s.inputs.end(), {{"集中载荷个数", f.jzzhText.text()},
                                     {"均布载荷个数", f.jbzhText.text()},
                                     {"集中力偶个数", f.jzlotext.text()}});
    const auto& x = st.xbl;
    if (x.xblDistSet && !x.xblDistTab.empty())
        s.tables.push_back(table("均布载荷", {"集度 (N/m)", "起点 (m)", "长度 (m)"}, x.xblDistTab));
    if (x.xblCoupleSet && !x.xblCoupleTab.empty())
        s.tables.push_back(table("集中力偶", {"力偶矩 (N·m)", "位置 (m)"}, x.xblCoupleTab));
}
void resultsOf(S& s, xblnlfrm& f, A&, St& st) {
    // After the press: an overhanging beam's reactions follow its loads.
    const auto& x = st.xbl;
    if (x.xblLoadSet && !x.xblLoadTab.empty())
        s.tables.insert(s.tables.begin(),
                        table(f.gdOption(2).value() ? "集中载荷（末两行为支座反力）" : "集中载荷",
                              {"力 (N)", "位置 (m)"}, x.xblLoadTab));
    figure(s, f.jlPicture);
    figure(s, f.wjPicture);
    addShown(s.results, f.wslLabel(0));
    addShown(s.results, f.wslLabel(1));
    // The absolute extremes are written only once the moment table has a second row.
    if (x.xblMomentExt.hasRow(2)) {
        s.results.push_back("|Q|max=" + signedText(x.xblAbsMax[0]) + "N");
        s.results.push_back("|M|max=" + signedText(x.xblAbsMax[1]) + "N·m");
    }
}

void inputsOf(S& s, ndfrm& f, A&, St&) {
    s.inputs = {{"弹性模量E (GPa)", f.EText.text()},
                {"惯性矩I (cm⁴)", f.IText.text()},
                {"许用挠度[w] (mm)", f.ydText.text()}};
}
void resultsOf(S& s, ndfrm& f, A&, St&) {
    figure(s, f.zjPicture);
    figure(s, f.ndPicture);
    for (int i = 0; i < 4; ++i)
        addShown(s.results, f.Label2(i));
}

// Option 3 is the continuous beam, the only case with a second span l2.
void inputsOf(S& s, cjlfrm& f, A&, St& st) {
    const bool continuous = f.zcOption(3).value();
    s.inputs = {{"支承", chosenCaption(f.zcOption)},
                {continuous ? "跨长l1 (m)" : "梁长 (m)", f.l1Text.text()}};
    if (continuous) s.inputs.push_back({"跨长l2 (m)", f.l2Text.text()});
    s.inputs.insert(s.inputs.end(), {{"弹性模量E (GPa)", f.EText.text()},
                                     {"惯性矩I (cm⁴)", f.IText.text()},
                                     {"许用挠度[w] (mm)", f.ydText.text()}});
    const auto& c = st.cjl;
    if (c.cjlLoadSet && !c.cjlLoadTab.empty())
        s.tables.push_back(table("集中载荷", {"力 (N)", "位置 (m)"}, c.cjlLoadTab));
    if (c.cjlDistSet && !c.cjlDistTab.empty())
        s.tables.push_back(table("均布载荷", {"集度 (N/m)", "起点 (m)", "长度 (m)"}, c.cjlDistTab));
    if (c.cjlCoupleSet && !c.cjlCoupleTab.empty())
        s.tables.push_back(table("集中力偶", {"力偶矩 (N·m)", "位置 (m)"}, c.cjlCoupleTab));
}
void resultsOf(S& s, cjlfrm& f, A&, St&) {
    figure(s, f.jlPicture);
    figure(s, f.wjPicture);
    figure(s, f.ndPicture);
    for (int i = 0; i < 4; ++i)
        addShown(s.results, f.fcLabel(i));
    for (int i = 0; i < 3; ++i)
        addShown(s.results, f.ydLabel(i));
}

// Only option 3 asks for the gap Δ.
void inputsOf(S& s, lyfrm& f, A&, St& st) {
    s.inputs = {{"支承", chosenCaption(f.zcOption)}};
    if (f.zcOption(3).value()) s.inputs.push_back({"间隙Δ (mm)", f.jxText.text()});
    s.inputs.insert(s.inputs.end(), {{"温度变化ΔT (°C)", f.wdText.text()},
                                     {"线膨胀系数α (1/°C)", f.xsText.text()},
                                     {"许用拉应力[σt] (MPa)", f.xlText.text()},
                                     {"许用压应力[σc] (MPa)", f.xyText.text()}});
    const auto& l = st.ly;
    if (l.lySegSet && !l.lySegTab.empty())
        s.tables.push_back(table("杆段", {"长度 (m)", "面积A (mm²)", "弹性模量E (GPa)"}, l.lySegTab));
    if (l.lyLoadSet && !l.lyLoadTab.empty())
        s.tables.push_back(table("轴向集中力", {"力 (N)", "位置 (m)"}, l.lyLoadTab));
    if (l.lyDistSet && !l.lyDistTab.empty())
        s.tables.push_back(
            table("轴向均布载荷", {"集度 (N/m)", "起点 (m)", "长度 (m)"}, l.lyDistTab));
}
void resultsOf(S& s, lyfrm& f, A&, St&) {
    figure(s, f.zlPicture);
    figure(s, f.wyPicture);
    for (auto* labels : {&f.dLabel, &f.fcLabel})
        for (auto [i, label] : *labels)
            addShown(s.results, *label);
    addShown(s.results, f.jhLabel);
}

// Label1 holds pairs: the caption at 2·row and its unit at 2·row+1. The full-width colon is 3
// bytes in UTF-8, so a caption "X：" with unit "N" becomes "X (N)".
void inputsOf(S& s, jqfrm& f, A&, St&) {
    const TextBox* boxes[] = {&f.FText, &f.nText,  &f.jqmText, &f.dText,  &f.tText, &f.bText,
                              &f.kText, &f.tbText, &f.xqText,  &f.xjText, &f.xlText};
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        const int row = static_cast<int>(i);
        std::string caption = f.Label1(2 * row).caption();
        if (caption.size() >= 3 && caption.compare(caption.size() - 3, 3, "：") == 0)
            caption.erase(caption.size() - 3);
        const std::string& unit = f.Label1(2 * row + 1).caption();
        s.inputs.push_back({unit.empty() ? caption : caption + " (" + unit + ")", boxes[i]->text()});
    }
}
void resultsOf(S& s, jqfrm& f, A&, St&) {
    figure(s, f.jtPicture);
    for (auto* labels : {&f.jgLabel, &f.sjLabel})
        for (auto [i, label] : *labels)
            addShown(s.results, *label);
    addShown(s.results, f.jhLabel);
}

// The shape is the first set option among 0 to 3; with none set, no inputs are written. Shapes 0
// to 2 read their sizes from the boxes in shapes[], and 3 is the I-beam.
void inputsOf(S& s, qdxblfrm& f, A&, St&) {
    int shape = 0;
    while (shape < 4 && !f.Option1(shape).value())
        ++shape;
    if (shape == 4) return;
    struct Shape {
        const char* name;
        const ControlArray<TextBox>& boxes;
        std::vector<const char*> symbols;
    };
    const Shape shapes[] = {{"箱形", f.jtext, {"B (mm)", "b (mm)", "H (mm)", "h (mm)"}},
                            {"圆环", f.yText, {"D (mm)", "d (mm)"}},
                            {"三矩形组合",
                             f.gtext,
                             {"b1 (mm)", "h1 (mm)", "b2 (mm)", "h2 (mm)", "b3 (mm)", "h3 (mm)"}}};
    if (shape == 3) {
        // Before "选型" chooses one, the I-beam may still be unnamed.
        s.inputs = {{"截面", "工字钢"}};
        if (!f.xhCombo.text().empty()) s.inputs.push_back({"型号", f.xhCombo.text()});
    } else {
        const Shape& chosen = shapes[shape];
        s.inputs = {{"截面", chosen.name}};
        for (std::size_t i = 0; i < chosen.symbols.size(); ++i)
            s.inputs.push_back({chosen.symbols[i], chosen.boxes(static_cast<int>(i)).text()});
    }
    // The three allowable stresses are always cltext 0, 1 and 2, whatever the shape.
    const char* allowable[] = {"[σt] (MPa)", "[σc] (MPa)", "[τ] (MPa)"};
    for (int i = 0; i < 3; ++i)
        s.inputs.push_back({allowable[i], f.cltext(i).text()});
}
void resultsOf(S& s, qdxblfrm& f, A&, St&) {
    addShown(s.results, f.xxLabel);
    for (int k : {0, 1})
        for (const ControlArray<Label>* labels : {&f.Label3, &f.Label5, &f.Label4})
            addShown(s.results, (*labels)(k));
}

// The combined form's diagrams stand before any check: the calculators drew them, or opening
// the problem drew them again.
void inputsOf(S& s, wnfrm& f, A&, St&) {
    s.inputs = {{"外径D (mm)", f.Text1.text()},
                {"内径d (mm)", f.Text2.text()},
                {"许用应力[σ] (MPa)", f.Text3.text()}};
    figure(s, f.nzPicture);
    figure(s, f.wjpicture(0));
    figure(s, f.wjpicture(1));
}
void resultsOf(S& s, wnfrm& f, A&, St&) {
    for (int i = 0; i < 3; ++i)
        addShown(s.results, f.xdLabel(i));
}

// symbol keeps a Label1 caption up to its first space and adds " (m)"; a caption with no space is
// kept whole. When the designation box is visible it replaces the first size box.
void inputsOf(S& s, wdfrm& f, A&, St&) {
    const auto symbol = [&f](int label) {
        const std::string caption = f.Label1(label).caption();
        return caption.substr(0, caption.find(' ')) + " (m)";
    };
    s.inputs = {{"约束", f.ysxxcombo.text()},          {"杆长 (m)", f.gcText.text()},
                {"弹性模量 (GPa)", f.txmlText.text()}, {"材料常数a (MPa)", f.caText.text()},
                {"材料常数b (MPa)", f.cbText.text()},  {"比例极限 (MPa)", f.clblText.text()},
                {"屈服极限 (MPa)", f.clqfText.text()}, {"截面类型", f.zmlxCombo.text()}};
    if (f.xhText.visible())
        s.inputs.push_back({"型号", f.xhText.text()});
    else
        s.inputs.push_back({symbol(10), f.zmText1.text()});
    if (f.Label1(9).visible()) s.inputs.push_back({symbol(9), f.zmText2.text()});
}
void resultsOf(S& s, wdfrm& f, A& app, St&) {
    for (int i = 0; i < 4; ++i)
        addShown(s.results, f.Label2(i));
    if (ljtfrm* chart = app.loaded<ljtfrm>()) figure(s, chart->ljPicture);
}

void inputsOf(S& s, ylfrm& f, A&, St&) {
    s.inputs = {{"σx (MPa)", f.sxText.text()}, {"σy (MPa)", f.syText.text()},
                {"τx (MPa)", f.txText.text()}, {"α (°)", f.aText.text()},
                {"μ", f.muText.text()},        {"[σ] (MPa)", f.xyText.text()}};
}
void resultsOf(S& s, ylfrm& f, A&, St&) {
    figure(s, f.mrPicture);
    figure(s, f.dyPicture);
    for (int i = 0; i < 7; ++i)
        addShown(s.results, f.jgLabel(i));
    addShown(s.results, f.fxLabel);
    for (int i = 0; i < 4; ++i)
        addShown(s.results, f.llLabel(i));
}

// The parts as the parts dialog takes them: each shape with its own sizes only.
void inputsOf(S& s, jmfrm& f, A&, St& st) {
    s.inputs = {{"部件个数", f.bjText.text()}};
    const LoadTable& parts = st.jm.jmPartTab;
    if (!st.jm.jmPartSet || parts.empty()) return;
    ReportTable t{"部件",
                  {"序号", "形状", "b (mm)", "h (mm)", "D (mm)", "型号", "y (mm)", "z (mm)",
                   "转角 (°)", "镜像", "孔"},
                  {}};
    const auto cells = parts.firstRows(parts.rows());
    for (int r = 0; r < parts.rows(); ++r) {
        const SectionPart p = partOfRow(
            cells.subspan(static_cast<std::size_t>(r) * kPartColumns, kPartColumns));
        const bool rectangle = p.shape == PartShape::Rectangle, circle = p.shape == PartShape::Circle;
        const bool profile = p.shape == PartShape::Profile;
        t.rows.push_back({std::to_string(r + 1),
                          rectangle ? "矩形" : circle ? "圆形" : "型钢",
                          rectangle ? cellText(p.b) : "",
                          rectangle ? cellText(p.h) : "",
                          circle ? cellText(p.D) : "",
                          profile && p.profile ? p.profile->designation : "",
                          cellText(p.y),
                          cellText(p.z),
                          circle ? "" : cellText(p.rotation),
                          profile ? (p.mirror ? "是" : "否") : "",
                          p.hole ? "是" : "否"});
    }
    s.tables.push_back(std::move(t));
}
void resultsOf(S& s, jmfrm& f, A&, St&) {
    figure(s, f.jmPicture);
    figure(s, f.mrPicture);
    for (auto [i, label] : f.jgLabel)
        addShown(s.results, *label);
}

// A worked solution as its solution window shows it, without the page around it, its title
// one level below the report's "解题过程".
std::string solutionText(const Document& solution) {
    std::string html = richText(solution, 4);
    const std::string open = "<html><body>", close = "</body></html>";
    if (html.rfind(open, 0) == 0) html.erase(0, open.size());
    if (html.size() >= close.size() &&
        html.compare(html.size() - close.size(), close.size(), close) == 0)
        html.erase(html.size() - close.size());
    return html;
}

// A calculator's writers, which take its form as its own class.
struct Writer {
    void (*inputs)(S&, Form&, A&, St&);
    void (*results)(S&, Form&, A&, St&);
    std::string (*solution)(const Form&);
};
template <class F> Writer writerFor() {
    return {[](S& s, Form& f, A& a, St& st) { inputsOf(s, dynamic_cast<F&>(f), a, st); },
            [](S& s, Form& f, A& a, St& st) { resultsOf(s, dynamic_cast<F&>(f), a, st); },
            [](const Form& f) { return solutionText(dynamic_cast<const F&>(f).solution()); }};
}

// By calculator, as the problem names them.
const Writer& writerOf(const std::string& calculator) {
    static const std::map<std::string, Writer> kWriters{
        {"shaft", writerFor<nznlfrm>()},        {"steppedShaft", writerFor<qdnlfrm>()},
        {"beam", writerFor<xblnlfrm>()},        {"deflection", writerFor<ndfrm>()},
        {"indeterminate", writerFor<cjlfrm>()}, {"sectionCheck", writerFor<qdxblfrm>()},
        {"combined", writerFor<wnfrm>()},       {"column", writerFor<wdfrm>()},
        {"stress", writerFor<ylfrm>()},        {"axial", writerFor<lyfrm>()},
        {"connection", writerFor<jqfrm>()},    {"section", writerFor<jmfrm>()}};
    return kWriters.at(calculator);
}

// The practice as the student left it: the exercise, its figure, and each answer with its
// verdict as the form shows them ("未作答" for an empty box).
ReportSection practiceSection(lxfrm& practice) {
    ReportSection s{practice.caption(), {{"题目", practice.tmCombo.text()},
                                         {"学号", practice.xhText.text()}}, {}, {}, {}, {}};
    figure(s, practice.tmPicture);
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

// Two limits: the problem's load rows, and the bytes of all typed text, which covers every
// calculator's inputs and every practice answer.
std::optional<std::string> reportRefusal(const Problem& problem) {
    const int loads = loadRowCount(problem);
    if (loads > kMaxReportLoads)
        return "题目有" + std::to_string(loads) + "个载荷，超过计算书的上限（" +
               std::to_string(kMaxReportLoads) + "个）。";
    std::size_t typed = 0;
    for (const auto& [calculator, inputs] : problem.calculators)
        for (const auto& [key, text] : inputs)
            typed += text.size();
    if (problem.practice)
        for (const PracticeAnswer& a : problem.practice->answers)
            typed += a.text.size();
    if (typed > kMaxReportText)
        return "输入框中的文字超过计算书的上限（" + std::to_string(kMaxReportText) + "字节）。";
    return std::nullopt;
}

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
    for (const CalculatorBinding* calculator : calculatorBindings()) {
        Form* form = calculator->loaded(app_);
        // A calculator is skipped unless its form is loaded and the problem gave it inputs.
        if (!form || !entered.calculators.count(calculator->key())) continue;
        const Writer& writer = writerOf(calculator->key());
        ReportSection section{form->caption(), {}, {}, {}, {}, {}};
        writer.inputs(section, *form, app_, state_);
        // The log length is noted before the presses, so only what this calculator's presses
        // logged is scanned.
        const std::size_t logged = services_.log.size();
        // The trailing dot keeps "section." presses apart from "sectionCheck." presses, since
        // rfind(prefix, 0) == 0 is a starts-with test.
        const std::string prefix = std::string(calculator->key()) + ".";
        // Results are read only after a press that redoPress reports as made.
        for (const std::string& press : presses)
            if (press.rfind(prefix, 0) == 0 && redoPress(app_, press))
                writer.results(section, *form, app_, state_);
        // What the program said during the presses: warnings and redesigned diameters.
        for (std::size_t i = logged; i < services_.log.size(); ++i) {
            const std::string& line = services_.log[i];
            // Only lines beginning "msgbox " that contain " | " count, and the text after the bar
            // is kept: "msgbox a | b" adds "b".
            if (const auto bar = line.find(" | ");
                line.rfind("msgbox ", 0) == 0 && bar != std::string::npos)
                section.results.push_back(line.substr(bar + 3));
        }
        try {
            // The solution is taken after all presses, so it reflects the form's final state.
            section.solution = writer.solution(*form);
        } catch (const DecimalComma& refused) {
            // The worked solution reads the boxes as the calculation does: the section says
            // why there is none, as the calculation's message box did.
            if (std::find(section.results.begin(), section.results.end(), refused.what()) ==
                section.results.end())
                section.results.push_back(refused.what());
        }
        sections_.push_back(std::move(section));
    }
    // The practice section, when an exercise is loaded, always comes last.
    if (lxfrm* practice = app_.loaded<lxfrm>(); practice && practice->exercise())
        sections_.push_back(practiceSection(*practice));
}

// Sections first and then figures, in order: the same order in which html() counts them, so entry
// i here is image "diagram:i".
std::vector<const PictureBox*> CalculationReport::figures() const {
    std::vector<const PictureBox*> out;
    for (const ReportSection& s : sections_)
        for (const ReportFigure& f : s.figures)
            out.push_back(f.picture);
    return out;
}

// Figures are either inline SVG or numbered placeholders. The counter advances in both modes, so
// the numbers match figures() either way.
std::string CalculationReport::html(Figures figures) const {
    std::string out = "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n"
                      "<title>计算书 — " +
                      markupEscaped(title_) +
                      "</title>\n<style>\nbody { font-family: serif; }\n"
                      // Headings by level, the smallest still above the text's 10.5 pt.
                      "h1 { font-size: 20pt; }\nh2 { font-size: 16pt; }\nh3 { font-size: 14pt; }\n"
                      "h4 { font-size: 13pt; }\nh5 { font-size: 12pt; }\nh6 { font-size: 11pt; }\n"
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
                // Anything before the <svg element is dropped, so only the element itself goes
                // into the page.
                out += svg.substr(svg.find("<svg"));
            } else {
                out += "<img src=\"diagram:" + std::to_string(figure) + "\">";
            }
            out += "</p>\n";
            ++figure;
        }
        if (!s.solution.empty()) out += "<h3>解题过程</h3>\n" + s.solution + "\n";
        out += "<h3>计算结果</h3>\n";
        // A section with no results still gets the heading and a line saying there is nothing to
        // show.
        if (s.results.empty()) out += "<p>（没有可以计算的结果）</p>\n";
        for (const std::string& r : s.results)
            out += "<p>" + text(r) + "</p>\n";
    }
    out += "</body>\n</html>\n";
    return documentIn(std::move(out), language_);
}

} // namespace dremlo
