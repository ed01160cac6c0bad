// A top-level window of the forms runtime: caption, border, measures in twips, a drawing
// surface, the controls in stacking order, the menu bar, and the load, resize, unload and
// click events.
#pragma once

#include "forms/property.h"
#include "forms/surface.h"
#include "forms/types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace forms {

class Control;
class ControlPeer;
class MenuItem;
class WindowPeer;

class Form : public Surface, public PropertyOwner {
public:
    // `clientWidthPx` × `clientHeightPx` is the design size of the client area.
    Form(double clientWidthPx, double clientHeightPx);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // An outer measure of the window in twips, read from and written to the window.
    class Measure {
    public:
        enum Which { LeftEdge, TopEdge, OuterWidth, OuterHeight };
        Measure(Form* form, Which which) : form_(form), which_(which) { }
        Measure& operator=(float twips);
        Measure& operator=(const Measure& other) { return *this = float(other); }
        operator float() const;

    private:
        Form* form_;
        Which which_;
    };

    Property<std::string> Caption{this};
    Property<std::int16_t> BorderStyle{this, 2}; // 1 fixed single, 2 sizable
    Measure Left{this, Measure::LeftEdge};
    Measure Top{this, Measure::TopEdge};
    Measure Width{this, Measure::OuterWidth};
    Measure Height{this, Measure::OuterHeight};
    std::string Icon; // a resource name
    // Title-bar boxes, fixed at design time; the system menu and the close box are always there.
    bool MinButton = true;
    bool MaxButton = true;
    // Escape closes the window, as it closes a dialog box.
    bool EscapeCloses = false;
    // The smallest client area, in pixels, that the user can size the window to while it is
    // sizable; 0 × 0 leaves it to the window manager.
    double MinClientWidth = 0;
    double MinClientHeight = 0;

    void Move(float left, float top);
    void Move(float left, float top, float width, float height);
    // Shows the window, loading it first if it is not loaded.
    void Show();
    // Shows the window as the companion of `main`, the program's main window (arrangement.h):
    // beside or below it where the screen holds both, its client area at least MinClientWidth ×
    // MinClientHeight; else over it, one at a time. `main` goes to the screen's top left corner
    // first while `mainMayMove`. The window then comes to the front with the keyboard focus.
    void ShowWith(Form& main, bool mainMayMove);
    // On a screen that shows one window at a time, the control that brings the other window of
    // the two forward reads this; the page shows such a control, a desktop has the keyboard.
    std::string SwapCaption;
    // Brings the shown window to the front with the keyboard focus in it.
    void Activate();
    // Whether the window is the one the keyboard types into.
    bool isActive() const;
    // Hides the window and forgets that it was loaded; the next Show loads it again.
    void Unload();
    bool isLoaded() const { return loaded_; }

    std::function<void()> Load;
    std::function<void()> Resize;
    std::function<void(std::int16_t& cancel)> QueryUnload;
    std::function<void()> Click;

    // Stacking order: the first control lies in front of all others.
    const std::vector<Control*>& controls() const { return controls_; }
    const std::vector<MenuItem*>& menus() const { return menus_; }
    // The controls the keyboard's Tab goes round: the windowed ones and the lightweight tab
    // stops, by TabIndex.
    std::vector<Control*> tabOrder() const;
    // The lightweight controls the window paints over its layers, the bottom one first, each
    // with the area (logical pixels) its painting may reach; windowed controls show themselves.
    struct Painted {
        const Control* control;
        RectF reach;
    };
    std::vector<Painted> paintOrder() const;
    WindowPeer& peer() const { return *peer_; }
    double pixelsPerUnit() const { return 1.0 / unitsPerPixel(); }

    // From the window: a mouse button went down or up at client pixel (x, y). A click is
    // a press and a release on the same control; it reaches the topmost visible control
    // that takes clicks there, or the form.
    void mousePressed(double x, double y);
    void mouseReleased(double x, double y);
    // The topmost visible control that takes clicks at client pixel (x, y), or none.
    Control* controlAt(double x, double y) const;
    // From the window: the client area has a new size, or is shown for the first time.
    void clientResized();
    // From the window: the user asks to close it. Returns whether it may close.
    bool closeRequested();

    // From a lightweight control's stand-in: Space or Enter was pressed on it, which clicks it.
    void keyboardClick(Control& control);
    // The element that stands in for a lightweight control before the keyboard and assistive
    // technology while the window is loaded, or none.
    ControlPeer* standIn(const Control& control) const;

    // Called by the controls and menus as they are created and destroyed.
    void addControl(Control* control);
    void removeControl(Control* control);
    void addMenu(MenuItem* menu);
    // A menu item's check mark changed: the menu bar shows it, once it is built.
    void menuItemChecked(const MenuItem& item);
    // Repaints the control's rectangle.
    void invalidate(const Control& control);
    // A lightweight control's property changed: its stand-in follows, made for it here when
    // the control was created after the window loaded and is now one assistive technology
    // or the keyboard should know.
    void controlChanged(Control& control);

protected:
    void aboutToChange(const void* property) override;
    void changed(const void* property) override;
    CanvasPeer* canvas() const override;
    double clientWidthPx() const override;
    double clientHeightPx() const override;

private:
    // The element the keyboard and assistive technology reach for a control.
    ControlPeer* peerOf(const Control& control) const;
    std::unique_ptr<WindowPeer> peer_;
    std::vector<Control*> controls_;
    // Stand-ins for the lightweight controls that are tab stops or have an accessible role.
    std::vector<std::pair<const Control*, std::unique_ptr<ControlPeer>>> standIns_;
    std::vector<MenuItem*> menus_;
    Control* pressed_ = nullptr;
    bool pressedOnForm_ = false;
    bool loaded_ = false;
    bool menusBuilt_ = false;
    double lastClientWidth_ = -1;
    double lastClientHeight_ = -1;
};

} // namespace forms
