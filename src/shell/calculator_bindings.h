#pragma once
// How the program reaches a calculator's form by meaning: each key of the problem's schema
// ("shaft": "length", "support", "diagram") bound to the typed member of the form class that
// holds it (nznlfrm::zcText, xblnlfrm::gdOption, nznlfrm::jsCom). The problem knows no forms;
// the forms know no problem; only these bindings know both.

#include "platform/application.h"
#include "problem/problem.h"

#include <optional>
#include <string>

namespace dremlo {

class CalculatorBinding {
  public:
    explicit CalculatorBinding(const CalculatorSchema& schema) : schema_(schema) {}
    virtual ~CalculatorBinding() = default;
    CalculatorBinding(const CalculatorBinding&) = delete;
    CalculatorBinding& operator=(const CalculatorBinding&) = delete;

    const CalculatorSchema& schema() const { return schema_; }
    const char* key() const { return schema_.key; }

    // Its form when loaded; loading it (raising Load) when not.
    virtual Form* loaded(const Application& app) const = 0;
    virtual Form& form(Application& app) const = 0;
    // Whether `form` is this calculator's.
    virtual bool binds(const Form& form) const = 0;

    // What the student entered into `form`: the choices made and the boxes not empty.
    virtual CalculatorInputs capture(const Form& form) const = 0;
    // As the student would enter them, so that every handler runs: choices first (a list may
    // set a count), then the boxes; a choice or box the inputs lack is cleared.
    virtual void apply(Form& form, const CalculatorInputs& inputs) const = 0;

    // The button that makes a calculation (by its key, "diagram") and the option it is made
    // in when made again, or nothing for a key the calculator has no such calculation for.
    struct PressControls {
        CommandButton& button;
        OptionButton* mode; // chosen before the press; nullptr when any mode records it
    };
    virtual std::optional<PressControls> press(const Form& form, const std::string& key) const = 0;

  private:
    const CalculatorSchema& schema_;
};

// Every calculator's binding, in the schema's order.
const std::vector<const CalculatorBinding*>& calculatorBindings();
// By the calculator's key ("shaft"), or by its form; nullptr for none.
const CalculatorBinding* bindingOf(const std::string& calculator);
const CalculatorBinding* bindingOf(const Form& form);

} // namespace dremlo
