#include "forms/form.h"

#include "forms/backend.h"
#include "forms/controls.h"
#include "forms/runtime.h"

#include <algorithm>
#include <cmath>

namespace forms {

Form::Form(double clientWidthPx, double clientHeightPx) : peer_(backend().createWindow(*this))
{
    // The client area is sized before anything is shown.
    peer_->resizeClient(clientWidthPx, clientHeightPx);
}

Form::~Form() = default;

Form::Measure& Form::Measure::operator=(float twips)
{
    const RectF frame = form_->peer_->frame();
    // For example, with 15 twips per pixel, 1500 twips is 100 px.
    const double px = twips / twipsPerPixel;
    switch (which_) {
    // Each setter keeps the frame's other coordinate, so assigning Left leaves Top where it was.
    case LeftEdge: form_->peer_->moveFrame(px, frame.top); break;
    case TopEdge: form_->peer_->moveFrame(frame.left, px); break;
    case OuterWidth: form_->peer_->resizeFrame(px, frame.height); break;
    case OuterHeight: form_->peer_->resizeFrame(frame.width, px); break;
    }
    return *this;
}

Form::Measure::operator float() const
{
    const RectF frame = form_->peer_->frame();
    switch (which_) {
    case LeftEdge: return float(frame.left * twipsPerPixel);
    case TopEdge: return float(frame.top * twipsPerPixel);
    case OuterWidth: return float(frame.width * twipsPerPixel);
    case OuterHeight: return float(frame.height * twipsPerPixel);
    }
    // This is reached only for a value outside the four cases.
    return 0;
}

void Form::Move(float left, float top)
{
    peer_->moveFrame(left / twipsPerPixel, top / twipsPerPixel);
}

void Form::Move(float left, float top, float width, float height)
{
    // The frame is resized before it is moved.
    peer_->resizeFrame(width / twipsPerPixel, height / twipsPerPixel);
    Move(left, top);
}

void Form::Show()
{
    if (!loaded_) {
        loaded_ = true;
        // menusBuilt_ survives Unload, so the menus are built once for the form's whole life.
        if (!menusBuilt_) {
            menusBuilt_ = true;
            peer_->buildMenus();
        }
        standIns_.clear();
        for (Control* control : controls_)
            if (!dynamic_cast<WindowedControl*>(control)
                && (control->TabStop || control->Access.get().role != AccessibleRole::None))
                standIns_.emplace_back(control, peer_->createStandIn(*control));
        std::vector<ControlPeer*> order;
        for (Control* control : tabOrder())
            order.push_back(peerOf(*control));
        peer_->setTabOrder(order);
        if (!Icon.empty())
            peer_->setIcon(Icon);
        peer_->setTitleBarBoxes(MinButton, MaxButton);
        if (Load)
            Load();
    }
    if (!peer_->isShown()) {
        // Resetting the remembered width makes the first clientResized after showing run Resize
        // even when the size has not changed.
        lastClientWidth_ = -1;
        peer_->show();
        // The first control in the tab order that can take the focus gets it.
        for (Control* control : tabOrder())
            if (control->Visible) {
                peerOf(*control)->setFocus();
                break;
            }
    }
}

void Form::ShowWith(Form& main, bool mainMayMove)
{
    Show();
    // Show comes first so that the window is loaded before it is arranged beside the main form.
    peer_->arrangeWith(main.peer(), mainMayMove, MinClientWidth, MinClientHeight, SwapCaption);
    Activate();
}

void Form::Activate()
{
    peer_->activate();
}

bool Form::isActive() const
{
    return peer_->isActive();
}

void Form::Unload()
{
    peer_->hide();
    loaded_ = false;
}

std::vector<Control*> Form::tabOrder() const
{
    std::vector<Control*> order;
    for (Control* control : controls_)
        if (control->TabStop || dynamic_cast<WindowedControl*>(control))
            order.push_back(control);
    // The stable sort keeps creation order among equal TabIndex values, so controls all left at 0
    // follow their creation order.
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex < b->TabIndex; });
    return order;
}

ControlPeer* Form::peerOf(const Control& control) const
{
    if (auto* windowed = dynamic_cast<const WindowedControl*>(&control))
        return windowed->controlPeer();
    return standIn(control);
}

ControlPeer* Form::standIn(const Control& control) const
{
    for (const auto& [stoodFor, peer] : standIns_)
        if (stoodFor == &control)
            return peer.get();
    return nullptr;
}

