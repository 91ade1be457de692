#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <string>

#include "base/seams.h"
#include "notes/outline_file.h"
#include "notes/outline_tree.h"
#include "storage/program_state.h"

class QComboBox;
class QDropEvent;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tq {

// What the outline tab asks of the window it stands in.
class OutlineTabWindow {
  public:
    // The deferred refresh: stopped, begun anew, or started unless it is running.
    virtual void StopRefresh() = 0;
    virtual void RestartRefresh() = 0;
    virtual void EnableRefresh() = 0;
    // Whether the left panel shows this tab rather than the search tab.
    virtual bool OutlineTabShown() const = 0;
    virtual void ShowMainPage() = 0;
    // Shows the note of this number in the editor.
    virtual void ShowNoteNumbered(const std::string& number) = 0;
    // Makes the reference with this id current and shows it.
    virtual void ShowReference(const std::string& idText) = 0;
    // Where a drag from the result list comes from; a drop of it adds the current item.
    virtual const QObject* ResultList() const = 0;
    // The control the refresh gives the focus back to.
    virtual void SetFocusTarget(FocusControl target) = 0;
    // The settings page on its print options.
    virtual void OpenPrintOptions() = 0;

  protected:
    ~OutlineTabWindow() = default;
};

// The outline tab beside the search tab: the outline tree with its tools for the levels shown,
// moving and indenting nodes, taking notes in and out, and printing. The window places it as
// its tab "SeiteGliederung". The tree in memory is the outline; its file in the data folder
// follows every change at once.
class OutlineTab : public QWidget {
    Q_OBJECT

  public:
    OutlineTab(ProgramState& state, Seams& seams, OutlineTabWindow& window,
               QWidget* parent = nullptr);
    ~OutlineTab() override;

    // The outline as shown, for the print output.
    const OutlineTree& Tree() const { return tree_; }
    // Whether the window shows this tab.
    bool IsShown() const;
    // The id of the selected node; 0 when none is.
    int SelectedNodeId() const;
    void SelectNode(int id);

    // Writes the tree when a change of it is still unsaved, since its write failed; throws
    // FileError when it fails again.
    void SaveIfUnsaved();
    // Loads the current outline file (when it exists) and refills the chooser.
    void IconGliederungClick();
    // A choice in the chooser: a new outline, or another one to open.
    void ComboBox1Change(int index);
    // The arrow pad: up, down, one level out, one level in.
    void ImageNachObenClick();
    void ImageNachUntenClick();
    void Image2Click();
    void Image7Click();
    // "Notiz herausnehmen": the selected node with its subtree leaves the outline.
    void LabelHerausnehmenClick();
    // Adds the current item under the selected node and shows the main page.
    void LabelAufnehmenClick();
    // A new node with this text as the last child of the selected node, or as the last top-level
    // node when none is selected; it is saved and becomes the selected node.
    void AddNodeBelowSelection(const std::string& text);
    // Shows the item of the selected node.
    void GliederungClick();
    // A drop at this position of the tree's viewport, dragged from `source`.
    void GliederungDragDrop(const QObject* source, QPoint position);
    // The node under this position of the tree's viewport; 0 on empty space.
    int NodeAt(QPoint position) const;
    // The depth buttons: 1, 2 or 3 levels visible, or 0 for all.
    void ShowLevels(int levels);
    // "Drucken".
    void PanelGliederungKopfClick();

    // The tree is drawn in the font size of the result list.
    void SetListFontSize(int size);
    // Draws the tree again, so its marks follow the item the window shows.
    void RedrawTree();
    // Coming back to the tab, only nodes of the shown note stay selected.
    void DeselectNodesNotStartingWith(const QString& title);
    // The result list took the click: the tree's selection turns grey, as no longer current.
    void GreySelection();

  Q_SIGNALS:
    // "Notiz gliedern": the cross-reference dialog in its outline mode.
    void CrossReferenceAsked();
    // A right click in the tree: the list's popup menu opens there, at this screen position.
    void PopupMenuAsked(QWidget* openedOn, QPoint globalPosition);

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildTools();
    void ConnectTools();
    std::string OutlinePath() const;
    // Reads the current outline file into the tree, folded as a fresh load is.
    void ReadOutlineFile();
    // The one way a change reaches the file.
    void Save();
    // The tree widget drawn again from the tree, keeping the expanded and selected nodes.
    void ShowTree();
    void FoldAfterLoad();
    void ShowNodeCount();
    void RefillChooser();
    // Applies an operation of the arrow pad or a drag to the tree and the view.
    void ShowChange(const OutlineTree::Change& change, int selected);
    // An arrow of the pad on the selected node, shown and saved; nothing without a selection.
    void MoveSelectedNode(OutlineTree::Change (OutlineTree::*move)(int));
    void ExpandWithDescendants(int id);
    QTreeWidgetItem* ItemOf(int id) const;
    void SwitchToOutline(const std::string& fileName);
    void NewOutline();
    // The item of a node that stands for a note, a reference or a citation mark.
    void ShowNoteOfNode(int id, const std::string& title, const std::string& number);
    void ShowReferenceOfNode(const std::string& id);

    ProgramState& state_;
    Seams& seams_;
    OutlineTabWindow& window_;
    OutlineTree tree_;
    OutlineSaveGuard saveGuard_;
    // A change of the tree that its file does not hold yet.
    bool unsaved_ = false;

    QComboBox* ComboBox1 = nullptr;
    QLabel* AnzahlGliederungItems = nullptr;
    QPushButton* ButtonGliederungLevel1 = nullptr;
    QPushButton* ButtonGliederungLevel2 = nullptr;
    QPushButton* ButtonGliederungLevel3 = nullptr;
    QPushButton* ButtonGliederungLevelAll = nullptr;
    QLabel* ImageNachOben = nullptr;
    QLabel* ImageNachUnten = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image7 = nullptr;
    QLabel* IconHerausnehmen1 = nullptr;
    QLabel* CaptionSeiteGliedern = nullptr;
    QLabel* IconHerausnehmen = nullptr;
    QLabel* LabelHerausnehmen = nullptr;
    QLabel* IconHerausnehmen2 = nullptr;
    QLabel* LabelHerausnehmen1 = nullptr;
    QTreeWidget* Gliederung = nullptr;
};

}  // namespace tq
