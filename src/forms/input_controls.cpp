// The push button, the text box and the grid: what they mean, apart from how a front end
// shows them.
#include "forms/input_controls.h"

#include "forms/backend.h"
#include "forms/form.h"

namespace forms {

namespace {

// Every control's widget is made by the owner window's peer, so that peer must exist before any
// control is built on the form.
InputControlFactory& factory(Form& owner)
{
    return owner.peer().inputControls();
}

} // namespace

CommandButton::CommandButton(Form& owner, std::string name)
    : WindowedControl(owner, std::move(name)), peer_(factory(owner).createButton(*this))
{
    Access = {AccessibleRole::Button};
}

CommandButton::~CommandButton() = default;

void CommandButton::changed(const void*)
{
    if (peer_)
        peer_->sync();
}

void CommandButton::userPressed()
{
    // A press from the widget runs Click only while the button is both enabled and visible;
    // otherwise it is dropped.
    if (Enabled && Visible && Click)
        Click();
}

std::string CommandButton::plainCaption() const
{
    // Each "&" that has a character after it is dropped and that character kept, so "Save &&
    // E&xit" gives "Save & Exit"; a trailing "&" stays.
    std::string plain;
    const std::string& caption = Caption;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

ControlPeer* CommandButton::controlPeer() const
{
    return peer_.get();
}

TextBox::TextBox(Form& owner, std::string name, bool multiLine)
    : WindowedControl(owner, std::move(name)), MultiLine(multiLine), peer_(factory(owner).createTextBox(*this))
{
    Access = {AccessibleRole::Text};
}

TextBox::~TextBox() = default;

void TextBox::changed(const void*)
{
    if (peer_)
        peer_->sync();
}

void TextBox::userEdited(const std::string& text)
{
    // Ignoring an unchanged text keeps Change from running when the widget reports back the value
    // it was just given by sync.
    if (Locked || text == Text.get())
        return;
    Text = text;
    if (Change)
        Change();
}

ControlPeer* TextBox::controlPeer() const
{
    return peer_.get();
}

Grid::Grid(Form& owner, std::string name)
    : WindowedControl(owner, std::move(name)), peer_(factory(owner).createGrid(*this))
{
}

Grid::~Grid() = default;

void Grid::changed(const void* property)
{
    // When Cells shrinks from 6 rows to 3 with row 5 current, the row becomes 2; an emptied grid
    // gives row −1, and rows appearing with no current cell put it at (0, 0).
    if (property == &Cells) {
        // The keyboard's cell stays where it was, or on the last row when rows went.
        const int rows = rowCount();
        if (currentRow_ >= rows)
            currentRow_ = rows - 1;
        if (rows > 0 && currentRow_ < 0)
            currentRow_ = 0;
        if (currentRow_ >= 0 && currentColumn_ < 0)
            currentColumn_ = 0;
    }
    if (peer_) {
        peer_->sync();
        peer_->showCurrentCell(currentRow_, currentColumn_);
    }
}

void Grid::setCurrentCell(int row, int column)
{
    // The column is checked against the number of headings. Unlike userMoved, this does not run
    // CurrentCellChanged.
    if (row < 0 || row >= rowCount() || column < 0 || column >= int(Headings.get().size()))
        return;
    currentRow_ = row;
    currentColumn_ = column;
    if (peer_)
        peer_->showCurrentCell(row, column);
}

std::string Grid::cell(int row, int column) const
{
    const auto& cells = Cells.get();
    // A row shorter than the headings reads as empty text in its missing cells.
    if (row < 0 || row >= int(cells.size()) || column < 0 || column >= int(cells[std::size_t(row)].size()))
        return {};
    return cells[std::size_t(row)][std::size_t(column)];
}

bool Grid::editable(int column) const
{
    const auto& columns = EditableColumns.get();
    return column >= 0 && column < int(columns.size()) && columns[std::size_t(column)];
}

void Grid::userEdited(int row, int column, const std::string& text)
{
    // The sync below runs even when the edit is refused or nothing handles it, so the widget goes
    // back to what Cells holds.
    if (editable(column) && row >= 0 && row < rowCount() && CellEdited)
        CellEdited(row, column, text);
    // Whatever the handler kept is what the cell shows.
    if (peer_)
        peer_->sync();
}

void Grid::userMoved(int row, int column)
{
    // Nothing is checked or pushed to the peer here, since the widget already shows the new cell;
    // the handler runs only on a real move.
    if (row == currentRow_ && column == currentColumn_)
        return;
    currentRow_ = row;
    currentColumn_ = column;
    if (CurrentCellChanged)
        CurrentCellChanged();
}

ControlPeer* Grid::controlPeer() const
{
    return peer_.get();
}

} // namespace forms
