#pragma once

#include <QDialog>
#include <QRect>
#include <string>

#include "base/seams.h"
#include "notes/cross_reference_hits.h"
#include "storage/program_state.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tq {
class OneLineLabel;
}

namespace tq {

// What the cross-reference dialog asks of the main window.
class CrossReferenceWindow {
  public:
    // The link goes into the shown item at the editor's caret (never into a record the editor
    // may not write), the item is stored and the editor's text rendered again; the caret ends
    // right after the link.
    virtual void InsertLinkAtEditorCaret(const std::string& link) = 0;
    virtual void CommitEditedText() = 0;
    virtual void FocusEditor() = 0;
    // Whether the left panel shows the outline rather than the search tab.
    virtual bool OutlineTabShown() const = 0;
    // Adds a node with this text below the outline's selection (or at its end) and saves it.
    virtual void AddOutlineNode(const std::string& text) = 0;
    // Where the dialog is shown: the window's rule, which it applies again when it moves.
    virtual QRect CrossReferenceDialogPlace() const = 0;
    // Where the main window is, and how wide its outline is, for the outline mode's place.
    virtual QRect MainWindowBounds() const = 0;
    virtual int OutlineWidth() const = 0;

  protected:
    ~CrossReferenceWindow() = default;
};

// The cross-reference dialog: finds notes and references by a few typed words and writes a link
// to the chosen one into the editor, or (opened from the outline) adds it to the outline. It
// lives for the whole run beside the main window and is hidden between uses.
class TQVerweis : public QDialog {
    Q_OBJECT

  public:
    TQVerweis(ProgramState& state, Seams& seams, CrossReferenceWindow& window, QWidget* mainWindow);
    ~TQVerweis() override;

    enum class Mode { kLink, kOutline };
    Mode CurrentMode() const { return mode_; }

    // Opened for links or for the outline, each time with the recent items.
    void OpenForLinks();
    void OpenForOutline();
    // The link key and the outline's "Notiz gliedern": a shown dialog is hidden again, else it
    // opens in that mode; for links the editor's text is stored first.
    void ToggleForLinks();
    void ToggleForOutline();

    void QSucheKeyUp();
    void QuerverweisAllesZeigenClick();
    void SortAndFillHitList(CrossReferenceOrder order);
    void OptionSortAlphabetClick();
    void QListeClick();
    void QListeDblClick();
    void ButtonAnlegenClick();
    void ButtonGliedernClick();
    void Button1Click();
    void FormKeyUp(int key);

    const CrossReferenceHitTable& Hits() const { return hits_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    void ClearForOpening();
    // The hit of the selected line; nullptr when none is selected or the empty line is.
    const CrossReferenceHit* SelectedHit() const;

    ProgramState& state_;
    Seams& seams_;
    CrossReferenceWindow& window_;
    CrossReferenceHitTable hits_;
    Mode mode_ = Mode::kLink;

    QLabel* Label1 = nullptr;
    QLineEdit* QSuche = nullptr;
    QLabel* LabelTrefferzahl = nullptr;
    QLabel* QuerverweisAllesZeigen = nullptr;
    OneLineLabel* AnzeigeTitel = nullptr;
    QListWidget* QListe = nullptr;
    QPushButton* ButtonAnlegen = nullptr;
    QPushButton* ButtonGliedern = nullptr;
    QCheckBox* OptionSortAlphabet = nullptr;
    QPushButton* Button1 = nullptr;
};

}  // namespace tq
