/*
 * Runs the typing help of the title-data form. Key releases in the author, editor, journal,
 * publisher and place inputs ask for suggestions and fill one shared panel. panelKind_ records
 * which input the panel serves. Enter in that input, or a click or Enter in the list, writes the
 * selected entry there. The editor, journal, publisher, date and pages handlers also re-infer the
 * reference type from all inputs.
 */
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>

#include "references/gui/form_titeldaten.h"

namespace tq {

namespace {

// The caret goes behind any text shorter than this.
constexpr int kCaretAtEnd = 1000;

bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Keys that take a suggestion or move into the list ask for no new list when released.
bool KeepsList(int key) {
    return IsEnter(key) || key == Qt::Key_Up || key == Qt::Key_Down;
}

void PutCaretAtEnd(QLineEdit* input) {
    // For example, a 12-character text puts the caret at 12; a 1500-character one at 1000.
    input->setCursorPosition(std::min(kCaretAtEnd, static_cast<int>(input->text().size())));
}

}  // namespace

void TFormTiteldaten::ShowNameSuggestions(SuggestionKind kind, const std::string& typed) {
    ListeVorschlagNamen->clear();
    // The old entries are cleared before the new ones are fetched, so an empty result leaves an
    // empty list.
    const Suggestions suggestions = NameSuggestions(state_, kind, typed);
    PlaceSuggestionPanel(kind);
    for (const std::string& entry : suggestions.entries) {
        ListeVorschlagNamen->addItem(QString::fromStdString(entry));
    }
    CaptionAutoComplete->setText(QString::fromUtf8(SuggestionCaption(kind)));
    // The kind is recorded even when the panel ends up hidden.
    panelKind_ = kind;
    // The panel opens only when the result is meant to be shown and has entries. Its first row is
    // preselected, so Enter takes it at once.
    if (suggestions.shown && ListeVorschlagNamen->count() > 0) {
        ListeVorschlagNamen->setCurrentRow(0);
        PanelAutoComplete->show();
        PanelAutoComplete->raise();
    } else {
        HideSuggestionPanel();
    }
}

void TFormTiteldaten::AskSuggestions(SuggestionKind kind, TitleInput input) {
    // With no query, for too little text, the panel is left exactly as it was, neither refilled
    // nor hidden.
    if (const std::optional<std::string> query = SuggestionQuery(kind, Text(input))) {
        ShowNameSuggestions(kind, *query);
    }
}

bool TFormTiteldaten::SuggestionPanelShown() const {
    // isHidden reports the panel's own flag, independent of whether the form itself is visible.
    return !PanelAutoComplete->isHidden();
}

void TFormTiteldaten::HideSuggestionPanel() {
    PanelAutoComplete->hide();
}

std::string TFormTiteldaten::SelectedSuggestion() const {
    const QListWidgetItem* item = ListeVorschlagNamen->currentItem();
    return item == nullptr ? std::string() : item->text().toStdString();
}

void TFormTiteldaten::TakeNameSuggestion(TitleInput input, const std::string& entry) {
    // Focus returns to the input even when the pick came from the list, with no selection and the
    // caret at the end, ready to type the next name.
    SetText(input, ReplaceLastName(Text(input), entry));
    HideSuggestionPanel();
    Edit(input)->setFocus();
    Edit(input)->deselect();
    PutCaretAtEnd(Edit(input));
}

void TFormTiteldaten::TakePublisherSuggestion(const std::string& entry) {
    SetText(kInputVerlag, entry);
    HideSuggestionPanel();
    // The place is filled only when one is known for the publisher; otherwise it is left as typed.
    if (const std::optional<std::string> place = PlaceForPublisher(state_, entry)) {
        SetText(kInputOrt, *place);
    }
}

void TFormTiteldaten::ApplyInferredType(TypeEvent event) {
    // The type is inferred from the inputs as they are at this moment.
    SetText(kInputTyp, InferredType(event, Inputs()));
}

void TFormTiteldaten::EingabeAutorKeyUp(int key) {
    // Without this check, releasing the Enter that took a suggestion would open the list again.
    if (!KeepsList(key)) {
        AskSuggestions(SuggestionKind::kAutoren, kInputAutor);
    }
}

bool TFormTiteldaten::EingabeAutorKeyPress(int key) {
    if (!IsEnter(key)) {
        return false;
    }
    // Without a panel, Enter moves on to the title and is not consumed.
    if (!SuggestionPanelShown()) {
        EingabeTitel->setFocus();
        return false;
    }
    TakeNameSuggestion(kInputAutor, SelectedSuggestion());
    return true;
}

void TFormTiteldaten::EingabeHerausgeberKeyUp(int key) {
    // The editor input infers on both press and release: the press sees the text before the new
    // character, the release sees it after.
    ApplyInferredType(TypeEvent::kHerausgeberReleased);
    if (!KeepsList(key)) {
        AskSuggestions(SuggestionKind::kHerausgeber, kInputHerausgeber);
    }
}

bool TFormTiteldaten::EingabeHerausgeberKeyPress(int key) {
    ApplyInferredType(TypeEvent::kHerausgeberTyped);
    if (!IsEnter(key)) {
        return false;
    }
    if (!SuggestionPanelShown()) {
        EingabeSammelband->setFocus();
        return false;
    }
    TakeNameSuggestion(kInputHerausgeber, SelectedSuggestion());
    return true;
}

void TFormTiteldaten::EingabeZeitschriftKeyUp(int key) {
    ApplyInferredType(TypeEvent::kZeitschriftReleased);
    if (!KeepsList(key)) {
        AskSuggestions(SuggestionKind::kZeitschriften, kInputZeitschrift);
    }
}

bool TFormTiteldaten::EingabeZeitschriftKeyPress(int key) {
    // Enter without a panel is passed on unchanged; only a shown list is taken.
    if (!IsEnter(key) || !SuggestionPanelShown()) {
        return false;
    }
    // Unlike a list click, Enter moves on to the editor input.
    SetText(kInputZeitschrift, SelectedSuggestion());
    HideSuggestionPanel();
    EingabeHerausgeber->setFocus();
    return true;
}

void TFormTiteldaten::EingabeVerlagKeyUp(int key) {
    if (!KeepsList(key)) {
        AskSuggestions(SuggestionKind::kVerlage, kInputVerlag);
    }
    // Here the type is inferred after the suggestions are asked for, on every release including
    // Enter.
    ApplyInferredType(TypeEvent::kVerlagReleased);
}

bool TFormTiteldaten::EingabeVerlagKeyPress(int key) {
    if (!IsEnter(key) || !SuggestionPanelShown()) {
        return false;
    }
    TakePublisherSuggestion(SelectedSuggestion());
    return true;
}

void TFormTiteldaten::EingabeOrtKeyUp(int key) {
    if (!KeepsList(key)) {
        AskSuggestions(SuggestionKind::kOrt, kInputOrt);
    }
}

bool TFormTiteldaten::EingabeOrtKeyPress(int key) {
    // A list of publishers still shown from the publisher input is no list of places.
    if (!IsEnter(key) || !SuggestionPanelShown() || panelKind_ != SuggestionKind::kOrt) {
        return false;
    }
    SetText(kInputOrt, SelectedSuggestion());
    HideSuggestionPanel();
    return true;
}

void TFormTiteldaten::EingabeOrtEnter() {
    // The place is filled when the focus enters its input and PlaceOnEnteringPlaceInput returns
    // one for the publisher and place typed.
    if (const std::optional<std::string> place =
            PlaceOnEnteringPlaceInput(state_, Text(kInputVerlag), Text(kInputOrt))) {
        SetText(kInputOrt, *place);
    }
}

void TFormTiteldaten::EingabeDatumKeyPress() {
    ApplyInferredType(TypeEvent::kDatumTyped);
}

void TFormTiteldaten::EingabeSeitenKeyPress() {
    ApplyInferredType(TypeEvent::kSeitenTyped);
}

void TFormTiteldaten::EingabeAutorEnter() {
    HideSuggestionPanel();
}

void TFormTiteldaten::EingabeTitelEnter() {
    HideSuggestionPanel();
}

void TFormTiteldaten::ListeVorschlagNamenClick() {
    // Nothing happens when no kind was ever set or no entry is current.
    if (!panelKind_ || ListeVorschlagNamen->currentItem() == nullptr) {
        return;
    }
    const std::string entry = SelectedSuggestion();
    switch (*panelKind_) {
        case SuggestionKind::kAutoren:
            TakeNameSuggestion(kInputAutor, entry);
            break;
        case SuggestionKind::kHerausgeber:
            TakeNameSuggestion(kInputHerausgeber, entry);
            break;
        case SuggestionKind::kZeitschriften:
            SetText(kInputZeitschrift, entry);
            HideSuggestionPanel();
            // A pick from the list keeps the focus in the journal input, with the caret at the
            // end.
            EingabeZeitschrift->setFocus();
            PutCaretAtEnd(EingabeZeitschrift);
            break;
        case SuggestionKind::kVerlage:
            TakePublisherSuggestion(entry);
            break;
        case SuggestionKind::kOrt:
            SetText(kInputOrt, entry);
            HideSuggestionPanel();
            break;
    }
}

void TFormTiteldaten::Panel22Click() {
    // The label's "x" closes the panel without taking an entry.
    HideSuggestionPanel();
}

}  // namespace tq
