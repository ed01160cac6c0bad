// The push button, the text box and the grid on Qt: Qt's own QPushButton, QLineEdit or
// QPlainTextEdit, and QTableWidget, which assistive technology already knows as a button, an
// editable text and a table with column headers; each is given its control's accessible name.
#pragma once

#include "forms/input_controls.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace forms::qt {

class QtButton : public QPushButton, public ButtonPeer {
public:
    QtButton(CommandButton& button, QWidget* parent);
    void sync() override;
    void setFocus() override { QWidget::setFocus(Qt::OtherFocusReason); }
    bool hasFocus() const override { return QWidget::hasFocus(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CommandButton& button_;
};

class QtLineBox : public QLineEdit, public TextBoxPeer {
public:
    QtLineBox(TextBox& box, QWidget* parent);
    void sync() override;
    void setFocus() override { QWidget::setFocus(Qt::OtherFocusReason); }
    bool hasFocus() const override { return QWidget::hasFocus(); }

private:
    TextBox& box_;
    bool syncing_ = false;
};

class QtMultiLineBox : public QPlainTextEdit, public TextBoxPeer {
public:
    QtMultiLineBox(TextBox& box, QWidget* parent);
    void sync() override;
    void setFocus() override { QWidget::setFocus(Qt::OtherFocusReason); }
    bool hasFocus() const override { return QWidget::hasFocus(); }

private:
    TextBox& box_;
    void showSubscripts();
    std::string shownMarked_;
    bool syncing_ = false;
};

class QtGrid : public QTableWidget, public GridPeer {
public:
    QtGrid(Grid& grid, QWidget* parent);
    void sync() override;
    void setFocus() override { QWidget::setFocus(Qt::OtherFocusReason); }
    bool hasFocus() const override { return QWidget::hasFocus(); }
    void showCurrentCell(int row, int column) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void tellFocusedCell();

    Grid& grid_;
    bool syncing_ = false;
};

// Makes the widgets as children of a window's client area.
class QtInputControls : public InputControlFactory {
public:
    explicit QtInputControls(QWidget* parent) : parent_(parent) { }
    std::unique_ptr<ButtonPeer> createButton(CommandButton& button) override;
    std::unique_ptr<TextBoxPeer> createTextBox(TextBox& box) override;
    std::unique_ptr<GridPeer> createGrid(Grid& grid) override;

private:
    QWidget* parent_;
};

} // namespace forms::qt
