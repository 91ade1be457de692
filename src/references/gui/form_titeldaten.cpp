/*
 * Builds the non-modal title-data dialog and opens it either empty for a new reference or filled
 * from a stored one. The constructor creates the controls, places them, then wires the buttons and
 * the key handlers in that order. The destructor unhooks those key handlers. Inputs and SetInputs
 * move every field through Text and SetText, which read the type from its combo box and every
 * other field from its line edit. editMarker_ tells a later save whether the form holds a new
 * reference (empty) or a stored one.
 */
#include "references/gui/form_titeldaten.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/widget_events.h"
#include "references/title_form.h"
#include "storage/record_accessors.h"

namespace tq {

TFormTiteldaten::TFormTiteldaten(ProgramState& state, Seams& seams, TitleFormWindow& window,
                                 QWidget* mainWindow)
    : QDialog(mainWindow), state_(state), seams_(seams), window_(window) {
    setObjectName(QStringLiteral("FormTiteldaten"));
    setWindowTitle(QStringLiteral("Titeldaten"));
    // The main window stays usable while the form is open; as its child the form stays over it.
    setModal(false);
    // BuildControls must come first: placing, connecting and ConnectKeys all use the widget
    // pointers and the inputs_ array it fills.
    BuildControls();
    PlaceControls();
    ConnectControls();
    ConnectKeys();
}

TFormTiteldaten::~TFormTiteldaten() {
    DropKeyHandlers();
    StopHandlingControls(this);
}

void TFormTiteldaten::OpenForNewReference() {
    setWindowTitle(QStringLiteral("Titeldaten"));
    // With the marker empty, the next save treats the form as a new reference.
    editMarker_.clear();
    for (QLineEdit* input : inputs_) {
        // The type's slot in inputs_ stays null because the type is a combo box, so it is skipped
        // here and set below.
        if (input != nullptr) {
            input->clear();
        }
    }
    show();
    raise();
    activateWindow();
    // The type is set after show(), and SetText uses setEditText, which emits neither
    // textActivated nor textEdited, so EingabeTypChange does not rewrite the stored setting.
    SetText(kInputTyp, state_.Settings.GetSetting("letztertyp", "Buch"));
}

void TFormTiteldaten::OpenForReference(const std::string& idText) {
    // The fill supplies all the inputs, the marker of the stored reference and the window caption
    // in one step.
    const TitleFormFill fill = LoadReferenceIntoTitleForm(state_, idText);
    SetInputs(fill.inputs);
    editMarker_ = fill.editMarker;
    setWindowTitle(QString::fromStdString(fill.caption));
    show();
    raise();
    activateWindow();
}

void TFormTiteldaten::IconNeueQuelleClick() {
    // Nothing opens, and the reference database is not marked as changed, while this computer may
    // not write.
    if (!window_.MayWrite()) {
        return;
    }
    window_.CommitEditedText();
    OpenForNewReference();
    MarkModified(state_, RecordKind::kReference);
}

void TFormTiteldaten::IconTitelbearbeitenClick() {
    // In any other view mode the click is ignored, so CurrentReferenceId is only read in reference
    // view.
    if (state_.ViewMode != ViewKind::kReference) {
        return;
    }
    window_.CommitEditedText();
    OpenForReference(state_.CurrentReferenceId);
}

// Runs on every show, including reopening the hidden form, so the year caption, placement and
// focus are refreshed each time.
void TFormTiteldaten::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TFormTiteldaten::FormShow() {
    window_.PlaceTitleForm();
    // The button's caption is the current four-digit year; ButtonJahrEintragenClick copies this
    // caption into the year input.
    ButtonJahrEintragen->setText(seams_.Now().toString(QStringLiteral("yyyy")));
    EingabeAutor->setFocus();
}

TitleFormInputs TFormTiteldaten::Inputs() const {
    TitleFormInputs inputs;
    // TitleInput values 0 to kTitleInputCount - 1 index the inputs in their tab order, so the loop
    // covers every field, the type included.
    for (int input = 0; input < kTitleInputCount; ++input) {
        inputs[input] = Text(static_cast<TitleInput>(input));
    }
    return inputs;
}

void TFormTiteldaten::SetInputs(const TitleFormInputs& inputs) {
    for (int input = 0; input < kTitleInputCount; ++input) {
        SetText(static_cast<TitleInput>(input), inputs[input]);
    }
}

std::string TFormTiteldaten::Text(TitleInput input) const {
    // The type's inputs_ slot is null, so its text comes from the combo box.
    if (input == kInputTyp) {
        return EingabeTyp->currentText().toStdString();
    }
    return Edit(input)->text().toStdString();
}

void TFormTiteldaten::SetText(TitleInput input, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    if (input == kInputTyp) {
        // The text is written only when it differs, so an unchanged combo box is left alone.
        if (EingabeTyp->currentText() != shown) {
            EingabeTyp->setEditText(shown);
        }
        return;
    }
    Edit(input)->setText(shown);
}

}  // namespace tq
