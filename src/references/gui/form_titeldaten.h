#pragma once

#include <QDialog>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/seams.h"
#include "references/title_form_inputs.h"
#include "references/title_suggestions.h"
#include "storage/program_state.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tq {

class KeyPreview;

// What the title-data form asks of the main window.
class TitleFormWindow {
  public:
    // Whether this computer may write the databases; a user who refuses to take the session lock
    // over ends the program here.
    virtual bool MayWrite() = 0;
    // What was typed into the editor goes into its record before the form opens.
    virtual void CommitEditedText() = 0;
    // A new reference has no annotation yet, so the editor starts empty; what was typed into it
    // goes into its own record first.
    virtual void EmptyEditorForNewReference() = 0;
    // After every save, also a refused one: the recent items are listed, the reference in this
    // table row is selected in the list when it is listed, and the refresh begins anew.
    virtual void ShowSavedReference(int referenceRow) = 0;
    // Places the shown form centred over the main window.
    virtual void PlaceTitleForm() = 0;
    // The records of a pasted text, read by the importer of its format (rows from 1); no rows
    // when no format is recognised or the text is refused, then with the message in `refusal`.
    // `plainBytes` are the clipboard's "text/plain" bytes as offered, for a text that was no
    // UTF-8.
    virtual RecordTable ReadPastedReferences(std::string_view text, std::string_view plainBytes,
                                             std::string& refusal) = 0;

  protected:
    ~TitleFormWindow() = default;
};

// The title-data form, where the fields of one reference are typed, pasted or copied and stored.
// It is not modal and stays over the main window; it is hidden between uses. While the user
// types, the reference type follows the fields and a panel offers values of other references.
class TFormTiteldaten : public QDialog {
    Q_OBJECT

  public:
    TFormTiteldaten(ProgramState& state, Seams& seams, TitleFormWindow& window,
                    QWidget* mainWindow);
    ~TFormTiteldaten() override;

    // Empty for a new reference, with the type last chosen.
    void OpenForNewReference();
    // Filled with the reference of this id.
    void OpenForReference(const std::string& idText);
    // A new reference, once this computer may write; the reference database counts as changed.
    void IconNeueQuelleClick();
    // The shown reference, while the editor shows one.
    void IconTitelbearbeitenClick();
    // Empty while the form holds a new reference, else the mark of the stored one.
    const std::string& EditMarker() const { return editMarker_; }

    // What the inputs hold, in their tab order; and filling them.
    TitleFormInputs Inputs() const;
    void SetInputs(const TitleFormInputs& inputs);

    void FormShow();
    // Keys seen before the focused control; true when the key is consumed.
    bool FormKeyDown(int key);
    void ButtonSpeichernClick();
    void Button2Click();
    void Button3Click();
    void BitBtn2Click();
    void ButtonJahrEintragenClick();
    void EingabeTypChange();

    // The typing help. A key press carries a character (Enter and Backspace included) and returns
    // true when it consumed it; a key release comes with every key.
    void EingabeAutorKeyUp(int key);
    bool EingabeAutorKeyPress(int key);
    void EingabeHerausgeberKeyUp(int key);
    bool EingabeHerausgeberKeyPress(int key);
    void EingabeZeitschriftKeyUp(int key);
    bool EingabeZeitschriftKeyPress(int key);
    void EingabeVerlagKeyUp(int key);
    bool EingabeVerlagKeyPress(int key);
    void EingabeOrtKeyUp(int key);
    bool EingabeOrtKeyPress(int key);
    void EingabeOrtEnter();
    void EingabeDatumKeyPress();
    void EingabeSeitenKeyPress();
    void EingabeAutorEnter();
    void EingabeTitelEnter();
    void ListeVorschlagNamenClick();
    void Panel22Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void BuildControls();
    void PlaceControls();
    void ConnectControls();
    void ConnectKeys();
    // The key handlers go before the controls, which still get focus events while they die.
    void DropKeyHandlers();

    // The input's own handlers of a character typed, a key released and the focus entering it.
    bool InputKeyPress(TitleInput input, int key);
    void InputKeyUp(TitleInput input, int key);
    void InputFocusEnter(TitleInput input);

    // Builds the list of values offered for `typed` and places the panel by the kind.
    void ShowNameSuggestions(SuggestionKind kind, const std::string& typed);
    // Asks for suggestions with what the input holds, when it holds enough.
    void AskSuggestions(SuggestionKind kind, TitleInput input);
    void PlaceSuggestionPanel(SuggestionKind kind);
    bool SuggestionPanelShown() const;
    void HideSuggestionPanel();
    // The selected entry of the list; empty when nothing is selected.
    std::string SelectedSuggestion() const;
    // Writes the entry into a name input in place of its last name, focus there, caret at the end.
    void TakeNameSuggestion(TitleInput input, const std::string& entry);
    // The publisher input takes the entry and the place follows it.
    void TakePublisherSuggestion(const std::string& entry);
    void ApplyInferredType(TypeEvent event);

    std::string Text(TitleInput input) const;
    void SetText(TitleInput input, const std::string& text);
    QLineEdit* Edit(TitleInput input) const { return inputs_[input]; }

    ProgramState& state_;
    Seams& seams_;
    TitleFormWindow& window_;
    std::string editMarker_;
    // The kind of the values the panel offers; the pick handlers write into its input.
    std::optional<SuggestionKind> panelKind_;

    // The fifteen text inputs by their place in the tab order; the type is a combo box.
    std::array<QLineEdit*, kTitleInputCount> inputs_{};
    std::array<QLabel*, kTitleInputCount> labels_{};
    QLineEdit* EingabeAutor = nullptr;
    QLineEdit* EingabeTitel = nullptr;
    QLineEdit* EingabeJahr = nullptr;
    QLineEdit* EingabeHerausgeber = nullptr;
    QLineEdit* EingabeSammelband = nullptr;
    QLineEdit* EingabeZeitschrift = nullptr;
    QLineEdit* EingabeVerlag = nullptr;
    QLineEdit* EingabeOrt = nullptr;
    QComboBox* EingabeTyp = nullptr;
    QPushButton* ButtonJahrEintragen = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QLabel* Label36 = nullptr;
    QFrame* PanelAutoComplete = nullptr;
    QLabel* CaptionAutoComplete = nullptr;
    QLabel* Panel22 = nullptr;
    QListWidget* ListeVorschlagNamen = nullptr;

    KeyPreview* keyPreview_ = nullptr;
};

}  // namespace tq
