#pragma once
// The practice form: a template and a student number (学号) give the student's own exercise,
// its figure and statement; each answer is checked against the exact key with a diagnosis,
// a hint after the second wrong try and the correct value after the third.

#include "platform/form.h"
#include "practice/checking.h"
#include "practice/exercise.h"
#include "problem/problem.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dremlo {

class lxfrm : public Form {
  public:
    static constexpr const char* kName = "lxfrm";
    // The answer rows the form has; no template asks more.
    static constexpr int kRows = kMaxPracticeAnswers;
    explicit lxfrm(Application& app);

    void ctCom_Click();
    void jcCom_Click();
    void jdCom_Click();
    void jsqCom_Click();
    void endcom_Click();
    void daText_Change(int row);

    // "templates", "problem", "key": "N lines" and the lines; the last two empty before an
    // exercise is set.
    std::optional<std::string> variable(const std::string& name) const override;

    // Opens the calculators of a problem filled with it; the program installs it, as the
    // practice knows no calculator's form.
    std::function<void(const Problem&)> openCalculator;

    const std::optional<practice::Exercise>& exercise() const { return exercise_; }
    // The practice as a problem file keeps it; nothing before an exercise is set.
    std::optional<PracticeRecord> record() const;
    // Sets the exercise of the record and its answers as they were, what was judged worked
    // out again from the key; a record of a template this version does not know is left out,
    // with a message.
    void restore(const PracticeRecord& record);

    ComboBox& tmCombo;
    Label& xhLabel;
    TextBox& xhText;
    CommandButton& ctCom;
    PictureBox& tmPicture;
    RichTextBox& tmText;
    ControlArray<Label> daLabel;
    ControlArray<TextBox> daText;
    ControlArray<Label> pjLabel;
    Label& tsLabel;
    CommandButton& jcCom;
    CommandButton& jdCom;
    CommandButton& jsqCom;
    CommandButton& endcom;

  private:
    void setExercise(int templateIndex, const std::string& student);
    void showVerdict(int row);
    void closeRow(int row);
    void updateButtons();
    void warn(const std::string& prompt);
    static PracticeAnswer judgedAgain(const practice::Asked& asked, const PracticeAnswer& saved);

    std::optional<practice::Exercise> exercise_;
    // Per answer box what was judged (its text is the box's own).
    std::vector<PracticeAnswer> answers_;
    std::string templateKey_, student_;
};

} // namespace dremlo
