#include "shell/problem_forms.h"

#include "bending/cjlfrm.h"
#include "bending/xblnlfrm.h"
#include "combined/wnfrm.h"
#include "platform/scripted_services.h"
#include "practice/lxfrm.h"
#include "shell/program.h"
#include "shell/tavomdi.h"
#include "torsion/nznlfrm.h"
#include "torsion/qdnlfrm.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace dremlo {
namespace {

// "jzText" or "jtext(0)".
Control& control(const Form& form, const std::string& ref) {
    std::string name = ref;
    int index = -1;
    if (const auto open = ref.find('('); open != std::string::npos) {
        name = ref.substr(0, open);
        std::from_chars(ref.data() + open + 1, ref.data() + ref.size(), index);
    }
    Control* found = form.find(name, index);
    if (!found) throw std::logic_error("problem schema names a missing control: " + ref);
    return *found;
}

int chosen(const Form& form, const Choice& choice) {
    if (Control* list = form.find(choice.control, -1);
        list && list->kind() == ControlKind::ComboBox)
        return static_cast<ComboBox*>(list)->listIndex();
    for (std::size_t i = 0; i < choice.names.size(); ++i)
        if (static_cast<OptionButton*>(form.find(choice.control, static_cast<int>(i)))->value())
            return static_cast<int>(i);
    return -1;
}

// As the student chose: a list or an option raises its Click.
void choose(Form& form, const Choice& choice, int index) {
    if (Control* list = form.find(choice.control, -1);
        list && list->kind() == ControlKind::ComboBox)
        return static_cast<ComboBox*>(list)->setListIndex(index);
    if (index >= 0) return form.find(choice.control, index)->click();
    for (std::size_t i = 0; i < choice.names.size(); ++i)
        static_cast<OptionButton*>(form.find(choice.control, static_cast<int>(i)))->setValue(false);
}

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

CalculatorInputs captureInputs(const Form& form, const CalculatorSchema& calculator) {
    CalculatorInputs inputs;
    for (const Choice& c : calculator.choices)
        if (const int index = chosen(form, c); index >= 0)
            inputs[c.key] = c.names[static_cast<std::size_t>(index)];
    for (const Field& f : calculator.fields)
        if (const std::string& text = static_cast<TextBox&>(control(form, f.control)).text();
            !text.empty())
            inputs[f.key] = text;
    return inputs;
}

void applyInputs(Form& form, const CalculatorSchema& calculator, const CalculatorInputs& inputs) {
    for (const Choice& c : calculator.choices) {
        const auto it = inputs.find(c.key);
        const auto at = it == inputs.end() ? c.names.end()
                                           : std::find(c.names.begin(), c.names.end(), it->second);
        choose(form, c, at == c.names.end() ? -1 : static_cast<int>(at - c.names.begin()));
    }
    for (const Field& f : calculator.fields) {
        const auto it = inputs.find(f.key);
        static_cast<TextBox&>(control(form, f.control))
            .setText(it == inputs.end() ? std::string() : it->second);
    }
}

Problem captureProblem(const Application& app, const SharedState& state, Problem kept) {
    kept.nznl = state.nznl;
    kept.xbl = state.xbl;
    kept.cjl = state.cjl;
    kept.windows.clear();
    for (Form* form : app.loadedForms()) {
        const CalculatorSchema* calculator = calculatorOfForm(form->name());
        if (!calculator) continue;
        kept.calculators[calculator->key] = captureInputs(*form, *calculator);
        if (form->visible()) kept.windows.push_back({calculator->key, form->left(), form->top()});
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
        const CalculatorSchema& schema = *calculatorOf(calculator);
        it = fresh.emplace(calculator, captureInputs(app.form(schema.form), schema)).first;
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

std::vector<KeptPicture> keepPictures(const Form& form) {
    std::vector<KeptPicture> out;
    for (const auto& c : form.controls()) {
        if (c->kind() != ControlKind::PictureBox) continue;
        KeptPicture kept{c->ref(), static_cast<const PictureBox&>(*c).drawing(), {}};
        for (const auto& inside : form.controls())
            if (inside->container() == c.get() && inside->kind() == ControlKind::Label)
                kept.labels.push_back({inside->ref(), inside->caption(), inside->left(),
                                       inside->top(), inside->visible()});
        out.push_back(std::move(kept));
    }
    return out;
}

void showPictures(Form& form, const std::vector<KeptPicture>& pictures) {
    for (const KeptPicture& kept : pictures) {
        static_cast<PictureBox&>(control(form, kept.ref)).setDrawing(kept.drawing);
        for (const KeptLabel& l : kept.labels) {
            Control& label = control(form, l.ref);
            label.setCaption(l.caption);
            label.move(l.left, l.top);
            label.setVisible(l.visible);
        }
    }
}

void clearProblem(Application& app, SharedState& state) {
    for (Form* form : app.loadedForms())
        if (form->kind() == FormKind::MdiChild) app.unload(*form);
    app.collect();
    state.nznl = {};
    state.xbl = {};
    state.cjl = {};
}

void restoreLoads(Application& app, SharedState& state, const Problem& problem) {
    state.nznl = problem.nznl;
    state.xbl = problem.xbl;
    state.cjl = problem.cjl;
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
}

bool redoPress(Application& app, const std::string& key) {
    const Press* press = pressOf(key);
    const CalculatorSchema* calculator = calculatorOf(key.substr(0, key.find('.')));
    Form* form = press && calculator ? app.loaded(calculator->form) : nullptr;
    if (!form) return false;
    Control& button = control(*form, press->button);
    if (!button.enabledInContainers()) return false;
    if (*press->mode) control(*form, press->mode).click();
    button.click();
    app.collect();
    return true;
}

namespace {

// The problem's inputs in the calculators of its windows and in those their checks read,
// loaded without a window, and its loads in the shared state.
void putInputs(Application& app, SharedState& state, const Problem& problem) {
    for (const OpenWindow& w : problem.windows) {
        const CalculatorSchema& calculator = *calculatorOf(w.calculator);
        const auto inputs = problem.calculators.find(w.calculator);
        applyInputs(app.form(calculator.form), calculator,
                    inputs == problem.calculators.end() ? CalculatorInputs{} : inputs->second);
    }
    // The checks read their calculator: (a check, the calculator it reads).
    static const std::pair<const char*, const char*> kReads[] = {
        {"steppedShaft", "shaft"}, {"sectionCheck", "beam"}, {"deflection", "beam"}};
    for (const auto& [check, read] : kReads) {
        const auto inputs = problem.calculators.find(read);
        const CalculatorSchema& calculator = *calculatorOf(read);
        if (inputs != problem.calculators.end() && app.loaded(calculatorOf(check)->form) &&
            !app.loaded(calculator.form))
            applyInputs(app.form(calculator.form), calculator, inputs->second);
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
    }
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
           own(was.cjl, will.cjl, none.cjl) ||
           (fill.calculators.count("combined") && own(was.combined, will.combined, none.combined));
}

} // namespace

void applyProblem(Application& app, SharedState& state, const Problem& problem) {
    clearProblem(app, state);
    putInputs(app, state, problem);
    for (const OpenWindow& w : problem.windows) {
        Form& form = app.form(calculatorOf(w.calculator)->form);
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
        app.form(calculatorOf(w.calculator)->form).show();
    redoCalculations(app, fill);
}

} // namespace dremlo
