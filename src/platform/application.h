#pragma once
// The application owns the default instance of every form: created with its design values at
// the first reference (which raises Load), shown, hidden and unloaded; the next reference after
// an unload creates a fresh instance. Forms reach each other only through it.

#include "platform/form.h"
#include "platform/services.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dremlo {

// A view that follows the model: the Qt layer.
class ViewObserver {
  public:
    virtual ~ViewObserver() = default;
    virtual void formLoaded(Form&) {}
    virtual void formChanged(Form&) {}  // shown, hidden, moved, brought to front
    virtual void titleChanged(Form&) {} // its caption, or whether it shows unsaved changes
    virtual void formUnloaded(Form&) {}
    virtual void menuChanged(Form&) {}
    virtual void controlChanged(Control&, Prop) {}
    virtual void languageChanged() {} // every text is to be shown afresh
    virtual void arrange(Arrangement) {}
};

class Application {
  public:
    using Factory = std::function<std::unique_ptr<Form>(Application&)>;

    explicit Application(Services& services);
    ~Application();

    Services& services() const { return silenced_ > 0 ? *silent_ : services_; }
    // The services as they are, silenced or not: for what must be said even then.
    Services& unsilencedServices() const { return services_; }

    // While one lives, no message box is shown and every input box answers Cancel: calculations
    // made again on their own (a problem opened, a calculator opened again) say nothing, their
    // labels and verdicts show what they found. A number the calculation could not read is still
    // said (Control::raise): nothing else would tell why the results are missing.
    class Silence {
      public:
        explicit Silence(Application& app);
        ~Silence();
        Silence(const Silence&) = delete;
        Silence& operator=(const Silence&) = delete;

      private:
        Application& app_;
    };

    void registerForm(const std::string& name, Factory factory);
    bool knows(const std::string& name) const { return factories_.count(name) != 0; }
    std::vector<std::string> formNames() const;

    // The default instance, loaded on first reference.
    Form& form(const std::string& name);
    template <class F> F& form() { return static_cast<F&>(form(F::kName)); }
    // The instance if it is loaded, without loading it.
    Form* loaded(const std::string& name) const;
    template <class F> F* loaded() const { return static_cast<F*>(loaded(F::kName)); }
    // Loaded forms in the order they were loaded.
    std::vector<Form*> loadedForms() const;

    void show(Form& form);
    void hide(Form& form);
    void unload(Form& form);
    void unload(const std::string& name); // does nothing when it is not loaded

    // Closes every form and ends the program.
    void end();

    // Lays out the main window's open child windows, where a view has them.
    void arrange(Arrangement how) {
        if (observer_) observer_->arrange(how);
    }
    bool ended() const { return ended_; }

    // Destroys the instances unloaded during the last event; call between events, never
    // from inside a handler.
    void collect() { graveyard_.clear(); }
    // A view's user event has run to its end: collects, then tells `onEventDone`.
    void eventDone() {
        collect();
        if (onEventDone) onEventDone();
    }
    std::function<void()> onEventDone;

    // The student chose the language to read: the services speak it from now on and the view
    // shows every open form in it.
    void setLanguage(Language language);

    // Told before a form is created, after its Load, and before an unloaded form goes: the
    // program keeps what the student entered through them.
    std::function<void(const std::string& name)> onLoading;
    std::function<void(Form&)> onLoaded, onRetiring;

    void setObserver(ViewObserver* observer) { observer_ = observer; }
    ViewObserver* observer() const { return observer_; }

  private:
    void retire(Form& form);

    Services& services_;
    std::unique_ptr<Services> silent_; // services_ without its boxes
    int silenced_ = 0;
    std::map<std::string, Factory> factories_;
    std::vector<std::unique_ptr<Form>> forms_; // loaded, in load order
    std::vector<std::unique_ptr<Form>> graveyard_;
    ViewObserver* observer_ = nullptr;
    bool ended_ = false;
};

} // namespace dremlo
