// The windowed controls and timers on the page: a horizontal scroll bar that reports a change
// on release, on arrow and track clicks and on keys (never while dragging), a sunken picture
// box with its own drawing layers, the element that stands in for a lightweight control, and a
// repeating timer whose ticks join the event queue.
#pragma once

#include "forms/backend.h"
#include "forms/web/canvas.h"
#include "forms/web/events.h"

namespace forms {
class Control;
class HScrollBar;
class PictureBox;
class Timer;
}

namespace forms::web {

// The element of a control the keyboard reaches.
class WebElement {
public:
    virtual ~WebElement() = default;
    virtual int elementId() const = 0;
};

class WebScrollBar : public ScrollBarPeer, public Receiver, public WebElement {
public:
    WebScrollBar(HScrollBar& bar, int windowId);
    ~WebScrollBar() override;
    int elementId() const override { return id(); }
    void sync() override;
    void setFocus() override;
    bool hasFocus() const override;
    void receive(const Event& event) override;

private:
    HScrollBar& bar_;
};

class WebPictureBox : public PictureBoxPeer, public Repaintable, public WebElement {
public:
    WebPictureBox(PictureBox& box, int windowId);
    ~WebPictureBox() override;
    int elementId() const override { return id_; }
    // The surface that holds what the picture box shows.
    int surfaceId() const { return canvas_.id(); }

    Layers& layers() override;
    void invalidate(const RectF& area) override;
    void sync() override;
    void setFocus() override;
    bool hasFocus() const override;
    double clientWidth() const override;
    double clientHeight() const override;
    void present() override;

private:
    PictureBox& box_;
    int id_;
    LayeredCanvas canvas_;
    bool dirty_ = true;
};

// A lightweight control's stand-in: an element over the control that paints nothing and lets
// every pointer event through to the canvas beneath. A tab stop's is a button that takes the
// focus, shows the focus mark round the control, and is activated by Space or Enter (or by
// assistive technology), which clicks the control.
class WebStandIn : public ControlPeer, public Receiver, public WebElement {
public:
    WebStandIn(Control& control, int windowId);
    ~WebStandIn() override;
    int elementId() const override { return id(); }
    void sync() override;
    void setFocus() override;
    bool hasFocus() const override;
    void receive(const Event& event) override;

private:
    Control& control_;
};

class WebTimer : public TimerPeer, public Receiver {
public:
    explicit WebTimer(Timer& timer);
    ~WebTimer() override;
    void start(int milliseconds) override;
    void stop() override;
    void receive(const Event& event) override;

private:
    Timer& timer_;
};

} // namespace forms::web
