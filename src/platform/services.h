#pragma once
// What the forms need from the outside world: message boxes, input boxes, the screen, a
// pseudo-random source and ending the program. The Qt front end implements it with real
// dialogs; tests and the scenario runner use ScriptedServices.

#include "platform/language.h"

#include <string>
#include <vector>

namespace dremlo {

// Message box styles the forms use.
inline constexpr int kMsgOk = 0;
inline constexpr int kMsgRetryCancelQuestion = 4133; // system-modal, question icon

// The answer to "保存/不保存/取消" before unsaved changes are replaced.
enum class SaveAnswer { Save, Discard, Cancel };
enum class FileDialog { Open, Save };

struct ScreenSize {
    float width, height; // twips
};

class Services {
  public:
    virtual ~Services() = default;
    // The language the student reads. The forms hand over their Chinese texts; the services
    // translate titles and prompts into this language when they show them.
    Language language = Language::Chinese;
    virtual void msgBox(const std::string& prompt, int style, const std::string& title) = 0;
    // The typed text, empty on Cancel.
    virtual std::string inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) = 0;
    virtual ScreenSize screen() = 0;
    // Next value in [0, 1) of a sequence that is the same in every run.
    virtual float random() = 0;
    // Ends the program: the application has closed every form.
    virtual void end() = 0;

    // Problem files: the question before unsaved changes are lost, the file dialogs (the chosen
    // path, empty when cancelled), and the recent files kept between runs.
    virtual SaveAnswer askToSave(const std::string& prompt, const std::string& title) = 0;
    // A question answered "是" (true) or "否".
    virtual bool askYesNo(const std::string& prompt, const std::string& title) = 0;
    virtual std::string fileName(FileDialog kind, const std::string& title,
                                 const std::string& filter) = 0;
    virtual std::vector<std::string> recentFiles() = 0;
    virtual void setRecentFiles(const std::vector<std::string>& files) = 0;
};

// The classic linear congruential generator of 24-bit values, started from the same seed in
// every run, so that every run sees the same sequence.
class RandomSequence {
  public:
    float next() {
        state_ = (state_ * 1140671485u + 12820163u) & 0xFFFFFFu;
        return static_cast<float>(state_) / 16777216.0f;
    }

  private:
    unsigned state_ = 327680u;
};

} // namespace dremlo
