#include "forms/controls.h"

#include "forms/backend.h"
#include "forms/form.h"
#include "forms/runtime.h"

#include <algorithm>
#include <cmath>

namespace forms {

Control::Control(Form& owner, std::string name) : owner_(owner), name_(std::move(name))
{
    // Form::addControl only stores the pointer, so registering here, before any derived part is
    // built, calls nothing on the unfinished control.
    owner_.addControl(this);
}

Control::~Control()
{
    owner_.removeControl(this);
}

RectF Control::bounds() const
{
    // LineShape overrides this to build its rectangle from its end points instead.
    return {Left, Top, Width, Height};
}

// What assistive technology is told changes nothing on the screen.
void Control::aboutToChange(const void* property)
{
    // Invalidating before and after a change repaints both the old and the new area, so a moved or
    // resized control leaves no trace behind.
    if (property != &Access)
        owner_.invalidate(*this);
}

void Control::changed(const void* property)
{
    if (property != &Access)
        owner_.invalidate(*this);
    owner_.controlChanged(*this);
}

std::string Label::accessibleValue() const
{
    const std::string& value = Access.get().value;
    // An empty Access value falls back to the text the label shows.
    return value.empty() ? displayText() : value;
}

std::string HScrollBar::accessibleValue() const
{
    // Without ValueText the bare decimal is read, so Value 9 gives "9".
    return ValueText ? ValueText(Value) : std::to_string(Value);
}

namespace {

// Letters of the Symbol character set that differ from their Latin places.
std::string symbolLetter(char c)
{
    // A letter indexes its table by its distance from 'a' or 'A', so 'c' takes entry 2. Any other
    // byte comes back as a one-byte string.
    static const char* const lower[26] = {"α", "β", "χ", "δ", "ε", "φ", "γ", "η", "ι", "ϕ", "κ", "λ", "μ",
                                          "ν", "ο", "π", "θ", "ρ", "σ", "τ", "υ", "ϖ", "ω", "ξ", "ψ", "ζ"};
    static const char* const upper[26] = {"Α", "Β", "Χ", "Δ", "Ε", "Φ", "Γ", "Η", "Ι", "ϑ", "Κ", "Λ", "Μ",
                                          "Ν", "Ο", "Π", "Θ", "Ρ", "Σ", "Τ", "Υ", "ς", "Ω", "Ξ", "Ψ", "Ζ"};
    if (c >= 'a' && c <= 'z')
        return lower[c - 'a'];
    if (c >= 'A' && c <= 'Z')
        return upper[c - 'A'];
    return std::string(1, c);
}

} // namespace

std::string Label::displayText() const
{
    const std::string& text = Caption;
    // Outside a Symbol font the caption is shown as it is.
    if (!LabelFont.get().symbol)
        return text;
    std::string shown;
    // Mapping is byte by byte, so digits, punctuation and the bytes of multi-byte text pass
    // through unchanged.
    for (char c : text)
        shown += symbolLetter(c);
    return shown;
}

RectF Control::pixelRect() const
{
    // Each edge is rounded on its own rather than the width, so neighbouring controls meet without
    // gaps. With k 1.5, Left 1 and Width 1: left round(1.5)=2, right round(3)=3, width 1. The max
    // guards against a negative size.
    const double k = owner_.pixelsPerUnit();
    const double left = std::round(Left * k);
    const double top = std::round(Top * k);
    const double right = std::round(Left * k + Width * k);
    const double bottom = std::round(Top * k + Height * k);
    return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

RectF LineShape::bounds() const
{
    // Dividing by 2.0 avoids integer division of the int16 width. With X1 10, X2 4, Y1 = Y2 = 5
    // and BorderWidth 2: pad 2, left 2, top 3, width 10, height 4.
    const double pad = BorderWidth / 2.0 + 1.0;
    const double left = std::min<double>(X1, X2) - pad;
    const double top = std::min<double>(Y1, Y2) - pad;
    return {left, top, std::abs(double(X2) - X1) + 2 * pad, std::abs(double(Y2) - Y1) + 2 * pad};
}

HScrollBar::HScrollBar(Form& owner, std::string name)
    : WindowedControl(owner, std::move(name)), peer_(owner.peer().createScrollBar(*this))
{
}

HScrollBar::~HScrollBar() = default;

void HScrollBar::changed(const void* property)
{
    // The widget is synced on every property change so that it shows the current range and value.
    if (peer_)
        peer_->sync();
    if (property == &Value && Change)
        Change();
}

void HScrollBar::userSetValue(int value)
{
    // Min and Max may be assigned in either order, so the range runs between them. With Min 10,
    // Max 0 and value 15 the result is 10. After clamping, the value fits in int16.
    const int low = std::min<int>(Min, Max);
    const int high = std::max<int>(Min, Max);
    Value = std::int16_t(std::clamp(value, low, high));
}

int HScrollBar::valueForKey(SliderKey key) const
{
    // The arithmetic is done in int, so stepping past 32767 cannot wrap before the clamp. For
    // example, Value 32760 with SmallChange 10 gives 32770, which is clamped to 32767.
    int target = Value;
    switch (key) {
    case SliderKey::Left:
    case SliderKey::Down: target = Value - SmallChange; break;
    case SliderKey::Right:
    case SliderKey::Up: target = Value + SmallChange; break;
    case SliderKey::PageDown: target = Value - LargeChange; break;
    case SliderKey::PageUp: target = Value + LargeChange; break;
    case SliderKey::Home: target = Min; break;
    case SliderKey::End: target = Max; break;
    }
    return std::clamp<int>(target, std::min<int>(Min, Max), std::max<int>(Min, Max));
}

ControlPeer* HScrollBar::controlPeer() const
{
    return peer_.get();
}

void WindowedControl::setFocus()
{
    controlPeer()->setFocus();
}

bool WindowedControl::hasFocus() const
{
    return controlPeer()->hasFocus();
}

PictureBox::PictureBox(Form& owner, std::string name)
    : WindowedControl(owner, std::move(name)), peer_(owner.peer().createPictureBox(*this))
{
}

PictureBox::~PictureBox() = default;

void PictureBox::changed(const void*)
{
    if (peer_)
        peer_->sync();
}

CanvasPeer* PictureBox::canvas() const
{
    return peer_.get();
}

double PictureBox::clientWidthPx() const
{
    return peer_->clientWidth();
}

double PictureBox::clientHeightPx() const
{
    return peer_->clientHeight();
}

ControlPeer* PictureBox::controlPeer() const
{
    return peer_.get();
}

// The timer is not registered with the form; its peer comes straight from the backend.
Timer::Timer(Form&, std::string name) : name_(std::move(name)), peer_(backend().createTimer(*this)) { }

Timer::~Timer() = default;

void Timer::apply()
{
    // With no peer, settings are only stored.
    if (!peer_)
        return;
    // Starting on every assignment is what makes any assignment begin a new countdown. Enabled
    // false or an Interval of zero or less stops the peer.
    if (Enabled && Interval > 0)
        peer_->start(Interval);
    else
        peer_->stop();
}

void Timer::elapsed()
{
    // Both settings are checked again, so a countdown that ends after the timer was disabled runs
    // nothing.
    if (Enabled && Interval > 0 && Tick)
        runTickHandler(Tick);
}

MenuItem::MenuItem(Form& owner, std::string name, std::string caption)
    : Caption(std::move(caption)), form_(owner), name_(std::move(name))
{
    // Only top-level items are listed by the form; child items join their parent's list and share
    // its form.
    owner.addMenu(this);
}

MenuItem::MenuItem(MenuItem& parent, std::string name, std::string caption, bool visible)
    : Caption(std::move(caption)), Visible(visible), form_(parent.form_), name_(std::move(name))
{
    parent.items_.push_back(this);
}

void MenuItem::setChecked(bool checked)
{
    // Assigning the same state returns without telling the form.
    if (checked == checked_)
        return;
    checked_ = checked;
    // The form passes the mark on to the window only once the menus are built.
    form_.menuItemChecked(*this);
}

} // namespace forms
