#include "entry/count_box.h"

#include "platform/application.h"
#include "platform/convert.h"
#include "platform/form.h"

namespace dremlo {

double countOf(const TextBox& box) {
    return leadingValue(box.text());
}

void correctCount(TextBox& box, const std::function<void(bool)>& setButton) {
    const double v = leadingValue(box.text());
    if (v < 0) {
        box.setText("0"); // raises Change again, which turns the button off
        return;
    }
    if (v == 0) {
        setButton(false);
        return;
    }
    // A count no 32-bit cell holds ("1e400", "&H100000002") keeps its text: rewritten, it would
    // show a number the student never typed. The dialog it opens refuses it.
    if (!fitsSingle(v)) {
        setButton(true);
        return;
    }
    // A text that is not a number as a whole ("3m") keeps the number it starts with.
    const double whole = integerPart(strictNumber(box.text()).value_or(v));
    box.setText(plainText(whole));
    // "0.5" becomes "0": no loads are counted, so the button stays off.
    setButton(whole >= 1);
}

void correctCount(TextBox& box, CommandButton& button) {
    correctCount(box, [&button](bool on) { button.setEnabled(on); });
}

void wireCountBox(TextBox& box, std::function<void()> changed, CommandButton& button,
                  const char* caption, const char* dialog) {
    box.setText("0");
    box.onChange = std::move(changed);
    button.setCaption(caption);
    button.setEnabled(false);
    button.onClick = [&button, dialog] { button.form().app().form(dialog).show(); };
}

} // namespace dremlo
