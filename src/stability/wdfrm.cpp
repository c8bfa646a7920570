/*
 * Drives the critical-load calculator form. read parses and checks the text boxes into a
 * ColumnCheck, and rodOf turns that into a section and the two limit slendernesses.
 * Command1_Click, ljtCom_Click and solution each start from read, then show results, draw the
 * ljtfrm chart or build the worked solution. μ is kept in lengthFactor by the support list, and a
 * calculation stores λ, I, A, λp and λs; rodOf reuses the stored section when no shape is chosen.
 * Every refusal goes through warn, which clears the shown results.
 */
#include "stability/wdfrm.h"

#include "mechanics/profiles.h"
#include "platform/application.h"
#include "platform/convert.h"
#include "solution/jtfrm.h"
#include "stability/column_kernel.h"
#include "stability/ljtfrm.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace dremlo {
namespace {

// Length factor μ of each end support, in list order.
constexpr std::array<double, 4> kLengthFactors{1.0, 0.5, 2.0, 0.7};

// There is one row per entry of zmlxCombo, in list order, because the list index selects the row.
// A null second hides zmText2 and keeps it out of read.
struct ShapeRow {
    column::Shape shape;
    const char* item;
    const char* first;  // symbol of zmText1
    const char* second; // symbol of zmText2, or null when the shape has one dimension
};
// For the profile, first is a caption with no unit, and its value comes from xhText rather than
// zmText1.
constexpr std::array<ShapeRow, 4> kShapes{{
    {column::Shape::Rectangle, "矩形", "b", "h"},
    {column::Shape::Circle, "圆形", "D", nullptr},
    {column::Shape::Hollow, "空心", "D", "d"},
    {column::Shape::Profile, "型钢", "型号", nullptr},
}};

const Font kCaptionFont{"宋体", 12, false};

std::string dimensionCaption(const char* symbol) {
    return std::string(symbol) + "          m";
}

} // namespace

