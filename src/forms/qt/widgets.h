// The windowed controls and timers on Qt: a horizontal scroll bar that reports a change on
// release, on arrow and track clicks, on wheel notches and on keys (never while dragging), a
// sunken picture box with its own drawing layers, the stand-in widget of a lightweight control,
// and a repeating timer whose ticks do not drift. Both controls take every click that lands on
// them, show a dotted focus mark, and have no context menu.
#pragma once

#include "forms/backend.h"
#include "forms/qt/accessibility.h"
#include "forms/qt/canvas.h"

#include <QFrame>
#include <QObject>
#include <QScrollBar>
#include <QTimer>

#include <chrono>
#include <memory>

namespace forms {
class HScrollBar;
class PictureBox;
class Timer;
}

namespace forms::qt {

class QtScrollBar : public QScrollBar, public ScrollBarPeer, public ControlWidget {
public:
    QtScrollBar(HScrollBar& bar, QWidget* parent);
    void sync() override;
    void setFocus() override;
    bool hasFocus() const override;
    const Control& control() const override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    HScrollBar& bar_;
    ChangeAnnouncer announced_;
    bool syncing_ = false;
    // Wheel movement not yet worth a whole notch (120 eighths of a degree).
    int wheelRest_ = 0;
};

class QtPictureBox : public QFrame, public PictureBoxPeer, public ControlWidget {
public:
    QtPictureBox(PictureBox& box, QWidget* parent);
    const Control& control() const override;

    Layers& layers() override;
    void invalidate(const RectF& area) override;
    void sync() override;
    void setFocus() override;
    bool hasFocus() const override;
    double clientWidth() const override;
    double clientHeight() const override;
    const LayeredCanvas& canvas() const { return canvas_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    PictureBox& box_;
    LayeredCanvas canvas_;
    ChangeAnnouncer announced_;
};

// A lightweight control's stand-in: a transparent widget over the control that lets every
// click through to the window beneath. It carries the control before assistive technology
// and, for a tab stop, takes the focus from the keyboard, shows the dotted focus mark round
// the control, and clicks it on Space or Enter.
class QtStandIn : public QWidget, public ControlPeer, public ControlWidget {
public:
    QtStandIn(Control& control, QWidget* parent);
    void sync() override;
    void setFocus() override;
    bool hasFocus() const override;
    const Control& control() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Control& control_;
    ChangeAnnouncer announced_;
};

// A repeating timer kept by a precise single-shot Qt timer, set afresh for each tick at the
// time the tick falls due, so that late ticks do not add up: the countdown runs on from the
// tick that was due, not from the late one, unless that has passed too. Qt's precise timers
// count whole milliseconds and never ring early, so a tick comes up to a millisecond late,
// which the charges' pauses of ten milliseconds and more do not show. A tick is not delivered
// again while its handler still runs (its nested waits included); a tick that fell due
// meanwhile comes once, after the handler.
class QtTimer : public TimerPeer {
public:
    explicit QtTimer(Timer& timer);
    ~QtTimer() override;
    void start(int milliseconds) override;
    void stop() override;

private:
    using Clock = std::chrono::steady_clock;
    // Sets the Qt timer to ring at `due_`, unless a tick's handler is running.
    void arm();
    void fire();
    Timer& timer_;
    QTimer clock_;
    Clock::duration interval_{};
    Clock::time_point due_{};
    bool running_ = false;
    bool inHandler_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace forms::qt
