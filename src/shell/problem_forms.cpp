#include "shell/problem_forms.h"

#include "combined/wnfrm.h"
#include "platform/scripted_services.h"
#include "practice/lxfrm.h"
#include "shell/program.h"
#include "shell/tavomdi.h"
#include "torsion/qdnlfrm.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

namespace dremlo {
namespace {

// "jzText" or "jtext(0)".
Control& control(const Form& form, const std::string& ref, int index = -1) {
    std::string name = ref;
    if (const auto open = ref.find('('); open != std::string::npos) {
        name = ref.substr(0, open);
        std::from_chars(ref.data() + open + 1, ref.data() + ref.size(), index);
    }
    Control* found = form.find(name, index);
    if (!found) throw std::logic_error("problem schema names a missing control: " + ref);
    return *found;
}

int chosen(const Form& form, const Choice& choice) {
    if (Control* list = form.find(choice.name, -1); list && list->kind() == ControlKind::ComboBox)
        return static_cast<ComboBox*>(list)->listIndex();
    for (int i = 0; i < choice.count; ++i)
        if (static_cast<OptionButton&>(control(form, choice.name, i)).value()) return i;
    return -1;
}

// As the student chose: a list or an option raises its Click.
void choose(Form& form, const Choice& choice, int index) {
    if (Control* list = form.find(choice.name, -1); list && list->kind() == ControlKind::ComboBox)
        return static_cast<ComboBox*>(list)->setListIndex(index);
    if (index >= 0) return static_cast<OptionButton&>(control(form, choice.name, index)).click();
    for (int i = 0; i < choice.count; ++i)
        static_cast<OptionButton&>(control(form, choice.name, i)).setValue(false);
}

int counter(const Form& form, const std::string& name) {
    const auto text = form.variable(name).value_or("0");
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void setCounters(Form& form, const std::map<std::string, int>& counters) {
    auto* check = dynamic_cast<qdnlfrm*>(&form);
    if (!check) return;
    for (const auto& [name, value] : counters)
        (name == "segRow" ? check->segRow : check->nextCount) = static_cast<std::int16_t>(value);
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

Problem captureProblem(const Application& app, const SharedState& state) {
    Problem problem;
    problem.nznl = state.nznl;
    problem.xbl = state.xbl;
    problem.cjl = state.cjl;
    for (Form* form : app.loadedForms()) {
        const FormSchema* schema = schemaOf(form->name());
        if (!schema) continue;
        FormInputs f{form->name(), form->visible(), form->left(), form->top(), {}, {}, {}, {},
                     {}};
        for (const char* ref : schema->texts)
            f.texts[ref] = static_cast<TextBox&>(control(*form, ref)).text();
        for (const Choice& c : schema->choices)
            f.choices[c.name] = chosen(*form, c);
        for (const char* ref : schema->switches)
            f.enabled[ref] = control(*form, ref).enabled();
        for (const char* ref : schema->tags)
            f.tags[ref] = control(*form, ref).tag();
        for (const char* name : schema->counters)
            f.counters[name] = counter(*form, name);
        problem.forms.push_back(std::move(f));
    }
    if (const auto* combined = app.loaded<wnfrm>())
        problem.combined = {combined->drawnTorsion(), combined->drawnPlanes()};
    if (const auto* practice = app.loaded<lxfrm>()) problem.practice = practice->record();
    return problem;
}

bool holdsInput(const FormInputs& inputs) {
    // The inputs of each form as it opens, taken once from a fresh run of its own.
    static std::map<std::string, FormInputs> fresh;
    auto it = fresh.find(inputs.form);
    if (it == fresh.end()) {
        ScriptedServices services;
        SharedState state;
        Application app(services);
        registerForms(app, state);
        app.form(inputs.form); // its Load may open another form too
        for (FormInputs& f : captureProblem(app, state).forms)
            if (f.form == inputs.form) it = fresh.emplace(f.form, std::move(f)).first;
    }
    FormInputs opened = it->second;
    opened.shown = inputs.shown;
    opened.left = inputs.left;
    opened.top = inputs.top;
    return inputs != opened;
}

Problem enteredProblem(Problem problem) {
    std::erase_if(problem.forms, [](const FormInputs& f) { return !holdsInput(f); });
    for (FormInputs& f : problem.forms)
        f.left = f.top = 0; // where a window stands is no part of the problem
    return problem;
}

void clearProblem(Application& app, SharedState& state) {
    for (Form* form : app.loadedForms())
        if (form->kind() == FormKind::MdiChild) app.unload(*form);
    app.collect();
    state.nznl = {};
    state.xbl = {};
    state.cjl = {};
}

void applyProblem(Application& app, SharedState& state, const Problem& problem) {
    clearProblem(app, state);
    // The inputs as the student would enter them, so that every handler runs: lists and
    // options first (a list may set a count), then the texts.
    for (const FormInputs& f : problem.forms) {
        Form& form = app.form(f.form);
        const FormSchema& schema = *schemaOf(f.form);
        for (const Choice& c : schema.choices)
            if (auto it = f.choices.find(c.name); it != f.choices.end())
                choose(form, c, it->second);
        for (const auto& [ref, text] : f.texts)
            static_cast<TextBox&>(control(form, ref)).setText(text);
    }
    // Then what the handlers derived along the way is replaced by what was saved.
    state.nznl = problem.nznl;
    state.xbl = problem.xbl;
    state.cjl = problem.cjl;
    for (const FormInputs& f : problem.forms) {
        Form& form = app.form(f.form);
        for (const auto& [ref, on] : f.enabled)
            control(form, ref).setEnabled(on);
        for (const auto& [ref, tag] : f.tags)
            control(form, ref).setTag(tag);
        setCounters(form, f.counters);
        const auto [left, top] = inView(app, form, f.left, f.top);
        form.move(left, top);
        if (f.shown)
            form.show();
        else
            form.hide();
    }
    if (auto* combined = app.loaded<wnfrm>()) {
        combined->keepTorsion(problem.combined.torsion);
        for (int plane : {0, 1})
            combined->keepBending(plane, problem.combined.planes[static_cast<std::size_t>(plane)]);
    }
    if (problem.practice) {
        lxfrm& practice = app.form<lxfrm>();
        practice.restore(*problem.practice);
        practice.show();
    }
}

} // namespace dremlo
