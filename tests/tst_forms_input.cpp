// The runtime's push button, text box and grid on Qt: what the user does reaches the control's
// events, what code assigns reaches the widget, the keyboard works them, and assistive
// technology is given a button, a text and a table whose cells carry their column's heading.
#include "support/bench_test.h"

#include "forms/form.h"
#include "forms/input_controls.h"
#include "forms/qt/input_widgets.h"

#include <QAccessible>
#include <QAccessibleTableCellInterface>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QtTest>

namespace {

// A window with a table of two text columns and a numbered one, a button and two text boxes.
class Sheet : public forms::Form {
public:
    Sheet() : forms::Form(500, 320)
    {
        grid.Left = 10;
        grid.Top = 10;
        grid.Width = 480;
        grid.Height = 200;
        grid.Headings = {"№", "Name", "Angle, °"};
        grid.EditableColumns = {false, false, true};
        grid.Cells = {{"1", "first", "10"}, {"2", "second", ""}};
        grid.Access = {forms::AccessibleRole::None, "Runs"};
        grid.TabIndex = 0;
        button.Left = 10;
        button.Top = 220;
        button.Width = 120;
        button.Height = 28;
        button.Caption = "&Add";
        button.TabIndex = 1;
        line.Left = 140;
        line.Top = 220;
        line.Width = 150;
        line.Height = 24;
        line.TabIndex = 2;
        notes.Left = 300;
        notes.Top = 220;
        notes.Width = 190;
        notes.Height = 90;
        notes.Locked = true;
        notes.Text = "one\ntwo";
        notes.TabIndex = 3;
        button.Click = [this] { ++presses; };
        line.Change = [this] { changes << QString::fromStdString(line.Text); };
        // Only digits are kept; anything else leaves the cell as it was.
        grid.CellEdited = [this](int row, int column, const std::string& text) {
            edits << QString("%1,%2:%3").arg(row).arg(column).arg(QString::fromStdString(text));
            if (text.find_first_not_of("0123456789") != std::string::npos)
                return;
            auto cells = grid.Cells.get();
            cells[std::size_t(row)][std::size_t(column)] = text;
            grid.Cells = cells;
        };
    }
    forms::Grid grid{*this, "grid"};
    forms::CommandButton button{*this, "button"};
    forms::TextBox line{*this, "line"};
    forms::TextBox notes{*this, "notes", true};
    int presses = 0;
    QStringList changes;
    QStringList edits;
};

template <class W>
W* widgetOf(const forms::WindowedControl& control)
{
    return dynamic_cast<W*>(control.controlPeer());
}

// Shows the sheet as the active window, where the keyboard goes.
QWidget* showActive(Sheet& sheet)
{
    sheet.Show();
    QWidget* window = widgetOf<QTableWidget>(sheet.grid)->window();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

} // namespace

class TestFormsInput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { benchtest::installFrontEnd(); }

