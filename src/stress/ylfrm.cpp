/*
 * Builds the stress-state form and runs its calculation. read() turns the six boxes into a
 * StressCheck or a refusal message, resultsOf() computes the section, principal and theory values
 * from it, and inRange() refuses any value a 32-bit number cannot hold. jsCom_Click writes those
 * values into the result labels, judges each theory against [σ] when one was given, and redraws
 * both pictures. solution() repeats the reading and the range check, so it refuses the same input
 * the calculation refuses. stresses_ and theories_ keep the last shown values for variable(), and
 * warn() empties them along with every shown result.
 */
#include "stress/ylfrm.h"

#include "platform/application.h"
#include "platform/convert.h"
#include "solution/jtfrm.h"
#include "stress/stress_pictures.h"

#include <array>
#include <cmath>

namespace dremlo {
namespace {

// One input's label text and unit; read() indexes kInputs by the position of its box, so the two
// orders must match.
struct Input {
    const char* symbol;
    const char* unit;
};
// In the order of the boxes, top to bottom.
constexpr std::array<Input, 6> kInputs{
    {{"σx", "MPa"}, {"σy", "MPa"}, {"τx", "MPa"}, {"α", "°"}, {"μ", ""}, {"[σ]", "MPa"}}};

const Font kResultFont{"宋体", 10.5f, true};

// The value is narrowed to float before formatting, so the line shows the same 32-bit value that
// inRange() checked; symbol, signed value and unit are joined with no space.
std::string resultLine(const std::string& symbol, double value, const char* unit) {
    return symbol + signedText(static_cast<float>(value)) + unit;
}

// What a calculation shows, in the order of the form's exposed rows.
struct Results {
    std::vector<double> stresses; // σα τα σ1 σ2 σ3 α0 τmax
    std::vector<double> theories; // σr1 σr2 σr3 σr4
    // Kept whole for its everyDirection flag and for drawing the element at its principal
    // orientation.
    stress::Principal principal;
};

// Computes every shown value in one pass; α0 sits at index 5 of stresses, which is why jsCom_Click
// gives that row the unit "°".
Results resultsOf(const StressCheck& c) {
    const stress::Inclined at = stress::inclined(c.state, c.alpha);
    const stress::Principal p = stress::principal(c.state);
    const stress::Theories t = stress::theories(p, c.mu);
    return {{at.sigma, at.tau, p.s1, p.s2, p.s3, p.alpha0, p.tauMax}, {t.r1, t.r2, t.r3, t.r4}, p};
}

// Every value shows as a 32-bit number; one beyond that range (from inputs near the largest
// numbers) is refused rather than shown as inf. The circle's centre, radius and span lie
// within σ3..σ1, so they are finite too.
bool inRange(const Results& r) {
    // The principal's fields are not checked on their own: σ1, σ2, σ3, α0 and τmax are already
    // among the stresses.
    for (const auto* values : {&r.stresses, &r.theories})
        for (double value : *values)
            if (!std::isfinite(value) || !fitsSingle(value)) return false;
    return true;
}

// Shared by jsCom_Click, as a warning, and by solution(), as a notice.
constexpr const char* kOutOfRange = "计算结果超出范围，请检查输入数据。";

} // namespace

// The six input boxes stand 480 apart from a top of 360; the loop below places their labels at 420
// + 480·i, e.g. i = 2 gives 1380, beside txText at 1320.
ylfrm::ylfrm(Application& app)
    : Form(app, kName, "应力状态", 10905, 8400),
      sxText(add<TextBox>("sxText", 840, 360, 1920, 360)),
      syText(add<TextBox>("syText", 840, 840, 1920, 360)),
      txText(add<TextBox>("txText", 840, 1320, 1920, 360)),
      aText(add<TextBox>("aText", 840, 1800, 1920, 360)),
      muText(add<TextBox>("muText", 840, 2280, 1920, 360)),
      xyText(add<TextBox>("xyText", 840, 2760, 1920, 360)),
      gdLabel(add<Label>("gdLabel", 240, 3240, 3240, 960)),
      jsCom(add<CommandButton>("jsCom", 240, 4260, 975, 495)),
      jtCom(add<CommandButton>("jtCom", 1335, 4260, 1095, 495)),
      endcom(add<CommandButton>("endcom", 2550, 4260, 930, 495)),
      fxLabel(add<Label>("fxLabel", 240, 7860, 3240, 480)),
      mrPicture(add<PictureBox>("mrPicture", 3720, 240, 6900, 5100)),
      dyPicture(add<PictureBox>("dyPicture", 3720, 5520, 2640, 2640)) {
    icon = "icons/dremlo.png";
    // One symbol label and one unit label per input, each added by index i to its control array.
    for (int i = 0; i < static_cast<int>(kInputs.size()); ++i) {
        const Input& input = kInputs[static_cast<std::size_t>(i)];
        const float top = 420 + 480.0f * i;
        auto& symbol = add<Label>("Label1", i, 240, top, 600, 255);
        symbol.setCaption(input.symbol);
        Label1.add(symbol);
        auto& unit = add<Label>("dwLabel", i, 2835, top, 600, 255);
        unit.setCaption(input.unit);
        dwLabel.add(unit);
    }
    // These defaults match StressCheck's own; [σ] starts empty, so the theories are not judged
    // until it is filled.
    aText.setText("0");
    muText.setText("0.3");
    gdLabel.setCaption("符号规定：拉应力为正；τx使单元体顺时针转动为正；α自x轴起逆时针转为正。");
    gdLabel.wordWrap = true;
    gdLabel.setForeColor(kDarkBlue);
    // Seven result labels, 400 apart, one for each entry of Results::stresses.
    for (int i = 0; i < 7; ++i) {
        auto& label = add<Label>("jgLabel", i, 240, 4980 + 400.0f * i, 3240, 300);
        label.setForeColor(kBlue);
        label.setFont(kResultFont);
        jgLabel.add(label);
    }
    fxLabel.wordWrap = true;
    fxLabel.setForeColor(kRed);
    // Four theory labels, one per strength theory, each later carrying its verdict.
    for (int i = 0; i < 4; ++i) {
        auto& label = add<Label>("llLabel", i, 6600, 5640 + 600.0f * i, 4020, 375);
        label.setForeColor(kDarkBlue);
        label.setFont({"宋体", 12, true});
        llLabel.add(label);
    }
    for (PictureBox* picture : {&mrPicture, &dyPicture}) {
        picture->setBackColor(kInactiveBorder);
        picture->setForeColor(kBlack);
    }
    jsCom.setCaption("计算");
    // The calculation runs first, then jtfrm::refresh gets this form's name and a producer of
    // solution(), which reads the boxes as they were just computed.
    jsCom.onClick = [this] {
        jsCom_Click();
        jtfrm::refresh(this->app(), kName, [this] { return solution(); });
    };
    wireSolutionButton(jtCom, [this] { return solution(); });
    endcom.setCaption("退出");
    endcom.onClick = [this] { endcom_Click(); };
    // jsCom is the default button and endcom the cancel button.
    defaultButtons = {&jsCom};
    cancelButton = &endcom;
}

// Both tables are empty before the first calculation and after any refusal, since clearResults()
// empties them.
std::optional<std::string> ylfrm::variable(const std::string& name) const {
    if (name == "stresses") return exactTableText(stresses_, 7);
    if (name == "theories") return exactTableText(theories_, 4);
    return std::nullopt;
}

ylfrm::Reading ylfrm::read() const {
    // Every box must hold a number as a whole; [σ] may be left empty, and is then not judged.
    const std::array<const TextBox*, 6> boxes{&sxText, &syText, &txText, &aText, &muText, &xyText};
    std::array<double, 6> v{};
    std::optional<double> allowed;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const std::string& text = boxes[i]->text();
        const std::string symbol = kInputs[i].symbol;
        // A box holding only spaces, tabs or newlines counts as blank.
        const bool blank = text.find_first_not_of(" \t\n") == std::string::npos;
        // [σ] is the last box, so breaking here skips nothing else and leaves allowed empty.
        if (blank && boxes[i] == &xyText) break;
        if (blank) return {{}, symbol + "没有输入，请输入数值。"};
        const std::optional<double> value = boxes[i]->number();
        if (!value) return {{}, symbol + "不是数字，请重新输入。"};
        v[i] = *value;
        if (boxes[i] == &xyText) allowed = *value;
    }
    // Written as a negation so that a NaN μ is refused too; 0 and 0.5 themselves pass.
    if (!(v[4] >= 0 && v[4] <= 0.5)) return {{}, "泊松比μ须在0到0.5之间。"};
    // Likewise refuses a NaN [σ] as well as 0 and negatives.
    if (allowed && !(*allowed > 0)) return {{}, "许用应力[σ]须大于0。"};
    // The scope keeps its default, Form: the whole analysis.
    return {StressCheck{{v[0], v[1], v[2]}, v[3], v[4], allowed}, ""};
}

