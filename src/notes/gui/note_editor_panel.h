#pragma once

#include <QFrame>
#include <QMargins>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <optional>
#include <string>

#include "base/seams.h"
#include "notes/gui/marker_pictures.h"
#include "storage/program_state.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class QVBoxLayout;

namespace tq {

class NoteLinkIndex;
class RichTextMemo;

// What the editor panel asks of the window it stands in.
class NoteEditorPanelWindow {
  public:
    // The deferred refresh: stopped, begun anew, or started unless it is running.
    virtual void StopRefresh() = 0;
    virtual void RestartRefresh() = 0;
    virtual void EnableRefresh() = 0;
    // Clears the search and lists the recent items again.
    virtual void ShowAllItems() = 0;
    // Puts the item of this title at the top of the result list and selects it.
    virtual void BringCurrentItemToTop(const std::string& title) = 0;
    // Makes the reference with this id current and shows it.
    virtual void ShowReference(const std::string& idText) = 0;
    // Opens the title-data form for the reference shown.
    virtual void EditShownReference() = 0;
    // The result list: the only place a drag over the link trees is welcome from.
    virtual const QObject* ResultList() const = 0;
    virtual int ResultListRow() const = 0;
    virtual void SelectResultRow(int row) = 0;
    // The list is drawn anew, as an excerpt in it changed.
    virtual void RedrawResultList() = 0;
    // "Details": the list shows excerpts under the titles.
    virtual bool ListDetailsShown() const = 0;
    virtual int ListFontSize() const = 0;
    // The list (and whatever follows its font) takes this font size.
    virtual void ChangeListFontSize(int size) = 0;
    // The search box's query, which the editor marks in the text.
    virtual std::string SearchText() const = 0;
    virtual void FocusSearchBox() = 0;
    // Whether the left panel shows the search tab rather than the outline.
    virtual bool SearchTabShown() const = 0;
    virtual void ShowMainPage() = 0;
    // Whether files dropped on the window are taken as new links.
    virtual void AcceptFileDrops(bool accept) = 0;
    // Opens a document or web address with the desktop's program, or tells why not.
    virtual void OpenInShell(const std::string& documentOrUrl) = 0;
    // The bar that tells of changes not yet saved shows their count.
    virtual void ShowUnsavedChanges() = 0;

    // The control the refresh gives the focus back to.
    virtual void SetFocusTarget(FocusControl target) = 0;

  protected:
    ~NoteEditorPanelWindow() = default;
};

// The right panel of the main page: the markup and marker icons, the title with its dates, the
// editor, the assigned keywords, the back-link trees below and the citation panel that floats over
// the editor's top. The window places it as "PanelFeldInhalt". It owns the editor's handlers.
class NoteEditorPanel : public QFrame {
    Q_OBJECT

  public:
    // The back-link trees side by side.
    static constexpr int kBacklinkTreeCount = 3;
    // A render from 0 over this many characters stands for the whole text: typing renders
    // anything beyond it paragraph by paragraph.
    static constexpr int kWholeTextRenderLength = 10000;

    NoteEditorPanel(ProgramState& state, Seams& seams, NoteEditorPanelWindow& window,
                    QWidget* parent = nullptr);
    ~NoteEditorPanel() override;

    // The controls that the window's layout, focus and start-up read and move; tests find the
    // others by their names.
    RichTextMemo* Editor() const { return Feldinhalt; }
    QFrame* TitlePanel() const { return PanelTitel; }
    QLineEdit* TitleBox() const { return LabelTitel; }
    QLabel* CreatedDateIcon() const { return IconErstelldatum; }
    QLabel* CreatedDateLabel() const { return LabelErstelltAm; }
    // The lines above and below the links panel.
    QFrame* UpperLinksLine() const { return IconResizeVerweise; }
    QFrame* LowerLinksLine() const { return IconResizeVerweise1; }
    // The back-link tree at this place, 0 to kBacklinkTreeCount - 1 from the left.
    QTreeWidget* BacklinkTree(int index) const;

    // Room the editor keeps free at its top (for the citation panel) and at its right.
    void SetEditorBorderSpacing(int top, int right);
    QMargins EditorBorderSpacing() const;
    // Lays the citation panel over the editor's top, just below the dates.
    void PlaceCitationPanel();

    // The note view: the note of this title with its title and dates.
    bool ShowNote(const std::string& title);
    // The same for the note of this number; where the number is known, it is the one to use.
    // `index`, where given, is one the list made just now (see FindNoteCollectingBacklinks).
    bool ShowNoteNumbered(const std::string& number, const NoteLinkIndex* index = nullptr);
    // An empty editor and title, read-only.
    void ShowNothing();
    // A note just made: the editor takes the focus with the caret at the end, and the start of
    // its text is rendered at once.
    void FocusNewNote();
    // The reference view of the reference with this id, made the current item; an unknown id
    // shows nothing.
    void ShowReference(const std::string& idText);
    // The reference view: what it shows of the current reference. The citation goes into the
    // citation panel, which the refresh shows.
    struct ReferenceView {
        std::string annotation;
        std::string heading;
        std::string changedDate;
        std::string createdDate;
        std::string citation;
    };
    void ShowReferenceView(const ReferenceView& view);
    // The heading's font size and the width it may take, which decide how far it is shortened.
    int HeadingPointSize() const;
    int EditorWidth() const;
    // The citation shown last goes to the clipboard, with a notice of a second.
    void LabelVollzitatClick();
    // Markers and record actions on the shown item: pin, star and write protection switched,
    // the item deleted after a question, its creation date edited.
    void OptionAnheftenClick();
    void OptionMarkierenClick();
    void MenueLockClick();
    void IconPapierkorbLoeschenClick();
    void ZeitstempelClick();
    // Read-only while the editor shows no record it may write into.
    void UpdateEditorWritable();
    // The editor's part of the deferred refresh. Begin clears the links and holds the editor's
    // painting; the window then shows the item; End renders it, takes the undo snapshot, shows
    // its markers, links and keywords, and gives a short text the caret at shortTextCaret.
    void BeginRefresh();
    void EndRefresh(bool mainPageShown, const MarkerPictures& pictures, int shortTextCaret);
    // The note view keeps this border; the reference view shows its citation over the editor.
    void ShowNoteOfRefresh(const std::optional<std::string>& noteNumber, int borderSpacing);
    void ShowCitation(const std::string& citation, const QString& fontFamily, int panelHeight,
                      int editorTopSpacing);
    // The editor text as the refresh last showed it, for the undo icon.
    std::string UndoSnapshot;

