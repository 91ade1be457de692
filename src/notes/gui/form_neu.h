#pragma once

#include <QDialog>
#include <QPoint>
#include <string>

#include "base/seams.h"
#include "storage/program_state.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace tq {

// What the new-note dialog asks of the main window.
class NewNoteWindow {
  public:
    // Whether this computer may write the databases, after the session lock was checked.
    virtual bool MayWrite() = 0;
    // What was typed into the editor goes into its record before the dialog opens.
    virtual void CommitEditedText() = 0;
    // The left panel shows the search tab, where the new note will be listed.
    virtual void ShowSearchTab() = 0;
    // The link to a new note goes into the shown item at the editor's caret, and the item is
    // stored with it.
    virtual void InsertLinkIntoShownItem(const std::string& link) = 0;
    // After a note is made: the recent items are listed with the note of this number selected,
    // and the editor takes the focus.
    virtual void ShowCreatedNote(const std::string& number) = 0;
    // The title-data form for a new reference instead.
    virtual void OpenNewReference() = 0;

  protected:
    ~NewNoteWindow() = default;
};

// The new-note dialog: a title, optionally a link with the item shown, and OK. Its second page
// leads to the title-data form for a new reference. It does not block the main window and is
// hidden between uses.
class TFormNeu : public QDialog {
    Q_OBJECT

  public:
    TFormNeu(ProgramState& state, Seams& seams, NewNoteWindow& window, QWidget* mainWindow);

    // Empty, on the simple-note page, at this screen position, with the focus in the title box.
    void OpenAt(QPoint topLeft);
    // "neue Notiz": once this computer may write, the dialog opens a little below and right of
    // the main window's top left corner.
    void NeueKarteClick();

    void FormKeyUp(int key);
    void Button2Click();
    // True when the key was taken.
    bool EingabeTitelNeueNotizKeyDown(int key);
    void ButtonDialogNeueNotizClick();
    void RegisterNeuChange();

  protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ProgramState& state_;
    Seams& seams_;
    NewNoteWindow& window_;

    QTabWidget* RegisterNeu = nullptr;
    QWidget* SeiteEinfacheNotiz = nullptr;
    QWidget* SeiteNeueQuelle = nullptr;
    QLineEdit* EingabeTitelNeueNotiz = nullptr;
    QCheckBox* OptionMitVerweis = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* ButtonDialogNeueNotiz = nullptr;
};

}  // namespace tq