void ylfrm::jsCom_Click() {
    const Reading reading = read();
    // A refusal goes through warn(), which also clears the results of earlier input.
    if (!reading.check) return warn(reading.refusal);
    const StressCheck& c = *reading.check;
    const Results results = resultsOf(c);
    // Checked before any label changes, so a refused calculation never leaves half the results
    // updated.
    if (!inRange(results)) return warn(kOutOfRange);
    const std::vector<double>& stresses = results.stresses;
    const std::vector<double>& theories = results.theories;
    const stress::Principal& p = results.principal;
    // Each list becomes a single row of the table that variable() prints.
    stresses_ = {stresses};
    theories_ = {theories};
    const char* symbols[] = {"σα=", "τα=", "σ1=", "σ2=", "σ3=", "α0=", "τmax="};
    for (int i = 0; i < 7; ++i)
        jgLabel(i).setCaption(
            resultLine(symbols[i], stresses[static_cast<std::size_t>(i)], i == 5 ? "°" : "MPa"));
    // Cleared when the directions are distinct, so the note never outlives the state it described.
    fxLabel.setCaption(p.everyDirection ? "任意方向都是主方向（σx = σy，τx = 0）。" : "");
    for (int i = 0; i < 4; ++i) {
        const double value = theories[static_cast<std::size_t>(i)];
        std::string line = resultLine("σr" + std::to_string(i + 1) + "=", value, "MPa");
        // A verdict is appended only when [σ] was given; withinAllowed compares at 32 bits, so a
        // σr shown equal to [σ] passes.
        if (c.allowed) line += withinAllowed(value, *c.allowed) ? "  安全!" : "  不安全!";
        llLabel(i).setCaption(line);
    }
    drawMohrCircle(mrPicture, c.state, c.alpha);
    drawPrincipalElement(dyPicture, p);
}

