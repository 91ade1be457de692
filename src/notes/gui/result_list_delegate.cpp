/*
 * Paints each cell of the result list: the background, then the pin or star picture in the icon
 * column, or the numbered title with an optional excerpt beneath it in the title column. The rows
 * come from the search state's result list, and the look (colours, pictures, widths, font size,
 * search text) is fetched anew through the callback on every paint, so a change to it shows at the
 * next repaint.
 */
#include "notes/gui/result_list_delegate.h"

#include <QPainter>

#include "notes/list_cell_text.h"
#include "notes/markers.h"

namespace tq {

namespace {

constexpr int kIconColumn = 0;
// The title column both decides whether a row counts as a hit for the selection colour and is
// where the title and excerpt are drawn.
constexpr int kTitleColumn = 3;
constexpr int kExcerptFontSize = 10;
// The excerpt starts below the title and shows two lines at most.
constexpr int kExcerptLeft = 15;
constexpr int kExcerptTop = 26;
constexpr int kExcerptBottom = 58;

}  // namespace

// Draws the picture at an offset from the cell's top-left corner, e.g. 6 px right and 4 px down
// for the pin and the star.
void SetCellPicture(QPainter& painter, const QRect& cell, const QPixmap& picture, int dx, int dy) {
    painter.drawPixmap(cell.left() + dx, cell.top() + dy, picture);
}

ResultListDelegate::ResultListDelegate(const SearchState& state,
                                       std::function<ResultListLook()> look, QObject* parent)
    : QStyledItemDelegate(parent), state_(state), look_(std::move(look)) {}

void ResultListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const ResultListLook look = look_();
    // A row without a title is no hit: an empty list shows no highlighted blank row.
    const bool selected = option.state.testFlag(QStyle::State_Selected) &&
                          !index.siblingAtColumn(kTitleColumn).data().toString().isEmpty();
    const QColor background = selected ? look.selection : option.palette.color(QPalette::Base);
    // Saving and restoring keeps the pen, font and clip set for one cell from carrying into the
    // next cell painted.
    painter->save();
    painter->fillRect(option.rect, background);
    painter->setPen(selected ? QColor(Qt::black) : option.palette.color(QPalette::Text));
    // The grid may hold more rows than the list for a moment; those draw empty.
    if (index.row() < state_.ResultList.RowCount()) {
        if (index.column() == kIconColumn) {
            PaintIcon(*painter, option.rect, index.row(), look);
        } else if (index.column() == kTitleColumn) {
            // Bold and italic are cleared so that the title is always drawn in the plain face of
            // the option's font.
            QFont normal = option.font;
            normal.setBold(false);
            normal.setItalic(false);
            painter->setFont(normal);
            PaintTitle(*painter, option.rect, index, look);
        }
    }
    painter->restore();
}

void ResultListDelegate::PaintIcon(QPainter& painter, const QRect& cell, int row,
                                   const ResultListLook& look) const {
    const RecordRow& item = state_.ResultList.Row(row);
    // The pinned check comes first, so a row that is both pinned and starred shows only the pin.
    if (item[kListSortKey].starts_with(kPinnedSortKey)) {
        SetCellPicture(painter, cell, look.pin, 6, 4);
    } else if (!item[kListStar].empty()) {
        SetCellPicture(painter, cell, look.star, 6, 4);
    }
}

void ResultListDelegate::PaintTitle(QPainter& painter, const QRect& cell, const QModelIndex& index,
                                    const ResultListLook& look) const {
    const QString text = index.data().toString();
    if (text.isEmpty()) {
        return;
    }
    painter.setClipRect(cell);
    const std::string title =
        NumberedListTitle(index.row(), text.toStdString(), look.listWidth, look.listFontSize);
    painter.drawText(cell.adjusted(5, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     QString::fromStdString(title));
    if (!look.details) {
        return;
    }
    const std::string excerpt = DetailsExcerpt(
        state_.ResultList.Cell(index.row(), kListExcerptSource), look.searchText.toStdString());
    QFont small = painter.font();
    small.setPointSize(kExcerptFontSize);
    painter.setFont(small);
    // With a cell 200 px wide at top 0, the excerpt box is x 15, y 26, 185 px wide and 32 px high
    // (58 - 26).
    const QRect lines(cell.left() + kExcerptLeft, cell.top() + kExcerptTop,
                      cell.width() - kExcerptLeft, kExcerptBottom - kExcerptTop);
    // Intersecting with the cell means a row shorter than 58 px cuts the excerpt off instead of
    // drawing over the next row.
    painter.setClipRect(lines.intersected(cell));
    painter.drawText(lines, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     QString::fromStdString(excerpt));
}

}  // namespace tq
