#include <QFrame>
#include <QLabel>
#include <QTreeWidget>
#include "platform/rich_text_memo.h"

#include "app/backlink_layout.h"
#include "app/gui/fenster.h"
#include "notes/gui/note_editor_panel.h"
#include "platform/form_building.h"

namespace tq {

void TFenster::ShowBacklinkPanel() {
    const BacklinkLayout layout = LayOutBacklinks(state_.BacklinkTable, Editor()->width());
    for (int i = 0; i < kBacklinkTrees; ++i) {
        QTreeWidget* tree = PanelFeldInhalt->BacklinkTree(i);
        tree->clear();
        for (const std::string& text : layout.trees[i]) {
            auto* node = new QTreeWidgetItem(tree, QStringList{QString::fromStdString(text)});
            // A style may draw item text in its own colour; a link stays blue.
            node->setForeground(0, kLinkColour);
        }
        if (layout.treeWidths[i]) {
            tree->setFixedWidth(*layout.treeWidths[i]);
        }
    }
    PanelFeldInhalt->LinksPanel()->setFixedHeight(layout.panelHeight);
    PanelFeldInhalt->LinksCaption()->setVisible(layout.count > 0);
    // Without links the line still holds its place, but draws nothing.
    PanelFeldInhalt->UpperLinksLine()->setFrameShape(layout.lineDrawn ? QFrame::HLine
                                                                      : QFrame::NoFrame);
    PanelFeldInhalt->UpperLinksLine()->show();
}

}  // namespace tq
