// What assistive technology (a screen reader through AT-SPI, a screen magnifier) learns of the
// window's controls: each slider, picture box and stand-in widget is shown with the role, name
// and value its control's Access gives, and changes are announced as they happen.
#pragma once

#include "forms/controls.h"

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

// What assistive technology was last told of a control, to announce only what changed.
class ChangeAnnouncer {
public:
    // Tells assistive technology of `widget` what changed since the last call.
    void update(QWidget* widget, const Control& control);

private:
    Accessible access_;
    std::string value_;
    bool told_ = false;
};

} // namespace forms::qt
