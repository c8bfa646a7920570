// The typed bindings between the problem's keys and the forms' members: every key of the
// schema reaches the control that version 1 of the file named for it, so that files of both
// versions, the report and the recorded presses mean the same boxes.

#include "app_fixture.h"
#include "shell/calculator_bindings.h"

#include <charconv>

namespace dremlo {
namespace {

// A control as version 1 named it: "jzText" or "jtext(0)".
Control* named(const Form& form, const std::string& ref) {
    std::string name = ref;
    int index = -1;
    if (const auto open = ref.find('('); open != std::string::npos) {
        name = ref.substr(0, open);
        std::from_chars(ref.data() + open + 1, ref.data() + ref.size(), index);
    }
    return form.find(name, index);
}

class CalculatorBindings : public AppFixture {};

TEST_F(CalculatorBindings, EveryCalculatorOfTheSchemaIsBoundToItsForm) {
    ASSERT_EQ(calculatorBindings().size(), problemSchema().size());
    for (const CalculatorSchema& calculator : problemSchema()) {
        const CalculatorBinding* binding = bindingOf(calculator.key);
        ASSERT_TRUE(binding) << calculator.key;
        EXPECT_EQ(&binding->schema(), &calculator);
        Form& form = binding->form(app);
        EXPECT_EQ(form.name(), calculator.form);
        EXPECT_EQ(binding->loaded(app), &form);
        EXPECT_EQ(bindingOf(form), binding);
    }
    EXPECT_FALSE(bindingOf("nothing"));
    EXPECT_FALSE(bindingOf(app.form("tavomdi")));
}

// A box filled through the binding, the others emptied, is the box version 1 named for its key.
TEST_F(CalculatorBindings, EachBoxIsTheOneVersion1NamedForItsKey) {
    for (const CalculatorBinding* binding : calculatorBindings()) {
        Form& form = binding->form(app);
        for (const Field& field : binding->schema().fields) {
            binding->apply(form, {{field.key, "2"}});
            app.collect();
            const CalculatorInputs captured = binding->capture(form);
            for (const Field& other : binding->schema().fields) {
                const auto* box = static_cast<const TextBox*>(named(form, other.v1Name));
                ASSERT_TRUE(box) << other.v1Name;
                const auto it = captured.find(other.key);
                EXPECT_EQ(it == captured.end() ? "" : it->second, box->text())
                    << binding->key() << "." << field.key << " applied, " << other.key << " read";
            }
            EXPECT_EQ(captured.at(field.key), "2") << binding->key() << "." << field.key;
        }
    }
}

// Choosing by the control version 1 named chooses the entry of that name, and the binding
// chooses it back.
TEST_F(CalculatorBindings, EachChoiceIsTheControlVersion1NamedForItsKey) {
    for (const CalculatorBinding* binding : calculatorBindings()) {
        Form& form = binding->form(app);
        for (const Choice& choice : binding->schema().choices)
            for (std::size_t i = 0; i < choice.names.size(); ++i) {
                const int index = static_cast<int>(i);
                if (Control* list = named(form, choice.v1Name))
                    static_cast<ComboBox*>(list)->setListIndex(index);
                else
                    form.find(choice.v1Name, index)->click();
                app.collect();
                EXPECT_EQ(binding->capture(form).at(choice.key), choice.names[i])
                    << binding->key() << "." << choice.key;
                binding->apply(form, {{choice.key, choice.names[choice.names.size() - 1 - i]}});
                app.collect();
                EXPECT_EQ(binding->capture(form).at(choice.key),
                          choice.names[choice.names.size() - 1 - i]);
            }
    }
}

TEST_F(CalculatorBindings, EachPressIsTheButtonVersion1NamedForIt) {
    for (const CalculatorBinding* binding : calculatorBindings()) {
        Form& form = binding->form(app);
        for (const Press& press : binding->schema().presses) {
            const auto controls = binding->press(form, press.key);
            ASSERT_TRUE(controls) << binding->key() << "." << press.key;
            // A calculation version 1 did not have ("选型") has no name there.
            if (press.v1Button) {
                EXPECT_EQ(&controls->button, named(form, press.v1Button));
            }
            // Only the diagrams are recorded in one mode of two: all sections.
            if (controls->mode) {
                EXPECT_EQ(controls->mode->ref(), "jmoption(1)");
            }
        }
        EXPECT_FALSE(binding->press(form, "nothing"));
    }
}

} // namespace
} // namespace dremlo
