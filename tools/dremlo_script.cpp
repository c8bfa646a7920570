// dremlo-script: replays a student's session on the headless program, one command a line,
// and prints what the program shows. The end-to-end tests are such scripts with their
// expected output beside them.

#include "platform/application.h"
#include "platform/scripted_services.h"
#include "shell/program.h"
#include "shell/tavomdi.h"
#include "state/shared_state.h"

#include <charconv>
#include <clocale>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace dremlo;

namespace {

// Thrown for a fault in the script itself, such as an unknown command, name or property or a bad
// number. main reports it as FILE:LINE: message and exits with 2; any other exception exits with
// 1.
struct ScriptError {
    std::string message;
};

// std::to_chars without a format writes the shortest text that reads back to the same value and
// ignores the locale, so 0.5 prints as 0.5 and 3.0 as 3.
template <class T> std::string shortest(T value) {
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

// Keeps the low 24 bits and prints them as six upper-case hex digits, so 0x1FF8000 prints FF8000;
// eight bytes hold the six digits and the terminator.
std::string colorText(Color color) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%06X", color & 0xFFFFFFu);
    return buf;
}

std::string boolText(bool value) {
    return value ? "True" : "False";
}

// "name" or "name(3)".
struct Name {
    std::string name;
    // -1 when the text has no parenthesised index.
    int index = -1;
};

// Splits Text1(3) into Text1 and 3. The text must end in ')' with only decimal digits inside, so
// Text1() and Text1(3)x are script errors, while a name without '(' is taken whole.
Name parseName(const std::string& text) {
    const auto open = text.find('(');
    if (open == std::string::npos) return {text, -1};
    if (text.back() != ')') throw ScriptError{"bad reference: " + text};
    const std::string digits = text.substr(open + 1, text.size() - open - 2);
    int index = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (ec != std::errc() || ptr != digits.data() + digits.size() || digits.empty())
        throw ScriptError{"bad index in reference: " + text};
    return {text.substr(0, open), index};
}

// Cuts at every dot and keeps empty pieces: frm.Text1.Text gives three parts, frm. gives frm and
// an empty part, and an empty reference gives one empty part. Callers judge a reference by its
// part count.
std::vector<std::string> splitDots(const std::string& ref) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : ref) {
        if (c == '.') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

std::string tableText(const std::string& name, const LoadTable& table) {
    if (table.empty()) return name + " = empty";
    std::string out =
        name + " = " + std::to_string(table.rows()) + " x " + std::to_string(table.columns());
    for (int r = 1; r <= table.rows(); ++r) {
        out += "\n";
        // Appended piece by piece: "" + text draws a false -Wrestrict from release builds.
        for (int c = 1; c <= table.columns(); ++c) {
            if (c > 1) out += ' ';
            out += shortest(table(r, c));
        }
    }
    return out;
}

// Drives one headless program for one script. Each line becomes a user action on its forms or a
// print of what they show, and after each, a collect pass runs before the end of the program is
// checked.
class Runner {
  public:
    // The language is set and the log routed to standard output before any form is registered or
    // the program started, so start-up already runs under the chosen language and its log lines
    // reach the output.
    Runner(bool welcome, Language language) {
        services_.language = language;
        services_.onLog = [](const std::string& line) { std::cout << line << '\n'; };
        registerForms(app_, state_);
        startProgram(app_, welcome);
        app_.collect();
    }

    // Runs one line; false once the program has ended.
    bool run(const std::string& line) {
        // Blank lines and lines whose first character is '#' do nothing; a '#' after leading
        // spaces is not a comment and fails as an unknown, empty command.
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') return true;
        const auto space = line.find(' ');
        const std::string command = line.substr(0, space);
        // Only the first space separates, and further spaces stay in rest: type frm.Text1  a types
        // a text with a leading space.
        const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
        if (command == "menu")
            menu(rest);
        else if (command == "type")
            type(rest);
        else if (command == "click")
            userAct(rest, false);
        else if (command == "dblclick")
            userAct(rest, true);
        else if (command == "choose")
            choose(rest);
        else if (command == "answer")
            services_.answer(rest);
        else if (command == "tick")
            tick(rest);
        else if (command == "show")
            show(rest);
        else if (command == "save" || command == "open")
            problemFile(command, rest);
        else if (command == "export")
            exportPicture(rest);
        else
            throw ScriptError{"unknown command: " + command};
        // Runs after every command that did not throw, answer included, before the ended flag is
        // read.
        app_.collect();
        // Once the program has ended, main stops reading and exits with 0, leaving any later lines
        // unread.
        return !services_.ended;
    }

  private:
    // With no space the whole text is the first word and the rest is empty.
    static std::pair<std::string, std::string> firstWord(const std::string& text) {
        const auto space = text.find(' ');
        if (space == std::string::npos) return {text, ""};
        return {text.substr(0, space), text.substr(space + 1)};
    }

    // An action the user could not perform is not an error, for instance when its form is unloaded
    // or hidden or its control is unreachable; the printed line lets the expected output record
    // it.
    void ignored(const std::string& ref) { std::cout << "ignored " << ref << '\n'; }

    // Tells a misspelt form name, which stops the script, apart from a known form that just is not
    // loaded now.
    void requireForm(const std::string& name) {
        if (!app_.knows(name)) throw ScriptError{"unknown form: " + name};
    }

    // The control a reference names, or null when its form is not loaded.
    Control* control(const std::string& ref) {
        const auto parts = splitDots(ref);
        // A reference must be exactly FORM.CONTROL, with an optional index on the control as in
        // Text1(2); an unknown form or control throws instead of returning null.
        if (parts.size() != 2) throw ScriptError{"not a control reference: " + ref};
        requireForm(parts[0]);
        Form* form = app_.loaded(parts[0]);
        if (!form) return nullptr;
        const Name name = parseName(parts[1]);
        Control* found = form->find(name.name, name.index);
        if (!found) throw ScriptError{"unknown control: " + ref};
        return found;
    }

    // A loaded main form without the entry is a script error even when hidden. The entry is
    // ignored only when the main form is unloaded or hidden, and an entry with no handler does
    // nothing.
    void menu(const std::string& item) {
        Form* main = app_.loaded("tavomdi");
        const MenuItem* entry = main ? main->findMenu(item) : nullptr;
        if (main && !entry) throw ScriptError{"unknown menu entry: " + item};
        if (!main || !main->visible()) return ignored(item);
        if (entry->onClick) entry->onClick();
    }

    // As the user choosing "保存" or "打开" and giving PATH in the file dialog.
    void problemFile(const std::string& command, const std::string& path) {
        if (path.empty()) throw ScriptError{command + " needs a path"};
        auto* main = app_.loaded<tavomdi>();
        if (!main || !main->visible()) return ignored(command);
        ProblemSession& session = main->session();
        // open goes ahead only when session.mayDiscard() returns true; otherwise the line ends
        // with nothing printed by the runner.
        if (command == "save")
            session.saveTo(path);
        else if (session.mayDiscard())
            session.openFile(path);
    }

    // The target's kind is checked before the path, and both before visibility, so misuse is
    // reported even when the export would be ignored. An unloaded form gives a null target, and
    // then only the path check applies.
    void exportPicture(const std::string& rest) {
        const auto [ref, path] = firstWord(rest);
        Control* target = control(ref);
        if (target && target->kind() != ControlKind::PictureBox)
            throw ScriptError{"not a picture box: " + ref};
        if (path.empty()) throw ScriptError{"export needs a path"};
        auto* main = app_.loaded<tavomdi>();
        // The picture must be on a visible form and pass shownInContainers(); otherwise the export
        // is ignored.
        if (!main || !target || !target->form().visible() || !target->shownInContainers())
            return ignored(ref);
        main->session().exportSvg(static_cast<PictureBox&>(*target), path);
    }

    // Replaces the box's whole text with everything after the reference, spaces included; an empty
    // rest sets an empty text.
    void type(const std::string& rest) {
        const auto [ref, text] = firstWord(rest);
        Control* target = control(ref);
        if (target && target->kind() != ControlKind::TextBox)
            throw ScriptError{"not a text box: " + ref};
        if (!target || !target->reachable()) return ignored(ref);
        static_cast<TextBox*>(target)->setText(text);
    }

    // A reference without a dot names a form and fires that form's own click or double-click
    // handler, if one is set. With a dot it acts on the control, which must be reachable.
    void userAct(const std::string& ref, bool twice) {
        if (ref.find('.') == std::string::npos) {
            requireForm(ref);
            Form* form = app_.loaded(ref);
            if (!form || !form->visible()) return ignored(ref);
            auto& handler = twice ? form->onDblClick : form->onClick;
            if (handler) handler();
            return;
        }
        Control* target = control(ref);
        if (!target || !target->reachable()) return ignored(ref);
        if (twice)
            target->dblClick();
        else
            target->click();
    }

    // Item numbers count from 0, so a list of three takes 0 to 2. An empty number is a bad index,
    // and the range is checked only while the form is loaded.
    void choose(const std::string& rest) {
        const auto [ref, number] = firstWord(rest);
        Control* target = control(ref);
        if (target && target->kind() != ControlKind::ComboBox)
            throw ScriptError{"not a drop-down list: " + ref};
        int index = 0;
        if (std::from_chars(number.data(), number.data() + number.size(), index).ec != std::errc())
            throw ScriptError{"bad list index: " + number};
        auto* list = static_cast<ComboBox*>(target);
        // No user can pick an item the list does not have.
        if (list && (index < 0 || index >= static_cast<int>(list->items.size())))
            throw ScriptError{"no item " + number + " in " + ref};
        if (!list || !list->reachable()) return ignored(ref);
        list->setListIndex(index);
    }

    // Without a count the timer ticks once; tick frm.Timer1 5 fires five ticks, with a collect
    // pass after each, as after a command.
    void tick(const std::string& rest) {
        const auto [ref, count] = firstWord(rest);
        Control* target = control(ref);
        if (target && target->kind() != ControlKind::Timer)
            throw ScriptError{"not a timer: " + ref};
        int times = 1;
        if (!count.empty() &&
            std::from_chars(count.data(), count.data() + count.size(), times).ec != std::errc())
            throw ScriptError{"bad tick count: " + count};
        for (int i = 0; i < times; ++i) {
            // The timer dies with its form; look it up afresh after every tick.
            if (services_.ended) return; // nothing runs, or prints, after the end
            Control* timer = control(ref);
            // If a tick unloaded the form, the remaining ticks are dropped with a single ignored
            // line.
            if (!timer) return ignored(ref);
            static_cast<Timer*>(timer)->tick();
            app_.collect();
        }
    }

    // Tries the word forms first, then shared-state names, then references, so a state name hides
    // a form of the same name. FORM.NAME shows a picture box's drawing when NAME is a control, and
    // otherwise a form property or variable. FORM.CONTROL.PROPERTY shows a control property, and
    // an unloaded form prints (not loaded).
    void show(const std::string& what) {
        if (what == "forms") {
            for (Form* form : app_.loadedForms())
                std::cout << form->name() << ' ' << boolText(form->visible()) << ' '
                          << shortest(form->left()) << ' ' << shortest(form->top()) << '\n';
            return;
        }
        if (auto text = stateText(what)) {
            std::cout << *text << '\n';
            return;
        }
        const auto parts = splitDots(what);
        if (parts.size() < 2 || parts.size() > 3) throw ScriptError{"unknown name: " + what};
        requireForm(parts[0]);
        Form* form = app_.loaded(parts[0]);
        const Name name = parseName(parts[1]);
        if (parts.size() == 2 && !form) {
            std::cout << what << " = (not loaded)\n";
            return;
        }
        if (parts.size() == 2) {
            if (Control* c = form->find(name.name, name.index)) {
                // A two-part name that matches a control must be a picture box; any other control
                // needs a property part.
                if (c->kind() != ControlKind::PictureBox)
                    throw ScriptError{"only a picture box can be shown whole: " + what};
                printDrawing(static_cast<PictureBox&>(*c));
                return;
            }
            std::cout << what << " = " << shown(formProperty(*form, parts[1])) << '\n';
            return;
        }
        if (!form) {
            std::cout << what << " = (not loaded)\n";
            return;
        }
        Control* c = form->find(name.name, name.index);
        if (!c) throw ScriptError{"unknown control: " + parts[0] + "." + parts[1]};
        std::cout << what << " = " << shown(controlProperty(*c, parts[2])) << '\n';
    }

    // A text as the student reads it, in the language the program speaks now.
    std::string shown(const std::string& text) const { return translate(text, services_.language); }

    // The fixed properties are checked first, so a form variable named like one of them is never
    // reached; a name that is neither throws.
    std::string formProperty(const Form& form, const std::string& property) {
        if (property == "Caption") return form.caption();
        if (property == "Visible") return boolText(form.visible());
        if (property == "Left") return shortest(form.left());
        if (property == "Top") return shortest(form.top());
        if (property == "Width") return shortest(form.width());
        if (property == "Height") return shortest(form.height());
        if (auto value = form.variable(property)) return *value;
        throw ScriptError{"unknown property or variable: " + form.name() + "." + property};
    }

    // Text, Value, ListIndex and Interval apply only to the kinds tested; asked of any other kind
    // they fall through to the error.
    std::string controlProperty(const Control& c, const std::string& property) {
        if (property == "Caption") return c.caption();
        if (property == "Enabled") return boolText(c.enabled());
        if (property == "Visible") return boolText(c.visible());
        if (property == "Left") return shortest(c.left());
        if (property == "Top") return shortest(c.top());
        if (property == "Width") return shortest(c.width());
        if (property == "Height") return shortest(c.height());
        if (property == "Tag") return c.tag();
        if (property == "ForeColor") return colorText(c.foreColor());
        if (property == "Text") {
            if (c.kind() == ControlKind::TextBox) return static_cast<const TextBox&>(c).text();
            if (c.kind() == ControlKind::ComboBox) return static_cast<const ComboBox&>(c).text();
        }
        if (property == "Value" && c.kind() == ControlKind::OptionButton)
            return boolText(static_cast<const OptionButton&>(c).value());
        if (property == "ListIndex" && c.kind() == ControlKind::ComboBox)
            return std::to_string(static_cast<const ComboBox&>(c).listIndex());
        if (property == "Interval" && c.kind() == ControlKind::Timer)
            return std::to_string(static_cast<const Timer&>(c).interval);
        throw ScriptError{"unknown property of " + c.ref() + ": " + property};
    }

    // Prints the scale rectangle, then each display-list operation in drawing order. Lines and
    // points carry their colour in hex, and texts pass through shown like other displayed text.
    void printDrawing(const PictureBox& picture) {
        const ScaleRect s = picture.scaleRect();
        std::cout << "scale " << shortest(s.x1) << ' ' << shortest(s.y1) << ' ' << shortest(s.x2)
                  << ' ' << shortest(s.y2) << '\n';
        for (const DrawOp& op : picture.displayList()) {
            switch (op.kind) {
            case DrawOp::Kind::Line:
                std::cout << "line " << shortest(op.x1) << ' ' << shortest(op.y1) << ' '
                          << shortest(op.x2) << ' ' << shortest(op.y2) << ' ' << colorText(op.color)
                          << '\n';
                break;
            case DrawOp::Kind::Point:
                std::cout << "point " << shortest(op.x1) << ' ' << shortest(op.y1) << ' '
                          << colorText(op.color) << '\n';
                break;
            case DrawOp::Kind::Text:
                std::cout << "text " << shortest(op.x1) << ' ' << shortest(op.y1) << ' '
                          << shown(picture.textOf(op)) << '\n';
                break;
            }
        }
    }

    // Looks the name up among tables, flags, single values and the two xbl entries, and the last
    // match wins. No match returns empty, so show goes on to form references.
    std::optional<std::string> stateText(const std::string& name) {
        const SharedState& s = state_;
        std::optional<std::string> text;
        forEachTable(s, [&](const char*, const char* key, const LoadTable& table) {
            if (name == key) text = tableText(name, table);
        });
        forEachFlag(s, [&](const char*, const char* key, bool flag) {
            if (name == key) text = name + " = " + boolText(flag);
        });
        forEachSingle(s, [&](const char*, const char* key, double value) {
            if (name == key) text = name + " = " + shortest(value);
        });
        if (name == "xblPlane") text = name + " = " + std::to_string(s.xbl.xblPlane);
        // Both entries of xblAbsMax go on one line, separated by a space.
        if (name == "xblAbsMax")
            text = name + " = " + shortest(s.xbl.xblAbsMax[0]) + " " + shortest(s.xbl.xblAbsMax[1]);
        return text;
    }

    ScriptedServices services_;
    SharedState state_;
    // app_ must stay after services_: members are initialised in declaration order, and app_ is
    // built from services_.
    Application app_{services_};
};

} // namespace

