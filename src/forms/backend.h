// What a front end must provide to the forms runtime: windows with a two-layer drawing
// surface, sliders, picture boxes, timers, modal boxes, the event loop and the desktop's
// document opener. The Qt front end lives in forms/qt.
#pragma once

#include "forms/layers.h"
#include "forms/runtime.h"
#include "forms/surface.h"
#include "forms/types.h"

#include <memory>
#include <string>
#include <vector>

namespace forms {

class Control;
class Form;
class HScrollBar;
class MenuItem;
class InputControlFactory;
class PictureBox;
class Timer;

// A drawing target: a surface's two layers (see Layers for the drawing calls), shown on the
// screen. Coordinates are logical pixels; integer coordinates are pixel centres.
class CanvasPeer {
public:
    virtual ~CanvasPeer() = default;
    void clear(Layer layer, Color background) { invalidate(layers().clear(layer, background)); }
    void line(Layer layer, double x1, double y1, double x2, double y2, int width, Color color)
    {
        invalidate(layers().line(layer, x1, y1, x2, y2, width, color));
    }
    void circle(Layer layer, double x, double y, double radius, int width, Color outline, bool filled, Color fill)
    {
        invalidate(layers().circle(layer, x, y, radius, width, outline, filled, fill));
    }
    void text(Layer layer, double x, double y, const std::string& text, const Font& font, Color color)
    {
        invalidate(layers().text(layer, x, y, text, font, color));
    }
    double lineHeight(const Font& font) { return layers().lineHeight(font); }

    virtual Layers& layers() = 0;
    // Repaints a rectangle of the surface (logical pixels) from its layers.
    virtual void invalidate(const RectF& area) = 0;
};

// A windowed control's own widget, or the element that stands in for a lightweight control
// before the keyboard and assistive technology.
class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    // Takes its place (the control's pixelRect), visibility, tooltip and the rest from the
    // control, and tells assistive technology its Access and accessibleValue, announcing a
    // new value.
    virtual void sync() = 0;
    virtual void setFocus() = 0;
    virtual bool hasFocus() const = 0;
};

// Takes range, value and steps from the slider too. Its keys answer as the slider's
// valueForKey says.
class ScrollBarPeer : public ControlPeer { };

class PictureBoxPeer : public ControlPeer, public CanvasPeer {
public:
    // Inside the frame, logical pixels.
    virtual double clientWidth() const = 0;
    virtual double clientHeight() const = 0;
};

class TimerPeer {
public:
    virtual ~TimerPeer() = default;
    // Ticks every `milliseconds` until stopped; starting again restarts the countdown.
    virtual void start(int milliseconds) = 0;
    virtual void stop() = 0;
};

class WindowPeer : public CanvasPeer {
public:
    virtual void setCaption(const std::string& caption) = 0;
    virtual void setSizable(bool sizable) = 0;
    virtual void setIcon(const std::string& resource) = 0;
    // The title bar shows the system menu and the close box, and these boxes if asked for.
    virtual void setTitleBarBoxes(bool minimize, bool maximize) = 0;
    // Outer frame in logical pixels of the screen.
    virtual RectF frame() const = 0;
    virtual void moveFrame(double left, double top) = 0;
    virtual void resizeFrame(double width, double height) = 0;
    virtual void resizeClient(double width, double height) = 0;
    virtual double clientWidth() const = 0;
    virtual double clientHeight() const = 0;
    virtual bool isShown() const = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    // Places this shown window as the companion of `main` (Form::ShowWith): its client area at
    // least `clientWidth` × `clientHeight`; `swapCaption` names the control that swaps the two
    // where they are shown one at a time.
    virtual void arrangeWith(WindowPeer& main, bool mainMayMove, double clientWidth, double clientHeight,
                             const std::string& swapCaption) = 0;
    // To the front, with the keyboard focus; whether it has it.
    virtual void activate() = 0;
    virtual bool isActive() const = 0;
    // Rebuilds the menu bar from the form's menus.
    virtual void buildMenus() = 0;
    // Shows a checkable menu item's mark as the item now has it.
    virtual void showChecked(const MenuItem& item) = 0;
    // Tab and Shift+Tab go round the windowed controls' widgets in this order.
    virtual void setTabOrder(const std::vector<ControlPeer*>& order) = 0;
    virtual std::unique_ptr<ScrollBarPeer> createScrollBar(HScrollBar& bar) = 0;
    virtual std::unique_ptr<PictureBoxPeer> createPictureBox(PictureBox& box) = 0;
    // An element over a lightweight control, painting nothing and letting clicks through, that
    // assistive technology reads and, if the control is a tab stop, the keyboard focuses: it
    // shows the focus mark round the control, and Space or Enter on it is Form::keyboardClick.
    virtual std::unique_ptr<ControlPeer> createStandIn(Control& control) = 0;
    // Makes the widgets of the window's buttons, text boxes and grids.
    virtual InputControlFactory& inputControls() = 0;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual std::unique_ptr<WindowPeer> createWindow(Form& form) = 0;
    virtual std::unique_ptr<TimerPeer> createTimer(Timer& timer) = 0;
    // Runs every pending event's handler, then returns; never blocks.
    virtual void processPending() = 0;
    // Blocks until at least one event has arrived, then runs the handlers of what is pending.
    virtual void waitForMoreEvents() = 0;
    // A modal box with no icon; style 0: OK, 3: Yes, No and Cancel, 4: Yes and No. Returns
    // 1 (OK), 2 (Cancel), 6 (Yes) or 7 (No); closing a box that has Cancel answers Cancel.
    virtual int messageBox(const std::string& text, int style, const std::string& title) = 0;
    // The screen in logical pixels.
    virtual double screenWidth() const = 0;
    virtual double screenHeight() const = 0;
    virtual std::string decimalSeparator() const = 0;
    // The languages the user prefers, most preferred first ("en-GB", "ru").
    virtual std::vector<std::string> preferredLanguages() const = 0;
    virtual FrontEnd frontEnd() const = 0;
    // Opens a document (an absolute path) in the viewer the user chose for its kind, without
    // waiting; `verdict` hears whether it opened, at once or later from the event loop.
    virtual void openDocument(const std::string& path, std::function<void(bool opened)> verdict) = 0;
    // The absolute folder of the running program's executable, UTF-8.
    virtual std::string programDirectory() const = 0;
    // Flushes what is pending on the display and leaves the process at once.
    [[noreturn]] virtual void exitNow() = 0;
};

} // namespace forms
