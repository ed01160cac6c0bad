#include "forms/web/widgets.h"

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/runtime.h"
#include "forms/web/js_api.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace forms::web {

namespace {

// The sunken frame round a picture box, logical pixels on each side.
constexpr double frameWidth = 2;

void place(int id, const Control& control, const std::string& tip)
{
    const RectF r = control.pixelRect();
    web_controlPlace(id, r.left, r.top, r.width, r.height, control.Visible, tip.c_str());
}

// The WAI-ARIA role of a control's element, none for a control assistive technology is not
// shown; text is read where it stands, as a paragraph.
const char* pageRole(AccessibleRole role)
{
    switch (role) {
    case AccessibleRole::Slider: return "slider";
    case AccessibleRole::ToggleButton:
    case AccessibleRole::Button: return "button";
    case AccessibleRole::Meter:
    case AccessibleRole::Picture: return "img";
    case AccessibleRole::Text: return "paragraph";
    case AccessibleRole::None: break;
    }
    return "";
}

// Tells the page what assistive technology reads of the control: its role, name and value, and
// a toggle button's state (-1 for a control that is none).
void describe(int id, const Control& control)
{
    const Accessible& access = control.Access;
    const int pressed = access.role == AccessibleRole::ToggleButton ? int(access.pressed) : -1;
    web_controlAccess(id, pageRole(access.role), access.name.c_str(), control.accessibleValue().c_str(), pressed);
}

} // namespace

WebScrollBar::WebScrollBar(HScrollBar& bar, int windowId) : bar_(bar)
{
    web_scrollBarCreate(windowId, id());
    sync();
}

WebScrollBar::~WebScrollBar()
{
    web_controlDestroy(id());
}

void WebScrollBar::sync()
{
    web_scrollBarSync(id(), bar_.Min, bar_.Max, bar_.Value, bar_.SmallChange, bar_.LargeChange);
    place(id(), bar_, bar_.ToolTipText);
    describe(id(), bar_);
}

void WebScrollBar::setFocus()
{
    web_focus(id());
}

bool WebScrollBar::hasFocus() const
{
    return web_hasFocus(id());
}

void WebScrollBar::receive(const Event& event)
{
    if (event.kind != EventKind::Scroll)
        return;
    // As a platform scroll bar answers: arrows by the small change, the track by the large
    // change, a released thumb where it was let go, keys as every slider answers them.
    const int value = bar_.Value;
    const int sign = event.b < 0 ? -1 : 1;
    int target = value;
    switch (ScrollAction(int(event.a))) {
    case ScrollAction::SetValue: target = int(event.b); break;
    case ScrollAction::SmallSteps: target = value + sign * bar_.SmallChange; break;
    case ScrollAction::LargeSteps: target = value + sign * bar_.LargeChange; break;
    case ScrollAction::Key: {
        const int key = int(event.b);
        if (key < 0 || key >= int(std::size(sliderKeys)))
            return;
        target = bar_.valueForKey(sliderKeys[key]);
        break;
    }
    }
    runHandler([this, target] { bar_.userSetValue(target); });
}

WebPictureBox::WebPictureBox(PictureBox& box, int windowId) : box_(box), id_(newId())
{
    web_pictureBoxCreate(windowId, id_);
    sync();
}

WebPictureBox::~WebPictureBox()
{
    web_controlDestroy(id_);
}

void WebPictureBox::sync()
{
    place(id_, box_, box_.ToolTipText);
    describe(id_, box_);
    const RectF outer = box_.pixelRect();
    const double width = std::max(0.0, outer.width - 2 * frameWidth);
    const double height = std::max(0.0, outer.height - 2 * frameWidth);
    const double ratio = web_pixelRatio();
    if (width != canvas_.width() || height != canvas_.height() || ratio != canvas_.ratio()) {
        canvas_.resize(width, height, ratio, box_.BackColor);
        web_viewResize(id_, width, height, ratio);
        dirty_ = true;
    }
}

Layers& WebPictureBox::layers()
{
    return canvas_;
}

void WebPictureBox::invalidate(const RectF& area)
{
    if (area.width > 0 && area.height > 0)
        dirty_ = true;
}

void WebPictureBox::setFocus()
{
    web_focus(id_);
}

bool WebPictureBox::hasFocus() const
{
    return web_hasFocus(id_);
}

double WebPictureBox::clientWidth() const
{
    return canvas_.width();
}

double WebPictureBox::clientHeight() const
{
    return canvas_.height();
}

void WebPictureBox::present()
{
    if (!dirty_)
        return;
    dirty_ = false;
    web_viewBegin(id_, 0, 0, canvas_.width(), canvas_.height());
    web_viewCompose(id_, canvas_.id(), 0, 0, canvas_.width(), canvas_.height());
    web_viewEnd(id_);
}

WebStandIn::WebStandIn(Control& control, int windowId) : control_(control)
{
    web_standInCreate(windowId, id(), control.TabStop);
    sync();
}

WebStandIn::~WebStandIn()
{
    web_controlDestroy(id());
}

// The canvas beneath shows the control's tooltip.
void WebStandIn::sync()
{
    place(id(), control_, "");
    describe(id(), control_);
}

void WebStandIn::setFocus()
{
    web_focus(id());
}

bool WebStandIn::hasFocus() const
{
    return web_hasFocus(id());
}

void WebStandIn::receive(const Event& event)
{
    if (event.kind == EventKind::Activate)
        control_.owner().keyboardClick(control_);
}

WebTimer::WebTimer(Timer& timer) : timer_(timer) { }

WebTimer::~WebTimer()
{
    web_timerStop(id());
}

void WebTimer::start(int milliseconds)
{
    web_timerStart(id(), milliseconds);
}

void WebTimer::stop()
{
    web_timerStop(id());
}

void WebTimer::receive(const Event& event)
{
    if (event.kind == EventKind::Tick)
        timer_.elapsed();
}

} // namespace forms::web
