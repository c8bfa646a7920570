/*
 * The section-properties calculator's window. The count box decides how many rows of the shared
 * parts table count, and the label lists those parts. The calculate button turns them into
 * thirteen result labels, two pictures and the "properties" variable. parts() is the only reader
 * of the table, and listParts, jsCom_Click and solution() each call it afresh, so all three follow
 * the count box's current text and the table as it stands at that moment. A failed calculation is
 * put into words by sectionRefusal, which serves both the warning box and the worked solution.
 */
#include "sections/jmfrm.h"

#include "entry/count_box.h"
#include "platform/application.h"
#include "platform/convert.h"
#include "platform/diagram.h"
#include "problem/section_parts.h"
#include "sections/bjfrm.h"
#include "sections/section_pictures.h"
#include "sections/section_solution.h"
#include "solution/jtfrm.h"

#include <array>

namespace dremlo {
namespace {

// A result label's text on either side of its number. Entry i of kResults goes with jgLabel(i) and
// values[i] in jsCom_Click, so the three must keep the same 13 entries in the same order.
struct Result {
    const char* symbol;
    const char* unit;
};
// In the order of jgLabel.
constexpr std::array<Result, 13> kResults{{{"A = ", " mm²"},
                                           {"yc = ", " mm"},
                                           {"zc = ", " mm"},
                                           {"Iz = ", " mm⁴"},
                                           {"Iy = ", " mm⁴"},
                                           {"Izy = ", " mm⁴"},
                                           {"α0 = ", "°"},
                                           {"Imax = ", " mm⁴"},
                                           {"Imin = ", " mm⁴"},
                                           {"Wz = ", " mm³"},
                                           {"iz = ", " mm"},
                                           {"iy = ", " mm"},
                                           {"S*z = ", " mm³"}}};

// Any shape that is neither a rectangle nor a circle is named as a rolled profile.
const char* shapeName(const SectionPart& part) {
    return part.shape == PartShape::Rectangle ? "矩形" : part.shape == PartShape::Circle ? "圆形" : "型钢";
}

} // namespace

// Part numbers are counted from 1 in the message: fault.part 0 reads as the first part. NoArea and
// OutOfRange concern the whole section and do not use fault.part.
std::string sectionRefusal(const SectionFault& fault) {
    const std::string part = "第" + std::to_string(fault.part + 1) + "个部件";
    switch (fault.kind) {
    case SectionFault::UnknownProfile:
        return part + "的型钢型号不在GB/T 706型钢表中，无法计算。";
    case SectionFault::ZeroSize:
        return part + "的尺寸须大于0，无法计算。";
    case SectionFault::BadRotation:
        return part + "的转角只能是0°、90°、180°或270°。";
    case SectionFault::HoleTooLarge:
        return part + "（孔）大于它所挖去的部件，无法计算。";
    case SectionFault::NoArea:
        return "请先输入部件：截面面积须大于0。";
    case SectionFault::OutOfRange:
        return "计算结果超出范围，请检查部件尺寸。";
    }
    return {};
}

namespace {

// One line of the parts list: the shape name, then the size that shape has (b×h, D, or the
// profile's designation, with "?" when no profile is attached), then the centroid as (y, z).
// Rotation, mirror and hole are added only when they differ from the default.
std::string partText(const SectionPart& part) {
    std::string size;
    if (part.shape == PartShape::Rectangle)
        size = plainText(part.b) + "×" + plainText(part.h);
    else if (part.shape == PartShape::Circle)
        size = "D" + plainText(part.D);
    else
        size = part.profile ? part.profile->designation : "?";
    std::string text = std::string(shapeName(part)) + " " + size + " (" + plainText(part.y) + ", " +
                       plainText(part.z) + ")";
    if (part.rotation != 0) text += " " + plainText(part.rotation) + "°";
    if (part.mirror) text += " 镜像";
    if (part.hole) text += " 孔";
    return text;
}

} // namespace

// The calculate and solution buttons both call solution(), so the solution view and the report's
// worked solution show the same text.
jmfrm::jmfrm(Application& app, SharedState& state)
    : Form(app, kName, "截面几何性质", 8520, 8160),
      bjText(add<TextBox>("bjText", 1320, 240, 540, 360)),
      bjCom(add<CommandButton>("bjCom", 1980, 210, 1500, 420)),
      bjLabel(add<Label>("bjLabel", 240, 780, 3240, 1740)),
      jsCom(add<CommandButton>("jsCom", 240, 2640, 975, 495)),
      jtCom(add<CommandButton>("jtCom", 1335, 2640, 1095, 495)),
      endcom(add<CommandButton>("endcom", 2550, 2640, 930, 495)),
      jmPicture(add<PictureBox>("jmPicture", 3720, 240, 4560, 4320)),
      mrPicture(add<PictureBox>("mrPicture", 3720, 4680, 4560, 3240)),
      state_(state) {
    icon = "icons/dremlo.png";
    // The "number of parts" caption becomes element 0 of the control array Label1.
    auto& count = add<Label>("Label1", 0, 240, 300, 1080, 255);
    count.setCaption("部件个数：");
    Label1.add(count);
    bjText.onChange = [this] { bjText_Change(); };
    bjCom.setCaption("输入部件");
    bjCom.onClick = [this] { bjCom_Click(); };
    bjLabel.wordWrap = true;
    jsCom.setCaption("计算");
    // After the calculation, any open solution view is refreshed from solution(). This happens
    // even when the calculation only warned, so the view then shows the refusal.
    jsCom.onClick = [this] {
        jsCom_Click();
        jtfrm::refresh(this->app(), kName, [this] { return solution(); });
    };
    jtCom.setCaption("解题过程");
    wireSolutionButton(jtCom, [this] { return solution(); });
    endcom.setCaption("退出");
    endcom.onClick = [this] { endcom_Click(); };
    // One label per kResults entry, stacked 360 apart from 3300 (the last at 3300 + 360·12 =
    // 7620). They stay hidden until a calculation succeeds.
    for (int i = 0; i < static_cast<int>(kResults.size()); ++i) {
        auto& label = add<Label>("jgLabel", i, 240, 3300 + 360.0f * i, 3360, 300);
        label.setForeColor(kDarkBlue);
        label.setVisible(false);
        jgLabel.add(label);
    }
    defaultButtons = {&jsCom};
    cancelButton = &endcom;
}

// The input button starts disabled; after load, only correctCount in bjText_Change is given it.
// Calculation is allowed only once the parts table has been set.
void jmfrm::Form_Load() {
    bjCom.setEnabled(false);
    jsCom.setEnabled(state_.jm.jmPartSet);
    listParts();
}

// The list is redrawn on every change because parts() reads the count straight from this box.
void jmfrm::bjText_Change() {
    correctCount(bjText, bjCom);
    listParts(); // the parts the count takes
}

void jmfrm::bjCom_Click() {
    app().form<bjfrm>().show();
}

// Results are cleared before relisting, so results are never shown beside a list of different
// parts.
void jmfrm::partsEntered() {
    jsCom.setEnabled(state_.jm.jmPartSet);
    clearResults();
    listParts();
}

// leadingValue of the count text chooses how many rows firstRows returns, as one flat run of cells
// with kPartColumns per part. The loop condition drops a trailing incomplete group: 2·kPartColumns
// + 1 cells give two parts. A count with a decimal comma throws DecimalComma, which listParts
// catches.
std::vector<SectionPart> jmfrm::parts() const {
    const auto cells = state_.jm.jmPartTab.firstRows(leadingValue(bjText.text()));
    std::vector<SectionPart> out;
    for (std::size_t row = 0; row + kPartColumns <= cells.size(); row += kPartColumns)
        out.push_back(partOfRow(std::span(cells).subspan(row, kPartColumns)));
    return out;
}

void jmfrm::listParts() {
    std::vector<SectionPart> list;
    try {
        list = parts();
    } catch (const DecimalComma&) {
        // A count typed with a decimal comma lists nothing; the calculation says why.
    }
    // n is 0 only before the first part, so a line break goes before every part but the first;
    // numbering starts at 1, and an empty list leaves an empty caption.
    std::string text;
    int n = 0;
    for (const SectionPart& part : list) {
        if (n++) text += "\n";
        text += std::to_string(n) + ". " + partText(part);
    }
    bjLabel.setCaption(text);
}

// properties_ is emptied too, so "properties" no longer reports a calculation whose labels are
// hidden.
void jmfrm::clearResults() {
    for (auto [i, label] : jgLabel)
        label->setVisible(false);
    jmPicture.cls();
    mrPicture.cls();
    properties_.clear();
}

// The parts are read again here rather than taken from the list, so a count changed since the last
// listing still decides what is calculated.
void jmfrm::jsCom_Click() {
    const auto section = parts();
    const SectionOutcome outcome = sectionProperties(section);
    if (!outcome.properties) {
        // Old results are removed before the warning, since they belonged to other parts.
        clearResults(); // they were for other parts
        return warn(sectionRefusal(outcome.fault));
    }
    const SectionProperties& s = *outcome.properties;
    // Same order as kResults, which the loop below relies on by index.
    const std::array<double, 13> values{s.A,    s.yc,   s.zc, s.Iz, s.Iy, s.Izy, s.alpha0,
                                        s.Imax, s.Imin, s.Wz, s.iz, s.iy, s.Sz};
    for (std::size_t i = 0; i < values.size(); ++i) {
        Label& label = jgLabel(static_cast<int>(i));
        label.setCaption(kResults[i].symbol + resultText(values[i]) + kResults[i].unit);
        label.setVisible(true);
    }
    // Only the first ten values go into the single row of the variable; the radii of gyration and
    // S*z are left out.
    properties_ = {{s.A, s.yc, s.zc, s.Iz, s.Iy, s.Izy, s.alpha0, s.Imax, s.Imin, s.Wz}};
    // The outlines come from the parts and the axes and extents from the properties, so both
    // pictures need this successful result.
    drawSection(jmPicture, section, s);
    drawInertiaCircle(mrPicture, s);
}

void jmfrm::endcom_Click() {
    unload();
}

void jmfrm::warn(const std::string& prompt) {
    app().services().msgBox(prompt, kMsgOk, "警告");
}

// Any name other than "properties" yields nullopt.
std::optional<std::string> jmfrm::variable(const std::string& name) const {
    if (name == "properties") return exactTableText(properties_, 10);
    return std::nullopt;
}

// The calculation is redone from the current parts, so the solution follows the count box even
// before calculate is pressed. A fault gives a notice under the same title, with the same sentence
// as the warning.
Document jmfrm::solution() const {
    const auto section = parts();
    const SectionOutcome outcome = sectionProperties(section);
    if (!outcome.properties) return notice(kPropertiesTitle, sectionRefusal(outcome.fault));
    return propertiesSolution(section, *outcome.properties);
}

} // namespace dremlo
