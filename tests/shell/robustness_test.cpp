// Whatever a student types into whatever box, and whatever they press afterwards, the program
// goes on: no exception, no hang, and never "inf" or "nan" on the screen. Everything the sweep
// brings up has its English too.

#include "app_fixture.h"
#include "platform/language.h"
#include "shell/tavomdi.h"

#include <algorithm>
#include <cctype>

namespace dremlo {
namespace {

struct Ref {
    std::string form, name;
    int index;
};

class Robustness : public AppFixture {
  protected:
    Control* lookup(const Ref& r) {
        Form* f = app.loaded(r.form);
        return f ? f->find(r.name, r.index) : nullptr;
    }

    std::vector<Ref> reachable(ControlKind kind) {
        std::vector<Ref> refs;
        for (Form* f : app.loadedForms())
            for (const auto& c : f->controls())
                if (c->kind() == kind && c->reachable())
                    refs.push_back({f->name(), c->name(), c->index()});
        return refs;
    }

    static bool showsNonNumber(const std::string& text) {
        std::string lower;
        for (char c : text)
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos;
    }

    void expectOnlyNumbersShown(const std::string& context) {
        for (Form* f : app.loadedForms())
            for (const auto& c : f->controls())
                EXPECT_FALSE(showsNonNumber(c->caption())) << context << " " << c->ref();
        for (const auto& line : services.log)
            EXPECT_FALSE(showsNonNumber(line)) << line;
    }

    void expectEnglishForAllShown(const std::string& context) {
        for (Form* f : app.loadedForms())
            for (const std::string& text : shownTexts(*f))
                EXPECT_EQ(untranslatedRuns(text), std::vector<std::string>{})
                    << context << ", in: " << text;
        // "msgbox STYLE TITLE | PROMPT", "inputbox TITLE | PROMPT | DEFAULT -> ANSWER": the
        // services translate each part on its own.
        for (const auto& line : services.log)
            for (std::size_t from = 0, bar = 0; bar != std::string::npos; from = bar + 3) {
                bar = line.find(" | ", from);
                const std::string part = line.substr(from, bar - from);
                EXPECT_EQ(untranslatedRuns(part), std::vector<std::string>{})
                    << context << ", in: " << part;
            }
    }
};

TEST_F(Robustness, NoInputEndsOrBreaksAnyCalculator) {
    const char* texts[] = {"",  "abc",   "-3",  "1e308",  "-1e308", "&HFFFF",
                           "0", "0.5",   "3m",  "1e10",   "99999",  ".",
                           "-", "1D400", "1,5", "1e-320", "2",      "1"};
    auto& main = app.form<tavomdi>();
    for (const char* menu : {"nznlmenu", "xblmenu", "wnmenu", "wdmenu"}) {
        for (const char* text : texts) {
            main.openCalculator(menu);
            app.collect();
            // Rounds, so that the dialogs and check forms a round opens are worked through in
            // the next one; the exit and cancel buttons are left alone to keep the forms and their
            // tables.
            for (int round = 0; round < 3; ++round) {
                for (const Ref& r : reachable(ControlKind::TextBox))
                    if (Control* c = lookup(r); c && c->reachable())
                        type(static_cast<TextBox&>(*c), text);
                for (const Ref& r : reachable(ControlKind::ComboBox)) {
                    auto* list = static_cast<ComboBox*>(lookup(r));
                    for (int i = 0; list && i < static_cast<int>(list->items.size()); ++i) {
                        list->setListIndex(i);
                        app.collect();
                        list = static_cast<ComboBox*>(lookup(r));
                    }
                }
                for (ControlKind kind : {ControlKind::OptionButton, ControlKind::CommandButton})
                    for (const Ref& r : reachable(kind)) {
                        if (r.name == "endcom" || lookup(r)->caption() == "取消") continue;
                        services.answer(text); // for any input box the press opens
                        if (Control* c = lookup(r); c && c->reachable()) click(*c);
                        ASSERT_FALSE(services.ended) << menu << " " << r.form << "." << r.name;
                    }
            }
            expectOnlyNumbersShown(std::string(menu) + " with \"" + text + "\"");
            expectEnglishForAllShown(std::string(menu) + " with \"" + text + "\"");
        }
    }
}

} // namespace
} // namespace dremlo
