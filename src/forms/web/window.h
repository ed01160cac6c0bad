// A form's window on the page. The first window is the page's own: its client area takes the
// page's width and the browser window's height below its caption and menu bar. Later
// windows are in-page windows over it, with a title bar and a close box. Either paints its
// two layers and the lightweight controls on a visible canvas and passes presses, hovering,
// resizes, menu choices and close requests to the form.
#pragma once

#include "forms/backend.h"
#include "forms/web/canvas.h"
#include "forms/web/events.h"
#include "forms/web/input_widgets.h"
#include "forms/web/patches.h"

#include <vector>

namespace forms {
class Form;
class MenuItem;
}

namespace forms::web {

class WebWindowPeer : public WindowPeer, public Receiver, public Repaintable {
public:
    WebWindowPeer(Form& form, bool onPage);
    ~WebWindowPeer() override;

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
    InputControlFactory& inputControls() override { return inputControls_; }

    void receive(const Event& event) override;
    void present() override;

private:
    // Repaints the whole client area.
    void invalidateAll();
    // The page's window takes the room the page gives it.
    void fitToPage();
    // A companion takes the room the page gives it.
    void takeCompanionRoom();
    // Adds a menu's items to the page, and the items of each item that opens its own.
    void addMenuItems(const MenuItem& owner, int ownerIndex);
    Form& form_;
    bool onPage_;
    bool sizable_ = true;
    // An in-page window the page docks beside its own window, or shows as a sheet over it.
    bool companion_ = false;
    bool shown_ = false;
    double width_ = 0;
    double height_ = 0;
    LayeredCanvas canvas_;
    Patches patches_;
    std::vector<MenuItem*> menuItems_;
    WebInputControls inputControls_{id()};
};

} // namespace forms::web
