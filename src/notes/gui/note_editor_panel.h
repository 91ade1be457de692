#pragma once

#include <QFrame>
#include <QMargins>
#include <string>

#include "storage/program_state.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;

namespace tq {

class RichTextMemo;

// What the editor panel asks of the window it stands in.
class NoteEditorPanelWindow {
  public:
    // Opens what a back link names, as a link followed from the text would be.
    virtual void FollowBacklink(const std::string& link) = 0;
    // The result list: the only place a drag over the link trees is welcome from.
    virtual const QObject* ResultList() const = 0;

  protected:
    ~NoteEditorPanelWindow() = default;
};

// The right panel of the main page: the markup and marker icons, the title with its dates, the
// editor, the assigned keywords, the back-link trees below and the citation panel that floats over
// the editor's top. The window places it as "PanelFeldInhalt".
class NoteEditorPanel : public QFrame {
    Q_OBJECT

  public:
    // The back-link trees side by side.
    static constexpr int kBacklinkTreeCount = 3;

    NoteEditorPanel(ProgramState& state, NoteEditorPanelWindow& window, QWidget* parent = nullptr);

    // The controls, which the window's editor, refresh, layout and link handlers still read,
    // move and connect directly.
    RichTextMemo* Editor() const { return Feldinhalt; }
    QFrame* EditorFrame() const { return PanelEditor; }
    QFrame* TitlePanel() const { return PanelTitel; }
    QLineEdit* TitleBox() const { return LabelTitel; }
    QLabel* ChangedDateLabel() const { return LabelGeaendertAm; }
    QLabel* CreatedDateIcon() const { return IconErstelldatum; }
    QLabel* CreatedDateLabel() const { return LabelErstelltAm; }
    QPushButton* BoldButton() const { return ButtonFett; }
    QPushButton* ItalicButton() const { return ButtonKursiv; }
    QPushButton* HeadingButton() const { return ButtonUeberschrift; }
    QLabel* BulletButton() const { return ButtonSpiegelstrich; }
    QLabel* RefreshIcon() const { return IconRefresh; }
    QLabel* UndoIcon() const { return IconUndo; }
    QLabel* LockIcon() const { return IconLock; }
    QLabel* PinImage() const { return ImagePin; }
    QLabel* StarImage() const { return ImageStern; }
    QPushButton* CutCopyButton() const { return ButtonCutCopy; }
    QLabel* AssignedKeywords() const { return PanelVergebeneKeywords; }
    QFrame* CitationPanel() const { return PanelVollzitat2; }
    QLabel* CitationLabel() const { return LabelVollzitat; }
    // The lines above and below the links panel.
    QFrame* UpperLinksLine() const { return IconResizeVerweise; }
    QFrame* LowerLinksLine() const { return IconResizeVerweise1; }
    QFrame* LinksPanel() const { return PanelUnterDemText; }
    QLabel* LinksCaption() const { return LabelVerweise; }
    // The back-link tree at this place, 0 to kBacklinkTreeCount - 1 from the left.
    QTreeWidget* BacklinkTree(int index) const;

    // Room the editor keeps free at its top (for the citation panel) and at its right.
    void SetEditorBorderSpacing(int top, int right);
    QMargins EditorBorderSpacing() const;
    // Lays the citation panel over the editor's top, just below the dates.
    void PlaceCitationPanel();

    // Lays the back links of the shown item out into the three link trees.
    void ShowBacklinkPanel();
    void BaumVerweiseClick();
    void BaumVerweise2Click();
    void BaumVerweise3Click();
    // Whether a drag over the link trees is welcome: only one from the result list.
    bool BaumVerweiseDragOver(const QObject* source) const;

  private:
    // Each adds its area below the ones before it.
    void BuildIconRow(QVBoxLayout* column);
    void BuildTitleAndDates(QVBoxLayout* column);
    void BuildEditor(QVBoxLayout* column);
    void BuildLinks(QVBoxLayout* column);
    void BuildCitationPanel();
    void ConnectLinks();
    // Follows the back link of the node selected in the tree at this place (0 to 2).
    void FollowBacklinkNode(int treeIndex);

    ProgramState& state_;
    NoteEditorPanelWindow& window_;

    QPushButton* ButtonFett = nullptr;
    QPushButton* ButtonKursiv = nullptr;
    QPushButton* ButtonUeberschrift = nullptr;
    QLabel* ButtonSpiegelstrich = nullptr;
    QLabel* IconRefresh = nullptr;
    QLabel* IconUndo = nullptr;
    QLabel* IconLock = nullptr;
    QLabel* ImagePin = nullptr;
    QLabel* ImageStern = nullptr;
    QPushButton* ButtonCutCopy = nullptr;
    QFrame* PanelTitel = nullptr;
    QLineEdit* LabelTitel = nullptr;
    QFrame* PanelErstelltAm = nullptr;
    QLabel* LabelGeaendertAm = nullptr;
    QLabel* IconErstelldatum = nullptr;
    QLabel* LabelErstelltAm = nullptr;
    QFrame* PanelEditor = nullptr;
    RichTextMemo* Feldinhalt = nullptr;
    QLabel* PanelVergebeneKeywords = nullptr;
    QFrame* IconResizeVerweise = nullptr;
    QFrame* PanelUnterDemText = nullptr;
    QLabel* LabelVerweise = nullptr;
    QTreeWidget* BaumVerweise = nullptr;
    QTreeWidget* BaumVerweise2 = nullptr;
    QTreeWidget* BaumVerweise3 = nullptr;
    QFrame* IconResizeVerweise1 = nullptr;
    QFrame* PanelVollzitat2 = nullptr;
    QLabel* LabelVollzitat = nullptr;
};

}  // namespace tq
