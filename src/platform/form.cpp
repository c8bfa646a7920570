/*
 * Holds a form's position, size, caption, modified flag and visibility, and reports each change to
 * the application's observer only once the form is live. Changes made while the form is being
 * built therefore send no notice. show, hide and unload hand the form to the Application. Menus
 * are searched through all their levels, and controls are found by name and array index.
 */
#include "platform/form.h"

#include "platform/application.h"

namespace dremlo {

Form::Form(Application& app, std::string name, std::string caption, float clientWidth,
           float clientHeight, FormKind kind)
    : app_(app), name_(std::move(name)), caption_(std::move(caption)), kind_(kind),
      width_(clientWidth), height_(clientHeight) {}

Form::~Form() = default;

void Form::move(float left, float top) {
    // Passes the current size through, so no resize is seen and Form_Resize is not called.
    move(left, top, width_, height_);
}

void Form::move(float left, float top, float width, float height) {
    // The comparison must come before the fields are overwritten. Form_Resize runs after the
    // observer has been told of the change, and only when the width or height differs.
    const bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (auto* observer = app_.observer(); observer && live_) observer->formChanged(*this);
    if (resized) Form_Resize();
}

void Form::setCaption(const std::string& caption) {
    caption_ = caption;
    if (auto* observer = app_.observer(); observer && live_) observer->titleChanged(*this);
}

void Form::setModified(bool modified) {
    // Setting the same flag again sends no title notice.
    if (modified == modified_) return;
    modified_ = modified;
    if (auto* observer = app_.observer(); observer && live_) observer->titleChanged(*this);
}

void Form::setVisible(bool visible) {
    visible_ = visible;
    if (auto* observer = app_.observer(); observer && live_) observer->formChanged(*this);
}

void Form::show() {
    app_.show(*this);
}
void Form::hide() {
    app_.hide(*this);
}
void Form::unload() {
    app_.unload(*this);
}

// Searches depth first: each item is checked before its sub-items, and the first match in menu
// order wins. The null return is typed like &items[0], so the const search yields a const pointer.
template <class Items> static auto findIn(Items& items, const std::string& name) {
    for (auto& item : items) {
        if (item.name == name) return &item;
        if (auto* found = findIn(item.items, name)) return found;
    }
    return static_cast<decltype(&items[0])>(nullptr);
}

const MenuItem* Form::findMenu(const std::string& name) const {
    return findIn(menu, name);
}

MenuItem* Form::findMenu(const std::string& name) {
    return findIn(menu, name);
}

void Form::menuChanged() {
    if (auto* observer = app_.observer(); observer && live_) observer->menuChanged(*this);
}

Control* Form::find(const std::string& name, int index) const {
    // Both name and index must match; a control that is not in an array has index -1, the default
    // of both add and find.
    for (const auto& control : controls_)
        if (control->name() == name && control->index() == index) return control.get();
    return nullptr;
}

} // namespace dremlo
