/*
 * Runs the practice form. Choosing a template and typing a student number builds that student's
 * exercise through practice::exerciseFor, draws its figure, writes its statement and shows one
 * answer row per asked value. A check judges only boxes whose text changed since their last
 * verdict, and answers_ counts the wrong tries of each row. The second wrong try shows that row's
 * hint, and the third closes the row and shows the key. answers_ is indexed like the rows and like
 * exercise_->asked, so setExercise must run before any row is judged. record() and restore() carry
 * the template key, the student and the answers to a file and back, and restore judges the saved
 * text again against the key.
 */
#include "practice/lxfrm.h"

#include "platform/application.h"
#include "platform/convert.h"
#include "practice/figure.h"
#include "solution/jtfrm.h"

#include <algorithm>

namespace dremlo {
namespace {

using practice::templates;

// The verdict colour of a right answer; every other verdict, including a closed wrong row, is
// drawn in kRed.
constexpr Color kRightColor = 0x008000;

// Builds the text of a script variable: a first line "N lines", then each line after a newline. An
// empty list gives just "0 lines".
std::string linesText(const std::vector<std::string>& lines) {
    std::string text = std::to_string(lines.size()) + " lines";
    for (const std::string& line : lines)
        text += "\n" + line;
    return text;
}

// The statement as rich text: one paragraph a line, the few characters rich text reserves
// written as entities.
std::string statementHtml(const std::vector<std::string>& lines) {
    std::string html;
    for (const std::string& line : lines) {
        html += "<p>";
        // Escapes one byte at a time, so a multi-byte UTF-8 character passes through unchanged,
        // since none of its bytes equals '<', '>' or '&'.
        for (char c : line) {
            if (c == '<')
                html += "&lt;";
            else if (c == '>')
                html += "&gt;";
            else if (c == '&')
                html += "&amp;";
            else
                html += c;
        }
        html += "</p>";
    }
    return html;
}

// True for the empty string and for text made only of spaces, tabs, carriage returns and newlines;
// any other character counts as content.
bool blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

// Places the fixed controls at their positions and sizes in twips; the answer rows are created in
// the body as three control arrays.
lxfrm::lxfrm(Application& app)
    : Form(app, kName, "练习", 11160, 8160),
      tmCombo(add<ComboBox>("tmCombo", 240, 240, 6600, 360)),
      xhLabel(add<Label>("xhLabel", 7080, 300, 720, 300)),
      xhText(add<TextBox>("xhText", 7800, 240, 1800, 360)),
      ctCom(add<CommandButton>("ctCom", 9840, 210, 1080, 420)),
      tmPicture(add<PictureBox>("tmPicture", 240, 720, 6600, 3300)),
      tmText(add<RichTextBox>("tmText", 6960, 720, 3960, 3300)),
      tsLabel(add<Label>("tsLabel", 240, 6660, 10680, 600)),
      jcCom(add<CommandButton>("jcCom", 5160, 7440, 1200, 495)),
      jdCom(add<CommandButton>("jdCom", 6480, 7440, 1200, 495)),
      jsqCom(add<CommandButton>("jsqCom", 7800, 7440, 1920, 495)),
      endcom(add<CommandButton>("endcom", 9840, 7440, 1080, 495)) {
    icon = "icons/dremlo.png";
    // The combo lists the templates in the order templates() returns them, so a list index is also
    // an index into templates(); setExercise and restore rely on this.
    for (const practice::Template& t : templates())
        tmCombo.items.push_back(practice::templateCaption(t));
    tmCombo.setListIndex(0);
    xhLabel.setCaption("学号：");
    ctCom.setCaption("出题");
    ctCom.onClick = [this] { ctCom_Click(); };
    tmPicture.setBackColor(kWhite);
    tmPicture.setForeColor(kBlack);
    // kRows rows, 480 twips apart starting at 4200. Each row has a label, an answer box and a
    // verdict at the same index i, and all three stay hidden until setExercise shows the rows an
    // exercise uses.
    for (int i = 0; i < kRows; ++i) {
        const float top = 4200 + 480.0f * i;
        auto& label = add<Label>("daLabel", i, 240, top + 60, 1920, 300);
        label.alignment = Align::Right;
        daLabel.add(label);
        auto& box = add<TextBox>("daText", i, 2280, top, 1800, 360);
        // The row index is captured by value, so each box reports its own row to daText_Change.
        box.onChange = [this, i] { daText_Change(i); };
        daText.add(box);
        auto& verdict = add<Label>("pjLabel", i, 4200, top + 60, 6720, 300);
        pjLabel.add(verdict);
        for (Control* c : std::initializer_list<Control*>{&label, &box, &verdict})
            c->setVisible(false);
    }
    tsLabel.wordWrap = true;
    tsLabel.setForeColor(kDarkBlue);
    jcCom.setCaption("检查");
    jcCom.onClick = [this] { jcCom_Click(); };
    jdCom.setCaption("看解答");
    jdCom.onClick = [this] { jdCom_Click(); };
    jsqCom.setCaption("用计算器验算");
    jsqCom.onClick = [this] { jsqCom_Click(); };
    endcom.setCaption("退出");
    endcom.onClick = [this] { endcom_Click(); };
    defaultButtons = {&jcCom};
    enterButtons[&xhText] = &ctCom; // a student number typed, Enter sets the exercise
    cancelButton = &endcom;
    // With no exercise yet, this disables checking, the solution and the calculator.
    updateButtons();
}

// Answers a script's query by name; any name other than the three yields nullopt.
std::optional<std::string> lxfrm::variable(const std::string& name) const {
    if (name == "templates") return linesText(tmCombo.items);
    if (name == "problem") return linesText(exercise_ ? exercise_->statement : std::vector<std::string>{});
    // One key line per asked value, in the order the rows show them.
    if (name == "key") {
        std::vector<std::string> lines;
        if (exercise_)
            for (const practice::Asked& asked : exercise_->asked)
                lines.push_back(practice::keyLine(asked));
        return linesText(lines);
    }
    return std::nullopt;
}

// Either check warns and returns without touching the current exercise or its answers.
void lxfrm::ctCom_Click() {
    if (blank(xhText.text())) return warn("请先输入学号。");
    if (tmCombo.listIndex() < 0) return warn("请先选择题目。");
    setExercise(tmCombo.listIndex(), xhText.text());
}

void lxfrm::setExercise(int templateIndex, const std::string& student) {
    // The index comes from the combo or from a template found by key, so it lies within
    // templates().
    const practice::Template& t = templates()[static_cast<std::size_t>(templateIndex)];
    exercise_ = practice::exerciseFor(t, student);
    templateKey_ = t.key;
    student_ = student;
    practice::drawFigure(tmPicture, exercise_->figure);
    tmText.setText(statementHtml(exercise_->statement));
    const std::size_t asked = exercise_->asked.size();
    // answers_ gets one default entry per asked value, so its size, not kRows, bounds every later
    // loop over the rows.
    answers_.assign(asked, {});
    // Used rows are cleared, enabled and shown with their label. Rows beyond the asked count are
    // cleared and hidden, which also reopens a box closed by an earlier exercise.
    for (int i = 0; i < kRows; ++i) {
        const bool used = static_cast<std::size_t>(i) < asked;
        daLabel(i).setCaption(used ? practice::answerLabel(exercise_->asked[static_cast<std::size_t>(i)]) : "");
        daText(i).setText("");
        daText(i).setEnabled(true);
        pjLabel(i).setCaption("");
        for (Control* c : std::initializer_list<Control*>{&daLabel(i), &daText(i), &pjLabel(i)})
            c->setVisible(used);
    }
    // Clears the previous exercise's hint.
    tsLabel.setCaption("");
    updateButtons();
}

void lxfrm::jcCom_Click() {
    if (!exercise_) return;
    std::optional<int> hintRow;
    for (std::size_t i = 0; i < answers_.size(); ++i) {
        PracticeAnswer& state = answers_[i];
        const int row = static_cast<int>(i);
        const std::string& text = daText(row).text();
        // A closed box, an empty one and an answer judged already are left as they are.
        if (state.closed || blank(text) || text == state.checked) continue;
        // Text that is not a strict number gets a prompt, but it is not stored as checked and
        // counts no try, so the corrected text is judged on the next check.
        const std::optional<double> value = strictNumber(text);
        if (!value) {
            pjLabel(row).setCaption("请输入数字。");
            pjLabel(row).setForeColor(kRed);
            continue;
        }
        const practice::Asked& asked = exercise_->asked[i];
        const practice::Diagnosis d = practice::diagnose(*value, practice::judging(asked));
        // Storing the judged text makes a later check with the same text skip this row, so each
        // distinct text counts at most one try.
        state.checked = text;
        state.right = d.verdict == practice::Verdict::Right;
        if (!state.right) {
            ++state.wrongTries;
            // Only the first row, in row order, that reaches its second wrong try in this check
            // gets its hint shown, because tsLabel holds one hint. For example, if rows 1 and 3
            // both reach two tries, row 1's hint is shown.
            if (state.wrongTries == 2 && !hintRow) hintRow = row;
            // The third wrong try closes the row; showVerdict then appends the key and disables
            // the box.
            if (state.wrongTries >= 3) state.closed = true;
        }
        showVerdict(row);
    }
    // When no row reached two tries in this check, the hint shown earlier stays.
    if (hintRow) tsLabel.setCaption(exercise_->asked[static_cast<std::size_t>(*hintRow)].hint);
    // This check may have made every answer right or closed, which enables the calculator.
    updateButtons();
}

void lxfrm::showVerdict(int row) {
    // Requires an exercise and row < answers_.size(); daText_Change and the loops over answers_
    // keep to this.
    const PracticeAnswer& state = answers_[static_cast<std::size_t>(row)];
    const practice::Asked& asked = exercise_->asked[static_cast<std::size_t>(row)];
    // A verdict belongs to the text judged: only while the box holds it; "未作答" for a box
    // closed with nothing judged.
    const std::optional<double> value =
        daText(row).text() == state.checked ? strictNumber(state.checked) : std::nullopt;
    // The diagnosis is worked out again from the stored text, not kept, so editing the box and
    // typing the judged text back restores the same words.
    std::string caption =
        value ? practice::verdictText(practice::diagnose(*value, practice::judging(asked)))
        : state.closed && state.checked.empty() ? "未作答"
                                                : "";
    // A closed wrong row adds the key after any verdict, two spaces apart; a right row never shows
    // the key.
    if (state.closed && !state.right)
        caption += (caption.empty() ? "" : "  ") + std::string("正确答案：") +
                   practice::keyLine(asked);
    pjLabel(row).setCaption(caption);
    // The colour follows right alone, so an empty caption is also set to red, which shows nothing.
    pjLabel(row).setForeColor(state.right ? kRightColor : kRed);
    daText(row).setEnabled(!state.closed);
}

// Editing a box takes its verdict away; typing the judged text again gives it back.
void lxfrm::daText_Change(int row) {
    // Changes before an exercise is set, or in rows beyond the asked count, are ignored.
    if (exercise_ && static_cast<std::size_t>(row) < answers_.size()) showVerdict(row);
}

// Looking at the solution gives up every open row that is not right: each is closed so its key
// shows and its box locks, and no later try counts for it.
void lxfrm::jdCom_Click() {
    if (!exercise_) return;
    for (std::size_t i = 0; i < answers_.size(); ++i)
        if (!answers_[i].right && !answers_[i].closed) {
            answers_[i].closed = true;
            showVerdict(static_cast<int>(i));
        }
    // Hands the solution form this form's name and the exercise's worked solution, built by
    // calling exercise_->solution.
    app().form<jtfrm>().showSolution(kName, exercise_->solution());
    updateButtons();
}

void lxfrm::jsqCom_Click() {
    // Does nothing while openCalculator is empty, that is until the program installs it.
    if (exercise_ && openCalculator) openCalculator(exercise_->calculator);
}

void lxfrm::updateButtons() {
    jcCom.setEnabled(exercise_.has_value());
    jdCom.setEnabled(exercise_.has_value());
    // The calculator shows the key: only once every answer is right or given.
    jsqCom.setEnabled(exercise_ && std::all_of(answers_.begin(), answers_.end(), [](const auto& a) {
                          return a.right || a.closed;
                      }));
}

std::optional<PracticeRecord> lxfrm::record() const {
    if (!exercise_) return std::nullopt;
    PracticeRecord record{templateKey_, student_, answers_};
    // The saved text is what each box holds now, which may differ from the judged text in checked;
    // restore shows that text and judges only checked again.
    for (std::size_t i = 0; i < record.answers.size(); ++i)
        record.answers[i].text = daText(static_cast<int>(i)).text();
    return record;
}

void lxfrm::restore(const PracticeRecord& record) {
    const auto& all = templates();
    // The template is found by its key, not by its position in the list.
    const auto it = std::find_if(all.begin(), all.end(), [&](const practice::Template& t) {
        return record.templateKey == t.key;
    });
    // For an unknown key, the form warns and keeps whatever exercise it already shows.
    if (it == all.end())
        return warn("文件中的练习题目“" + record.templateKey + "”本程序没有，练习没有打开。");
    const int index = static_cast<int>(it - all.begin());
    // The combo and the student box are set to match the restored exercise, so a later
    // set-exercise click gives the same one.
    tmCombo.setListIndex(index);
    xhText.setText(record.student);
    // setExercise rebuilds the exercise and resets every row before the saved answers go in.
    setExercise(index, record.student);
    // Stops at the shorter list: extra saved answers are dropped, and rows with no saved answer
    // stay unjudged.
    for (std::size_t i = 0; i < answers_.size() && i < record.answers.size(); ++i) {
        answers_[i] = judgedAgain(exercise_->asked[i], record.answers[i]);
        const int row = static_cast<int>(i);
        // The text goes in first, because showVerdict shows a verdict only while the box holds the
        // judged text.
        daText(row).setText(record.answers[i].text);
        showVerdict(row);
    }
    updateButtons();
}

// What a file says was judged, worked out again from the key: whether the judged text is
// right, and the tries a judged text can have had. A box is closed by its third wrong try.
PracticeAnswer lxfrm::judgedAgain(const practice::Asked& asked, const PracticeAnswer& saved) {
    PracticeAnswer a;
    const std::optional<double> value = strictNumber(saved.checked);
    if (!value) return a; // never judged: no verdict, no tries
    a.checked = saved.checked;
    a.right = practice::diagnose(*value, practice::judging(asked)).verdict ==
              practice::Verdict::Right;
    // A right answer came after at most two wrong ones, a wrong one is at least the first.
    a.wrongTries = a.right ? std::clamp(saved.wrongTries, 0, 2) : std::clamp(saved.wrongTries, 1, 3);
    // Only a third wrong try closes a row, so a row closed by the solution button comes back open
    // unless it had three. For example, a wrong saved text with 7 tries becomes 3 and closed; a
    // right one with 5 tries becomes 2 and open.
    a.closed = !a.right && a.wrongTries == 3;
    return a;
}

void lxfrm::endcom_Click() {
    unload();
}

void lxfrm::warn(const std::string& prompt) {
    app().services().msgBox(prompt, kMsgOk, "警告");
}

} // namespace dremlo
