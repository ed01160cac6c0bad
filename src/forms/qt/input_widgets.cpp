// The push button, the text box and the grid on Qt.
#include "forms/qt/input_widgets.h"

#include "forms/qt/accessibility.h"
#include "forms/qt/grid_header.h"
#include "forms/typeset.h"
#include "forms/runtime.h"

#include <QAccessible>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace forms::qt {

namespace {

QRect pixelRect(const Control& control)
{
    const RectF r = control.pixelRect();
    return QRect(int(r.left), int(r.top), int(r.width), int(r.height));
}

// Place, visibility, tooltip and accessible name from the control.
void syncCommon(QWidget* widget, const Control& control)
{
    widget->setGeometry(pixelRect(control));
    widget->setVisible(control.Visible);
    widget->setToolTip(QString::fromStdString(control.ToolTipText));
    widget->setAccessibleName(QString::fromStdString(control.Access.get().name));
}

QString qs(const std::string& utf8) { return QString::fromStdString(utf8); }

// A grid's cell editor, named by its column's heading for assistive technology. Enter keeps the
// text and closes the cell at once, as Tab does (Qt would wait a turn of the event loop), so
// that the keys typed next reach the table and not the closing editor.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editor)
            editor->setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal).toString());
        return editor;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }
};

} // namespace

QtButton::QtButton(CommandButton& button, QWidget* parent) : QPushButton(parent), button_(button)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { runHandler([this] { button_.userPressed(); }); });
    sync();
}

void QtButton::sync()
{
    const QString before = accessibleName();
    syncCommon(this, button_);
    setText(qs(button_.Caption));
    setEnabled(button_.Enabled);
    // Without a name of its own the button is read out by its caption.
    if (button_.Access.get().name.empty())
        setAccessibleName(qs(button_.plainCaption()));
    // A screen reader does not read the new name of the focused button (a caption that says
    // what pressing it again will do), so it is announced.
    if (hasFocus() && isVisible() && !before.isEmpty() && accessibleName() != before)
        announce(window(), accessibleName());
}

// Enter presses a focused button, as Space does.
void QtButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

QtLineBox::QtLineBox(TextBox& box, QWidget* parent) : QLineEdit(parent), box_(box)
{
    connect(this, &QLineEdit::textEdited, this, [this](const QString& typed) {
        if (!syncing_)
            runHandler([this, typed] { box_.userEdited(typed.toStdString()); });
    });
    sync();
}

void QtLineBox::sync()
{
    syncing_ = true;
    syncCommon(this, box_);
    if (QLineEdit::text() != qs(box_.Text))
        setText(qs(box_.Text));
    setReadOnly(box_.Locked);
    syncing_ = false;
}

QtMultiLineBox::QtMultiLineBox(TextBox& box, QWidget* parent) : QPlainTextEdit(parent), box_(box)
{
    // Tab goes on to the next control instead of into the text.
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!syncing_)
            runHandler([this] { box_.userEdited(toPlainText().toStdString()); });
    });
    sync();
}

void QtMultiLineBox::sync()
{
    syncing_ = true;
    syncCommon(this, box_);
    if (box_.Subscripts)
        showSubscripts();
    else if (toPlainText() != qs(box_.Text))
        setPlainText(qs(box_.Text));
    setReadOnly(box_.Locked);
    // A locked box's text can still be selected and copied from the keyboard.
    if (box_.Locked)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    syncing_ = false;
}

// The text with its subscripts set below the line; the box's plain text is the text without marks.
void QtMultiLineBox::showSubscripts()
{
    if (shownMarked_ == box_.Text.get() && toPlainText() == qs(plainText(box_.Text)))
        return;
    shownMarked_ = box_.Text;
    clear();
    QTextCursor cursor(document());
    for (const TextRun& run : subscriptRuns(box_.Text)) {
        QTextCharFormat format;
        if (run.subscript)
            format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        cursor.insertText(qs(run.text), format);
    }
}