void Form::keyboardClick(Control& control)
{
    if (control.Visible && control.Click)
        runHandler(control.Click);
}

void Form::controlChanged(Control& control)
{
    if (ControlPeer* peer = standIn(control)) {
        peer->sync();
        return;
    }
    if (loaded_ && !dynamic_cast<WindowedControl*>(&control)
        && (control.TabStop || control.Access.get().role != AccessibleRole::None))
        standIns_.emplace_back(&control, peer_->createStandIn(control));
}

std::vector<Form::Painted> Form::paintOrder() const
{
    const double k = pixelsPerUnit();
    std::vector<Painted> order;
    // Painting runs in reverse creation order, so the earliest control is painted last and lies on
    // top, which matches controlAt's forward scan.
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        const Control* control = *it;
        if (!control->Visible || dynamic_cast<const WindowedControl*>(control))
            continue;
        // Borders and smoothed edges reach a little beyond the rectangle.
        const RectF b = control->bounds();
        // The rectangle is widened by 2 px on each side. Bounds 10,10,20,5 with k 1 become
        // 8,8,24,9.
        order.push_back({control, {b.left * k - 2, b.top * k - 2, b.width * k + 4, b.height * k + 4}});
    }
    return order;
}

Control* Form::controlAt(double x, double y) const
{
    // This converts the pixel point into the form's scale units before testing bounds.
    const double units = unitsPerPixel();
    for (Control* control : controls_) {
        if (!control->Visible || !control->takesClicks() || dynamic_cast<WindowedControl*>(control))
            continue;
        if (control->bounds().contains(x * units, y * units))
            return control;
    }
    return nullptr;
}

void Form::mousePressed(double x, double y)
{
    // A press on no control is remembered as a press on the form itself.
    pressed_ = controlAt(x, y);
    pressedOnForm_ = pressed_ == nullptr;
}

void Form::mouseReleased(double x, double y)
{
    Control* released = controlAt(x, y);
    Control* pressed = pressed_;
    const bool onForm = pressedOnForm_;
    pressed_ = nullptr;
    pressedOnForm_ = false;
    // A control is clicked only if the press and the release land on it. The form's Click needs
    // both on bare form, so pressing a label and releasing elsewhere clicks nothing.
    if (released && released == pressed) {
        if (released->Click)
            runHandler(released->Click);
    } else if (!released && onForm && Click) {
        runHandler(Click);
    }
}

void Form::clientResized()
{
    const double width = peer_->clientWidth();
    const double height = peer_->clientHeight();
    // Notifications that bring no new size are ignored.
    if (width == lastClientWidth_ && height == lastClientHeight_)
        return;
    lastClientWidth_ = width;
    lastClientHeight_ = height;
    if (Resize)
        runHandler(Resize);
}

bool Form::closeRequested()
{
    std::int16_t cancel = 0;
    if (QueryUnload)
        runHandler([&] { QueryUnload(cancel); });
    // A QueryUnload that sets cancel to nonzero keeps the window. Otherwise it is marked unloaded,
    // so the next Show loads again.
    if (cancel != 0)
        return false;
    loaded_ = false;
    return true;
}

void Form::addControl(Control* control)
{
    controls_.push_back(control);
}

void Form::removeControl(Control* control)
{
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    std::erase_if(standIns_, [control](const auto& standIn) { return standIn.first == control; });
    if (pressed_ == control)
        pressed_ = nullptr;
}

void Form::addMenu(MenuItem* menu)
{
    menus_.push_back(menu);
}

void Form::menuItemChecked(const MenuItem& item)
{
    if (menusBuilt_)
        peer_->showChecked(item);
}

void Form::invalidate(const Control& control)
{
    // Windowed controls paint themselves, so only lightweight areas are repainted.
    if (dynamic_cast<const WindowedControl*>(&control))
        return;
    const RectF area = control.bounds();
    const double k = pixelsPerUnit();
    peer_->invalidate({area.left * k, area.top * k, area.width * k, area.height * k});
}

void Form::aboutToChange(const void*) { }

void Form::changed(const void* property)
{
    if (property == &Caption)
        peer_->setCaption(Caption);
    else if (property == &BorderStyle)
        peer_->setSizable(BorderStyle == 2);
}

CanvasPeer* Form::canvas() const
{
    return peer_.get();
}

double Form::clientWidthPx() const
{
    return peer_->clientWidth();
}

double Form::clientHeightPx() const
{
    return peer_->clientHeight();
}

} // namespace forms