wdfrm::wdfrm(Application& app)
    : Form(app, kName, "临界压力计算", 7890, 6450),
      ysxxcombo(add<ComboBox>("ysxxcombo", 1680, 360, 2655, 405)),
      gcText(add<TextBox>("gcText", 950, 1084, 975, 360)),
      txmlText(add<TextBox>("txmlText", 1450, 1763, 975, 360)),
      caText(add<TextBox>("caText", 600, 3121, 975, 360)),
      cbText(add<TextBox>("cbText", 2760, 3121, 975, 360)),
      clblText(add<TextBox>("clblText", 2070, 3800, 975, 360)),
      clqfText(add<TextBox>("clqfText", 2070, 4479, 975, 360)),
      zmlxCombo(add<ComboBox>("zmlxCombo", 1620, 5160, 1095, 405)),
      zmText1(add<TextBox>("zmText1", 720, 5760, 975, 360)),
      zmText2(add<TextBox>("zmText2", 2880, 5760, 975, 360)),
      xhText(add<TextBox>("xhText", 1080, 5760, 1455, 360)), // right of its caption "型号"
      Command1(add<CommandButton>("Command1", 5040, 5400, 1095, 495)),
      endcom(add<CommandButton>("endcom", 6360, 5400, 1095, 495)),
      jtCom(add<CommandButton>("jtCom", 6360, 4800, 1095, 495)),
      ljtCom(add<CommandButton>("ljtCom", 5040, 960, 2415, 495)) {
    icon = "icons/dremlo.png";
    // index is the label's position in Label1. Captions 9 and 10 start empty and are set by
    // zmlxCombo_Click for the chosen shape.
    struct Caption {
        int index;
        const char* text;
        float left, top, width;
    };
    // The text boxes sit over the blanks of the wide captions: symbol on the left, unit on the
    // right. At 12 points the blanks are wide enough to carry the unit past its box.
    for (const Caption& c :
         {Caption{0, "约束信息：", 360, 420, 1335}, Caption{3, "杆长          m", 360, 1105, 1920},
          Caption{1, "弹性模量          GPa", 360, 1790, 2640},
          Caption{2, "材料性能常数：", 360, 2475, 1800},
          Caption{8, "a           MPa", 360, 3160, 1680},
          Caption{7, "b           MPa", 2520, 3120, 1680},
          Caption{4, "材料比例极限          MPa", 480, 3845, 3120},
          Caption{5, "材料屈服极限          MPa", 480, 4530, 3120},
          Caption{6, "截面类型：", 480, 5220, 1215}, Caption{10, "", 480, 5805, 1440},
          Caption{9, "", 2640, 5760, 1440}}) {
        // Each label is registered in Label1 under its index, so Label1(9) and Label1(10) can
        // reach it later.
        auto& label = add<Label>("Label1", c.index, c.left, c.top, c.width, 255);
        label.setCaption(c.text);
        label.setFont(kCaptionFont);
        Label1.add(label);
    }
    // Result labels 0 to 3 hold λ, λp, λs and Pcr, in that order, as Command1_Click fills them.
    for (int i = 0; i < 4; ++i) {
        auto& label = add<Label>("Label2", i, 4800, 1800 + 840.0f * i, 2880, 375);
        label.setForeColor(kBlue);
        Label2.add(label);
    }
    // This must stay in the order of kLengthFactors: both ends pinned 1.0, both fixed 0.5,
    // fixed–free 2.0, fixed–pinned 0.7.
    ysxxcombo.items = {"两端铰支", "两端固定", "一端固定一端自由", "一端固定一端铰支"};
    ysxxcombo.onClick = [this] { ysxxcombo_Click(); };
    for (const auto& shape : kShapes)
        zmlxCombo.items.push_back(shape.item);
    zmlxCombo.onClick = [this] { zmlxCombo_Click(); };
    Command1.setCaption("计算");
    // After the calculation, jtfrm::refresh gets solution(), which rereads the boxes instead of
    // using the stored results.
    Command1.onClick = [this] {
        Command1_Click();
        jtfrm::refresh(this->app(), kName, [this] { return solution(); });
    };
    wireSolutionButton(jtCom, [this] { return solution(); });
    ljtCom.setCaption("临界应力总图");
    ljtCom.onClick = [this] { ljtCom_Click(); };
    endcom.setCaption("退出");
    endcom.onClick = [this] { endcom_Click(); };
    defaultButtons = {&Command1};
    cancelButton = &endcom;
}

void wdfrm::Form_Load() {
    move(3720, 1560);
    // Index 0 of both lists is selected. lengthFactor is then set to 1, the first support's
    // factor, directly rather than through the click handler.
    ysxxcombo.setListIndex(0);
    zmlxCombo.setListIndex(0);
    // The load-time height of 6855 twips is the design client height plus the title bar, so
    // the client area stays as designed.
    lengthFactor = 1;
}

void wdfrm::ysxxcombo_Click() {
    // An index outside the table, such as -1 with nothing selected, leaves the previous μ in
    // place.
    const int index = ysxxcombo.listIndex();
    if (index >= 0 && index < static_cast<int>(kLengthFactors.size()))
        lengthFactor = kLengthFactors[static_cast<std::size_t>(index)];
}

void wdfrm::zmlxCombo_Click() {
    const int index = zmlxCombo.listIndex();
    if (index < 0 || index >= static_cast<int>(kShapes.size())) return;
    const ShapeRow& shape = kShapes[static_cast<std::size_t>(index)];
    const bool rolled = shape.shape == column::Shape::Profile;
    // A profile shows a bare caption and swaps zmText1 for xhText; circle and profile hide the
    // second box.
    Label1(10).setCaption(rolled ? shape.first : dimensionCaption(shape.first));
    zmText1.setVisible(!rolled);
    xhText.setVisible(rolled);
    if (shape.second) Label1(9).setCaption(dimensionCaption(shape.second));
    Label1(9).setVisible(shape.second != nullptr);
    zmText2.setVisible(shape.second != nullptr);
    clearResults(); // they belong to the other shape
}

void wdfrm::clearResults() {
    for (auto [i, label] : Label2)
        label->setCaption("");
}

