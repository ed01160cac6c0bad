// What a window holds besides its surface: its controls, lightweight ones painted by the window
// itself (labels, pictures, line shapes, regions) and windowed ones with a toolkit widget of
// their own (sliders, picture boxes), with what assistive technology is told of each; its
// timers; and its menu items.
#pragma once

#include "forms/property.h"
#include "forms/surface.h"
#include "forms/types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace forms {

class Form;
class ControlPeer;
class ScrollBarPeer;
class PictureBoxPeer;

// What assistive technology (a screen reader, a screen magnifier) is told of a control, in the
// user's words. A control without a role is not shown to it.
enum class AccessibleRole { None, Slider, ToggleButton, Button, Meter, Picture, Text };
struct Accessible {
    Accessible(AccessibleRole role = AccessibleRole::None, std::string name = {}, std::string value = {},
               bool pressed = false)
        : role(role), name(std::move(name)), value(std::move(value)), pressed(pressed)
    {
    }
    AccessibleRole role;
    std::string name;
    // What the control shows now, read out after its name: a meter's reading with its unit,
    // the description of a picture, the position of a switch.
    std::string value;
    // A toggle button's state.
    bool pressed;
    bool operator==(const Accessible&) const = default;
};

class Control : public PropertyOwner {
public:
    Control(Form& owner, std::string name);
    ~Control() override;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    Form& owner() const { return owner_; }

    // Position and size in the owner's scale units, read back as last assigned.
    Property<float> Left{this};
    Property<float> Top{this};
    Property<float> Width{this};
    Property<float> Height{this};
    Property<bool> Visible{this, true};
    std::string ToolTipText;
    std::function<void()> Click;
    // Assigning a new value tells assistive technology at once.
    Property<Accessible> Access{this};
    // The keyboard's order: windowed controls always take the focus, a lightweight one when
    // it is a tab stop (Space or Enter on it then clicks it).
    int TabIndex = 0;
    bool TabStop = false;

    // The value assistive technology reads out: Access.value, unless the control shows its
    // value itself.
    virtual std::string accessibleValue() const { return Access.get().value; }

    // The control's rectangle in the owner's scale units.
    virtual RectF bounds() const;
    // The control's rectangle in whole logical pixels of the owner's client area: the place of
    // a windowed control's widget.
    RectF pixelRect() const;
    // Whether a click on the control stops at it (line shapes let clicks through).
    virtual bool takesClicks() const { return true; }

protected:
    void aboutToChange(const void* property) override;
    void changed(const void* property) override;

private:
    Form& owner_;
    std::string name_;
};

class Label : public Control {
public:
    using Control::Control;
    Property<std::string> Caption{this};
    Property<std::int16_t> BackStyle{this, 1};   // 0 transparent, 1 opaque
    Property<Color> BackColor{this, rgb(240, 240, 240)};
    Property<Color> ForeColor{this, 0};
    Property<Font> LabelFont{this};
    Property<std::int16_t> Alignment{this, 0};   // 0 left, 1 right, 2 centre
    Property<std::int16_t> BorderStyle{this, 0}; // 0 none, 1 single line
    bool UseButtonFace = false;                  // opaque background in the platform's button face

    // The text as the label shows it: in a Symbol-font label Latin letters read as Greek.
    std::string displayText() const;
    // The text shown, unless Access gives a value of its own.
    std::string accessibleValue() const override;
};

class Image : public Control {
public:
    using Control::Control;
    Property<std::string> Picture{this}; // a resource name, such as "images/source.svg"
    Property<bool> Stretch{this, true};
};

class LineShape : public Control {
public:
    using Control::Control;
    Property<float> X1{this};
    Property<float> Y1{this};
    Property<float> X2{this};
    Property<float> Y2{this};
    Property<Color> BorderColor{this, 0};
    Property<std::int16_t> BorderWidth{this, 1};

    RectF bounds() const override;
    bool takesClicks() const override { return false; }
};

// A part of the window's picture that the form draws itself, such as a dial: it paints nothing
// and takes no clicks, and is there to tell assistive technology what the picture shows there.
class Region : public Control {
public:
    using Control::Control;
    bool takesClicks() const override { return false; }
};

