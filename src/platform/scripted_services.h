#pragma once
// Services for tests and the scenario runner: every message box and answered input box is
// recorded as a line, in the services' language, input boxes take their answers from a queue
// (empty queue: Cancel).

#include "platform/services.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace dremlo {

class ScriptedServices : public Services {
  public:
    void msgBox(const std::string& prompt, int style, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    ScreenSize screen() override { return screenSize; }
    float random() override { return sequence_.next(); }
    void end() override;
    // The question and the file dialogs take their answers from the same queue as the input
    // boxes: "保存" or "不保存" (anything else cancels), and a path (empty cancels).
    SaveAnswer askToSave(const std::string& prompt, const std::string& title) override;
    // "是" answers yes, anything else no.
    bool askYesNo(const std::string& prompt, const std::string& title) override;
    std::string fileName(FileDialog kind, const std::string& title,
                         const std::string& filter) override;
    std::vector<std::string> recentFiles() override { return recent; }
    void setRecentFiles(const std::vector<std::string>& files) override { recent = files; }

    void answer(const std::string& text) { answers_.push_back(text); }

    // "msgbox STYLE TITLE | PROMPT", "inputbox TITLE | PROMPT | DEFAULT -> ANSWER",
    // "question TITLE | PROMPT -> ANSWER", "filedialog TITLE -> PATH", "end".
    std::vector<std::string> log;
    std::function<void(const std::string&)> onLog; // also called for every new line
    ScreenSize screenSize{19200, 10800};           // 1280 x 720 pixels
    bool ended = false;
    std::vector<std::string> recent; // in memory only: a script never touches the user's list

  private:
    void record(const std::string& line);
    std::string nextAnswer();
    std::deque<std::string> answers_;
    RandomSequence sequence_;
};

} // namespace dremlo