wdfrm::Reading wdfrm::read() const {
    const int index = zmlxCombo.listIndex();
    const ShapeRow* shape = index >= 0 && index < static_cast<int>(kShapes.size())
                                ? &kShapes[static_cast<std::size_t>(index)]
                                : nullptr;

    // Every box the calculation reads must hold a number; the first one that does not is named.
    enum { Length, Modulus, ConstantA, ConstantB, Proportional, Yield, First, Second };
    struct Input {
        const TextBox* box;
        std::string name;
    };
    // The six length and material boxes fill v[0..5] in the enum's order. First and Second land at
    // 6 and 7, because a shape with a second dimension is never rolled and so always pushes First
    // too.
    std::vector<Input> inputs{{&gcText, "杆长"},           {&txmlText, "弹性模量"},
                              {&caText, "材料常数a"},      {&cbText, "材料常数b"},
                              {&clblText, "材料比例极限"}, {&clqfText, "材料屈服极限"}};
    const bool rolled = shape && shape->shape == column::Shape::Profile;
    if (shape && !rolled) inputs.push_back({&zmText1, std::string("截面尺寸") + shape->first});
    if (shape && shape->second)
        inputs.push_back({&zmText2, std::string("截面尺寸") + shape->second});
    std::vector<double> v;
    for (const Input& input : inputs) {
        // Parsing stops at the first failing box, so only that box is named.
        const std::optional<double> value = strictNumber(input.box->text());
        if (!value) return {{}, input.name + "不是数字，请重新输入。", false};
        v.push_back(*value);
    }

    // Values the formulas divide by, or take the root of.
    if (v[Length] == 0) return {{}, "杆长不能为0。", false};
    // A negative E would make the root for λp NaN; zero is accepted and gives λp = 0.
    if (v[Modulus] < 0) return {{}, "弹性模量不能为负数。", false};
    if (v[ConstantB] == 0) return {{}, "材料常数b不能为0。", false};
    if (v[Proportional] <= 0) return {{}, "材料比例极限必须大于0。", false};
    // v[First] is read only when it was pushed, because b or D divides in section.
    if (shape && !rolled && v[First] == 0) return {{}, inputs[First].name + "不能为0。", false};
    const Profile* profile = rolled ? findProfile(xhText.text()) : nullptr;
    if (rolled && xhText.text().empty())
        return {{}, "请输入型钢型号，例如I20a、[20a、L100×10或L100×80×8。", false};
    if (rolled && !profile)
        return {{}, "型钢型号“" + xhText.text() + "”不在GB/T 706型钢表中，请重新输入。", false};

    // Fields follow ColumnCheck's order: support, μ, length, shape, first, second, material {E, a,
    // b, σs}, σp, profile. With no shape chosen, this holds a rectangle of 0 × 0.
    ColumnCheck c{ysxxcombo.text(),
                  lengthFactor,
                  v[Length],
                  shape ? shape->shape : column::Shape::Rectangle,
                  shape && !rolled ? v[First] : 0,
                  shape && shape->second ? v[Second] : 0,
                  {v[Modulus], v[ConstantA], v[ConstantB], v[Yield]},
                  v[Proportional],
                  {}};
    if (profile) {
        // The table's mm² and mm in m² and m.
        c.first = profile->A / 1e6;
        c.second = profile->imin / 1e3;
        c.profile = profile->designation;
    }
    // The check is returned even without a shape; shaped = false lets rodOf and solution tell the
    // two cases apart.
    return {c, "", shape != nullptr};
}

wdfrm::Rod wdfrm::rodOf(const Reading& reading) const {
    const ColumnCheck& c = *reading.check;
    // Without a shape, the section of the last calculation is reused, while λp and λs come from
    // the current material. The form's lengthFactor equals c.lengthFactor, which read copied from
    // it.
    return {reading.shaped
                ? column::section(c.shape, c.length, lengthFactor, c.first, c.second)
                : column::Section{slenderness, inertia, area},
            column::proportionalSlenderness(c.material.modulus, c.proportionalLimit),
            column::yieldSlenderness(c.material.a, c.material.yieldLimit, c.material.b)};
}

