#include <QFrame>
#include <QLabel>
#include <QTreeWidget>
#include "platform/rich_text_memo.h"

#include "app/backlink_layout.h"
#include "app/gui/fenster.h"
#include "platform/form_building.h"

namespace tq {

void TFenster::ShowBacklinkPanel() {
    const BacklinkLayout layout = LayOutBacklinks(state_.BacklinkTable, Feldinhalt->width());
    QTreeWidget* const trees[kBacklinkTrees] = {BaumVerweise, BaumVerweise2, BaumVerweise3};
    for (int i = 0; i < kBacklinkTrees; ++i) {
        trees[i]->clear();
        for (const std::string& text : layout.trees[i]) {
            auto* node = new QTreeWidgetItem(trees[i], QStringList{QString::fromStdString(text)});
            // A style may draw item text in its own colour; a link stays blue.
            node->setForeground(0, kLinkColour);
        }
        if (layout.treeWidths[i]) {
            trees[i]->setFixedWidth(*layout.treeWidths[i]);
        }
    }
    PanelUnterDemText->setFixedHeight(layout.panelHeight);
    LabelVerweise->setVisible(layout.count > 0);
    // Without links the line still holds its place, but draws nothing.
    IconResizeVerweise->setFrameShape(layout.lineDrawn ? QFrame::HLine : QFrame::NoFrame);
    IconResizeVerweise->show();
}

}  // namespace tq
