// The push button, the text box and the grid on the page.
#include "forms/web/input_widgets.h"

#include "forms/typeset.h"

#include "forms/runtime.h"
#include "forms/web/input_api.h"
#include "forms/web/js_api.h"

#include <string>

namespace forms::web {

namespace {

// Every peer's sync starts here, so the element's place, visibility and tooltip follow the
// control's pixel rectangle each time it syncs.
void place(int id, const Control& control)
{
    const RectF r = control.pixelRect();
    web_controlPlace(id, r.left, r.top, r.width, r.height, control.Visible, control.ToolTipText.c_str());
}

// The text the Edit event being handled carries.
std::string typedText()
{
    // One byte more than the length, all NULs, leaves room for a terminator; cutting at the first
    // NUL ends the text where the page stopped writing.
    std::string text(std::size_t(web_eventTextLength()) + 1, '\0');
    web_eventText(text.data(), int(text.size()));
    text.resize(text.find('\0'));
    return text;
}

// Fields and records joined for the page: the unit separator between fields, the record
// separator between rows.
constexpr char fieldSeparator = '\x1f';
constexpr char recordSeparator = '\x1e';

// For {"a", "b"} this gives "a", U+001F, "b"; no separator is added after the last field, and an
// empty list gives an empty string.
std::string joined(const std::vector<std::string>& fields)
{
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i)
        text += (i ? std::string(1, fieldSeparator) : std::string()) + fields[i];
    return text;
}

} // namespace

// The Receiver base is built before this body runs, so id() is already registered and events for
// the new element reach this peer; sync then places and fills it at once.
WebButton::WebButton(CommandButton& button, int windowId) : button_(button)
{
    web_buttonCreate(windowId, id());
    sync();
}

// The element goes first; the Receiver base then removes the id from the receivers.
WebButton::~WebButton()
{
    web_controlDestroy(id());
}

void WebButton::sync()
{
    place(id(), button_);
    const std::string& name = button_.Access.get().name;
    web_buttonSync(id(), button_.Caption.get().c_str(), button_.Enabled, name.c_str());
}

void WebButton::setFocus()
{
    web_focus(id());
}

bool WebButton::hasFocus() const
{
    return web_hasFocus(id());
}

void WebButton::receive(const Event& event)
{
    if (event.kind == EventKind::Activate)
        runHandler([this] { button_.userPressed(); });
}

WebTextBox::WebTextBox(TextBox& box, int windowId) : box_(box)
{
    web_textBoxCreate(windowId, id(), box.MultiLine);
    sync();
}

WebTextBox::~WebTextBox()
{
    web_controlDestroy(id());
}

void WebTextBox::sync()
{
    place(id(), box_);
    // With subscripts, the text as HTML for an element that shows it set so.
    const std::string text = box_.Subscripts ? subscriptHtml(box_.Text) : box_.Text.get();
    web_textBoxSync(id(), text.c_str(), box_.Locked, box_.Access.get().name.c_str(), box_.Subscripts);
}

void WebTextBox::setFocus()
{
    web_focus(id());
}

bool WebTextBox::hasFocus() const
{
    return web_hasFocus(id());
}

void WebTextBox::receive(const Event& event)
{
    if (event.kind != EventKind::Edit)
        return;
    // The text is read now, while this Edit is the event just taken, and the handler gets its own
    // copy.
    const std::string text = typedText();
    runHandler([this, text] { box_.userEdited(text); });
}

WebGrid::WebGrid(Grid& grid, int windowId) : grid_(grid)
{
    web_gridCreate(windowId, id());
    sync();
}

WebGrid::~WebGrid()
{
    web_controlDestroy(id());
}

void WebGrid::sync()
{
    place(id(), grid_);
    std::string editable;
    // One character per heading: three columns where only the second is editable give "010".
    for (std::size_t column = 0; column < grid_.Headings.get().size(); ++column)
        editable += grid_.editable(int(column)) ? '1' : '0';
    std::string cells;
    // Each row ends with the record separator, the last one included, while headings get none
    // between fields' ends.
    for (const auto& row : grid_.Cells.get())
        cells += joined(row) + recordSeparator;
    std::vector<std::string> headings;
    // Headings go through subscriptHtml; cell texts are sent as they are stored.
    for (const std::string& heading : grid_.Headings.get())
        headings.push_back(subscriptHtml(heading));
    web_gridSync(id(), joined(headings).c_str(), editable.c_str(), cells.c_str(),
                 grid_.Access.get().name.c_str());
}

void WebGrid::setFocus()
{
    web_focus(id());
}

bool WebGrid::hasFocus() const
{
    return web_hasFocus(id());
}

void WebGrid::showCurrentCell(int row, int column)
{
    web_gridCurrent(id(), row, column);
}

void WebGrid::receive(const Event& event)
{
    // For Edit and Move the page sends the cell's row in a and its column in b; any other kind of
    // event is ignored.
    const int row = int(event.a);
    const int column = int(event.b);
    if (event.kind == EventKind::Edit) {
        const std::string text = typedText();
        runHandler([this, row, column, text] { grid_.userEdited(row, column, text); });
    } else if (event.kind == EventKind::Move) {
        runHandler([this, row, column] { grid_.userMoved(row, column); });
    }
}

// Every peer is created in the window whose id this factory was given.
std::unique_ptr<ButtonPeer> WebInputControls::createButton(CommandButton& button)
{
    return std::make_unique<WebButton>(button, windowId_);
}

std::unique_ptr<TextBoxPeer> WebInputControls::createTextBox(TextBox& box)
{
    return std::make_unique<WebTextBox>(box, windowId_);
}

std::unique_ptr<GridPeer> WebInputControls::createGrid(Grid& grid)
{
    return std::make_unique<WebGrid>(grid, windowId_);
}

} // namespace forms::web
