#include "notes/gui/outline_node_delegate.h"

#include <QFontMetricsF>
#include <QWidget>
#include <algorithm>

#include "notes/outline_shown_text.h"

namespace tq {

void OutlineNodeDelegate::initStyleOption(QStyleOptionViewItem* option,
                                          const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // A row clips what it draws and is no wider than the tree; its size is asked for before it
    // has a width.
    int width = option->rect.width();
    if (option->widget != nullptr) {
        width = std::max(width, option->widget->width());
    }
    const QFontMetricsF metrics(option->font);
    option->text = OutlineTextAsShown(option->text, width, [&metrics](QStringView text) {
        return metrics.horizontalAdvance(text.toString());
    });
}

}  // namespace tq
