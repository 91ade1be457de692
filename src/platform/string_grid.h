#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QTableView>
#include <functional>
#include <vector>

class QMimeData;

namespace tq {

// The cells behind a StringGrid: a row count that the program sets and text cells addressed by
// column and row.
class StringGridModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    StringGridModel(int columnCount, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

    // Rows that remain keep their cells; new rows are empty.
    void SetRowCount(int rows);
    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString& text);

    // What a dragged row carries; no drag while none is set.
    std::function<QMimeData*(int row)> dragData;
    QStringList dragTypes;

  private:
    int columnCount_;
    std::vector<std::vector<QString>> rows_;
};

// A grid of text cells in the manner of a classic string grid: rows set by the program, one
// selected row that the wheel moves, a top row, scrolling row by row; a delegate draws the cells.
// Mouse, key and wheel events are handed out as signals so the window decides what they do.
class StringGrid : public QTableView {
    Q_OBJECT

  public:
    StringGrid(int columnCount, QWidget* parent);

    int RowCount() const;
    // Shrinking moves a selection that falls off the end to the last remaining row.
    void SetRowCount(int rows);
    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString& text);

    // The selected row; -1 when there is none.
    int Row() const;
    void SetRow(int row);
    // The first visible row.
    int TopRow() const;
    void SetTopRow(int row);
    int DefaultRowHeight() const;

    StringGridModel* Cells() const { return model_; }

  Q_SIGNALS:
    void MouseDown(Qt::MouseButton button, QPoint position);
    void MouseUp(Qt::MouseButton button, QPoint position);
    // A left click released over a row.
    void Clicked(Qt::KeyboardModifiers modifiers);
    void KeyUp(int key);
    void Entered();
    // `handled` is set by a receiver that used the wheel for something other than scrolling.
    void Wheel(int delta, Qt::KeyboardModifiers modifiers, bool* handled);
    // The selected row is about to be dragged away.
    void DragStarting();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

  private:
    StringGridModel* model_;
};

}  // namespace tq
