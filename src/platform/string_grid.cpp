/*
 * Keeps a grid of text cells in a table model and shows it in a read-only table view that selects
 * one whole row at a time. It also hands the view's mouse, key, wheel and drag events out as
 * signals. StringGridModel stores one vector of columnCount_ strings per row, addressed
 * column-first, and announces row changes through Qt's begin/end pairs so the view stays in step.
 * StringGrid owns the model and reports the selected row and the first visible row. Drags go
 * through the model's dragData callback, which builds the mime data from a row number.
 */
#include "platform/string_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace tq {

StringGridModel::StringGridModel(int columnCount, QObject* parent)
    : QAbstractTableModel(parent), columnCount_(columnCount) {}

int StringGridModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows, and any valid parent has none, as Qt expects
    // from a table model.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
    // Only the display and edit roles carry text; every other role gets an empty QVariant, so the
    // view falls back to its defaults.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    return Cell(index.column(), index.row());
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && dragData) {
        flags |= Qt::ItemIsDragEnabled;
    }
    return flags;
}

QStringList StringGridModel::mimeTypes() const {
    return dragTypes;
}

QMimeData* StringGridModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty() || !dragData) {
        return nullptr;
    }
    // With single whole-row selection the dragged indexes belong to one row, so only the first
    // index's row is passed to dragData.
    return dragData(indexes.first().row());
}

void StringGridModel::SetRowCount(int rows) {
    // A negative count clamps to 0 and removes every row. Going from 2 to 5 rows announces rows 2
    // to 4 before the resize fills them with empty cells.
    rows = std::max(rows, 0);
    const int current = rowCount();
    if (rows > current) {
        beginInsertRows({}, current, rows - 1);
        rows_.resize(static_cast<size_t>(rows),
                     std::vector<QString>(static_cast<size_t>(columnCount_)));
        endInsertRows();
    } else if (rows < current) {
        beginRemoveRows({}, rows, current - 1);
        rows_.resize(static_cast<size_t>(rows));
        endRemoveRows();
    }
}

QString StringGridModel::Cell(int column, int row) const {
    // Reads outside the grid give an empty string; SetCell ignores writes outside it in the same
    // way.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount_) {
        return {};
    }
    return rows_[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void StringGridModel::SetCell(int column, int row, const QString& text) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount_) {
        return;
    }
    rows_[static_cast<size_t>(row)][static_cast<size_t>(column)] = text;
    // Only the one changed cell is reported, so the view repaints just that cell.
    const QModelIndex changed = index(row, column);
    Q_EMIT dataChanged(changed, changed);
}

StringGrid::StringGrid(int columnCount, QWidget* parent)
    : QTableView(parent), model_(new StringGridModel(columnCount, this)) {
    setModel(model_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Some columns are kept narrower than a header would allow, down to 0.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    setShowGrid(false);
    // Together with the settings below this makes a read-only grid with at most one selected row.
    // ScrollPerItem makes the vertical scroll bar count rows, which TopRow and SetTopRow rely on.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    setWordWrap(false);
}

int StringGrid::RowCount() const {
    return model_->rowCount();
}

void StringGrid::SetRowCount(int rows) {
    // The row is read before the model shrinks. For example, with row 7 selected and the grid cut
    // to 5 rows, row 4 becomes selected.
    const int selected = Row();
    model_->SetRowCount(rows);
    if (selected >= RowCount() && RowCount() > 0) {
        SetRow(RowCount() - 1);
    }
}

QString StringGrid::Cell(int column, int row) const {
    return model_->Cell(column, row);
}

void StringGrid::SetCell(int column, int row, const QString& text) {
    model_->SetCell(column, row, text);
}

int StringGrid::Row() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void StringGrid::SetRow(int row) {
    if (row < 0 || row >= RowCount()) {
        return;
    }
    const QModelIndex target = model_->index(row, 0);
    // ClearAndSelect with Rows makes this whole row the only selection and the current index. A
    // row out of range leaves the selection as it was.
    selectionModel()->setCurrentIndex(
        target, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int StringGrid::TopRow() const {
    // rowAt(0) is -1 when no row is shown at the top, as in an empty grid, so the result is 0
    // then.
    return std::max(rowAt(0), 0);
}

void StringGrid::SetTopRow(int row) {
    // Per-item scrolling: the scroll bar counts rows, and it keeps the value within the rows.
    verticalScrollBar()->setValue(std::max(row, 0));
}

int StringGrid::DefaultRowHeight() const {
    return verticalHeader()->defaultSectionSize();
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
    Q_EMIT MouseDown(event->button(), event->position().toPoint());
    // A right press is reported but kept from the view, so it neither moves the selection nor
    // starts a drag.
    if (event->button() != Qt::RightButton) {
        QTableView::mousePressEvent(event);
    }
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
    // The view handles the release first, so receivers see the selection after the click.
    QTableView::mouseReleaseEvent(event);
    Q_EMIT MouseUp(event->button(), event->position().toPoint());
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid()) {
        Q_EMIT Clicked(event->modifiers());
    }
}

void StringGrid::startDrag(Qt::DropActions supportedActions) {
    // Emitted before the view asks the model for mime data and runs the drag.
    Q_EMIT DragStarting();
    QTableView::startDrag(supportedActions);
}

void StringGrid::keyReleaseEvent(QKeyEvent* event) {
    QTableView::keyReleaseEvent(event);
    Q_EMIT KeyUp(event->key());
}

void StringGrid::enterEvent(QEnterEvent* event) {
    QTableView::enterEvent(event);
    Q_EMIT Entered();
}

void StringGrid::wheelEvent(QWheelEvent* event) {
    bool handled = false;
    Q_EMIT Wheel(event->angleDelta().y(), event->modifiers(), &handled);
    if (handled) {
        event->accept();
        return;
    }
    // Like the arrow keys, the wheel moves the selected row, by as many rows as it scrolls; the
    // row keeps its place in the view while the rows scroll past. A part of a step only scrolls.
    const int steps = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    if (steps == 0 || RowCount() == 0) {
        QTableView::wheelEvent(event);
        return;
    }
    // Example: an angleDelta of -240 gives steps = -2, and with 3 wheel lines rows = 6, so both
    // the selection and the top row move 6 rows down. Integer division drops any partial step, so
    // 200 counts as 1 step.
    const int rows = -steps * QApplication::wheelScrollLines();
    const int top = TopRow();
    SetRow(std::clamp(Row() + rows, 0, RowCount() - 1));
    SetTopRow(top + rows);
    // Keeps the clamped selection in view near the ends, where moving the top row alone could
    // leave it outside.
    scrollTo(currentIndex());
    event->accept();
}

}  // namespace tq