    // Markup rendering.
    void FormatEditorRange(int start, int length, bool highlightKeywords);
    // Renders the paragraph that holds the position.
    void FormatEditorParagraphAt(int position);
    void ButtonFettClick();
    void ButtonKursivClick();
    void ButtonUeberschriftClick();
    void ButtonSpiegelstrichClick();
    void PanelVergebeneKeywordsClick();

    // The editor.
    void CommitEditorText();
    // After the shown record changed behind the editor (a marker switch, a replace), the editor
    // shows the record's text, so no commit of the old text can undo it.
    void ShowSwitchedRecordText();
    void InsertTextAtCaret(const QString& text);
    // A link at the caret, only into a record the editor may write: stored, rendered again, and
    // the caret after it.
    void InsertLinkAtCaret(const QString& link);
    // Inserts the keyword and a blank at the caret and stamps the record; a keyword the text
    // already holds is only reported.
    void InsertKeywordAtCaret(const std::string& keyword);
    void FeldinhaltKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void FeldInhaltKeyUp(int key);
    void FeldinhaltMouseDown();
    void FeldInhaltClick();
    void feldinhaltEnter();
    void feldinhaltExit();
    void FeldinhaltMouseEnter();
    void FeldinhaltMouseLeave();
    void FeldinhaltMouseWheelDown();
    void FeldinhaltMouseWheelUp();
    void ButtonCutCopyClick();
    void MenuPopupKopierenClick();
    void MenuPopupEinfuegenClick();
    void IconRefreshClick();
    void ImageUndoClick();
    void FontSizesChange(int size);
    void FontListeChange(const QString& name);
    void LabelTitelExit();
    void LabelTitelKeyUp(int key);
    void FeldTitelDblClick();

    // Links: following them and the mutual link.
    // Follows the link under the caret.
    void FeldinhaltDblClick();
    // Opens what the text names: a note, a reference, a citation mark's reference, a document
    // of the files folder, a web page, or (from outside the editor) the note of that title.
    bool FollowLink(const std::string& text);
    QString WordAtEditorCaret() const;
    // Links two items both ways; each is a kind letter followed by its table row.
    void LinkItemsMutually(const std::string& first, const std::string& second);

    // File links: the dialog, the link itself and dragging the document out.
    void DateiverweisClick();
    // Links the document at the caret; one from outside the files folder is copied or moved
    // there first.
    void InsertFileLink(const std::string& path, bool moveWithoutAsking);
    void StartDragDropTimer();
    // Ends a drag of a file link that the mouse-down began.
    void FeldInhaltMouseUp();
    void DragDropTimerTimer();

    // Lays the back links of the shown item out into the three link trees.
    void ShowBacklinkPanel();
    void BaumVerweiseClick();
    void BaumVerweise2Click();
    void BaumVerweise3Click();
    // Whether a drag over the link trees is welcome: only one from the result list.
    bool BaumVerweiseDragOver(const QObject* source) const;

  Q_SIGNALS:
    // A right click in the editor: the list's popup menu, whose copy and paste items belong to
    // the editor, opens at this screen position.
    void PopupMenuAsked(QWidget* openedOn, QPoint globalPosition);

  private:
    // Shows the current note row (MakeNoteCurrent...): its text, title and dates.
    void ShowCurrentNote();
    // Each adds its area below the ones before it.
    void BuildIconRow(QVBoxLayout* column);
    void BuildTitleAndDates(QVBoxLayout* column);
    void BuildEditor(QVBoxLayout* column);
    void BuildLinks(QVBoxLayout* column);
    void BuildCitationPanel();
    void ConnectLinks();
    void ConnectEditor();
    void ConnectMarkupButtons();
    void ConnectNoteRename();
    void ConnectFileLinks();
    void ConnectReferenceView();
    void ConnectMarkers();
    // Follows the back link of the node selected in the tree at this place (0 to 2).
    void FollowBacklinkNode(int treeIndex);
    // Heading and bullet marks: removes the mark of the caret's paragraph, or puts it there.
    void ToggleParagraphMark(QChar mark);
    // Whether the editor shows a record that its text may be written into.
    bool EditorMayWrite();
    // Whether the editor text carries the lock marker (exactly).
    bool EditorTextLocked() const;

    ProgramState& state_;
    Seams& seams_;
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
    QLabel* Image1 = nullptr;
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
    // Begins the drag of a linked document once the mouse is held on the link.
    QTimer* DragDropTimer = nullptr;
    bool refreshPaintingPaused_ = false;
    // The star as the refresh shows it, for the star switch between two refreshes.
    MarkerPictures shownPictures_ = LoadMarkerPictures();
};

}  // namespace tq
