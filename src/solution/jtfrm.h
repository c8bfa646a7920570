#pragma once
// The solution window: the worked solution of the calculator or check form that opened it,
// as selectable rich text, taken afresh whenever that form computes again.

#include "platform/form.h"
#include "report/document.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dremlo {

class jtfrm : public Form {
  public:
    static constexpr const char* kName = "jtfrm";
    explicit jtfrm(Application& app);

    void Form_Resize() override;
    // "solution": "N lines" and the N lines of the plain-text rendering.
    std::optional<std::string> variable(const std::string& name) const override;

    // Shows `document` as the solution of the form named `owner`.
    void showSolution(const std::string& owner, const Document& document);
    // Called after the form `owner` computed: if the window shows that form's solution, it
    // takes the one `build` makes now.
    static void refresh(Application& app, const std::string& owner,
                        const std::function<Document()>& build);

    RichTextBox& jtText;

  private:
    void take(const Document& document);

    std::string owner_;
    std::vector<std::string> lines_;
};

// Adds the button "解题过程" (jtCom) to a form: it shows the solution that `build` makes.
void wireSolutionButton(CommandButton& jtCom, const std::function<Document()>& build);

} // namespace dremlo
