#pragma once
// The problem the main window works on: its file, whether it has changed since it was last
// saved or opened, the recent files, and the "文件" menu's commands for them.

#include "platform/application.h"
#include "platform/picture_box.h"
#include "practice/exercise_set.h"
#include "problem/problem.h"
#include "shell/problem_forms.h"
#include "state/shared_state.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dremlo {

// What leaves the program through the desktop's own means (the Qt front end): pictures, the
// calculation report, printing. A headless run has none.
class Outputs {
  public:
    virtual ~Outputs() = default;
    // Each picture with its name in the list the student chooses from.
    virtual void exportPictures(const std::vector<const PictureBox*>& pictures,
                                const std::vector<std::string>& names) = 0;
    // `title` names the problem: its file's name, or "未命名".
    virtual void exportReport(const Problem& problem, const std::string& title,
                              Language language) = 0;
    virtual void printReport(const Problem& problem, const std::string& title, bool preview,
                             Language language) = 0;
    // Writes the teacher's set as PDF to `path`.
    virtual void exportExercises(practice::ExerciseSet& set, const std::string& path) = 0;
};

class ProblemSession {
  public:
    static constexpr std::size_t kRecentFiles = 5;

    // Keeps the inputs of the calculators the student closes and records the calculations
    // made, through the application's form hooks, until the session is destroyed.
    ProblemSession(Application& app, SharedState& state, Outputs* outputs);
    ~ProblemSession();
    ProblemSession(const ProblemSession&) = delete;
    ProblemSession& operator=(const ProblemSession&) = delete;

    // "新建", "打开…", a recent file, "保存", "另存为…".
    void newProblem();
    void open();
    void openRecent(std::size_t index);
    void save();
    void saveAs();
    // As the user giving `path` in the file dialog of "保存" or "打开"; true when done.
    bool saveTo(const std::string& path);
    bool openFile(const std::string& path);
    // Asks "保存/不保存/取消" when there are unsaved changes; true when the caller may go on.
    bool mayDiscard();

    // "导出图形…", "导出计算书…", "打印…", "打印预览".
    void exportPictures();
    void exportReport();
    void printReport(bool preview);
    // "导出练习题…": the template numbers, the student list and the PDF, each asked in turn.
    void exportExercises();
    // Writes one picture as SVG to `path`, which must end in ".svg"; a refusal or failure is told
    // in a message box.
    bool exportSvg(const PictureBox& picture, const std::string& path);

    Problem current() const;
    // Whether anything the student entered differs from the file (or the empty problem).
    bool modified() const;
    const std::string& path() const { return path_; }
    const std::vector<std::string>& recentFiles() const { return recent_; }
    std::function<void()> onRecentChanged;
    std::function<void()> onPathChanged; // a file opened or saved under a new name, or none

  private:
    void remember(const std::string& path);
    void forget(const std::string& path);
    void warn(const std::string& text);
    void setPath(const std::string& path);
    void formLoading(const std::string& name);
    void formLoaded(Form& form);
    void formRetiring(Form& form);
    void pressed(const std::string& press);
    void apply(const Problem& problem);
    std::string title() const;

    Application& app_;
    SharedState& state_;
    std::string path_;
    // The inputs of calculators closed since, and the calculations made.
    Problem kept_;
    Problem baseline_;
    SharedState loadsBeforeLoad_; // the loads as they were before a calculator opened again
    // The combined form's diagrams as last shown, when it was closed since it last opened.
    std::optional<CombinedPictures> combinedPictures_;
    bool applying_ = false; // a problem is being put into the forms
    std::vector<std::string> recent_;
    Outputs* outputs_ = nullptr;
};

} // namespace dremlo
