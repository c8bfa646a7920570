#pragma once
// The critical-load calculator: end supports, section shape, rod and material data; reports the
// slenderness, its two limits and the critical load.

#include "platform/form.h"
#include "stability/column_solution.h"

#include <optional>
#include <string>

namespace dremlo {

class wdfrm : public Form {
  public:
    static constexpr const char* kName = "wdfrm";
    explicit wdfrm(Application& app);

    void Form_Load() override;
    void ysxxcombo_Click();
    void zmlxCombo_Click();
    void Command1_Click();
    void ljtCom_Click();
    void endcom_Click();
    // The worked solution for the inputs as they stand.
    Document solution() const;

    // The form's variables: μ as set by the choice, the rest as stored by the last
    // calculation, each in 64 bits.
    double lengthFactor = 1;
    double slenderness = 0;
    double lambdaP = 0;
    double lambdaS = 0;
    double inertia = 0;
    double area = 0;

    ControlArray<Label> Label1;
    ComboBox& ysxxcombo;
    TextBox& gcText;
    TextBox& txmlText;
    TextBox& caText;
    TextBox& cbText;
    TextBox& clblText;
    TextBox& clqfText;
    ComboBox& zmlxCombo;
    TextBox& zmText1;
    TextBox& zmText2;
    TextBox& xhText; // a rolled profile's designation, in place of zmText1
    ControlArray<Label> Label2;
    CommandButton& Command1;
    CommandButton& endcom;
    CommandButton& jtCom;
    CommandButton& ljtCom;

  private:
    // The rod as the calculation reads it, or the message it gives instead; `shaped` is false
    // when no section type is chosen.
    struct Reading {
        std::optional<ColumnCheck> check;
        std::string refusal;
        bool shaped = false;
    };
    Reading read() const;
    // The rod's section and the material's two limits as a calculation stores them; the section
    // of the last calculation when no section type is chosen.
    struct Rod {
        column::Section section;
        double lambdaP, lambdaS;
    };
    Rod rodOf(const Reading& reading) const;
    void warn(const std::string& prompt);
    void clearResults();
};

} // namespace dremlo
