// The push button, the text box and the grid on the page: the page's own <button>, <input> or
// <textarea>, and <table> with a column header for each heading and an <input> in each cell
// of an editable column, which assistive technology reads as a button, a text field and a
// table whose cells carry their column's heading.
#pragma once

#include "forms/input_controls.h"
#include "forms/web/events.h"
#include "forms/web/widgets.h"

namespace forms::web {

class WebButton : public ButtonPeer, public Receiver, public WebElement {
public:
    WebButton(CommandButton& button, int windowId);
    ~WebButton() override;
    int elementId() const override { return id(); }
    void sync() override;
    void setFocus() override;
    bool hasFocus() const override;
    void receive(const Event& event) override;

private:
    CommandButton& button_;
};

class WebTextBox : public TextBoxPeer, public Receiver, public WebElement {
public:
    WebTextBox(TextBox& box, int windowId);
    ~WebTextBox() override;
    int elementId() const override { return id(); }
    void sync() override;
    void setFocus() override;
    bool hasFocus() const override;
    void receive(const Event& event) override;

private:
    TextBox& box_;
};

class WebGrid : public GridPeer, public Receiver, public WebElement {
public:
    WebGrid(Grid& grid, int windowId);
    ~WebGrid() override;
    int elementId() const override { return id(); }
    void sync() override;
    void setFocus() override;
    bool hasFocus() const override;
    void showCurrentCell(int row, int column) override;
    void receive(const Event& event) override;

private:
    Grid& grid_;
};

class WebInputControls : public InputControlFactory {
public:
    explicit WebInputControls(int windowId) : windowId_(windowId) { }
    std::unique_ptr<ButtonPeer> createButton(CommandButton& button) override;
    std::unique_ptr<TextBoxPeer> createTextBox(TextBox& box) override;
    std::unique_ptr<GridPeer> createGrid(Grid& grid) override;

private:
    int windowId_;
};

} // namespace forms::web
