#pragma once
// The main window: parent of every child window, and the menu that opens the calculators.

#include "platform/form.h"
#include "state/shared_state.h"

namespace dremlo {

class tavomdi : public Form {
  public:
    static constexpr const char* kName = "tavomdi";
    tavomdi(Application& app, SharedState& state);

    void Form_Unload() override;
    // Opens a calculator by its menu entry name (nznlmenu, xblmenu, wnmenu, wdmenu).
    void openCalculator(const std::string& menuName);

  private:
    SharedState& state_;
};

class aboutfrm : public Form {
  public:
    static constexpr const char* kName = "aboutfrm";
    explicit aboutfrm(Application& app);
};

} // namespace dremlo