// Writes only σx, σy, τx and [σ]; α and μ keep what their boxes hold. The calculation then runs
// through the button's click.
void ylfrm::openAt(const PointStress& point) {
    show();
    move(0, 0);
    sxText.setValue(point.sigmaX);
    syText.setValue(point.sigmaY);
    txText.setValue(point.tauX);
    xyText.setValue(point.allowed);
    jsCom.click();
}

void ylfrm::offerPointLink(Application& app, SharedState& state) {
    // The link captures app by reference and fetches the form only when called, so app must
    // outlive the shared state's link.
    state.links.stressAt = [&app](const PointStress& point) { app.form<ylfrm>().openAt(point); };
}

Document ylfrm::solution() const {
    const Reading reading = read();
    // The same read and range check as jsCom_Click, but the refusal becomes a notice in the
    // document instead of a message box.
    if (!reading.check) return notice(kStressSolutionTitle, reading.refusal);
    if (!inRange(resultsOf(*reading.check))) return notice(kStressSolutionTitle, kOutOfRange);
    return stressSolution(*reading.check);
}

void ylfrm::endcom_Click() {
    unload();
}

// Empties every result label, both pictures and both tables, so variable() then reports empty
// rows.
void ylfrm::clearResults() {
    for (auto [i, label] : jgLabel)
        label->setCaption("");
    for (auto [i, label] : llLabel)
        label->setCaption("");
    fxLabel.setCaption("");
    mrPicture.cls();
    dyPicture.cls();
    stresses_.clear();
    theories_.clear();
}

// A refused calculation shows no results: those shown were for other input.
void ylfrm::warn(const std::string& prompt) {
    // Results are cleared before the message box appears.
    clearResults();
    app().services().msgBox(prompt, kMsgOk, "警告");
}

} // namespace dremlo
