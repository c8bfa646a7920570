#pragma once
// The controls of the form toolkit model. A control holds its properties, raises its events
// through std::function slots, and tells the application's view observer about every property
// change, so that a view (the Qt layer) can follow without the forms knowing it exists.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dremlo {

class Form;

// 24-bit colour, blue in the high byte: 0xFF0000 is blue, 0x0000FF red.
using Color = std::uint32_t;
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kBlue = 0xFF0000;
inline constexpr Color kRed = 0x0000FF;
inline constexpr Color kDarkBlue = 0xC00000;
// Stand-ins for the system colours; the view maps them to the palette.
inline constexpr Color kButtonFace = 0xF0F0F0;
inline constexpr Color kDarkShadow = 0x696969;
inline constexpr Color kLight3D = 0xE3E3E3;
inline constexpr Color kInactiveBorder = 0xFCF7F4;

enum class ControlKind {
    Label,
    TextBox,
    CommandButton,
    OptionButton,
    ComboBox,
    Frame,
    PictureBox,
    Image,
    Timer,
    RichTextBox
};

enum class Prop {
    Caption,
    Text,
    Enabled,
    Visible,
    Geometry,
    Tag,
    ForeColor,
    BackColor,
    Font,
    Value,
    ListIndex,
    Interval,
    Picture,
    Drawing,
    Focus // not a property: a request to move the keyboard focus to the control
};

enum class Align { Left, Center, Right };

struct Font {
    std::string name = "宋体";
    float size = 10.5f; // points
    bool bold = false;
};

class Control {
  public:
    Control(Form& form, ControlKind kind, std::string name, int index, Control* container);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; } // -1 outside a control array
    std::string ref() const;             // "Label1(0)" or "jzText"
    Form& form() const { return form_; }
    Control* container() const { return container_; }

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    const std::string& tag() const { return tag_; }
    void setTag(const std::string& tag);
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color color);
    Color backColor() const { return backColor_; }
    void setBackColor(Color color);
    const Font& font() const { return font_; }
    void setFont(const Font& font);
    // What assistive technology says of a control its caption does not name: the diagram a
    // picture box shows, the choice a picture button stands for. Set once, as it is built.
    std::string description;

    // Geometry in twips, or in user coordinates of a picture box that contains the control.
    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }
    void setLeft(float v) { move(v, top_, width_, height_); }
    void setTop(float v) { move(left_, v, width_, height_); }
    void setWidth(float v) { move(left_, top_, v, height_); }
    void setHeight(float v) { move(left_, top_, width_, v); }
    void move(float left, float top, float width, float height);
    void move(float left, float top) { move(left, top, width_, height_); }

    // Visible and enabled, together with every container of it.
    bool shownInContainers() const;
    bool enabledInContainers() const;
    // Whether a user could act on it now: its form loaded and shown, it and its containers
    // visible and enabled.
    bool reachable() const;

    std::function<void()> onClick;
    std::function<void()> onDblClick;
    // The text shown when the pointer rests on the control, asked for afresh each time (so it
    // never goes stale); empty shows nothing.
    std::function<std::string()> toolTip;

    // Moves the keyboard focus here, where a view has one.
    void setFocus() { notify(Prop::Focus); }

    // A click, by the user or raised by code; option buttons select themselves first.
    virtual void click();
    void dblClick();

  protected:
    void notify(Prop prop);
    void raise(const std::function<void()>& handler);

  private:
    Form& form_;
    ControlKind kind_;
    std::string name_;
    int index_;
    Control* container_;
    std::string caption_;
    std::string tag_;
    bool enabled_ = true;
    bool visible_ = true;
    Color foreColor_ = kBlack;
    Color backColor_ = kButtonFace;
    Font font_;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

class Label : public Control {
  public:
    using Control::Control;
    Align alignment = Align::Left;
    bool autoSize = false;    // grows with its caption
    bool wordWrap = false;    // with autoSize: keeps its width and grows downward
    bool transparent = false; // no background of its own
};

class TextBox : public Control {
  public:
    using Control::Control;
    const std::string& text() const { return text_; }
    // Raises Change when the text actually changes, whoever changes it.
    void setText(const std::string& text);
    std::function<void()> onChange;

    // A value the program fills in: shown to 7 significant digits, while the box holds the
    // exact value until its text is set again (the student edits it), so that what is
    // computed from the box equals what the value came from.
    void setValue(double exact);
    // The box as a number: the exact value it holds, else its whole text as a number.
    std::optional<double> number() const;
    // The box as a file keeps it: the exact value's shortest text, else the text.
    std::string valueText() const;

  private:
    std::string text_;
    std::optional<double> exact_;
};

// Read-only rich text (the HTML subset of Qt's rich text) that the user can scroll, select
// and copy, but not edit.
class RichTextBox : public Control {
  public:
    using Control::Control;
    const std::string& text() const { return text_; }
    void setText(const std::string& text);

  private:
    std::string text_;
};

class CommandButton : public Control {
  public:
    using Control::Control;
};

class Frame : public Control {
  public:
    using Control::Control;
};

class OptionButton : public Control {
  public:
    using Control::Control;
    bool value() const { return value_; }
    // Setting True clears the other options of the same container and raises Click.
    void setValue(bool value);
    void click() override { setValue(true); }
    bool graphical = false; // drawn as a push button showing `picture`
    std::string picture;    // resource name

  private:
    void select(bool value);
    bool value_ = false;
};

class ComboBox : public Control {
  public:
    using Control::Control;
    std::vector<std::string> items;
    int listIndex() const { return listIndex_; }
    // Raises Click, also when set in code.
    void setListIndex(int index);
    std::string text() const;

  private:
    int listIndex_ = -1;
};

class Image : public Control {
  public:
    using Control::Control;
    const std::string& picture() const { return picture_; }
    void setPicture(const std::string& resource);
    bool stretch = true;

  private:
    std::string picture_;
};

class Timer : public Control {
  public:
    using Control::Control;
    int interval = 0; // ms
    std::function<void()> onTimer;
    void tick();
};

// Controls of one name told apart by index, as the forms address them: Label1(0).
template <class C> class ControlArray {
  public:
    C& operator()(int index) const { return *items_.at(index); }
    void add(C& control) { items_[control.index()] = &control; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

  private:
    std::map<int, C*> items_;
};

} // namespace dremlo
