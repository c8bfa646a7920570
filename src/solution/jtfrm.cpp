/*
 * Keeps one solution window shared by all forms. A form's solution button builds a document and
 * shows it under that form's name. A later refresh rebuilds the document only if the window is
 * loaded and still shows that form. Each document is kept both as plain lines for `variable` and
 * as rich text for display.
 */
#include "solution/jtfrm.h"

#include "platform/application.h"
#include "report/writers.h"

namespace dremlo {

jtfrm::jtfrm(Application& app)
    : Form(app, kName, "解题过程", 9000, 7200),
      jtText(add<RichTextBox>("jtText", 0, 0, 9000, 7200)) {
    icon = "icons/dremlo.png";
    sizable = true;
    centred = true;
}

void jtfrm::Form_Resize() {
    jtText.move(0, 0, width(), height());
}

std::optional<std::string> jtfrm::variable(const std::string& name) const {
    if (name != "solution") return std::nullopt;
    // Two lines "a" and "b" give "2 lines\na\nb"; no lines give "0 lines".
    std::string text = std::to_string(lines_.size()) + " lines";
    for (const std::string& line : lines_)
        text += "\n" + line;
    return text;
}

void jtfrm::take(const Document& document) {
    lines_ = plainLines(document);
    jtText.setText(richText(document));
}

void jtfrm::showSolution(const std::string& owner, const Document& document) {
    owner_ = owner;
    take(document);
    show();
}

void jtfrm::refresh(Application& app, const std::string& owner,
                    const std::function<Document()>& build) {
    auto* window = app.loaded<jtfrm>();
    if (window && window->owner_ == owner) window->take(build());
}

void wireSolutionButton(CommandButton& jtCom, const std::function<Document()>& build) {
    jtCom.setCaption("解题过程");
    jtCom.onClick = [&jtCom, build] {
        jtCom.form().app().form<jtfrm>().showSolution(jtCom.form().name(), build());
    };
}

} // namespace dremlo
