#include "platform/application.h"

#include <algorithm>

namespace dremlo {

Application::Application(Services& services) : services_(services) {}

Application::~Application() {
    observer_ = nullptr; // views are gone by now
}

void Application::registerForm(const std::string& name, Factory factory) {
    factories_[name] = std::move(factory);
}

std::vector<std::string> Application::formNames() const {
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
    auto created = factories_.at(name)(*this);
    Form& form = *created;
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
    form.visible_ = false;
    form.live_ = false;
    if (observer_) observer_->formUnloaded(form);
}

void Application::unload(Form& form) {
    if (loaded(form.name()) != &form || form.unloading_) return;
    if (!form.Form_QueryUnload()) return;
    form.unloading_ = true;
    form.Form_Unload();
    if (form.kind() == FormKind::MdiParent) {
        // Closing the main window closes its children without running their code.
        std::vector<Form*> children;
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
    while (!forms_.empty())
        retire(*forms_.back());
    services_.end();
}

} // namespace dremlo