    // The mouse, Space, Enter and the access key press the button; a disabled one is not pressed.
    void buttonPresses()
    {
        Sheet sheet;
        QWidget* window = showActive(sheet);
        QVERIFY(window);
        auto* button = widgetOf<QPushButton>(sheet.button);
        QVERIFY(button);
        QCOMPARE(button->text(), QString("&Add"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(sheet.presses, 1);
        sheet.button.setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(sheet.presses, 3);
        QTest::keyClick(window, Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(sheet.presses, 4);
        sheet.button.Enabled = false;
        QVERIFY(!button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(sheet.presses, 4);
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(access->role(), QAccessible::Button);
        QCOMPARE(access->text(QAccessible::Name), QString("Add"));
    }

    // Typing changes the text and runs Change; code's text reaches the box without running it;
    // a locked box takes no typing.
    void textBoxes()
    {
        Sheet sheet;
        QVERIFY(showActive(sheet));
        auto* line = widgetOf<QLineEdit>(sheet.line);
        QVERIFY(line);
        sheet.line.setFocus();
        QTest::keyClicks(line, "ab");
        QCOMPARE(sheet.line.Text.get(), std::string("ab"));
        QCOMPARE(sheet.changes, QStringList({"a", "ab"}));
        sheet.line.Text = "set by code";
        QCOMPARE(line->text(), QString("set by code"));
        QCOMPARE(sheet.changes.size(), 2);
        sheet.line.Locked = true;
        QTest::keyClicks(line, "x");
        QCOMPARE(sheet.line.Text.get(), std::string("set by code"));

        auto* notes = widgetOf<QPlainTextEdit>(sheet.notes);
        QVERIFY(notes);
        QCOMPARE(notes->toPlainText(), QString("one\ntwo"));
        QVERIFY(notes->isReadOnly());
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(notes);
        QCOMPARE(access->role(), QAccessible::EditableText);
    }

    // Code's rows and headings reach the table; only editable columns open.
    void gridShowsItsCells()
    {
        Sheet sheet;
        sheet.Show();
        auto* table = widgetOf<QTableWidget>(sheet.grid);
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->columnCount(), 3);
        QCOMPARE(table->horizontalHeaderItem(2)->text(), QString("Angle, °"));
        QCOMPARE(table->item(1, 1)->text(), QString("second"));
        QVERIFY(!(table->item(0, 1)->flags() & Qt::ItemIsEditable));
        QVERIFY(table->item(0, 2)->flags() & Qt::ItemIsEditable);
        sheet.grid.Cells = {{"1", "only", "5"}};
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 1)->text(), QString("only"));
        QCOMPARE(sheet.grid.currentRow(), 0);
    }

    // From the keyboard: the arrows move, typing opens the cell, Enter keeps the text; a text
    // the handler refuses leaves the cell as it was. Tab leaves the table.
    void gridFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("kept") << "42" << "42";
        QTest::newRow("refused") << "4x" << "";
    }
    void gridFromTheKeyboard()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Sheet sheet;
        QVERIFY(showActive(sheet));
        auto* table = widgetOf<QTableWidget>(sheet.grid);
        sheet.grid.setFocus();
        sheet.grid.setCurrentCell(0, 0);
        QTest::keyClick(table, Qt::Key_Right);
        QTest::keyClick(table, Qt::Key_Right);
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(sheet.grid.currentRow(), 1);
        QCOMPARE(sheet.grid.currentColumn(), 2);
        QTest::keyClick(table, Qt::Key_Return);
        QWidget* editor = QApplication::focusWidget();
        QVERIFY2(editor && editor != table, "Enter opens the cell");
        QCOMPARE(editor->accessibleName(), QString("Angle, °"));
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        // Enter closes the cell before the next key: a key typed at once moves in the table.
        QCOMPARE(sheet.edits, QStringList{"1,2:" + typed});
        QCOMPARE(table->item(1, 2)->text(), shown);
        QCOMPARE(QString::fromStdString(sheet.grid.cell(1, 2)), shown);
        QCOMPARE(QApplication::focusWidget(), table);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(sheet.grid.currentRow(), 0);
        QCOMPARE(sheet.grid.currentColumn(), 2);
        QCOMPARE(table->item(0, 2)->text(), QString("10"));
        QTest::keyClick(table, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), widgetOf<QPushButton>(sheet.button));
    }

    // A screen reader is given a table named as the control, whose cells carry their headings.
    void gridIsATableToAssistiveTechnology()
    {
        Sheet sheet;
        sheet.Show();
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(widgetOf<QTableWidget>(sheet.grid));
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), QString("Runs"));
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->rowCount(), 2);
        QCOMPARE(cells->columnDescription(2), QString("Angle, °"));
        QAccessibleInterface* cell = cells->cellAt(0, 2);
        QCOMPARE(cell->text(QAccessible::Name), QString("10"));
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        QCOMPARE(place->columnHeaderCells().size(), 1);
        QCOMPARE(place->columnHeaderCells().constFirst()->text(QAccessible::Name), QString("Angle, °"));
    }
};

QTEST_MAIN(TestFormsInput)
#include "tst_forms_input.moc"
