#pragma once
// The main window: parent of every child window, and the menu that opens the calculators.

#include "platform/form.h"
#include "shell/problem_session.h"
#include "state/shared_state.h"

namespace dremlo {

class tavomdi : public Form {
  public:
    static constexpr const char* kName = "tavomdi";
    tavomdi(Application& app, SharedState& state, Outputs* outputs = nullptr);

    // Unsaved changes are asked about before the program closes.
    bool Form_QueryUnload() override;
    ~tavomdi() override;
    void Form_Unload() override;
    // Opens a calculator by its menu entry name (nznlmenu, xblmenu, wnmenu, wdmenu, cjlmenu,
    // ylmenu).
    void openCalculator(const std::string& menuName);

    ProblemSession& session() { return session_; }

  private:
    void showRecentFiles();
    void markLanguage();

    SharedState& state_;
    ProblemSession session_;
};

class aboutfrm : public Form {
  public:
    static constexpr const char* kName = "aboutfrm";
    explicit aboutfrm(Application& app);
};

} // namespace dremlo
