#pragma once

#include <QWidget>

#include "base/seams.h"
#include "storage/program_state.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;

namespace tq {

class StringGrid;

// What the search tab asks of the window it stands in.
class SearchTabWindow {
  public:
    // Whether the window shows its main page, the one the hit count and the search belong to.
    virtual bool MainPageShown() const = 0;
    // The deferred refresh: stopped, begun anew, or started unless it is running.
    virtual void StopRefresh() = 0;
    virtual void RestartRefresh() = 0;
    virtual void EnableRefresh() = 0;
    // Clears the search and lists the recent items again.
    virtual void ShowAllItems() = 0;
    // The list's rows changed their height: the window lays the list out again.
    virtual void ArrangeForListLook() = 0;
    // The list (and whatever follows its font) takes this font size.
    virtual void ChangeListFontSize(int size) = 0;

  protected:
    ~SearchTabWindow() = default;
};

// The search tab: the search box, the result list with its options and paging arrows, the hit
// count and the combined keywords. The window places it as its tab "SeiteVolltextsuche".
class SearchTab : public QWidget {
    Q_OBJECT

  public:
    SearchTab(ProgramState& state, Seams& seams, SearchTabWindow& window,
              QWidget* parent = nullptr);

    // The list and the search box, which the window's refresh, editor and link handlers still
    // read and move directly.
    StringGrid* List() const { return Liste; }
    QLineEdit* SearchBox() const { return SuchEingabe; }

    // "Details": two excerpt lines under each title.
    bool ListDetailsShown() const;
    void SetListDetailsShown(bool shown);
    // "nur *": only starred items are listed.
    bool OnlyStarredShown() const;
    // "A-Z": notes are sorted by title instead of by time.
    void SetAlphabeticalSort(bool alphabetical);
    void HideCombinedKeywords();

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

    void UpdateHitCountLabel();
    // Lists rows 0..rows-1 of the result list in the grid, row 0 selected.
    void ShowResultRows(int rows);
    // Grid column 3 shows the list title of each row.
    void CopyListTitlesToGrid();
    void TrimEmptyTrailingGridRows();

  private:
    void Connect(QLabel* alles, QLabel* top, QLabel* back, QLabel* forward);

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
};

}  // namespace tq
