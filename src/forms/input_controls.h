// The controls a window offers for typing and for tables: a push button, a text box and a grid
// of text cells under column headings. Each is a windowed control with a widget of its own on
// each front end.
#pragma once

#include "forms/backend.h"
#include "forms/controls.h"
#include "forms/typeset.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace forms {

class ButtonPeer;
class TextBoxPeer;
class GridPeer;

// A push button; "&" in the caption marks its access key (Alt and the letter press it).
// Click runs when it is pressed by the mouse, by Space or Enter, or by its access key.
class CommandButton : public WindowedControl {
public:
    CommandButton(Form& owner, std::string name);
    ~CommandButton() override;

    Property<std::string> Caption{this};
    Property<bool> Enabled{this, true};

    // From the widget: the user pressed it.
    void userPressed();
    // The caption as read out: without the access key's "&".
    std::string plainCaption() const;
    ButtonPeer* peer() const { return peer_.get(); }
    ControlPeer* controlPeer() const override;

protected:
    void changed(const void* property) override;

private:
    std::unique_ptr<ButtonPeer> peer_;
};

// A box of text: one line the user types into, or, with MultiLine, several lines. A Locked box
// shows its text for reading and copying only. Change runs when the user has changed the text.
class TextBox : public WindowedControl {
public:
    TextBox(Form& owner, std::string name, bool multiLine = false);
    ~TextBox() override;

    const bool MultiLine;
    Property<std::string> Text{this};
    Property<bool> Locked{this, false};
    // The text's "_" marks subscripts (forms/typeset.h), for a locked box.
    Property<bool> Subscripts{this, false};
    std::function<void()> Change;

    // From the widget: the user typed, deleted or pasted.
    void userEdited(const std::string& text);
    std::string accessibleValue() const override { return Subscripts ? plainText(Text) : Text.get(); }
    TextBoxPeer* peer() const { return peer_.get(); }
    ControlPeer* controlPeer() const override;

protected:
    void changed(const void* property) override;

private:
    std::unique_ptr<TextBoxPeer> peer_;
};

// A table of text cells under a row of column headings, one row per record. The arrows move
// between cells; in an editable column Enter (or typing) opens the cell, Enter keeps what was
// typed and Escape drops it. Tab leaves the table. To assistive technology it is a table
// whose cells are read with their column's heading.
class Grid : public WindowedControl {
public:
    Grid(Form& owner, std::string name);
    ~Grid() override;

    Property<std::vector<std::string>> Headings{this};
    Property<std::vector<bool>> EditableColumns{this};
    // Row by row; each row has a text for each heading.
    Property<std::vector<std::vector<std::string>>> Cells{this};
    // The cell the keyboard is on; −1 when there is none.
    int currentRow() const { return currentRow_; }
    int currentColumn() const { return currentColumn_; }
    void setCurrentCell(int row, int column);

    // Runs when the user has typed a cell's new text; the cell then shows what Cells holds,
    // so a handler that leaves Cells as it was refuses the text.
    std::function<void(int row, int column, const std::string& text)> CellEdited;
    // Runs when the keyboard or the mouse moves to another cell.
    std::function<void()> CurrentCellChanged;

    // From the widget.
    void userEdited(int row, int column, const std::string& text);
    void userMoved(int row, int column);
    int rowCount() const { return int(Cells.get().size()); }
    std::string cell(int row, int column) const;
    bool editable(int column) const;
    GridPeer* peer() const { return peer_.get(); }
    ControlPeer* controlPeer() const override;

protected:
    void changed(const void* property) override;

private:
    std::unique_ptr<GridPeer> peer_;
    int currentRow_ = -1;
    int currentColumn_ = -1;
};

// The front ends' widgets for these controls: each takes what it shows from its control in sync().
class ButtonPeer : public ControlPeer { };
class TextBoxPeer : public ControlPeer { };
class GridPeer : public ControlPeer {
public:
    // Puts the keyboard's cell at (row, column) without telling the control.
    virtual void showCurrentCell(int row, int column) = 0;
};

// Made by the window's front end.
class InputControlFactory {
public:
    virtual ~InputControlFactory() = default;
    virtual std::unique_ptr<ButtonPeer> createButton(CommandButton& button) = 0;
    virtual std::unique_ptr<TextBoxPeer> createTextBox(TextBox& box) = 0;
    virtual std::unique_ptr<GridPeer> createGrid(Grid& grid) = 0;
};

} // namespace forms
