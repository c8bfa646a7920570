/*
 * Lets a problem's inputs be read from and written back to the calculator windows, one binding per
 * form class. Bound<F> holds, for each choice, field and press in a calculator's schema, a
 * function that reaches the matching control on a form F. Its constructor reorders these into the
 * schema's order, so index i of each vector pairs with entry i of the schema. capture turns the
 * controls into a key-to-text map, apply writes such a map back, and press finds the button for a
 * key. calculatorBindings builds every binding once, in the order of problemSchema(), and the two
 * bindingOf functions look bindings up by key or by form.
 */
#include "shell/calculator_bindings.h"

#include "axial/jqfrm.h"
#include "axial/lyfrm.h"
#include "bending/cjlfrm.h"
#include "bending/ndfrm.h"
#include "bending/qdxblfrm.h"
#include "bending/xblnlfrm.h"
#include "combined/wnfrm.h"
#include "sections/jmfrm.h"
#include "stability/wdfrm.h"
#include "stress/ylfrm.h"
#include "torsion/nznlfrm.h"
#include "torsion/qdnlfrm.h"

#include <algorithm>
#include <stdexcept>

namespace dremlo {
namespace {

// An unknown key throws while the static bindings are being built, so the first call of
// calculatorBindings fails rather than yielding a binding with no schema.
const CalculatorSchema& schemaOf(const char* calculator) {
    const CalculatorSchema* schema = calculatorOf(calculator);
    if (!schema) throw std::logic_error(std::string("a binding of no calculator: ") + calculator);
    return *schema;
}

// A calculator's form class F and the members that hold each key of its schema.
template <class F> class Bound final : public CalculatorBinding {
  public:
    // A field's key and a function that returns the text box holding that field on a given form.
    struct FieldOf {
        const char* key;
        TextBox& (*box)(const F&);
    };
    // A drop-down list or an option array, one of the two.
    struct ChoiceOf {
        // list is tested first; when it is null, the options array is used instead.
        const char* key;
        ComboBox& (*list)(const F&) = nullptr;
        const ControlArray<OptionButton>& (*options)(const F&) = nullptr;
    };
    // When mode is set, press returns that option alongside the button.
    struct PressOf {
        const char* key;
        CommandButton& (*button)(const F&);
        OptionButton& (*mode)(const F&) = nullptr;
    };

    // The base is built from the schema first, so schema() is already valid in the member
    // initializers that reorder each list against it.
    Bound(const char* calculator, std::vector<ChoiceOf> choices, std::vector<FieldOf> fields,
          std::vector<PressOf> presses)
        : CalculatorBinding(schemaOf(calculator)),
          choices_(inSchemaOrder(schema().choices, std::move(choices))),
          fields_(inSchemaOrder(schema().fields, std::move(fields))),
          presses_(inSchemaOrder(schema().presses, std::move(presses))) {}

    // binds is true when the form's dynamic type is F or derives from it, since it is a pointer
    // dynamic_cast.
    Form* loaded(const Application& app) const override { return app.loaded<F>(); }
    Form& form(Application& app) const override { return app.form<F>(); }
    bool binds(const Form& form) const override { return dynamic_cast<const F*>(&form); }

    // The reference dynamic_cast throws std::bad_cast for a form that is not an F. A choice with
    // no valid selection and a field with empty text are both left out, so a missing key means
    // "nothing entered". For example, list index 2 with names {x, y, z} stores "z".
    CalculatorInputs capture(const Form& form) const override {
        const F& f = dynamic_cast<const F&>(form);
        CalculatorInputs inputs;
        for (std::size_t i = 0; i < choices_.size(); ++i) {
            const Choice& c = schema().choices[i];
            if (const int index = chosen(f, choices_[i], c.names.size()); index >= 0)
                inputs[c.key] = c.names[static_cast<std::size_t>(index)];
        }
        for (std::size_t i = 0; i < fields_.size(); ++i)
            if (const std::string text = fields_[i].box(f).valueText(); !text.empty())
                inputs[schema().fields[i].key] = text;
        return inputs;
    }

    // The inverse of capture. Every choice and field is written, so nothing from an earlier
    // problem survives. A key that is absent, or a name the schema lacks, chooses -1, and an
    // absent field gets empty text.
    void apply(Form& form, const CalculatorInputs& inputs) const override {
        const F& f = dynamic_cast<const F&>(form);
        for (std::size_t i = 0; i < choices_.size(); ++i) {
            const Choice& c = schema().choices[i];
            const auto it = inputs.find(c.key);
            const auto at = it == inputs.end()
                                ? c.names.end()
                                : std::find(c.names.begin(), c.names.end(), it->second);
            choose(f, choices_[i], c.names.size(),
                   at == c.names.end() ? -1 : static_cast<int>(at - c.names.begin()));
        }
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            const auto it = inputs.find(schema().fields[i].key);
            fields_[i].box(f).setText(it == inputs.end() ? std::string() : it->second);
        }
    }

