#pragma once
// A student at the program: at every step they pick among what a user can reach at that moment
// (the main menu, and the controls of every visible form, whatever forms the program has), and
// what they did is kept as a script for dremlo-script. Where the choices come from is left to
// the caller: a seeded random source for the random sessions, the fuzzer's bytes for a fuzz
// target.

#include "platform/application.h"
#include "platform/scripted_services.h"
#include "shell/program.h"
#include "shell/tavomdi.h"
#include "state/shared_state.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace dremlo::sessions {

// The student's choices: a number below n, an event of probability p, a text to type.
class Choices {
  public:
    virtual ~Choices() = default;
    virtual int below(int n) = 0;
    virtual bool chance(double p) = 0;
    virtual std::string text() = 0;
};

// Names of the shared tables and records the runner prints.
inline std::vector<std::string> stateNames() {
    const SharedState state;
    std::vector<std::string> names;
    forEachTable(
        state, [&](const char*, const char* name, const LoadTable&) { names.emplace_back(name); });
    names.emplace_back("xblAbsMax");
    forEachSingle(state, [&](const char*, const char* name, float) { names.emplace_back(name); });
    return names;
}

inline bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "inf" or "nan" as a word of its own, in any case ("-nan", "1.#INF", "x=inf"; not "info").
inline bool showsNonNumber(const std::string& line) {
    std::string lower = line;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (const char* word : {"inf", "nan"})
        for (auto at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
            const bool before = at > 0 && isLetter(lower[at - 1]);
            const bool after = at + 3 < lower.size() && isLetter(lower[at + 3]);
            if (!before && !after) return true;
        }
    return false;
}

class Student {
  public:
    // With a `problemFile`, the student now and then saves the problem there and opens it
    // again, so that the calculations redone on opening and the inputs kept are played too.
    explicit Student(Choices& choices, std::string problemFile = {})
        : choices_(choices), problemFile_(std::move(problemFile)) {
        registerForms(app, state);
        startProgram(app, false);
        app.collect();
    }

    // Plays up to `actions` steps, calling `afterStep` after each; an exception a handler
    // throws goes to the caller, with the script up to it in `script`.
    void play(int actions, const std::function<void()>& afterStep = {}) {
        for (int i = 0; i < actions && !services.ended; ++i) {
            step();
            app.collect();
            if (afterStep) afterStep();
        }
    }

    // Show commands for every text, drawing, table and window at the end of a session.
    void showEverything() {
        for (Form* form : app.loadedForms())
            showForm(*form);
        for (const std::string& name : stateNames())
            script.push_back(std::string("show ") + name);
        script.push_back("show forms");
    }

    ScriptedServices services;
    SharedState state;
    Application app{services};
    std::vector<std::string> script; // what the student did, as runner commands

  private:
    int below(int n) { return choices_.below(n); }
    bool chance(double p) { return choices_.chance(p); }
    std::string text() { return choices_.text(); }

    struct Action {
        std::string line;
        std::function<void()> run;
        int weight;
    };

    static bool touchesFiles(const std::string& name) {
        static const std::set<std::string> kFileCommands{"newmenu",    "openmenu",   "savemenu",
                                                         "saveasmenu", "exportmenu", "reportmenu", "exercisemenu",
                                                         "printmenu",  "previewmenu"};
        return kFileCommands.contains(name) || name.starts_with("recent");
    }

    void collectMenu(const std::vector<MenuItem>& items, std::vector<Action>& out) {
        for (const MenuItem& item : items) {
            collectMenu(item.items, out);
            // Leaving the program is the one thing a session never asks for; the file commands
            // would read and write whatever paths the session types (the problem-file reader
            // has a fuzz target of its own).
            if (!item.onClick || item.name == "exit" || touchesFiles(item.name)) continue;
            out.push_back({"menu " + item.name, item.onClick, 2});
        }
    }

