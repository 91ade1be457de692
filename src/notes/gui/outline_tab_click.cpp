// The outline tab's click on a node: the note or reference it stands for is shown.
#include <QTreeWidget>

#include "notes/gui/outline_tab.h"
#include "notes/outline_node_text.h"
#include "storage/record_accessors.h"
#include "storage/words.h"

namespace tq {

namespace {

constexpr const char* kNoteGoneMessage = "Die Notiz existiert nicht (mehr)";

}  // namespace

void OutlineTab::GliederungClick() {
    window_.StopRefresh();
    const int id = SelectedNodeId();
    const OutlineNode* node = tree_.Find(id);
    if (node == nullptr) {
        return;
    }
    const RecognisedNode recognised = RecogniseNode(node->text);
    switch (recognised.kind) {
        case RecognisedNode::kCitationMark:
        case RecognisedNode::kReference:
            ShowReferenceOfNode(recognised.key);
            break;
        case RecognisedNode::kNote:
            ShowNoteOfNode(id, recognised.title, recognised.key);
            break;
        case RecognisedNode::kDamaged:
            seams_.ShowMessageBubble(kDamagedOutlineNodeMessage);
            break;
    }
    window_.RestartRefresh();
}

void OutlineTab::ShowReferenceOfNode(const std::string& id) {
    // A reference deleted meanwhile leaves the shown item as it is.
    const std::string digits = DigitsOnly(id);
    if (digits.empty() || FindReferenceRowById(state_, digits) == 0) {
        return;
    }
    state_.ViewMode = ViewKind::kReference;
    state_.CurrentReferenceId = id;
    window_.ShowReference(id);
}

void OutlineTab::ShowNoteOfNode(int id, const std::string& title, const std::string& number) {
    QTreeWidgetItem* item = ItemOf(id);
    if (state_.ViewMode == ViewKind::kNote && title == state_.CurrentItemTitle) {
        // The note is shown already; the node takes its number.
        tree_.SetText(id, NoteNodeText(title, state_.CurrentItemKey));
        item->setText(0, QString::fromStdString(tree_.Find(id)->text));
        return;
    }
    const int row = number.empty() ? 0 : FindNoteRowByNumber(state_, number);
    if (row == 0) {
        // No note is made current that does not exist; the node keeps its title.
        seams_.ShowMessageBubble(kNoteGoneMessage);
        return;
    }
    // The node follows a title changed since it was added.
    const std::string currentTitle = state_.NoteTable.Cell(row, kNoteTitle);
    tree_.SetText(id, NoteNodeText(currentTitle, number));
    item->setText(0, QString::fromStdString(tree_.Find(id)->text));
    state_.ViewMode = ViewKind::kNote;
    window_.ShowNoteNumbered(number);
    RedrawTree();
    Save();
    state_.CurrentNoteNumber = number;
}

}  // namespace tq
