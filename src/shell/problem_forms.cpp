#include "shell/problem_forms.h"

#include "axial/lyfrm.h"
#include "bending/beam_diagram.h"
#include "bending/cjlfrm.h"
#include "bending/xblnlfrm.h"
#include "combined/wnfrm.h"
#include "platform/convert.h"
#include "platform/scripted_services.h"
#include "practice/lxfrm.h"
#include "sections/jmfrm.h"
#include "shell/calculator_bindings.h"
#include "shell/program.h"
#include "shell/tavomdi.h"
#include "torsion/nznlfrm.h"
#include "torsion/qdnlfrm.h"
#include "torsion/torque_diagram.h"

#include <algorithm>
#include <tuple>

namespace dremlo {
namespace {

// A window saved where the main window's client area (or, without one, the screen) does not
// show its title bar (another screen, an edited file) is brought back into it, whole where it
// fits. One that stands in it as a student left it stays, also reaching past its edge.
std::pair<float, float> inView(Application& app, const Form& form, float left, float top) {
    const Form* main = app.loaded(tavomdi::kName);
    const ScreenSize screen = app.services().screen();
    const float width = main ? main->width() : screen.width;
    const float height = main ? main->height() : screen.height;
    constexpr float kTitleBar = 480, kGrip = 1440; // what must show to take hold of it
    if (left >= 0 && top >= 0 && left + std::min(form.width(), kGrip) <= width &&
        top + kTitleBar <= height)
        return {left, top};
    const auto clamp = [](float at, float size, float room) {
        return std::clamp(at, 0.0f, std::max(room - size, 0.0f));
    };
    return {clamp(left, form.width(), width), clamp(top, form.height(), height)};
}

} // namespace

Problem captureProblem(const Application& app, const SharedState& state, Problem kept) {
    copyLoads(state, kept);
    kept.windows.clear();
    for (Form* form : app.loadedForms()) {
        const CalculatorBinding* calculator = bindingOf(*form);
        if (!calculator) continue;
        kept.calculators[calculator->key()] = calculator->capture(*form);
        if (form->visible()) kept.windows.push_back({calculator->key(), form->left(), form->top()});
    }
    if (const auto* combined = app.loaded<wnfrm>())
        kept.combined = {combined->drawnTorsion(), combined->drawnPlanes()};
    if (const auto* practice = app.loaded<lxfrm>()) kept.practice = practice->record();
    return kept;
}

bool holdsInput(const std::string& calculator, const CalculatorInputs& inputs) {
    // The inputs of each form as it opens, taken once from a fresh run of its own.
    static std::map<std::string, CalculatorInputs> fresh;
    auto it = fresh.find(calculator);
    if (it == fresh.end()) {
        ScriptedServices services;
        SharedState state;
        Application app(services);
        registerForms(app, state);
        const CalculatorBinding& binding = *bindingOf(calculator);
        it = fresh.emplace(calculator, binding.capture(binding.form(app))).first;
    }
    return inputs != it->second;
}

Problem enteredProblem(Problem problem) {
    std::erase_if(problem.calculators,
                  [](const auto& entry) { return !holdsInput(entry.first, entry.second); });
    std::erase_if(problem.windows,
                  [&](const OpenWindow& w) { return !problem.calculators.count(w.calculator); });
    for (OpenWindow& w : problem.windows)
        w.left = w.top = 0;
    return enteredOnly(problem);
}

CombinedPictures keepPictures(const wnfrm& form) {
    CombinedPictures kept{form.nzPicture.drawing(), {}, {}};
    for (int i = 0; i < 6; ++i) {
        const Label& label = form.Label2(i);
        kept.labels[static_cast<std::size_t>(i)] = {label.caption(), label.left(), label.top(),
                                                    label.visible()};
    }
    for (int plane : {0, 1})
        kept.moments[static_cast<std::size_t>(plane)] = form.wjpicture(plane).drawing();
    return kept;
}

void showPictures(wnfrm& form, const CombinedPictures& pictures) {
    form.nzPicture.setDrawing(pictures.torque);
    for (int i = 0; i < 6; ++i) {
        const KeptLabel& kept = pictures.labels[static_cast<std::size_t>(i)];
        Label& label = form.Label2(i);
        label.setCaption(kept.caption);
        label.move(kept.left, kept.top);
        label.setVisible(kept.visible);
    }
    for (int plane : {0, 1})
        form.wjpicture(plane).setDrawing(pictures.moments[static_cast<std::size_t>(plane)]);
}

void drawCombinedDiagrams(wnfrm& form, const CombinedDrawings& drawings) {
    if (drawings.torsion)
        drawTorqueDiagram(lentPicture(form.lentTorquePicture()), *drawings.torsion);
    for (int plane : {0, 1})
        if (const auto& drawn = drawings.planes[static_cast<std::size_t>(plane)])
            drawMomentDiagram(form.wjpicture(plane), *drawn);
    form.sameScale();
}

void clearProblem(Application& app, SharedState& state) {
    for (Form* form : app.loadedForms())
        if (form->kind() == FormKind::MdiChild) app.unload(*form);
    app.collect();
    copyLoads(Problem{}, state);
}

void restoreLoads(Application& app, SharedState& state, const Problem& problem) {
    const jmModule partsBefore = state.jm;
    copyLoads(problem, state);
    // What confirming the load dialogs and the segments turned on.
    const nznlModule& t = state.nznl;
    if (auto* shaft = app.loaded<nznlfrm>()) {
        shaft->jsCom.setEnabled(t.nzCoupleSet || t.nzDistSet);
        shaft->qdjhCom.setEnabled(t.nzCoupleSet || t.nzDistSet);
    }
    if (auto* check = app.loaded<qdnlfrm>(); check && !t.nzSegTab.empty()) {
        check->okCom.setEnabled(false);
        check->nextCom.setEnabled(false);
        check->jhCom.setEnabled(true);
        check->gdjhcom.setEnabled(true);
        check->segRow = static_cast<std::int16_t>(t.nzSegTab.rows());
        check->nextCount = 0;
    }
    const xblModule& x = state.xbl;
    if (auto* beam = app.loaded<xblnlfrm>())
        beam->jsCom.setEnabled(x.xblLoadSet || x.xblDistSet || x.xblCoupleSet);
    const cjlModule& c = state.cjl;
    if (auto* indeterminate = app.loaded<cjlfrm>())
        indeterminate->jsCom.setEnabled(c.cjlLoadSet || c.cjlDistSet || c.cjlCoupleSet);
    // A file may give the bar's tables or the section's parts without their counts: the count
    // is then the table's. A count typed with a decimal comma stays as typed: the calculation
    // refuses it when pressed.
    const auto countGiven = [](const TextBox& box) {
        try {
            return leadingValue(box.text()) > 0;
        } catch (const DecimalComma&) {
            return true;
        }
    };
    if (auto* bar = app.loaded<lyfrm>()) {
        const lyModule& l = state.ly;
        for (auto [box, table, set] : {std::tuple{&bar->fdText, &l.lySegTab, l.lySegSet},
                                       std::tuple{&bar->jzText, &l.lyLoadTab, l.lyLoadSet},
                                       std::tuple{&bar->jbText, &l.lyDistTab, l.lyDistSet}})
            if (set && !countGiven(*box)) box->setText(std::to_string(table->rows()));
    }
    if (auto* section = app.loaded<jmfrm>()) {
        const jmModule& j = state.jm;
        if (j.jmPartSet && !countGiven(section->bjText))
            section->bjText.setText(std::to_string(j.jmPartTab.rows()));
        // Results of other parts are gone; the same parts keep what was computed.
        if (!(partsBefore == j)) section->partsEntered();
    }
}

bool redoPress(Application& app, const std::string& key, bool betweenEvents) {
    const auto dot = key.find('.');
    if (dot == std::string::npos) return false;
    const CalculatorBinding* calculator = bindingOf(key.substr(0, dot));
    Form* form = calculator ? calculator->loaded(app) : nullptr;
    const auto press = form ? calculator->press(*form, key.substr(dot + 1)) : std::nullopt;
    if (!press || !press->button.enabledInContainers()) return false;
    // Through the buttons' Click, as the student's press: its handler, the refusals the toolkit
    // raises for a decimal comma, and the solution window kept in step.
    if (press->mode) press->mode->click();
    press->button.click();
    if (betweenEvents) app.collect();
    return true;
}

namespace {

// The problem's inputs in the calculators of its windows and in those their checks read,
// loaded without a window, and its loads in the shared state.
void putInputs(Application& app, SharedState& state, const Problem& problem) {
    for (const OpenWindow& w : problem.windows) {
        const CalculatorBinding& calculator = *bindingOf(w.calculator);
        const auto inputs = problem.calculators.find(w.calculator);
        calculator.apply(calculator.form(app),
                         inputs == problem.calculators.end() ? CalculatorInputs{} : inputs->second);
    }
    // The checks read their calculator: (a check, the calculator it reads).
    static const std::pair<const char*, const char*> kReads[] = {
        {"steppedShaft", "shaft"}, {"sectionCheck", "beam"}, {"deflection", "beam"}};
    for (const auto& [check, read] : kReads) {
        const auto inputs = problem.calculators.find(read);
        const CalculatorBinding& calculator = *bindingOf(read);
        if (inputs != problem.calculators.end() && bindingOf(check)->loaded(app) &&
            !calculator.loaded(app))
            calculator.apply(calculator.form(app), inputs->second);
    }
    // Then what the handlers derived along the way is replaced by the problem's loads.
    restoreLoads(app, state, problem);
}

// What the combined form's diagrams were drawn from, and the recorded calculations made again.
void redoCalculations(Application& app, const Problem& problem) {
    if (auto* combined = app.loaded<wnfrm>()) {
        combined->keepTorsion(problem.combined.torsion);
        for (int plane : {0, 1})
            combined->keepBending(plane, problem.combined.planes[static_cast<std::size_t>(plane)]);
        // Its diagrams, drawn by calculators that are not running for it now.
        drawCombinedDiagrams(*combined, problem.combined);
    }
    // As on opening: the labels and verdicts show what was found, no box interrupts.
    const Application::Silence silence(app);
    for (const std::string& press : problem.presses)
        redoPress(app, press);
}

// The exercise's loads replace those of the calculators it names; the others stay the
// student's.
Problem withOtherLoads(Problem exercise, const SharedState& state) {
    const auto names = [&](const char* key) { return exercise.calculators.count(key) > 0; };
    if (!names("shaft")) exercise.nznl = state.nznl;
    if (!names("beam")) exercise.xbl = state.xbl;
    if (!names("indeterminate")) exercise.cjl = state.cjl;
    if (!names("axial")) exercise.ly = state.ly;
    if (!names("section")) exercise.jm = state.jm;
    return exercise;
}

// Whether filling `now` with `fill` replaces anything the student entered: inputs or loads
// that are neither those of a fresh form nor the exercise's own.
bool replacesOwnInput(const Problem& now, const Problem& fill) {
    for (const auto& [key, inputs] : fill.calculators) {
        const auto it = now.calculators.find(key);
        if (it != now.calculators.end() && it->second != inputs && holdsInput(key, it->second))
            return true;
    }
    const Problem was = enteredOnly(now), will = enteredOnly(fill), none = enteredOnly({});
    const auto own = [](const auto& was, const auto& will, const auto& none) {
        return !(was == none) && !(was == will);
    };
    return own(was.nznl, will.nznl, none.nznl) || own(was.xbl, will.xbl, none.xbl) ||
           own(was.cjl, will.cjl, none.cjl) || own(was.ly, will.ly, none.ly) ||
           own(was.jm, will.jm, none.jm) ||
           (fill.calculators.count("combined") && own(was.combined, will.combined, none.combined));
}

} // namespace

void applyProblem(Application& app, SharedState& state, const Problem& problem) {
    clearProblem(app, state);
    putInputs(app, state, problem);
    for (const OpenWindow& w : problem.windows) {
        Form& form = bindingOf(w.calculator)->form(app);
        const auto [left, top] = inView(app, form, w.left, w.top);
        form.move(left, top);
        form.show();
    }
    redoCalculations(app, problem);
    if (problem.practice) {
        lxfrm& practice = app.form<lxfrm>();
        practice.restore(*problem.practice);
        practice.show();
    }
}

void openFilled(Application& app, SharedState& state, const Problem& exercise) {
    // What the student has entered, also in the calculators closed since.
    auto* main = app.loaded<tavomdi>();
    const Problem now = main ? main->session().current() : captureProblem(app, state);
    const Problem fill = withOtherLoads(exercise, state);
    if (replacesOwnInput(now, fill) &&
        !app.services().askYesNo("计算器中已有你输入的数据，用本题数据替换吗？", "用计算器验算"))
        return;
    putInputs(app, state, fill);
    for (const OpenWindow& w : fill.windows)
        bindingOf(w.calculator)->form(app).show();
    redoCalculations(app, fill);
}

} // namespace dremlo
