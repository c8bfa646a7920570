#pragma once
// The joint check: a bolted or pinned joint in shear, bearing and net-section tension, with the
// least bolt diameter and the least number of bolts that pass all three.

#include "axial/joint_kernel.h"
#include "platform/form.h"
#include "report/document.h"

#include <optional>
#include <string>

namespace dremlo {

class jqfrm : public Form {
  public:
    static constexpr const char* kName = "jqfrm";
    explicit jqfrm(Application& app);

    void jsCom_Click();
    void endcom_Click();

    // The joint as typed and its allowables, or the message a press would give instead.
    struct CurrentJoint {
        std::optional<Joint> joint;
        JointAllowables allowed{};
        std::string refusal;
    };
    CurrentJoint currentJoint() const;
    Document solution() const;

    // "stresses": 1 x 3, τ, σbs and the net σ (MPa) of the last press.
    std::optional<std::string> variable(const std::string& name) const override;

    ControlArray<Label> Label1;
    TextBox& FText;
    TextBox& nText;
    TextBox& jqmText;
    TextBox& dText;
    TextBox& tText;
    TextBox& bText;
    TextBox& kText;
    TextBox& tbText;
    TextBox& xqText;
    TextBox& xjText;
    TextBox& xlText;
    PictureBox& jtPicture;
    ControlArray<Label> jgLabel;
    ControlArray<Label> sjLabel;
    Label& jhLabel;
    CommandButton& jsCom;
    CommandButton& jtCom;
    CommandButton& endcom;

  private:
    void clearResults();

    std::optional<JointStresses> stresses_;
};

} // namespace dremlo
