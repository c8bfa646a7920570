/*
 * Implements the controls' property setters, events and containment checks. Most setters store a
 * changed value and call notify, which reaches the view observer only once the form is live; an
 * unchanged value sends nothing. Events go through raise, which turns a DecimalComma thrown by a
 * handler into a message box. Text boxes keep an exact number beside their text, option buttons
 * clear their siblings in the same container, and combo boxes raise Click on every accepted index.
 */
#include "platform/control.h"

#include "platform/application.h"
#include "platform/convert.h"
#include "platform/form.h"

namespace dremlo {

Control::Control(Form& form, ControlKind kind, std::string name, int index, Control* container)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index), container_(container) {}

std::string Control::ref() const {
    // The name Label1 with index 0 gives "Label1(0)"; an index of -1 gives the bare name.
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::notify(Prop prop) {
    if (!form_.live()) return; // design values: the view reads them when the form loads
    if (auto* observer = form_.app().observer()) observer->controlChanged(*this, prop);
}

void Control::setCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    notify(Prop::Caption);
}

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    notify(Prop::Enabled);
}

void Control::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    notify(Prop::Visible);
}

void Control::setTag(const std::string& tag) {
    if (tag == tag_) return;
    tag_ = tag;
    notify(Prop::Tag);
}

void Control::setForeColor(Color color) {
    if (color == foreColor_) return;
    foreColor_ = color;
    notify(Prop::ForeColor);
}

void Control::setBackColor(Color color) {
    if (color == backColor_) return;
    backColor_ = color;
    notify(Prop::BackColor);
}

void Control::setFont(const Font& font) {
    // Unlike the other setters, there is no comparison here: every call notifies.
    font_ = font;
    notify(Prop::Font);
}

void Control::move(float left, float top, float width, float height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    notify(Prop::Geometry);
}

bool Control::shownInContainers() const {
    // Walks from the control itself up through its containers, and the first hidden one decides.
    for (const Control* c = this; c; c = c->container())
        if (!c->visible()) return false;
    return true;
}

bool Control::enabledInContainers() const {
    for (const Control* c = this; c; c = c->container())
        if (!c->enabled()) return false;
    return true;
}

bool Control::reachable() const {
    return form_.live() && form_.visible() && shownInContainers() && enabledInContainers();
}

// Runs one of the control's event handlers. A number typed with a decimal comma ends the
// event with the program's message, as any refused input does (convert.h), even while the
// calculations of an opened problem are made again in silence.
void Control::raise(const std::function<void()>& handler) {
    if (!handler) return;
    try {
        handler();
    } catch (const DecimalComma& refused) {
        // Only DecimalComma is caught; any other exception propagates to the caller.
        form_.app().unsilencedServices().msgBox(refused.what(), kMsgOk, "警告");
    }
}

void Control::click() {
    raise(onClick);
}

void Control::dblClick() {
    raise(onDblClick);
}

void TextBox::setText(const std::string& text) {
    // exact_ is cleared before the comparison, so setting the same text still drops an exact
    // value. Change is raised after the view is told.
    exact_.reset();
    if (text == text_) return;
    text_ = text;
    notify(Prop::Text);
    raise(onChange);
}

void TextBox::setValue(double exact) {
    // Order matters: setText clears exact_, so the exact value is stored only afterwards. If the
    // shown text is unchanged, no Change is raised, but the new exact value still replaces the old
    // one.
    setText(plainText(single(exact)));
    exact_ = exact;
}

std::optional<double> TextBox::number() const {
    // Without an exact value, this is whatever strictNumber makes of the text, which may be empty.
    return exact_ ? exact_ : strictNumber(text_);
}

std::string TextBox::valueText() const {
    return exact_ ? shortestText(*exact_) : text_;
}

void RichTextBox::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    notify(Prop::Text);
}

void OptionButton::select(bool value) {
    if (value == value_) return;
    value_ = value;
    notify(Prop::Value);
}

void OptionButton::setValue(bool value) {
    if (!value) {
        select(false);
        return;
    }
    // Siblings are cleared through select, which raises no Click on them. Buttons that have no
    // container form one group.
    for (const auto& other : form().controls())
        if (other.get() != this && other->kind() == ControlKind::OptionButton &&
            other->container() == container())
            static_cast<OptionButton&>(*other).select(false);
    select(true);
    // Click is raised even when this button was already selected.
    raise(onClick);
}

void ComboBox::setListIndex(int index) {
    // An index of -1 clears the selection; any other out-of-range index is ignored and raises no
    // Click.
    if (index < -1 || index >= static_cast<int>(items.size())) return;
    if (index != listIndex_) {
        listIndex_ = index;
        notify(Prop::ListIndex);
    }
    raise(onClick);
}

std::string ComboBox::text() const {
    // Empty while nothing is selected.
    return listIndex_ < 0 ? std::string() : items[static_cast<std::size_t>(listIndex_)];
}

void Image::setPicture(const std::string& resource) {
    if (resource == picture_) return;
    picture_ = resource;
    notify(Prop::Picture);
}

void Timer::tick() {
    // Ticks of a disabled timer are dropped.
    if (enabled()) raise(onTimer);
}

} // namespace dremlo
