#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QStyledItemDelegate>
#include <functional>

#include "storage/program_state.h"

namespace tq {

// What the rows of the result list look like at the moment they are drawn.
struct ResultListLook {
    bool details = false;  // an excerpt under each title
    QString searchText;    // the search box, whose first word the excerpt is cut around
    int listWidth = 0;
    int listFontSize = 10;
    QPixmap pin;
    QPixmap star;
    QColor selection;
};

// Draws a row of the result list: the pin or star in the icon column, the numbered title and,
// with "Details", two lines of excerpt in the title column. Grid row r is list row r.
class ResultListDelegate : public QStyledItemDelegate {
  public:
    ResultListDelegate(const SearchState& state, std::function<ResultListLook()> look,
                       QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    void PaintIcon(QPainter& painter, const QRect& cell, int row, const ResultListLook& look) const;
    void PaintTitle(QPainter& painter, const QRect& cell, const QModelIndex& index,
                    const ResultListLook& look) const;

    const SearchState& state_;
    std::function<ResultListLook()> look_;
};

// Draws a picture at the cell's left + dx, top + dy.
void SetCellPicture(QPainter& painter, const QRect& cell, const QPixmap& picture, int dx, int dy);

}  // namespace tq
