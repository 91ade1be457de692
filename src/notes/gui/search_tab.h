#pragma once

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <string>
#include <string_view>

#include "base/seams.h"
#include "notes/gui/recent_items_ahead.h"
#include "notes/search_text_build.h"
#include "storage/program_state.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;

namespace tq {

class SearchTextsAhead;
class StringGrid;
struct ResultListLook;

// What the search tab asks of the window it stands in.
class SearchTabWindow {
  public:
    // Whether the window shows its main page, the one the hit count and the search belong to.
    virtual bool MainPageShown() const = 0;
    // The deferred refresh: stopped, begun anew, or started unless it is running.
    virtual void StopRefresh() = 0;
    virtual void RestartRefresh() = 0;
    virtual void EnableRefresh() = 0;
    // The list's rows changed their height, or the room the tab leaves it: the window lays the
    // list out again.
    virtual void ArrangeForListLook() = 0;
    // The list (and whatever follows its font) takes this font size.
    virtual void ChangeListFontSize(int size) = 0;
    // Whether the left panel shows this tab, or the outline tab instead.
    virtual bool SearchTabShown() const = 0;
    virtual bool OutlineTabShown() const = 0;
    // Shows the note of this number in the editor; `index` is the one the list made just now.
    virtual void ShowListedNote(const std::string& number, const NoteLinkIndex& index) = 0;
    // Links two items both ways; each is a kind letter followed by its table row.
    virtual void LinkItems(const std::string& first, const std::string& second) = 0;
    // Writes what was typed into the editor into its record.
    virtual void CommitEditedText() = 0;
    // The popup's copy and paste items act on the editor.
    virtual void CopyFromEditor() = 0;
    virtual void PasteIntoEditor() = 0;
    // The popup's write protection switch, for the item in the editor.
    virtual void SwitchEditorLock() = 0;

    // The control the refresh gives the focus back to.
    virtual void SetFocusTarget(FocusControl target) = 0;
    // The deferred refresh, at once.
    virtual void RefreshNow() = 0;

  protected:
    ~SearchTabWindow() = default;
};

// The search tab: the search box, the result list with its options, paging arrows and popup menu,
// the hit count and the combined keywords. The window places it as its tab "SeiteVolltextsuche".
class SearchTab : public QWidget {
    Q_OBJECT

  public:
    SearchTab(ProgramState& state, Seams& seams, SearchTabWindow& window,
              QWidget* parent = nullptr);
    ~SearchTab() override;

    // The grid column that shows each row's list title.
    static constexpr int kTitleColumn = 3;

    // The search texts built on other threads while the window waits for the user, so that the
    // first search finds them ready; null until asked for.
    void BuildSearchTextsAhead(SearchTextBuild::RowCallback beforeStoring);
    SearchTextsAhead* TextsAhead() const { return textsAhead_; }

    // "Details": two excerpt lines under each title.
    bool ListDetailsShown() const;
    void SetListDetailsShown(bool shown);
    // "nur *": only starred items are listed.
    bool OnlyStarredShown() const;
    // "A-Z": notes are sorted by title instead of by time.
    void SetAlphabeticalSort(bool alphabetical);
    void HideCombinedKeywords();
    // The combined keywords: those the listed items carry, or, for a one-letter query, those that
    // begin with it.
    void Image5Click();
    void ListeKombinierterSchlagwoerterClick();

    // Searches for the query in the box and lists the hits.
    void SuchEingabeClick();
    void SuchEingabeKeyDown(int key);
    // The keyword offer for a one-letter query comes with the keywords; the refresh is restarted.
    void SuchEingabeKeyUp();
    void OptionNurMarkierteZeigenChange();
    void OptionAlphaSortIdeeChange();
    void OptionListeDetailsChange();
    void ButtonListeAnfangClick();
    void ButtonListeVorClick();
    void ButtonListeZurueckClick();
    void ListeKeyUp(int key);
    void ListeMouseWheel();
    void ListeMouseWheelDown();
    void ListeMouseWheelUp();
    void ListeMouseEnter();