    std::vector<Action> reachableActions() {
        std::vector<Action> out;
        Form* main = app.loaded("tavomdi");
        if (main && main->visible()) collectMenu(main->menu, out);
        for (Form* form : app.loadedForms()) {
            if (!form->visible()) continue;
            // A student works mostly in the window just opened.
            const int focus = form->name() == focus_ ? 6 : 1;
            if (form->onClick) out.push_back({"click " + form->name(), form->onClick, 1});
            for (const auto& owned : form->controls()) {
                Control* c = owned.get();
                if (!c->reachable()) continue;
                const std::string ref = form->name() + "." + c->ref();
                switch (c->kind()) {
                case ControlKind::TextBox: {
                    const std::string typed = text();
                    out.push_back({"type " + ref + " " + typed,
                                   [c, typed] { static_cast<TextBox*>(c)->setText(typed); },
                                   4 * focus});
                    break;
                }
                case ControlKind::CommandButton: {
                    // Leaving a window or discarding its table ends the work there: now and then.
                    const std::string& caption = c->caption();
                    const bool leaves = caption.find("退") != std::string::npos ||
                                        caption.find("取消") != std::string::npos;
                    out.push_back({"click " + ref, [c] { c->click(); }, leaves ? 1 : 4 * focus});
                    break;
                }
                case ControlKind::OptionButton:
                    out.push_back({"click " + ref, [c] { c->click(); }, focus});
                    break;
                case ControlKind::Label:
                case ControlKind::Image:
                case ControlKind::PictureBox:
                    if (chance(0.5))
                        out.push_back({"click " + ref, [c] { c->click(); }, 1});
                    else
                        out.push_back({"dblclick " + ref, [c] { c->dblClick(); }, 1});
                    break;
                case ControlKind::ComboBox: {
                    auto* list = static_cast<ComboBox*>(c);
                    if (list->items.empty()) break;
                    const int index = below(static_cast<int>(list->items.size()));
                    out.push_back({"choose " + ref + " " + std::to_string(index),
                                   [list, index] { list->setListIndex(index); }, 2 * focus});
                    break;
                }
                default:
                    break;
                }
            }
        }
        return out;
    }

    // As the runner's "save" and "open" do: the user gives the path in the file dialogs.
    void saveAndOpen() {
        auto* main = app.loaded<tavomdi>();
        if (!main || !main->visible()) return;
        script.push_back("save " + problemFile_);
        main->session().saveTo(problemFile_);
        app.collect();
        script.push_back("open " + problemFile_);
        if (main->session().mayDiscard()) main->session().openFile(problemFile_);
    }

    void step() {
        if (!problemFile_.empty() && chance(0.03)) return saveAndOpen();
        std::vector<Action> actions = reachableActions();
        if (actions.empty()) return;
        int total = 0;
        for (const Action& a : actions)
            total += a.weight;
        int pick = below(total);
        std::size_t i = 0;
        while (pick >= actions[i].weight)
            pick -= actions[i++].weight;
        // An answer ready for any input box the action opens.
        if (chance(0.3)) {
            const std::string answer = text();
            script.push_back("answer " + answer);
            services.answer(answer);
        }
        script.push_back(actions[i].line);
        const std::vector<Form*> before = app.loadedForms();
        actions[i].run();
        // A window that came up takes the focus; a closed one gives it back to any other.
        for (Form* form : app.loadedForms())
            if (form->visible() && std::find(before.begin(), before.end(), form) == before.end())
                focus_ = form->name();
        if (Form* focused = app.loaded(focus_); !focused || !focused->visible())
            if (Form* other = randomVisibleForm()) focus_ = other->name();
        // Now and then what a student looks at; drawings are wiped by the next draw.
        if (Form* form = randomVisibleForm(); form && chance(0.08)) showForm(*form);
    }

    Form* randomVisibleForm() {
        std::vector<Form*> visible;
        for (Form* form : app.loadedForms())
            if (form->visible()) visible.push_back(form);
        return visible.empty() ? nullptr : visible[below(static_cast<int>(visible.size()))];
    }

    void showForm(const Form& form) {
        for (const auto& c : form.controls()) {
            const std::string ref = form.name() + "." + c->ref();
            switch (c->kind()) {
            case ControlKind::Label:
                script.push_back("show " + ref + ".Caption");
                break;
            case ControlKind::TextBox:
                script.push_back("show " + ref + ".Text");
                break;
            case ControlKind::PictureBox:
                script.push_back("show " + ref);
                break;
            default:
                break;
            }
        }
    }

    Choices& choices_;
    std::string problemFile_;
    std::string focus_;
};

} // namespace dremlo::sessions
