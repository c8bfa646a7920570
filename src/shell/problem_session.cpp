/*
 * Ties the application's form lifecycle to a Problem. The constructor installs hooks: a calculator
 * that retires has its inputs captured into kept_, and when it loads again those inputs, loads and
 * recorded presses are put back. current() merges kept_ with the live forms. baseline_ is the
 * problem as last opened, saved or cleared, and modified() compares against it. Opening, saving
 * and the recent-file list go through problemPath and the problem file functions. The exports take
 * current() or the visible pictures and pass them to outputs_. applying_ stops the hooks from
 * recording or restoring while the session itself changes the forms.
 */
#include "shell/problem_session.h"

#include "combined/wnfrm.h"
#include "platform/picture_svg.h"
#include "problem/problem_file.h"
#include "shell/calc_report.h"
#include "shell/calculator_bindings.h"
#include "shell/diagram_names.h"

#include <algorithm>
#include <filesystem>

namespace dremlo {
namespace {

constexpr const char* kFilter = "Dremlo题目文件 (*.dremlo)";

// Folder-like names are shown whole, since filename() of "dir/" is empty and of "dir/.." is "..".
std::string displayName(const std::string& path) {
    if (namesFolder(path)) return path;
    return std::filesystem::path(path).filename().string();
}

// The dialog's name with the problem extension when it has none, as an absolute path. A name
// of a folder ("dir/", "dir/..") stays one, for the file functions to refuse.
std::string problemPath(const std::string& chosen) {
    if (namesFolder(chosen)) return chosen;
    std::filesystem::path path(chosen);
    // "a/b" becomes "a/b.dremlo", while "a/b.txt" keeps its own extension.
    if (!path.has_extension()) path += ".dremlo";
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(path, ec);
    // When absolute() fails, the path comes back as given, without normalising, instead of
    // throwing.
    return (ec ? path : absolute.lexically_normal()).string();
}

} // namespace

ProblemSession::ProblemSession(Application& app, SharedState& state, Outputs* outputs)
    : app_(app), state_(state), baseline_(current()), recent_(app.services().recentFiles()),
      outputs_(outputs) {
    // The stored recent list is trimmed to kRecentFiles, in case the services return more.
    if (recent_.size() > kRecentFiles) recent_.resize(kRecentFiles);
    // The hooks capture `this`; the destructor resets them so the application never calls into a
    // destroyed session.
    app_.onLoading = [this](const std::string& name) { formLoading(name); };
    app_.onLoaded = [this](Form& form) { formLoaded(form); };
    app_.onRetiring = [this](Form& form) { formRetiring(form); };
}

ProblemSession::~ProblemSession() {
    app_.onLoading = nullptr;
    app_.onLoaded = nullptr;
    app_.onRetiring = nullptr;
}

Problem ProblemSession::current() const {
    return captureProblem(app_, state_, kept_);
}

// Snapshot of the shared loads before a form's Load handler can change them; formLoaded restores
// these loads, not the ones the handler derived.
void ProblemSession::formLoading(const std::string&) {
    copyLoads(state_, loadsBeforeLoad_);
}

// A calculator opened again shows what it held when it was closed, over the loads as they
// are; its calculation buttons record their presses.
void ProblemSession::formLoaded(Form& form) {
    const CalculatorBinding* calculator = bindingOf(form);
    if (!calculator) return;
    for (const Press& press : calculator->schema().presses) {
        // Every press key in the schema must have controls here, because the result is used
        // without a check.
        const auto controls = calculator->press(form, press.key);
        CommandButton& button = controls->button;
        const OptionButton* mode = controls->mode;
        const std::string key = std::string(calculator->key()) + "." + press.key;
        // The mode option is read before the inner handler runs, so a handler that changes the
        // option does not change whether this press is recorded.
        button.onClick = [this, inner = button.onClick, key, mode] {
            // A press in another mode (a single section) asks for more than the problem holds.
            const bool recorded = !mode || mode->value();
            if (inner) inner();
            if (recorded) pressed(key);
        };
    }
    // Presses are still wrapped during an apply, but nothing is restored: applyProblem puts the
    // inputs in itself.
    if (applying_) return;
    auto* combined = dynamic_cast<wnfrm*>(&form);
    const auto kept = kept_.calculators.find(calculator->key());
    // With nothing remembered and not the combined form, the form opens as it would fresh.
    if (kept == kept_.calculators.end() && !combined) return;
    // While this is set, the inputs applied and the presses redone are not recorded, and forms
    // that retire are not captured.
    applying_ = true;
    if (kept != kept_.calculators.end()) {
        calculator->apply(form, kept->second);
        Problem loads = kept_;
        // The kept problem's loads are replaced by those from before this form loaded, so
        // restoreLoads only re-enables buttons over the current loads.
        copyLoads(loadsBeforeLoad_, loads);
        restoreLoads(app_, state_, loads);
    }
    // It shows what it showed: its recorded calculations made again, silently; a calculator
    // the combined form opens draws for it afresh instead.
    const bool linked = (form.name() == "nznlfrm" && state_.nznl.nzLinked) ||
                        (form.name() == "xblnlfrm" && state_.xbl.xblLinked);
    if (kept != kept_.calculators.end() && !linked) {
        const Application::Silence silence(app_);
        const std::string prefix = std::string(calculator->key()) + ".";
        for (const std::string& press : kept_.presses)
            if (press.rfind(prefix, 0) == 0) redoPress(app_, press, false);
    }
    if (combined) {
        combined->keepTorsion(kept_.combined.torsion);
        for (int plane : {0, 1})
            combined->keepBending(plane, kept_.combined.planes[static_cast<std::size_t>(plane)]);
        // Its diagrams are drawn by the calculators it opens: they come back as they were shown
        // when it was closed, or, from a problem opened since, drawn again from what they were
        // drawn from.
        if (combinedPictures_) {
            showPictures(*combined, *combinedPictures_);
            // The restored pictures are put on one scale again, as after drawing.
            combined->sameScale();
        } else
            drawCombinedDiagrams(*combined, kept_.combined);
    }
    applying_ = false;
}

void ProblemSession::formRetiring(Form& form) {
    const CalculatorBinding* calculator = bindingOf(form);
    if (applying_ || !calculator) return;
    // Whatever the form holds as it retires replaces what was kept for its key.
    kept_.calculators[calculator->key()] = calculator->capture(form);
    if (const auto* combined = dynamic_cast<const wnfrm*>(&form)) {
        kept_.combined = {combined->drawnTorsion(), combined->drawnPlanes()};
        // The drawings themselves are kept so that the next load shows them exactly, rather than
        // redrawing.
        combinedPictures_ = keepPictures(*combined);
    }
}

void ProblemSession::pressed(const std::string& press) {
    if (applying_) return;
    // A repeated press moves to the end, so each press appears once and in order of its last use:
    // [a, b] then a gives [b, a].
    std::erase(kept_.presses, press);
    kept_.presses.push_back(press);
}

void ProblemSession::apply(const Problem& problem) {
    applying_ = true;
    // A problem with no calculators, presses or practice only clears the forms.
    if (problem.calculators.empty() && problem.presses.empty() && !problem.practice)
        clearProblem(app_, state_);
    else
        applyProblem(app_, state_, problem);
    kept_ = problem;
    // Windows are dropped because captureProblem rebuilds them from the visible forms.
    kept_.windows.clear();
    // A combined form loaded later draws from the new problem's drawings, not from pictures kept
    // before.
    combinedPictures_.reset();
    applying_ = false;
}

bool ProblemSession::modified() const {
    // Only entered inputs and loads count, so moving a window or recomputing does not mark the
    // problem modified.
    return enteredProblem(current()) != enteredProblem(baseline_);
}

void ProblemSession::warn(const std::string& text) {
    app_.services().msgBox(text, kMsgOk, "警告");
}

bool ProblemSession::mayDiscard() {
    if (!modified()) return true;
    // Cancel, or any answer not listed, falls through to false and keeps the problem.
    switch (app_.services().askToSave("当前题目已经修改，是否保存？", "Dremlo")) {
    case SaveAnswer::Save:
        save();
        return !modified(); // a save cancelled or failed keeps the problem
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

void ProblemSession::newProblem() {
    if (!mayDiscard()) return;
    // An empty problem takes apply's clear-only branch.
    apply({});
    setPath("");
    baseline_ = current();
}

void ProblemSession::open() {
    if (!mayDiscard()) return;
    const std::string chosen = app_.services().fileName(FileDialog::Open, "打开题目", kFilter);
    if (!chosen.empty()) openFile(chosen);
}

void ProblemSession::openRecent(std::size_t index) {
    if (index >= recent_.size() || !mayDiscard()) return;
    // Copied, not referenced, because openFile's remember() erases and reinserts entries of
    // recent_.
    const std::string path = recent_[index];
    // A recent file that fails to open, for any reason, is dropped from the list.
    if (!openFile(path)) forget(path);
}

bool ProblemSession::openFile(const std::string& chosen) {
    const std::string path = problemPath(chosen);
    // Read and check the whole file before anything changes.
    ProblemRead read = readProblemFile(path);
    if (!read.problem) {
        warn("无法打开题目文件“" + displayName(path) + "”：" + read.error);
        return false;
    }
    // Taken before apply, so a failure part-way can put back what was open.
    const Problem before = current();
    try {
        apply(*read.problem);
    } catch (const std::exception& error) {
        // A calculation that fails midway gives back the problem open before, not a mix.
        apply(before);
        warn("无法打开题目文件“" + displayName(path) + "”：" + error.what());
        return false;
    }
    setPath(path);
    // The baseline is captured after applying, so the problem just opened reads as unmodified.
    baseline_ = current();
    remember(path);
    return true;
}

void ProblemSession::save() {
    if (path_.empty())
        saveAs();
    else
        saveTo(path_);
}

void ProblemSession::saveAs() {
    const std::string chosen = app_.services().fileName(FileDialog::Save, "保存题目", kFilter);
    if (!chosen.empty()) saveTo(chosen);
}

bool ProblemSession::saveTo(const std::string& chosen) {
    const std::string path = problemPath(chosen);
    const Problem problem = current();
    if (const auto error = saveProblemFile(path, problem)) {
        warn("无法保存题目文件“" + displayName(path) + "”：" + *error);
        return false;
    }
    setPath(path);
    // The baseline is the problem that was written, not one captured again afterwards.
    baseline_ = problem;
    remember(path);
    return true;
}

void ProblemSession::setPath(const std::string& path) {
    path_ = path;
    if (onPathChanged) onPathChanged();
}

// Moves the path to the front, trims the list to kRecentFiles, then stores it and notifies.
void ProblemSession::remember(const std::string& path) {
    std::erase(recent_, path);
    recent_.insert(recent_.begin(), path);
    if (recent_.size() > kRecentFiles) recent_.resize(kRecentFiles);
    app_.services().setRecentFiles(recent_);
    if (onRecentChanged) onRecentChanged();
}

void ProblemSession::forget(const std::string& path) {
    std::erase(recent_, path);
    app_.services().setRecentFiles(recent_);
    if (onRecentChanged) onRecentChanged();
}

// Collects pictures from visible forms that are shown in their containers and have something
// drawn.
void ProblemSession::exportPictures() {
    std::vector<const PictureBox*> pictures;
    for (Form* form : app_.loadedForms())
        if (form->visible())
            for (const auto& control : form->controls())
                if (control->kind() == ControlKind::PictureBox && control->shownInContainers() &&
                    !static_cast<const PictureBox&>(*control).displayList().empty())
                    pictures.push_back(static_cast<const PictureBox*>(control.get()));
    // With nothing to export, a warning is shown and outputs_ is not called.
    if (pictures.empty()) return warn("没有可以导出的图形，请先绘制内力图。");
    // Without outputs_, the list is built but nothing is exported.
    if (outputs_) outputs_->exportPictures(pictures, diagramList(pictures));
}

bool ProblemSession::exportSvg(const PictureBox& picture, const std::string& path) {
    // The name says what the file holds: never SVG under another format's extension.
    std::string extension = std::filesystem::path(path).extension().string();
    // Lowercased first, so "A.SVG" is accepted.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != ".svg") {
        warn("无法导出图形“" + displayName(path) + "”：" + "这里只能导出矢量图，扩展名须为" + ".svg。");
        return false;
    }
    if (const auto error = writeFileAtomically(path, pictureSvg(picture))) {
        warn("无法导出图形“" + displayName(path) + "”：" + *error);
        return false;
    }
    return true;
}

std::string ProblemSession::title() const {
    // The stem of the path: "/x/beam.dremlo" gives "beam".
    return path_.empty() ? "未命名" : std::filesystem::path(path_).stem().string();
}

void ProblemSession::exportReport() {
    const Problem problem = current();
    // reportRefusal gives a reason when the problem cannot be reported; that reason is shown and
    // nothing is exported.
    if (const auto refused = reportRefusal(problem)) return warn(*refused);
    if (outputs_) outputs_->exportReport(problem, title(), app_.services().language);
}

void ProblemSession::exportExercises() {
    Services& services = app_.services();
    const std::string list =
        services.inputBox("题目编号（从0开始，用逗号分隔，如0,3,7）：", "导出练习题", "0");
    // An empty answer, including a cancelled box, stops the export.
    if (list.empty()) return;
    const practice::TemplateNumbers numbers = practice::parseTemplateNumbers(list);
    if (!numbers.error.empty()) return warn(numbers.error);
    const std::string students =
        services.fileName(FileDialog::Open, "选择学号名单（每行一个学号）", "文本文件 (*.txt)");
    if (students.empty()) return;
    const practice::StudentList read = practice::readStudentList(students);
    if (!read.error.empty()) return warn("无法读取学号名单“" + displayName(students) + "”：" + read.error);
    std::filesystem::path out = services.fileName(FileDialog::Save, "导出练习题", "PDF 文档 (*.pdf)");
    if (out.empty()) return;
    // A name typed without an extension becomes a .pdf.
    if (!out.has_extension()) out += ".pdf";
    practice::ExerciseSet set(numbers.numbers, read.students, services.language);
    if (outputs_) outputs_->exportExercises(set, out.string());
}

void ProblemSession::printReport(bool preview) {
    const Problem problem = current();
    if (const auto refused = reportRefusal(problem)) return warn(*refused);
    // Uses the same refusal check as exportReport before printing or previewing.
    if (outputs_) outputs_->printReport(problem, title(), preview, app_.services().language);
}

} // namespace dremlo