    // The result list.
    // Lists the recent items from what was read of the records as they are now.
    bool ListRecentItems(const RecentItemsRead& read);
    // The first "Alle anzeigen" of the start-up finds the recent items read while the window
    // waited for it.
    void ReadRecentItemsAhead();
    void BringCurrentItemToTop(const std::string& title);
    void AlleAnzeigenClick();
    // The recent items listed, and the first row of this kind ("N" or "L") whose cell in this
    // list column holds the value selected, when one is listed.
    void ShowAllWithRowSelected(std::string_view kind, int column, std::string_view value);
    void ListeClick(Qt::KeyboardModifiers modifiers);
    void ListeMouseDown(Qt::MouseButton button, QPoint position);
    // A row dragged away is the clicked row: its item is shown before the drag goes on, since a
    // drop on the outline adds the current item.
    void ListeDragStart();
    void ListeMouseUp(Qt::MouseButton button, QPoint position);
    // Opens the list's popup menu; its copy and paste items belong to the editor, so they show
    // only where it is opened on something other than the list.
    void PopupListePopup(QWidget* openedOn, QPoint globalPosition);

    // Builds the search texts of the next rows of the tables.
    void IndexNextRows(int rows);

    void UpdateHitCountLabel();
    // Lists rows 0..rows-1 of the result list in the grid, row 0 selected.
    void ShowResultRows(int rows);
    // Grid column 3 shows the list title of each row.
    void CopyListTitlesToGrid();
    void TrimEmptyTrailingGridRows();

    // What the window's refresh, layout and shortcuts ask of the search box.
    QString QueryText() const;
    void ClearQuery();
    void FocusSearchBox();
    // Focuses the box with the caret behind the query, when the box can be seen in its window.
    void FocusSearchBoxAtEnd();
    // Whether the box or the list is the focus widget of the window.
    bool SearchBoxActive() const;
    bool SearchBoxHidden() const;
    bool ListActive() const;

    // ... and of the list.
    int CurrentRow() const;
    void SetCurrentRow(int row);
    // How many rows the list shows.
    int ListRowCount() const;
    void RepaintList();
    int ListWidth() const;
    int ListColumnWidth(int column) const;
    void SetListColumnWidth(int column, int width);
    int ListFontSize() const;
    // Only the list's own font; the window's SetListFontSize checks the size and sizes what
    // follows the list with it.
    void SetListFontSize(int size);
    // Rows of this height, the list this high.
    void FitListRows(int rowHeight, int height);
    // The height the tab's other rows take above and below the list, with margins and spacing.
    int HeightBesideList() const;
    // Where a drag from the list comes from, so that a drop target can tell it.
    const QObject* ListAsDragSource() const;
    // The start-up's look of the list: its colours without a grid, then its column widths.
    void SetUpListColours();
    void SetUpListColumns();

    // The colour of the selected row, fixed by the start-up.
    QColor ListSelectionColour;

  Q_SIGNALS:
    // A click in the list while the outline tab is shown: the outline's selection turns grey.
    void ListTookTheSelection();

  private:
    void Connect(QLabel* alles, QLabel* top, QLabel* back, QLabel* forward);
    void ConnectCombinedKeywords(QLabel* combine);
    void OfferKeywordsForLetter();
    void BuildPopupMenu();
    void ConnectResultList();
    // What the grid's delegate needs to draw a row.
    ResultListLook CurrentResultListLook() const;

    ProgramState& state_;
    Seams& seams_;
    SearchTabWindow& window_;

    QLineEdit* SuchEingabe = nullptr;
    QLabel* LabelTrefferzahl = nullptr;
    StringGrid* Liste = nullptr;
    QCheckBox* OptionListeDetails = nullptr;
    QCheckBox* OptionNurMarkierteZeigen = nullptr;
    QCheckBox* OptionAlphaSortIdee = nullptr;
    QFrame* PanelKombinierterSchlagwoerter = nullptr;
    QListWidget* ListeKombinierterSchlagwoerter = nullptr;

    QMenu* PopupListe = nullptr;
    QAction* MenueLock = nullptr;
    QAction* MenuPopupKopieren = nullptr;
    QAction* MenuPopupEinfuegen = nullptr;

    // The pin and star that the list draws in front of a marked item.
    QPixmap pinPicture_;
    QPixmap starPicture_;
    SearchTextsAhead* textsAhead_ = nullptr;
    RecentItemsAhead recentItemsAhead_{state_};
};

}  // namespace tq