// A control with a widget of its own; it lies above every lightweight control and takes
// the keyboard focus in its tab order.
class WindowedControl : public Control {
public:
    using Control::Control;
    void setFocus();
    bool hasFocus() const;
    virtual ControlPeer* controlPeer() const = 0;
};

// The keys a slider answers.
enum class SliderKey { Left, Up, Right, Down, PageUp, PageDown, Home, End };

class HScrollBar : public WindowedControl {
public:
    HScrollBar(Form& owner, std::string name);
    ~HScrollBar() override;

    Property<std::int16_t> Min{this, 0};
    Property<std::int16_t> Max{this, 32767};
    // Assigning a different value runs Change at once, inside the assignment.
    Property<std::int16_t> Value{this, 0};
    Property<std::int16_t> SmallChange{this, 1};
    Property<std::int16_t> LargeChange{this, 1};
    std::function<void()> Change;
    // The value as read out, with its unit ("9 ом"), made from the value; the bare number
    // when unset.
    std::function<std::string(int value)> ValueText;

    // The value as read out.
    std::string accessibleValue() const override;

    // From the widget: the user released the thumb, clicked an arrow or the track, or
    // pressed a key; the new value is clamped to the range.
    void userSetValue(int value);
    // The value a key asks for, as a slider answers keys: the arrows step by the small change
    // (left and down towards Min, right and up towards Max), Page Down and Page Up by the
    // large change the same ways, Home and End go to the ends. Clamped to the range.
    int valueForKey(SliderKey key) const;
    ScrollBarPeer* peer() const { return peer_.get(); }
    ControlPeer* controlPeer() const override;

protected:
    void changed(const void* property) override;

private:
    std::unique_ptr<ScrollBarPeer> peer_;
};

class PictureBox : public WindowedControl, public Surface {
public:
    PictureBox(Form& owner, std::string name);
    ~PictureBox() override;

    PictureBoxPeer* peer() const { return peer_.get(); }
    ControlPeer* controlPeer() const override;

protected:
    void changed(const void* property) override;
    CanvasPeer* canvas() const override;
    double clientWidthPx() const override;
    double clientHeightPx() const override;

private:
    std::unique_ptr<PictureBoxPeer> peer_;
};

// A timer ticks every Interval milliseconds while Enabled; Interval 0 never ticks, and
// every assignment of Interval, even of the same value, starts a new countdown.
class TimerPeer;
class Timer {
public:
    Timer(Form& owner, std::string name);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Reads like a field; every assignment reaches the timer.
    template <class T>
    class Setting {
    public:
        Setting(Timer* timer, T initial) : timer_(timer), value_(initial) { }
        Setting& operator=(T value)
        {
            value_ = value;
            timer_->apply();
            return *this;
        }
        operator T() const { return value_; }

    private:
        Timer* timer_;
        T value_;
    };

    const std::string& name() const { return name_; }
    Setting<std::int32_t> Interval{this, 0};
    Setting<bool> Enabled{this, true};
    std::function<void()> Tick;

    // From the toolkit: the countdown has run out.
    void elapsed();

private:
    void apply();
    std::string name_;
    std::unique_ptr<TimerPeer> peer_;
};

// A menu or menu item; "&" in the caption marks the access key, "-" is a separator. An item
// with items of its own opens them as a submenu.
class MenuItem {
public:
    MenuItem(Form& owner, std::string name, std::string caption);
    MenuItem(MenuItem& parent, std::string name, std::string caption, bool visible = true);
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::string& name() const { return name_; }
    std::string Caption;
    bool Visible = true;
    // The key that chooses the item while its window is active, such as "Ctrl+J"; none if empty.
    std::string Shortcut;
    // A second key that chooses it ("F6"), not shown in the menu; none if empty.
    std::string SecondShortcut;
    // The keys choose the item from every window of the program, not only from its own.
    bool ShortcutEverywhere = false;
    std::function<void()> Click;
    const std::vector<MenuItem*>& items() const { return items_; }
    // A Checkable item shows whether it is the one chosen of several; its mark follows
    // setChecked at once, while the menu is shown too, and never changes by itself.
    bool Checkable = false;
    bool checked() const { return checked_; }
    void setChecked(bool checked);

private:
    Form& form_;
    std::string name_;
    std::vector<MenuItem*> items_;
    bool checked_ = false;
};

} // namespace forms
