#include "shell/problem_session.h"

#include "platform/picture_svg.h"
#include "problem/problem_file.h"
#include "shell/problem_forms.h"

#include <algorithm>
#include <filesystem>

namespace dremlo {
namespace {

constexpr const char* kFilter = "Dremlo题目文件 (*.dremlo)";

std::string displayName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// The dialog's name with the problem extension when it has none, as an absolute path.
std::string problemPath(const std::string& chosen) {
    std::filesystem::path path(chosen);
    if (!path.has_extension()) path += ".dremlo";
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(path, ec);
    return (ec ? path : absolute.lexically_normal()).string();
}

} // namespace

ProblemSession::ProblemSession(Application& app, SharedState& state, Outputs* outputs)
    : app_(app), state_(state), baseline_(current()), recent_(app.services().recentFiles()),
      outputs_(outputs) {
    if (recent_.size() > kRecentFiles) recent_.resize(kRecentFiles);
}

Problem ProblemSession::current() const {
    return captureProblem(app_, state_);
}

bool ProblemSession::modified() const {
    return enteredProblem(current()) != enteredProblem(baseline_);
}

void ProblemSession::warn(const std::string& text) {
    app_.services().msgBox(text, kMsgOk, "警告");
}

bool ProblemSession::mayDiscard() {
    if (!modified()) return true;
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
    clearProblem(app_, state_);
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
    const std::string path = recent_[index];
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
    applyProblem(app_, state_, *read.problem);
    setPath(path);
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
    baseline_ = problem;
    remember(path);
    return true;
}

void ProblemSession::setPath(const std::string& path) {
    path_ = path;
    if (onPathChanged) onPathChanged();
}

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

void ProblemSession::exportPictures() {
    std::vector<const PictureBox*> pictures;
    for (Form* form : app_.loadedForms())
        if (form->visible())
            for (const auto& control : form->controls())
                if (control->kind() == ControlKind::PictureBox && control->shownInContainers() &&
                    !static_cast<const PictureBox&>(*control).displayList().empty())
                    pictures.push_back(static_cast<const PictureBox*>(control.get()));
    if (pictures.empty()) return warn("没有可以导出的图形，请先绘制内力图。");
    if (outputs_) outputs_->exportPictures(pictures);
}

bool ProblemSession::exportSvg(const PictureBox& picture, const std::string& path) {
    if (const auto error = writeFileAtomically(path, pictureSvg(picture))) {
        warn("无法导出图形“" + displayName(path) + "”：" + *error);
        return false;
    }
    return true;
}

std::string ProblemSession::title() const {
    return path_.empty() ? "未命名" : std::filesystem::path(path_).stem().string();
}

void ProblemSession::exportReport() {
    if (outputs_) outputs_->exportReport(current(), title());
}

void ProblemSession::printReport(bool preview) {
    if (outputs_) outputs_->printReport(current(), title(), preview);
}

} // namespace dremlo
