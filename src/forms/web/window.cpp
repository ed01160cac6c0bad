/*
 * Keeps a form's window on the page in step with the form: construction creates the page's window
 * under this peer's id and destruction removes it, while caption, icon, sizability, visibility,
 * menus and tab order are passed on through the page calls. Client sizes are held in width_ and
 * height_. Each resize rebuilds the layered canvas and the visible view at the page's pixel ratio,
 * then marks the whole area for repainting. Invalidated areas gather as patches until present
 * draws them. Page events come in through receive and are turned into calls on the form, with menu
 * choices found by their index in menuItems_.
 */
#include "forms/web/window.h"

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/runtime.h"
#include "forms/web/js_api.h"
#include "forms/web/paint_controls.h"
#include "forms/web/widgets.h"

#include <algorithm>
#include <cmath>

namespace forms::web {

namespace {

// The comparisons are strict, so rectangles that only share an edge do not overlap: with a at left
// 0 and width 10 and b at left 10, the test b.left < a.left + a.width is 10 < 10, which is false.
bool overlaps(const RectF& a, const RectF& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height
           && b.top < a.top + a.height;
}

} // namespace

WebWindowPeer::WebWindowPeer(Form& form, bool onPage) : form_(form), onPage_(onPage)
{
    web_windowCreate(id(), onPage);
}

WebWindowPeer::~WebWindowPeer()
{
    web_windowDestroy(id());
}

Layers& WebWindowPeer::layers()
{
    return canvas_;
}

void WebWindowPeer::setCaption(const std::string& caption)
{
    web_windowCaption(id(), caption.c_str());
}

void WebWindowPeer::setSizable(bool sizable)
{
    sizable_ = sizable;
    web_windowSizable(id(), sizable);
}

void WebWindowPeer::setIcon(const std::string& resource)
{
    web_windowIcon(id(), resource.c_str());
}

// The page's windows show only a close box (in-page windows) or no title-bar box at all.
void WebWindowPeer::setTitleBarBoxes(bool, bool) { }

RectF WebWindowPeer::frame() const
{
    // Left as nothing if the page cannot tell.
    double out[4] = {};
    web_windowFrame(id(), out);
    return {out[0], out[1], out[2], out[3]};
}

void WebWindowPeer::moveFrame(double left, double top)
{
    // The page places its own window; in-page windows go where they are put.
    if (!onPage_)
        web_windowMove(id(), std::round(left), std::round(top));
}

// The border and caption thickness is the outer frame minus the client size held now, and the
// requested frame less that thickness is the new client size: a frame 420 wide round a 400 client,
// asked for 500, gives a client of 480, never below zero.
void WebWindowPeer::resizeFrame(double width, double height)
{
    if (onPage_)
        return;
    const RectF outer = frame();
    resizeClient(std::max(0.0, std::round(width) - (outer.width - width_)),
                 std::max(0.0, std::round(height) - (outer.height - height_)));
}

void WebWindowPeer::resizeClient(double width, double height)
{
    // Sizes are rounded to whole pixels and kept non-negative before they are stored, since
    // fitToPage and takeCompanionRoom compare the page's rooms against width_ and height_.
    width = std::max(0.0, std::round(width));
    height = std::max(0.0, std::round(height));
    width_ = width;
    height_ = height;
    const double ratio = web_pixelRatio();
    web_windowClientResize(id(), width, height);
    canvas_.resize(width, height, ratio, form_.BackColor);
    web_viewResize(id(), width, height, ratio);
    // The whole new area is queued, so the next present redraws it all at the new size.
    invalidateAll();
}

void WebWindowPeer::fitToPage()
{
    double room[2] = {};
    web_pageRoom(room, form_.MinClientWidth, form_.MinClientHeight);
    // A change of the device pixel ratio alone also resizes, so the canvas is rebuilt at the new
    // ratio even when the size is unchanged.
    if (room[0] != width_ || room[1] != height_ || web_pixelRatio() != canvas_.ratio())
        resizeClient(room[0], room[1]);
}

double WebWindowPeer::clientWidth() const
{
    return width_;
}

double WebWindowPeer::clientHeight() const
{
    return height_;
}

bool WebWindowPeer::isShown() const
{
    return shown_;
}

void WebWindowPeer::show()
{
    shown_ = true;
    // Shown first, so that the page's window has its caption and menu bar measured when it
    // takes the room below them; nothing reaches the screen before the program waits.
    web_windowShow(id(), true, form_.EscapeCloses);
    // The page's own window takes its room only after it is shown; in either case the form then
    // hears of its client size.
    if (onPage_)
        fitToPage();
    invalidateAll();
    form_.clientResized();
}

void WebWindowPeer::hide()
{
    shown_ = false;
    web_windowShow(id(), false, form_.EscapeCloses);
}

// The page itself decides between docked and a sheet, again whenever its size changes, and
// tells the window its room by a resize.
void WebWindowPeer::arrangeWith(WindowPeer&, bool, double clientWidth, double clientHeight,
                                const std::string& swapCaption)
{
    // With this flag set, later Resize events are handled by takeCompanionRoom.
    companion_ = true;
    web_windowCompanion(id(), clientWidth, clientHeight, swapCaption.c_str());
    takeCompanionRoom();
}

void WebWindowPeer::takeCompanionRoom()
{
    double room[2] = {};
    web_companionRoom(id(), room);
    // A room of zero in either direction is ignored, and the form is told only when the size
    // actually changes.
    if (room[0] > 0 && room[1] > 0 && (room[0] != width_ || room[1] != height_)) {
        resizeClient(room[0], room[1]);
        form_.clientResized();
    }
}

void WebWindowPeer::activate()
{
    web_windowActivate(id());
}

bool WebWindowPeer::isActive() const
{
    return web_windowActive(id()) != 0;
}

void WebWindowPeer::invalidate(const RectF& area)
{
    patches_.add(area);
}

void WebWindowPeer::invalidateAll()
{
    patches_.add({0, 0, width_, height_});
}

void WebWindowPeer::buildMenus()
{
    // A menu item's position in menuItems_ is the index given to web_menuAdd and the one a Menu
    // event reports, so both lists are emptied together and the numbering starts again at 0.
    menuItems_.clear();
    web_menuClear(id());
    for (MenuItem* top : form_.menus()) {
        if (!top->Visible)
            continue;
        const int parent = int(menuItems_.size());
        menuItems_.push_back(top);
        // A parent index of -1 marks a top-level menu, which has no shortcuts.
        web_menuAdd(id(), parent, -1, top->Caption.c_str(), "", "");
        addMenuItems(*top, parent);
    }
}

// The items of a menu or of an item that opens its own, after it, each by its index.
void WebWindowPeer::addMenuItems(const MenuItem& owner, int ownerIndex)
{
    for (MenuItem* item : owner.items()) {
        if (!item->Visible)
            continue;
        // The index is taken before the push, and children are added right after their item, so
        // numbering is depth-first: a first menu 0, its items 1 and 2, a child of item 2 numbered
        // 3, then the next menu 4.
        const int index = int(menuItems_.size());
        web_menuAdd(id(), index, ownerIndex, item->Caption.c_str(), item->Shortcut.c_str(),
                    item->SecondShortcut.c_str());
        menuItems_.push_back(item);
        // This has to follow the push_back, because showChecked finds the item by looking it up in
        // menuItems_.
        if (item->Checkable)
            showChecked(*item);
        addMenuItems(*item, index);
    }
}

void WebWindowPeer::showChecked(const MenuItem& item)
{
    // Linear search; an item not in the built menus, such as a hidden one, is skipped silently.
    const auto found = std::find(menuItems_.begin(), menuItems_.end(), &item);
    if (found != menuItems_.end())
        web_menuCheck(id(), int(found - menuItems_.begin()), item.checked() ? 1 : 0);
}

void WebWindowPeer::setTabOrder(const std::vector<ControlPeer*>& order)
{
    std::vector<int> ids;
    // Peers that are not WebElements have no element the keyboard can reach and are left out of
    // the order.
    for (ControlPeer* peer : order)
        if (auto* element = dynamic_cast<WebElement*>(peer))
            ids.push_back(element->elementId());
    web_tabOrder(id(), ids.data(), int(ids.size()));
}

std::unique_ptr<ScrollBarPeer> WebWindowPeer::createScrollBar(HScrollBar& bar)
{
    return std::make_unique<WebScrollBar>(bar, id());
}

std::unique_ptr<PictureBoxPeer> WebWindowPeer::createPictureBox(PictureBox& box)
{
    return std::make_unique<WebPictureBox>(box, id());
}

std::unique_ptr<ControlPeer> WebWindowPeer::createStandIn(Control& control)
{
    return std::make_unique<WebStandIn>(control, id());
}

void WebWindowPeer::receive(const Event& event)
{
    switch (event.kind) {
    case EventKind::Press: form_.mousePressed(event.a, event.b); break;
    case EventKind::Release: form_.mouseReleased(event.a, event.b); break;
    case EventKind::Hover: {
        const Control* control = form_.controlAt(event.a, event.b);
        // Over no control the tip is set to the empty text.
        web_windowTip(id(), control ? control->ToolTipText.c_str() : "");
        break;
    }
    case EventKind::Resize:
        // While the window is locked the page's new size is not taken up.
        if (onPage_ && sizable_ && shown_) {
            fitToPage();
            form_.clientResized();
        } else if (companion_ && shown_) {
            takeCompanionRoom();
        }
        break;
    case EventKind::Menu: {
        const int index = int(event.a);
        // The bounds check drops indices the page reports from outside the menus now built, and
        // items without a Click handler do nothing.
        if (index >= 0 && index < int(menuItems_.size()) && menuItems_[index]->Click)
            runHandler(menuItems_[index]->Click);
        break;
    }
    case EventKind::Close:
        // The window hides only when the form agrees to close.
        if (form_.closeRequested())
            hide();
        break;
    default: break;
    }
}

void WebWindowPeer::present()
{
    // With no patches queued, present returns without drawing.
    if (patches_.empty())
        return;
    const double k = form_.pixelsPerUnit();
    const std::vector<Form::Painted> order = form_.paintOrder();
    for (const RectF& patch : patches_.take()) {
        // Each patch is drawn separately: the layers canvas is composed into it first, then every
        // control whose reach meets the patch is painted in the form's paint order, so a control
        // later in that order covers the ones before it.
        web_viewBegin(id(), patch.left, patch.top, patch.width, patch.height);
        web_viewCompose(id(), canvas_.id(), patch.left, patch.top, patch.width, patch.height);
        for (const Form::Painted& painted : order)
            if (overlaps(painted.reach, patch))
                paintControl(id(), *painted.control, k);
        web_viewEnd(id());
    }
}

} // namespace forms::web
