#pragma once

#include <QFrame>
#include <string>

#include "base/seams.h"
#include "storage/program_state.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tq {

// What the keyword picker asks of the window it stands in.
class KeywordPickerWindow {
  public:
    // Writes what was typed into the editor into its record.
    virtual void CommitEditedText() = 0;
    // The editor's text as a record holds it.
    virtual std::string EditorText() const = 0;
    virtual void InsertKeywordAtCaret(const std::string& keyword) = 0;
    // The width of the tabs left of the editor, which the picker opens at the right edge of.
    virtual int SearchTabsWidth() const = 0;
    virtual void FocusSearchBox() = 0;

  protected:
    ~KeywordPickerWindow() = default;
};

// The keyword picker: a small floating panel over the main page with the keyword list, a filter
// box and the buttons to add or remove a keyword. The window places it as "PanelAddKeyword";
// it starts hidden and stays open, its list as it was, until it is closed.
class KeywordPicker : public QFrame {
    Q_OBJECT

  public:
    KeywordPicker(ProgramState& state, Seams& seams, KeywordPickerWindow& window,
                  QWidget* parent = nullptr);

    // Reads the keyword list of the data folder.
    void LoadKeywordList();
    // Opens the picker with the keywords the shown text does not hold yet.
    void IconSchlagwortClick();
    void Alles1Click();
    void fragKeyUp();
    void ListeSchlagwoerterClick();
    void Image6Click();
    void Image8Click();
    void AddKeywordsWegClick();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void ShowOffered(std::string_view filter);

    ProgramState& state_;
    Seams& seams_;
    KeywordPickerWindow& window_;

    QLabel* AddKeywordsWeg = nullptr;
    QLineEdit* frag = nullptr;
    QLabel* Alles1 = nullptr;
    QListWidget* ListeSchlagwoerter = nullptr;
    QLabel* Image6 = nullptr;
    QLabel* Image8 = nullptr;
    QPushButton* Button2 = nullptr;
};

}  // namespace tq
