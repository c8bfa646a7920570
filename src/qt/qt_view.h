#pragma once
// The Qt front end: renders every form of the application as windows and widgets, follows
// the model's notifications, and turns the user's actions into the toolkit's events. It knows
// control kinds, never particular forms.

#include "platform/application.h"

#include <functional>
#include <memory>
#include <unordered_map>

class QString;
class QMenu;
class QObject;
class QWidget;

namespace dremlo {

class QtView : public ViewObserver {
  public:
    explicit QtView(Application& app);
    ~QtView() override;
    QtView(const QtView&) = delete;
    QtView& operator=(const QtView&) = delete;

    void formLoaded(Form& form) override;
    void formChanged(Form& form) override;
    void titleChanged(Form& form) override;
    void formUnloaded(Form& form) override;
    void menuChanged(Form& form) override;
    void controlChanged(Control& control, Prop prop) override;
    void languageChanged() override;

    // Called after the student chose a language in the program, to remember it.
    std::function<void(Language)> languageChosen;
    // The main window before it is first shown, and as the student closes it: the program
    // keeps its size and place between runs.
    std::function<void(QWidget&)> mainWindowShown, mainWindowClosing;
    void arrange(Arrangement how) override;

    // The window showing a loaded form (main window, MDI sub-window or top-level screen) and
    // the widget of one of its controls; null when there is none.
    QWidget* window(const Form& form) const;
    QWidget* widget(const Control& control) const;

    // Runs one user event in the model. When the outermost event is over, the application
    // destroys the forms unloaded meanwhile: a handler may unload its own form.
    void dispatch(const std::function<void()>& event);

  private:
    struct FormView;
    struct ControlView;
    using FormRef = std::shared_ptr<FormView>;

    void userEvent(const FormView& view, const std::function<void()>& event);
    QString shown(const std::string& text) const; // in the language the student reads
    void showTitle(QWidget& window, const Form& form) const;
    bool closeRequested(const FormRef& view);
    bool pressKey(const FormView& view, int key);
    void listWindows(QMenu* menu);
    void keepPosition(FormView& view);
    void orderTabs(FormView& view);
    void nameControls(const FormView& view);
    void focusFirstInput(const FormView& view);
    void buildWindow(const FormRef& view);
    void buildMenu(const FormRef& view);
    void applyFormGeometry(FormView& view, bool initial);
    void showForm(FormView& view);
    ControlView& ensureControl(const FormRef& view, Control& control);
    QWidget* createWidget(const FormRef& view, Control& control, QWidget* parent);
    void apply(ControlView& view, Prop prop);
    void applyAll(ControlView& view);
    void place(ControlView& view);
    void applyCaption(ControlView& view);
    void applyColors(ControlView& view);
    void applyPicture(ControlView& view);
    void syncTimer(ControlView& view);

    Application& app_;
    std::unordered_map<const Form*, FormRef> forms_;
    std::unordered_map<const Control*, ControlView*> controls_;
    FormView* mdiParent_ = nullptr;
    int depth_ = 0;
    // Set once the application quits (QApplication::quit, the session ending): the windows
    // then close without asking their forms.
    bool quitting_ = false;
    std::unique_ptr<QObject> quitWatch_;
};

} // namespace dremlo
