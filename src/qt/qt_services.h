#pragma once
// The outside world for the real program: Qt message boxes and input boxes, the primary
// screen, the fixed pseudo-random sequence, and quitting the event loop.

#include "platform/services.h"

#include <QString>

namespace dremlo {

// Whether the user's settings can be written where they belong ($XDG_CONFIG_HOME, else
// $HOME/.config): not with HOME unset, "/", missing or a folder the user cannot write, where Qt
// would fall back to the root folder. Settings are then kept for the run only, silently.
bool settingsWritable();

class QtServices : public Services {
  public:
    void msgBox(const std::string& prompt, int style, const std::string& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
    ScreenSize screen() override;
    float random() override { return sequence_.next(); }
    void end() override;
    SaveAnswer askToSave(const std::string& prompt, const std::string& title) override;
    bool askYesNo(const std::string& prompt, const std::string& title) override;
    std::string fileName(FileDialog kind, const std::string& title,
                         const std::string& filter) override;
    std::vector<std::string> recentFiles() override;
    void setRecentFiles(const std::vector<std::string>& files) override;

  private:
    QString shown(const std::string& text) const; // in the program's language
    RandomSequence sequence_;
};

} // namespace dremlo