    // A linear search of presses_ by key, giving nullopt for a key this calculator does not bind.
    std::optional<PressControls> press(const Form& form, const std::string& key) const override {
        const F& f = dynamic_cast<const F&>(form);
        for (const PressOf& p : presses_)
            if (key == p.key) return PressControls{p.button(f), p.mode ? &p.mode(f) : nullptr};
        return std::nullopt;
    }

  private:
    // The bindings in the order of the schema's entries, one for each: a key either lacks is
    // a fault of the program.
    template <class Entry, class Binding>
    std::vector<Binding> inSchemaOrder(const std::vector<Entry>& entries,
                                       std::vector<Binding> bindings) const {
        // Equal counts, with every entry found, make each binding used once, provided the schema's
        // keys are distinct. A binding for a key the schema lacks leaves some entry unmatched,
        // which throws.
        if (bindings.size() != entries.size())
            throw std::logic_error(std::string("bindings unlike the schema of ") + key());
        std::vector<Binding> ordered;
        for (const Entry& e : entries) {
            const auto it = std::find_if(bindings.begin(), bindings.end(), [&](const Binding& b) {
                // Converting to std::string compares characters, not the addresses of two C
                // strings.
                return std::string(b.key) == e.key;
            });
            if (it == bindings.end())
                throw std::logic_error(std::string("no binding of ") + key() + "." + e.key);
            // Copied as is; a binding holds only a key and function pointers.
            ordered.push_back(*it);
        }
        return ordered;
    }

    // The entry chosen, or -1.
    static int chosen(const F& f, const ChoiceOf& c, std::size_t count) {
        // An index at or past count, for which the schema has no name, gives -1. A negative index
        // passes through unchanged, and capture skips it.
        if (c.list) {
            const int index = c.list(f).listIndex();
            return index < static_cast<int>(count) ? index : -1;
        }
        // The first option that is set wins; with options 0 off and 1 on, this returns 1.
        for (std::size_t i = 0; i < count; ++i)
            if (c.options(f)(static_cast<int>(i)).value()) return static_cast<int>(i);
        return -1;
    }

    // As the student chose: a list or an option raises its Click; -1 chooses none.
    static void choose(const F& f, const ChoiceOf& c, std::size_t count, int index) {
        // A list takes the index directly, -1 included. With options, a valid index clicks that
        // option so the form reacts as it would to the student. -1 instead clears every option by
        // value.
        if (c.list) return c.list(f).setListIndex(index);
        if (index >= 0) return c.options(f)(index).click();
        for (std::size_t i = 0; i < count; ++i)
            c.options(f)(static_cast<int>(i)).setValue(false);
    }

    // Kept in schema order: choices_[i] reaches the control for schema().choices[i].
    std::vector<ChoiceOf> choices_;
    std::vector<FieldOf> fields_;
    std::vector<PressOf> presses_;
};

} // namespace