QtGrid::QtGrid(Grid& grid, QWidget* parent) : QTableWidget(parent), grid_(grid)
{
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    verticalHeader()->setVisible(false);
    // Rows tall enough for a finger.
    verticalHeader()->setMinimumSectionSize(24);
    verticalHeader()->setDefaultSectionSize(std::max(24, verticalHeader()->defaultSectionSize()));
    setHorizontalHeader(new GridHeader(this));
    setWordWrap(false);
    setItemDelegate(new CellDelegate(this));
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (syncing_)
            return;
        const int row = item->row();
        const int column = item->column();
        const std::string typed = item->text().toStdString();
        runHandler([this, row, column, typed] { grid_.userEdited(row, column, typed); });
    });
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int column, int, int) {
        if (!syncing_)
            runHandler([this, row, column] { grid_.userMoved(row, column); });
    });
    sync();
}

void QtGrid::sync()
{
    syncing_ = true;
    syncCommon(this, grid_);
    const auto& headings = grid_.Headings.get();
    const int columns = int(headings.size());
    if (columnCount() != columns)
        setColumnCount(columns);
    for (int column = 0; column < columns; ++column) {
        const QString heading = qs(headings[std::size_t(column)]);
        QTableWidgetItem* header = horizontalHeaderItem(column);
        if (!header || header->data(GridHeader::markedRole).toString() != heading) {
            header = new QTableWidgetItem(qs(plainText(headings[std::size_t(column)])));
            header->setData(GridHeader::markedRole, heading);
            setHorizontalHeaderItem(column, header);
        }
    }
    const int rows = grid_.rowCount();
    if (rowCount() != rows)
        setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            QTableWidgetItem* cell = item(row, column);
            if (!cell) {
                cell = new QTableWidgetItem;
                setItem(row, column, cell);
            }
            const QString shown = qs(grid_.cell(row, column));
            if (cell->text() != shown)
                cell->setText(shown);
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (grid_.editable(column))
                flags |= Qt::ItemIsEditable;
            if (cell->flags() != flags)
                cell->setFlags(flags);
            cell->setTextAlignment(Qt::AlignCenter);
        }
    }
    syncing_ = false;
}

void QtGrid::showCurrentCell(int row, int column)
{
    if (row == currentRow() && column == currentColumn())
        return;
    syncing_ = true;
    setCurrentCell(row, column);
    syncing_ = false;
}

// Enter opens an editable cell, as F2 does; in an open cell it keeps what was typed.
void QtGrid::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && state() != QAbstractItemView::EditingState && currentItem()
        && (currentItem()->flags() & Qt::ItemIsEditable)) {
        event->accept();
        editItem(currentItem());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

// Back in the table (from another control, or from a closed cell), the keyboard is on the
// current cell: assistive technology is told of the cell, with its heading and text, and not
// only of the table.
void QtGrid::focusInEvent(QFocusEvent* event)
{
    QTableWidget::focusInEvent(event);
    // Qt tells of the table once this event is over: the cell is told after it, or the table
    // would be the last word.
    QMetaObject::invokeMethod(this, [this] { tellFocusedCell(); }, Qt::QueuedConnection);
}

void QtGrid::tellFocusedCell()
{
    if (!QAccessible::isActive() || !hasFocus() || !currentItem())
        return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
    QAccessibleInterface* cell = cells ? cells->cellAt(currentRow(), currentColumn()) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent focused(this, QAccessible::Focus);
    focused.setChild(table->indexOfChild(cell));
    QAccessible::updateAccessibility(&focused);
}

std::unique_ptr<ButtonPeer> QtInputControls::createButton(CommandButton& button)
{
    return std::make_unique<QtButton>(button, parent_);
}

std::unique_ptr<TextBoxPeer> QtInputControls::createTextBox(TextBox& box)
{
    if (box.MultiLine)
        return std::make_unique<QtMultiLineBox>(box, parent_);
    return std::make_unique<QtLineBox>(box, parent_);
}

std::unique_ptr<GridPeer> QtInputControls::createGrid(Grid& grid)
{
    return std::make_unique<QtGrid>(grid, parent_);
}

} // namespace forms::qt
