#pragma once
// The screens that open and close every run: the welcome screen, whose pictures blink until it
// hands over to the main window, and the closing screen, which ends the program.

#include "platform/form.h"

#include <cstdint>

namespace dremlo {

class wellcome : public Form {
  public:
    static constexpr const char* kName = "wellcome";
    explicit wellcome(Application& app);

    void Form_Load() override;
    void Form_Unload() override;
    void Timer1_Timer();
    std::optional<std::string> variable(const std::string& name) const override;

    std::int16_t tickCount = 0;

    Label& Label1;
    Label& Label2;
    ControlArray<Image> Image1;
    ControlArray<Image> Image2;
    Timer& Timer1;

  private:
    // Lays the screen out for a screen (or design area) of w x h twips.
    void layout(float w, float h);
};

class endfrm : public Form {
  public:
    static constexpr const char* kName = "endfrm";
    explicit endfrm(Application& app);

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload() override;
    void Timer1_Timer();
    void Image1_DblClick();
    std::optional<std::string> variable(const std::string& name) const override;

    std::int16_t tickCount = 0;

    Image& Image1;
    ControlArray<Label> Label1;
    Timer& Timer1;

  private:
    void layout();
};

} // namespace dremlo
