#pragma once
// A form of the toolkit model: a window with its controls, its menu and its events.
// Each documented form is a subclass whose constructor builds its controls with their design
// values and wires their events to its handlers.

#include "platform/control.h"
#include "platform/picture_box.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dremlo {

class Application;

enum class FormKind {
    MdiParent, // the main window
    MdiChild,  // calculators, dialogs, check forms, the about box
    Screen     // borderless top-level screens (welcome, closing)
};

struct MenuItem {
    std::string name;
    std::string caption;  // "&" marks the access key; "-" is a separator line
    std::string shortcut; // e.g. "Ctrl+Q"
    std::function<void()> onClick;
    std::vector<MenuItem> items;
    bool visible = true;
    bool windowList = false; // a view lists the open child windows at the end of its items
    bool checked = false;    // shown with a check mark (the language being spoken)
};

// How a view lays out the open child windows of the main window.
enum class Arrangement { Cascade, Tile };

class Form {
  public:
    Form(Application& app, std::string name, std::string caption, float clientWidth,
         float clientHeight, FormKind kind = FormKind::MdiChild);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Application& app() const { return app_; }
    const std::string& name() const { return name_; }
    FormKind kind() const { return kind_; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    // Whether the main window shows unsaved changes; a view marks its title.
    bool modified() const { return modified_; }
    void setModified(bool modified);
    std::string icon;     // resource name of the window icon
    bool sizable = false; // a fixed-size window unless set
    bool centred = false; // first shown centred on the screen
    Color backColor = kButtonFace;

    // Position and client size in twips (for MDI children: inside the main window's client area).
    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }
    void move(float left, float top);
    void move(float left, float top, float width, float height);
    bool visible() const { return visible_; }
    // Loaded into the application (its view exists); false while it is being built.
    bool live() const { return live_; }

    // Toolkit verbs; they go through the application, which owns the instance.
    void show();
    void hide();
    void unload();

    // Events of the form itself.
    virtual void Form_Load() {}
    // Asked before an unload by the user or by code; false keeps the form.
    virtual bool Form_QueryUnload() { return true; }
    virtual void Form_Unload() {}
    virtual void Form_Resize() {}
    std::function<void()> onClick; // a click on the form's background
    std::function<void()> onDblClick;

    // Form-level variables that scripts and tests may read by name ("jmMode", "refLoad"),
    // as text; nullopt for a name the form does not have.
    virtual std::optional<std::string> variable(const std::string& /*name*/) const {
        return std::nullopt;
    }

    std::vector<MenuItem> menu;
    const MenuItem* findMenu(const std::string& name) const;
    MenuItem* findMenu(const std::string& name);
    // Tells the view that `menu` changed (captions, entries shown).
    void menuChanged();

    // The keys of a desktop dialog: Enter presses the first enabled of the default buttons
    // (or the button that has the focus), Escape the cancel button.
    std::vector<CommandButton*> defaultButtons;
    CommandButton* cancelButton = nullptr;
    // Boxes whose Enter presses a button of their own, before the default buttons.
    std::map<const TextBox*, CommandButton*> enterButtons;

    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Control* find(const std::string& name, int index = -1) const;

  protected:
    // Builds a control; `container` is a frame or picture box of this form, or null.
    template <class C>
    C& add(const std::string& name, int index, float left, float top, float width, float height,
           Control* container = nullptr) {
        auto control = std::make_unique<C>(*this, controlKind<C>(), name, index, container);
        C& ref = *control;
        ref.move(left, top, width, height);
        controls_.push_back(std::move(control));
        return ref;
    }
    template <class C>
    C& add(const std::string& name, float left, float top, float width, float height,
           Control* container = nullptr) {
        return add<C>(name, -1, left, top, width, height, container);
    }

  private:
    friend class Application;
    template <class C> static constexpr ControlKind controlKind();
    void setVisible(bool visible);

    Application& app_;
    std::string name_;
    std::string caption_;
    FormKind kind_;
    float left_ = 0, top_ = 0, width_, height_;
    bool visible_ = false;
    bool unloading_ = false;
    bool live_ = false;
    bool modified_ = false;
    std::vector<std::unique_ptr<Control>> controls_;
};

template <> constexpr ControlKind Form::controlKind<Label>() {
    return ControlKind::Label;
}
template <> constexpr ControlKind Form::controlKind<TextBox>() {
    return ControlKind::TextBox;
}
template <> constexpr ControlKind Form::controlKind<CommandButton>() {
    return ControlKind::CommandButton;
}
template <> constexpr ControlKind Form::controlKind<OptionButton>() {
    return ControlKind::OptionButton;
}
template <> constexpr ControlKind Form::controlKind<ComboBox>() {
    return ControlKind::ComboBox;
}
template <> constexpr ControlKind Form::controlKind<Frame>() {
    return ControlKind::Frame;
}
template <> constexpr ControlKind Form::controlKind<Image>() {
    return ControlKind::Image;
}
template <> constexpr ControlKind Form::controlKind<Timer>() {
    return ControlKind::Timer;
}

template <> constexpr ControlKind Form::controlKind<RichTextBox>() {
    return ControlKind::RichTextBox;
}

template <> constexpr ControlKind Form::controlKind<PictureBox>() {
    return ControlKind::PictureBox;
}

} // namespace dremlo
