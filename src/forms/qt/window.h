// A form's window on Qt: a main window whose central widget is the drawing surface; it
// paints the two layers and the lightweight controls and passes clicks, resizes and close
// requests to the form.
#pragma once

#include "forms/backend.h"
#include "forms/qt/canvas.h"
#include "forms/qt/input_widgets.h"
#include "forms/qt/menu_keys.h"
#include "forms/qt/tiles.h"

#include <QMainWindow>
#include <QRegion>
#include <QWidget>

#include <map>
#include <optional>
#include <vector>

class QAction;

namespace forms {
class Form;
}

namespace forms::qt {

class SurfaceWidget : public QWidget {
public:
    SurfaceWidget(Form& form, QWidget* parent);
    LayeredCanvas& canvas() { return canvas_; }
    // The surface as it is on the screen: layers and controls, at the screen's density.
    QImage grab();
    // While one lives, the program itself is resizing or showing the window: the form hears
    // of the new size at once, inside the resize. A resize from outside (the user through the
    // window manager) reaches the form only once Qt has finished its own resize: the form's
    // handler may open a modal box, whose event loop must not run inside Qt's resize.
    class OwnResize {
    public:
        explicit OwnResize(SurfaceWidget* surface) : surface_(surface) { ++surface_->ownResizes_; }
        ~OwnResize() { --surface_->ownResizes_; }
        OwnResize(const OwnResize&) = delete;
        OwnResize& operator=(const OwnResize&) = delete;

    private:
        SurfaceWidget* surface_;
    };

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void paintArea(QPainter& painter, const QRegion& area);
    Form& form_;
    LayeredCanvas canvas_;
    int ownResizes_ = 0;
};

class FormWindow : public QMainWindow {
public:
    explicit FormWindow(Form& form);
    // Moves the frame's top-left corner to (left, top). Asked before the window manager has
    // framed the window, the position was worked out from the window without its frame;
    // once the frame is known the window is moved so that the frame's centre stays where
    // it was asked to be (the bench asks to be centred on the screen).
    void moveFrame(int left, int top);
    // Fixes the window's size where it stands, or frees it again. A maximised window is fixed
    // at its maximised place and size: a window manager that cannot keep a fixed-size window
    // maximised takes the state away and puts the window back where it was before, possibly
    // half off the screen, so it is moved back. Freed, it is maximised again.
    void fixSize(bool fixed);
    // The smallest size of the whole window (client area and menu bar) the user may size it to
    // while it is sizable; the window manager is told so.
    void setSmallestSize(QSize smallest);
    QSize smallestSize() const { return smallest_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Form& form_;
    std::optional<QRect> askedFrame_;
    // Where a window maximised when its size was fixed is to stay: its client area's top-left
    // corner, which keeps the whole bench on the screen even where the window manager's frame,
    // given back with the normal state, reaches past the screen's edges.
    std::optional<QPoint> heldPlace_;
    bool maximisedWhenFixed_ = false;
    QSize smallest_{0, 0};
};

class QtWindowPeer : public WindowPeer {
public:
    explicit QtWindowPeer(Form& form);
    ~QtWindowPeer() override;

    FormWindow* window() const { return window_; }
    SurfaceWidget* surface() const { return surface_; }

    Layers& layers() override;

    void setCaption(const std::string& caption) override;
    void setSizable(bool sizable) override;
    void setIcon(const std::string& resource) override;
    void setTitleBarBoxes(bool minimize, bool maximize) override;
    RectF frame() const override;
    void moveFrame(double left, double top) override;
    void resizeFrame(double width, double height) override;
    void resizeClient(double width, double height) override;
    double clientWidth() const override;
    double clientHeight() const override;
    bool isShown() const override;
    void show() override;
    void hide() override;
    void arrangeWith(WindowPeer& main, bool mainMayMove, double clientWidth, double clientHeight,
                     const std::string& swapCaption) override;
    void activate() override;
    bool isActive() const override;
    void invalidate(const RectF& area) override;
    void buildMenus() override;
    void showChecked(const MenuItem& item) override;
    void setTabOrder(const std::vector<ControlPeer*>& order) override;
    std::unique_ptr<ScrollBarPeer> createScrollBar(HScrollBar& bar) override;
    std::unique_ptr<PictureBoxPeer> createPictureBox(PictureBox& box) override;
    std::unique_ptr<ControlPeer> createStandIn(Control& control) override;
    InputControlFactory& inputControls() override { return *inputControls_; }

private:
    void update(const QRectF& area);
    void flushUpdates();
    Form& form_;
    FormWindow* window_;
    SurfaceWidget* surface_;
    QSize designClient_;
    // Tiles of the client area (32 logical pixels) drawn on since the last repaint was asked for.
    TileGrid dirtyLogicalTiles_{32};
    bool flushPending_ = false;
    bool smallestSet_ = false;
    MenuAccessKeys menuKeys_;
    // The actions of the checkable menu items.
    std::map<const MenuItem*, QAction*> checkable_;
    std::unique_ptr<QtInputControls> inputControls_;
};

} // namespace forms::qt