void wdfrm::Command1_Click() {
    const Reading reading = read();
    if (!reading.check) return warn(reading.refusal);
    const ColumnCheck& c = *reading.check;
    const auto [section, lp, ls] = rodOf(reading);
    const column::Formula formula = column::formulaFor(section.slenderness, lp, ls);
    const double load =
        column::criticalLoad(formula, c.material, section, c.length, lengthFactor);
    // λ, I, A, λp and λs stay within the range of the form's 32-bit variables.
    for (double value : {section.slenderness, section.inertia, section.area, lp, ls})
        if (!fitsSingle(value)) return warn("计算结果超出范围，请检查输入数据。");
    // The load is only checked for finiteness, because it is shown in 64 bits and never stored.
    if (!std::isfinite(load)) return warn("计算结果超出范围，请检查输入数据。");

    // The form variables change only after every check has passed, so a refused calculation leaves
    // the previous ones for rodOf.
    slenderness = section.slenderness;
    inertia = section.inertia;
    area = section.area;
    lambdaP = lp;
    lambdaS = ls;
    // λ, λp and λs keep the 32-bit text of the form's slenderness variables.
    Label2(0).setCaption("λ=" + signedText(single(slenderness)));
    Label2(1).setCaption("λp=" + signedText(single(lambdaP)));
    Label2(2).setCaption("λs=" + signedText(single(lambdaS)));
    Label2(3).setCaption("Pcr=" + signedText(load) + "N");
}

void wdfrm::ljtCom_Click() {
    const Reading reading = read();
    if (!reading.check) return warn(reading.refusal);
    // Without a chosen shape, the chart uses the last calculation's section with the current
    // material.
    const Rod rod = rodOf(reading);
    const StressChart chart{reading.check->material, rod.lambdaP, rod.lambdaS,
                            rod.section.slenderness};
    const double stress = column::criticalStress(
        column::formulaFor(chart.slenderness, chart.lambdaP, chart.lambdaS), chart.slenderness,
        chart.material);
    for (double value : {chart.slenderness, chart.lambdaP, chart.lambdaS})
        if (!fitsSingle(value)) return warn("计算结果超出范围，请检查输入数据。");
    if (!std::isfinite(stress)) return warn("计算结果超出范围，请检查输入数据。");
    ljtfrm& form = app().form<ljtfrm>();
    // On a false return the chart form is unloaded before the warning; it is shown only on
    // success.
    if (!form.drawChart(chart)) {
        form.unload();
        return warn("数值超出范围，无法绘制临界应力总图！");
    }
    form.show();
}

Document wdfrm::solution() const {
    const Reading reading = read();
    if (!reading.check) return notice(kColumnSolutionTitle, reading.refusal);
    // Unlike the chart, the solution needs a chosen shape and never falls back to the stored
    // section.
    if (!reading.shaped) return notice(kColumnSolutionTitle, "请先选择截面类型并输入截面尺寸。");
    const ColumnCheck& c = *reading.check;
    const column::Section s =
        column::section(c.shape, c.length, c.lengthFactor, c.first, c.second);
    const double load = column::criticalLoad(
        column::formulaFor(
            s.slenderness,
            column::proportionalSlenderness(c.material.modulus, c.proportionalLimit),
            column::yieldSlenderness(c.material.a, c.material.yieldLimit, c.material.b)),
        c.material, s, c.length, c.lengthFactor);
    // area > 0 is required because columnSolution divides the Euler load by the area to show σcr.
    if (!fitsSingle(s.slenderness) || !fitsSingle(s.area) || !std::isfinite(load) ||
        !(s.area > 0))
        return notice(kColumnSolutionTitle, "计算结果超出范围，请检查输入数据。");
    return columnSolution(c);
}

void wdfrm::endcom_Click() {
    unload();
}

// A refused calculation shows no results: those shown were for other input.
void wdfrm::warn(const std::string& prompt) {
    clearResults();
    app().services().msgBox(prompt, kMsgOk, "警告");
}

} // namespace dremlo
