// What assistive technology (a screen reader through AT-SPI, a screen magnifier) learns of the
// window's controls: each slider, picture box and stand-in widget is shown with the role, name
// and value its control's Access gives, and what the program comes to show is announced as it
// happens.
//
// A screen reader reads a control's name when the control takes the focus, so the name it is
// given holds the value too (a reading "Meter, 0.5 amperes" whole). A change of a focused control's name
// or value is not read out as it happens (Qt sends the object where the new text belongs), so
// changes are announced by a notification that appears for them: a slider's new value with its
// unit, and any other control that shows a new value, or shows again, by its name and value.
#pragma once

#include "forms/controls.h"

class QString;
class QWidget;

namespace forms::qt {

// A widget that shows a control of the forms runtime.
class ControlWidget {
public:
    virtual ~ControlWidget() = default;
    virtual const Control& control() const = 0;
};

// Makes Qt ask us for the interfaces of our control widgets; call once at start-up.
void installAccessibility();

// Announces `text` to assistive technology by the notification of `window`, with whatever else
// changes in this turn of the event loop.
void announce(QWidget* window, const QString& text);

// What assistive technology was last told of a control, to announce only what changed.
class ChangeAnnouncer {
public:
    // Tells assistive technology of `widget` what changed since the last call.
    void update(QWidget* widget, const Control& control);

private:
    Accessible access_;
    std::string value_;
    bool told_ = false;
    bool shown_ = false;
};

} // namespace forms::qt