// Exit status is 0 when the script runs out or the program ends, and 1 when the program throws. It
// is 2 for a usage error, an unopenable file or a script error.
int main(int argc, char** argv) {
    // The C library's locale from the environment, as the Qt program has it, so that a number
    // conversion that followed the locale would show here too.
    std::setlocale(LC_ALL, "");
    bool welcome = false;
    Language language = Language::Chinese;
    std::string file;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // chosen is set only for --lang followed by a code that languageOfCode accepts, and then
        // the code is consumed. Otherwise --lang falls through to the usage message.
        const std::optional<Language> chosen =
            arg == "--lang" && i + 1 < argc ? languageOfCode(argv[i + 1]) : std::nullopt;
        if (arg == "--welcome") {
            welcome = true;
        } else if (chosen) {
            language = *chosen;
            ++i;
        } else if (file.empty() && arg.rfind("--", 0) != 0) {
            file = arg;
        } else {
            std::cerr << "usage: dremlo-script [--welcome] [--lang zh|en] [FILE]\n";
            return 2;
        }
    }
    std::ifstream in;
    if (!file.empty()) {
        in.open(file);
        if (!in) {
            std::cerr << "dremlo-script: cannot open " << file << '\n';
            return 2;
        }
    }
    // Without a file the script is read from standard input, and errors name it <stdin>.
    std::istream& script = file.empty() ? std::cin : in;
    Runner runner(welcome, language);
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        // Drops a trailing carriage return so that scripts saved with CRLF line ends read like
        // their LF form.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        try {
            // A false return means the program has ended.
            if (!runner.run(line)) break;
        } catch (const ScriptError& e) {
            // Flushing first keeps the output of earlier lines ahead of the error when both
            // streams go to one place.
            std::cout.flush();
            std::cerr << (file.empty() ? "<stdin>" : file) << ':' << number << ": " << e.message
                      << '\n';
            return 2;
        } catch (const std::exception& e) {
            // A fault of the program, not of the script: one line, and the run ends.
            std::cout.flush();
            std::cerr << (file.empty() ? "<stdin>" : file) << ':' << number
                      << ": dremlo-script: " << e.what() << '\n';
            return 1;
        }
    }
    return 0;
}
