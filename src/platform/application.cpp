/*
 * Keeps the loaded forms in load order and runs each form's life: creation from a registered
 * factory with its Load, showing and hiding, QueryUnload and Unload, and retirement into a
 * graveyard that collect() empties between events. A Silence raises a counter that makes
 * services() hand out a wrapper whose message and input boxes do nothing, while every other
 * service passes through. The view observer hears of each load, unload and language change.
 */
#include "platform/application.h"

#include <algorithm>

namespace dremlo {

namespace {

// The services as they are, less the boxes that would interrupt the student.
class SilentServices : public Services {
  public:
    // Forwards everything but the two boxes to the wrapped services. The input box returns an
    // empty string, which reads as Cancel.
    explicit SilentServices(Services& inner) : inner_(inner) {}
    void msgBox(const std::string&, int, const std::string&) override {}
    std::string inputBox(const std::string&, const std::string&, const std::string&) override {
        return "";
    }
    ScreenSize screen() override { return inner_.screen(); }
    float random() override { return inner_.random(); }
    void end() override { inner_.end(); }
    SaveAnswer askToSave(const std::string& prompt, const std::string& title) override {
        return inner_.askToSave(prompt, title);
    }
    bool askYesNo(const std::string& prompt, const std::string& title) override {
        return inner_.askYesNo(prompt, title);
    }
    std::string fileName(FileDialog kind, const std::string& title,
                         const std::string& filter) override {
        return inner_.fileName(kind, title, filter);
    }
    std::vector<std::string> recentFiles() override { return inner_.recentFiles(); }
    void setRecentFiles(const std::vector<std::string>& files) override {
        inner_.setRecentFiles(files);
    }

  private:
    Services& inner_;
};

} // namespace

Application::Application(Services& services)
    : services_(services), silent_(std::make_unique<SilentServices>(services)) {}

Application::Silence::Silence(Application& app) : app_(app) {
    // The wrapper keeps a language field of its own, copied here so it matches the current one.
    // The counter lets Silences nest.
    app_.silent_->language = app_.services_.language;
    ++app_.silenced_;
}

Application::Silence::~Silence() {
    --app_.silenced_;
}

Application::~Application() {
    // It is cleared before the forms and the graveyard are destroyed, so nothing done during their
    // destruction can reach a view.
    observer_ = nullptr; // views are gone by now
}

void Application::registerForm(const std::string& name, Factory factory) {
    // A second registration of the same name replaces the first factory.
    factories_[name] = std::move(factory);
}

std::vector<std::string> Application::formNames() const {
    // The names come out sorted, as the map keeps them.
    std::vector<std::string> names;
    for (const auto& [name, factory] : factories_)
        names.push_back(name);
    return names;
}

void Application::setLanguage(Language language) {
    services_.language = language;
    if (observer_) observer_->languageChanged();
}

Form* Application::loaded(const std::string& name) const {
    for (const auto& form : forms_)
        if (form->name() == name) return form.get();
    return nullptr;
}

std::vector<Form*> Application::loadedForms() const {
    std::vector<Form*> out;
    for (const auto& form : forms_)
        out.push_back(form.get());
    return out;
}

Form& Application::form(const std::string& name) {
    if (Form* existing = loaded(name)) return *existing;
    if (onLoading) onLoading(name);
    // An unregistered name throws std::out_of_range from at().
    auto created = factories_.at(name)(*this);
    Form& form = *created;
    // The form is stored before Load runs, so a reference to it from inside its own Load finds
    // this instance instead of creating another. live_ is set before Load so that Load's property
    // changes reach the view.
    forms_.push_back(std::move(created));
    form.live_ = true;
    if (observer_) observer_->formLoaded(form);
    form.Form_Load();
    if (onLoaded) onLoaded(form);
    return form;
}

void Application::show(Form& form) {
    if (loaded(form.name()) != &form) return; // an instance already unloaded
    form.setVisible(true);                    // also brings it to the front
}

void Application::hide(Form& form) {
    if (loaded(form.name()) == &form && form.visible()) form.setVisible(false);
}

void Application::unload(const std::string& name) {
    if (Form* form = loaded(name)) unload(*form);
}

void Application::retire(Form& form) {
    auto it =
        std::find_if(forms_.begin(), forms_.end(), [&](const auto& f) { return f.get() == &form; });
    if (it == forms_.end()) return;
    if (onRetiring) onRetiring(form);
    // The instance stays alive (in the graveyard) until the current event is over, because
    // the handler that unloads it may belong to it.
    graveyard_.push_back(std::move(*it));
    forms_.erase(it);
    // The flags are set directly once the instance is out of forms_, so later show() or hide()
    // calls on it are ignored.
    form.visible_ = false;
    form.live_ = false;
    if (observer_) observer_->formUnloaded(form);
}

void Application::unload(Form& form) {
    // Ignores a stale instance and a second unload while the first is still running its handlers.
    // A QueryUnload that returns false cancels the unload.
    if (loaded(form.name()) != &form || form.unloading_) return;
    if (!form.Form_QueryUnload()) return;
    form.unloading_ = true;
    form.Form_Unload();
    if (form.kind() == FormKind::MdiParent) {
        // Closing the main window closes its children without running their code.
        std::vector<Form*> children;
        // The children are gathered first because retire() erases from forms_, which this loop
        // would otherwise be walking.
        for (const auto& f : forms_)
            if (f->kind() == FormKind::MdiChild) children.push_back(f.get());
        for (Form* child : children)
            retire(*child);
    }
    retire(form);
}

void Application::end() {
    if (ended_) return;
    ended_ = true;
    // Retires from the back, in reverse load order, with no QueryUnload or Unload. The ended_ flag
    // makes a second end() do nothing.
    while (!forms_.empty())
        retire(*forms_.back());
    services_.end();
}

} // namespace dremlo
