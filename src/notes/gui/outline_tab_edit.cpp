// The outline tab's changes of the tree: the arrow pad, removing and adding nodes, drops.
#include <QTreeWidget>

#include "notes/gui/outline_tab.h"
#include "notes/outline_node_text.h"

namespace tq {

void OutlineTab::ShowChange(const OutlineTree::Change& change, int selected) {
    ShowTree();
    if (change.expand != 0) {
        ExpandWithDescendants(change.expand);
    }
    SelectNode(selected);
}

void OutlineTab::MoveSelectedNode(OutlineTree::Change (OutlineTree::*move)(int)) {
    if (const int id = SelectedNodeId()) {
        ShowChange((tree_.*move)(id), id);
        Save();
    }
}

void OutlineTab::ImageNachObenClick() {
    MoveSelectedNode(&OutlineTree::MoveUp);
}

void OutlineTab::ImageNachUntenClick() {
    MoveSelectedNode(&OutlineTree::MoveDown);
}

void OutlineTab::Image2Click() {
    MoveSelectedNode(&OutlineTree::Outdent);
}

void OutlineTab::Image7Click() {
    MoveSelectedNode(&OutlineTree::Indent);
}

void OutlineTab::LabelHerausnehmenClick() {
    const int id = SelectedNodeId();
    if (id == 0) {
        return;
    }
    tree_.Remove(id);
    ShowTree();
    // Down to one node or none, too: the file must not bring removed nodes back.
    Save();
    ShowNodeCount();
    window_.EnableRefresh();
}

void OutlineTab::LabelAufnehmenClick() {
    // Nothing shown, nothing to take in.
    if (state_.CurrentItemKey.empty()) {
        return;
    }
    AddNodeBelowSelection(state_.ViewMode == ViewKind::kNote
                              ? NoteNodeText(state_.CurrentItemTitle, state_.CurrentItemKey)
                              : ReferenceNodeText(state_.CurrentItemTitle, state_.CurrentItemKey));
    window_.ShowMainPage();
}

void OutlineTab::AddNodeBelowSelection(const std::string& text) {
    const int parent = SelectedNodeId();
    const int id = tree_.Add(parent, text);
    ShowTree();
    if (parent != 0) {
        ExpandWithDescendants(parent);
    } else {
        Gliederung->expandAll();
        window_.EnableRefresh();
    }
    Save();
    SelectNode(id);
}

void OutlineTab::GliederungDragDrop(const QObject* source, QPoint position) {
    const int target = NodeAt(position);
    if (source != nullptr && source == window_.ResultList()) {
        if (target != 0) {
            SelectNode(target);
            LabelAufnehmenClick();
        }
        return;
    }
    // Only the tree's own nodes move; a drag from elsewhere carries no node.
    if (source != Gliederung) {
        return;
    }
    const int moving = SelectedNodeId();
    if (moving == 0 || target == 0 || target == moving) {
        return;
    }
    ShowChange(tree_.MoveBefore(moving, target), moving);
    Save();
}

}  // namespace tq