const std::vector<const CalculatorBinding*>& calculatorBindings() {
    // Each member as a generic lambda, which takes the form class of the binding it stands in.
    static const Bound<nznlfrm> kShaft{
        "shaft",
        {{.key = "input", .list = [](const auto& f) -> ComboBox& { return f.typecombo; }},
         {.key = "mode",
          .options = [](const auto& f) -> const ControlArray<OptionButton>& {
              // The diagram press's mode below is element 1 of this same array that the mode
              // choice reads.
              return f.jmoption;
          }}},
        {{"length", [](const auto& f) -> TextBox& { return f.zcText; }},
         {"pointCount", [](const auto& f) -> TextBox& { return f.jzText; }},
         {"distributedCount", [](const auto& f) -> TextBox& { return f.jbText; }}},
        {{.key = "diagram",
          .button = [](const auto& f) -> CommandButton& { return f.jsCom; },
          .mode = [](const auto& f) -> OptionButton& { return f.jmoption(1); }}}};

    // This has no choices, so the schema must list none as well, or inSchemaOrder throws on the
    // count.
    static const Bound<qdnlfrm> kSteppedShaft{
        "steppedShaft",
        {},
        {{"segmentCount", [](const auto& f) -> TextBox& { return f.fdText; }},
         {"allowedShear", [](const auto& f) -> TextBox& { return f.jylText; }},
         {"allowedTwist", [](const auto& f) -> TextBox& { return f.nzjText; }},
         {"G", [](const auto& f) -> TextBox& { return f.txmlText; }},
         {"segmentLength", [](const auto& f) -> TextBox& { return f.zcText; }},
         {"segmentOuter", [](const auto& f) -> TextBox& { return f.wjText; }},
         {"segmentInner", [](const auto& f) -> TextBox& { return f.njText; }}},
        {{"strength", [](const auto& f) -> CommandButton& { return f.jhCom; }},
         {"stiffness", [](const auto& f) -> CommandButton& { return f.gdjhcom; }},
         {"twist", [](const auto& f) -> CommandButton& { return f.njCom; }}}};

    // As with the shaft, the press's mode option is jmoption(1), one of the options bound to the
    // mode choice.
    static const Bound<xblnlfrm> kBeam{
        "beam",
        {{.key = "support",
          .options = [](const auto& f) -> const ControlArray<OptionButton>& { return f.gdOption; }},
         {.key = "mode",
          .options = [](const auto& f) -> const ControlArray<OptionButton>& {
              return f.jmoption;
          }}},
        {{"length", [](const auto& f) -> TextBox& { return f.zcText; }},
         {"a", [](const auto& f) -> TextBox& { return f.zwsText; }},
         {"l", [](const auto& f) -> TextBox& { return f.jzdText; }},
         {"b", [](const auto& f) -> TextBox& { return f.ywsText; }},
         {"pointCount", [](const auto& f) -> TextBox& { return f.jzzhText; }},
         {"distributedCount", [](const auto& f) -> TextBox& { return f.jbzhText; }},
         {"coupleCount", [](const auto& f) -> TextBox& { return f.jzlotext; }}},
        {{.key = "diagrams",
          .button = [](const auto& f) -> CommandButton& { return f.jsCom; },
          .mode = [](const auto& f) -> OptionButton& { return f.jmoption(1); }}}};

    // Three fields and a single press, with no choices.
    static const Bound<ndfrm> kDeflection{
        "deflection",
        {},
        {{"E", [](const auto& f) -> TextBox& { return f.EText; }},
         {"I", [](const auto& f) -> TextBox& { return f.IText; }},
         {"allowedDeflection", [](const auto& f) -> TextBox& { return f.ydText; }}},
        {{"solve", [](const auto& f) -> CommandButton& { return f.jsCom; }}}};

    static const Bound<cjlfrm> kIndeterminate{
        "indeterminate",
        {{.key = "support",
          .options = [](const auto& f) -> const ControlArray<OptionButton>& {
              // The support choice is read from whichever of these options is set.
              return f.zcOption;
          }}},
        {{"l1", [](const auto& f) -> TextBox& { return f.l1Text; }},
         {"l2", [](const auto& f) -> TextBox& { return f.l2Text; }},
         {"pointCount", [](const auto& f) -> TextBox& { return f.jzText; }},
         {"distributedCount", [](const auto& f) -> TextBox& { return f.jbText; }},
         {"coupleCount", [](const auto& f) -> TextBox& { return f.jlText; }},
         {"E", [](const auto& f) -> TextBox& { return f.EText; }},
         {"I", [](const auto& f) -> TextBox& { return f.IText; }},
         {"allowedDeflection", [](const auto& f) -> TextBox& { return f.ydText; }}},
        {{"solve", [](const auto& f) -> CommandButton& { return f.jsCom; }}}};

    // The fields reach individual elements of the form's control arrays by index. Their order here
    // does not matter, because the constructor reorders them to the schema.
    static const Bound<qdxblfrm> kSectionCheck{
        "sectionCheck",
        {{.key = "shape",
          .options = [](const auto& f) -> const ControlArray<OptionButton>& { return f.Option1; }},
         {.key = "profile", .list = [](const auto& f) -> ComboBox& { return f.xhCombo; }}},
        {{"B", [](const auto& f) -> TextBox& { return f.jtext(0); }},
         {"b", [](const auto& f) -> TextBox& { return f.jtext(1); }},
         {"H", [](const auto& f) -> TextBox& { return f.jtext(2); }},
         {"h", [](const auto& f) -> TextBox& { return f.jtext(3); }},
         {"D", [](const auto& f) -> TextBox& { return f.yText(0); }},
         {"d", [](const auto& f) -> TextBox& { return f.yText(1); }},
         {"b1", [](const auto& f) -> TextBox& { return f.gtext(0); }},
         {"h1", [](const auto& f) -> TextBox& { return f.gtext(1); }},
         {"b2", [](const auto& f) -> TextBox& { return f.gtext(2); }},
         {"h2", [](const auto& f) -> TextBox& { return f.gtext(3); }},
         {"b3", [](const auto& f) -> TextBox& { return f.gtext(4); }},
         {"h3", [](const auto& f) -> TextBox& { return f.gtext(5); }},
         {"allowedTension", [](const auto& f) -> TextBox& { return f.cltext(0); }},
         {"allowedCompression", [](const auto& f) -> TextBox& { return f.cltext(1); }},
         {"allowedShear", [](const auto& f) -> TextBox& { return f.cltext(2); }}},
        {{"check", [](const auto& f) -> CommandButton& { return f.jhCom; }},
         {"select", [](const auto& f) -> CommandButton& { return f.xxCom; }}}};

    // Both presses are elements of one control array, at indices 3 and 4.
    static const Bound<wnfrm> kCombined{
        "combined",
        {},
        {{"D", [](const auto& f) -> TextBox& { return f.Text1; }},
         {"d", [](const auto& f) -> TextBox& { return f.Text2; }},
         {"allowedStress", [](const auto& f) -> TextBox& { return f.Text3; }}},
        {{"thirdTheory", [](const auto& f) -> CommandButton& { return f.Command1(3); }},
         {"fourthTheory", [](const auto& f) -> CommandButton& { return f.Command1(4); }}}};

    // Here "profile" is a text field, while in sectionCheck it is a list choice; keys are looked
    // up only within their own calculator's schema.
    static const Bound<wdfrm> kColumn{
        "column",
        {{.key = "ends", .list = [](const auto& f) -> ComboBox& { return f.ysxxcombo; }},
         {.key = "section", .list = [](const auto& f) -> ComboBox& { return f.zmlxCombo; }}},
        {{"length", [](const auto& f) -> TextBox& { return f.gcText; }},
         {"E", [](const auto& f) -> TextBox& { return f.txmlText; }},
         {"a", [](const auto& f) -> TextBox& { return f.caText; }},
         {"b", [](const auto& f) -> TextBox& { return f.cbText; }},
         {"proportionalLimit", [](const auto& f) -> TextBox& { return f.clblText; }},
         {"yieldLimit", [](const auto& f) -> TextBox& { return f.clqfText; }},
         {"size1", [](const auto& f) -> TextBox& { return f.zmText1; }},
         {"size2", [](const auto& f) -> TextBox& { return f.zmText2; }},
         {"profile", [](const auto& f) -> TextBox& { return f.xhText; }}},
        {{"compute", [](const auto& f) -> CommandButton& { return f.Command1; }},
         {"chart", [](const auto& f) -> CommandButton& { return f.ljtCom; }}}};

    static const Bound<ylfrm> kStress{
        "stress",
        {},
        {{"sigmaX", [](const auto& f) -> TextBox& { return f.sxText; }},
         {"sigmaY", [](const auto& f) -> TextBox& { return f.syText; }},
         {"tauX", [](const auto& f) -> TextBox& { return f.txText; }},
         {"alpha", [](const auto& f) -> TextBox& { return f.aText; }},
         {"mu", [](const auto& f) -> TextBox& { return f.muText; }},
         {"allowedStress", [](const auto& f) -> TextBox& { return f.xyText; }}},
        {{"solve", [](const auto& f) -> CommandButton& { return f.jsCom; }}}};

    // The support choice here is an option array, so choose clicks the chosen option.
    static const Bound<lyfrm> kAxial{
        "axial",
        {{.key = "support",
          .options = [](const auto& f) -> const ControlArray<OptionButton>& {
              // chosen returns the index of the first option that is set in zcOption.
              return f.zcOption;
          }}},
        {{"gap", [](const auto& f) -> TextBox& { return f.jxText; }},
         {"deltaT", [](const auto& f) -> TextBox& { return f.wdText; }},
         {"alpha", [](const auto& f) -> TextBox& { return f.xsText; }},
         {"allowedTension", [](const auto& f) -> TextBox& { return f.xlText; }},
         {"allowedCompression", [](const auto& f) -> TextBox& { return f.xyText; }},
         {"segmentCount", [](const auto& f) -> TextBox& { return f.fdText; }},
         {"pointCount", [](const auto& f) -> TextBox& { return f.jzText; }},
         {"distributedCount", [](const auto& f) -> TextBox& { return f.jbText; }}},
        {{"solve", [](const auto& f) -> CommandButton& { return f.jsCom; }}}};

    // No choices, and a single check press.
    static const Bound<jqfrm> kConnection{
        "connection",
        {},
        {{"F", [](const auto& f) -> TextBox& { return f.FText; }},
         {"n", [](const auto& f) -> TextBox& { return f.nText; }},
         {"planes", [](const auto& f) -> TextBox& { return f.jqmText; }},
         {"d", [](const auto& f) -> TextBox& { return f.dText; }},
         {"t", [](const auto& f) -> TextBox& { return f.tText; }},
         {"b", [](const auto& f) -> TextBox& { return f.bText; }},
         {"rowBolts", [](const auto& f) -> TextBox& { return f.kText; }},
         {"tPlate", [](const auto& f) -> TextBox& { return f.tbText; }},
         {"allowedShear", [](const auto& f) -> TextBox& { return f.xqText; }},
         {"allowedBearing", [](const auto& f) -> TextBox& { return f.xjText; }},
         {"allowedTension", [](const auto& f) -> TextBox& { return f.xlText; }}},
        {{"check", [](const auto& f) -> CommandButton& { return f.jsCom; }}}};

    // Only the part count is bound; the form's other controls have no binding here.
    static const Bound<jmfrm> kSection{
        "section",
        {},
        {{"partCount", [](const auto& f) -> TextBox& { return f.bjText; }}},
        {{"solve", [](const auto& f) -> CommandButton& { return f.jsCom; }}}};

    // Built once on the first call. Bindings are matched to calculators by the schema object's
    // address, not by key, so a binding counts only if its schema is the very object that
    // problemSchema() lists.
    static const std::vector<const CalculatorBinding*> kBindings = [] {
        const std::vector<const CalculatorBinding*> all{
            &kShaft,        &kSteppedShaft, &kBeam,   &kDeflection, &kIndeterminate,
            &kSectionCheck, &kCombined,     &kColumn, &kStress,     &kAxial,
            &kConnection,   &kSection};
        // A calculator with no binding throws. A binding whose schema problemSchema() does not
        // list is left out of the result.
        std::vector<const CalculatorBinding*> ordered;
        for (const CalculatorSchema& calculator : problemSchema()) {
            const auto it = std::find_if(all.begin(), all.end(), [&](const CalculatorBinding* b) {
                return &b->schema() == &calculator;
            });
            if (it == all.end())
                throw std::logic_error(std::string("no binding of calculator ") + calculator.key);
            ordered.push_back(*it);
        }
        return ordered;
    }();
    return kBindings;
}

// A linear search by calculator key; null when no binding has that key.
const CalculatorBinding* bindingOf(const std::string& calculator) {
    for (const CalculatorBinding* b : calculatorBindings())
        if (calculator == b->key()) return b;
    return nullptr;
}

// The first binding whose form class the form is, or derives from; null for a form that no binding
// covers.
const CalculatorBinding* bindingOf(const Form& form) {
    for (const CalculatorBinding* b : calculatorBindings())
        if (b->binds(form)) return b;
    return nullptr;
}

} // namespace dremlo
