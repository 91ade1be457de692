#pragma once

#include <QStyledItemDelegate>

namespace tq {

// Draws the nodes of the outline tree as the plain delegate does, but hands the style only the
// part of a long node text that the row can show: laying out 100 KB of text for every node on
// every paint froze the tab. The item keeps the whole text.
class OutlineNodeDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace tq
