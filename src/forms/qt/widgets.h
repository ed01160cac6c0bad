// The windowed controls and timers on Qt: a horizontal scroll bar that reports a change on
// release, on arrow and track clicks and on keys (never while dragging), a sunken picture box
// with its own drawing layers, and a precise repeating timer.
#pragma once

#include "forms/backend.h"
#include "forms/qt/canvas.h"

#include <QFrame>
#include <QObject>
#include <QScrollBar>
#include <QTimer>

namespace forms {
class HScrollBar;
class PictureBox;
class Timer;
}

namespace forms::qt {

class QtScrollBar : public QScrollBar, public ScrollBarPeer {
public:
    QtScrollBar(HScrollBar& bar, QWidget* parent);
    void sync() override;
    void setFocus() override;
    bool hasFocus() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    HScrollBar& bar_;
    bool syncing_ = false;
};

class QtPictureBox : public QFrame, public PictureBoxPeer {
public:
    QtPictureBox(PictureBox& box, QWidget* parent);

    void clear(Layer layer, Color background) override;
    void line(Layer layer, double x1, double y1, double x2, double y2, int width, Color color) override;
    void circle(Layer layer, double x, double y, double radius, int width, Color outline, bool filled,
                Color fill) override;
    void text(Layer layer, double x, double y, const std::string& text, const Font& font, Color color) override;
    double lineHeight(const Font& font) const override;
    void sync() override;
    void setFocus() override;
    bool hasFocus() const override;
    double clientWidth() const override;
    double clientHeight() const override;
    const LayeredCanvas& canvas() const { return canvas_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void touched(const QRectF& area);
    PictureBox& box_;
    LayeredCanvas canvas_;
};

class QtTimer : public TimerPeer {
public:
    explicit QtTimer(Timer& timer);
    void start(int milliseconds) override;
    void stop() override;

private:
    QTimer timer_;
};

} // namespace forms::qt
