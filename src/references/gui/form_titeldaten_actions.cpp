/*
 * Connects the form's buttons and type box to their handlers and carries out saving, cancelling,
 * copying, pasting and the year button. Every slot is wrapped by Handled(seams_, ...). Saving
 * reads all inputs, passes them with the edit marker and the current time to SaveTitleForm, and
 * shows the inputs again afterwards. It then shows each message, closes the form and lets the main
 * window list the saved row. Copying and pasting rebuild the inputs from the current ones and set
 * them back.
 */
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

#include "base/run_handler.h"
#include "platform/widget_events.h"
#include "references/gui/form_titeldaten.h"
#include "references/title_form.h"

namespace tq {

void TFormTiteldaten::ConnectControls() {
    connect(Button1, &QPushButton::clicked, this,
            Handled(seams_, [this] { ButtonSpeichernClick(); }));
    connect(Button2, &QPushButton::clicked, this, Handled(seams_, [this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, Handled(seams_, [this] { Button3Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, Handled(seams_, [this] { BitBtn2Click(); }));
    connect(ButtonJahrEintragen, &QPushButton::clicked, this,
            Handled(seams_, [this] { ButtonJahrEintragenClick(); }));
    // Only the user's choice counts as the type last chosen, not a type the form fills in.
    connect(EingabeTyp, &QComboBox::textActivated, this,
            Handled(seams_, [this] { EingabeTypChange(); }));
    // Typing into the editable box counts as a choice too; SetText's setEditText emits neither
    // this signal nor textActivated.
    connect(EingabeTyp->lineEdit(), &QLineEdit::textEdited, this,
            Handled(seams_, [this] { EingabeTypChange(); }));
    // Panel22 is a label and has no clicked signal, so OnClick is used.
    OnClick(Panel22, Handled(seams_, [this] { Panel22Click(); }));
}

void TFormTiteldaten::ButtonSpeichernClick() {
    // Without write permission the form closes unsaved, and the main window still refreshes,
    // selecting the current reference row.
    if (!window_.MayWrite()) {
        close();
        window_.ShowSavedReference(state_.CurrentReferenceRow);
        return;
    }
    TitleFormInputs inputs = Inputs();
    const TitleFormSaveResult saved = SaveTitleForm(state_, inputs, editMarker_, seams_.Now());
    // The inputs are set again after the save, so any change the save made to them is visible if
    // the form is reopened.
    SetInputs(inputs);
    for (const std::string& message : saved.messages) {
        seams_.ShowMessageBubble(message);
    }
    // For a new reference the editor is emptied before the list is refreshed.
    if (saved.newReference) {
        window_.EmptyEditorForNewReference();
    }
    close();
    window_.ShowSavedReference(saved.row);
}

void TFormTiteldaten::Button2Click() {
    close();
}

void TFormTiteldaten::Button3Click() {
    // The copy keeps the field values but drops the marker, so the next save stores it as a new
    // reference.
    SetInputs(CopiedInputs(state_, editMarker_, Inputs()));
    editMarker_.clear();
}

void TFormTiteldaten::BitBtn2Click() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* offered = clipboard->mimeData();
    // With no MIME data offered, empty plain bytes are passed.
    const QByteArray plain =
        offered != nullptr ? offered->data(QStringLiteral("text/plain")) : QByteArray();
    std::string refusal;
    const RecordTable records = window_.ReadPastedReferences(
        clipboard->text().toStdString(),
        std::string_view(plain.constData(), static_cast<size_t>(plain.size())), refusal);
    // A refusal is reported, and PastedInputs still runs on whatever rows came back, which may be
    // none.
    if (!refusal.empty()) {
        seams_.ShowMessageBubble(refusal);
    }
    const std::optional<TitleFormInputs> pasted = PastedInputs(records, Inputs());
    // Nothing usable pasted leaves the form unchanged and does not open it.
    if (!pasted) {
        return;
    }
    // A hidden form is opened before it is filled.
    if (isHidden()) {
        show();
    }
    SetInputs(*pasted);
}

void TFormTiteldaten::ButtonJahrEintragenClick() {
    // Four or more characters count as a filled year. For example, "199" is replaced by the
    // button's year, while "1999" only brings the message.
    if (Text(kInputJahr).size() >= 4) {
        seams_.ShowMessageBubble("Das Feld ist nicht leer");
        return;
    }
    EingabeJahr->setText(ButtonJahrEintragen->text());
}

void TFormTiteldaten::EingabeTypChange() {
    state_.Settings.SetSetting("letztertyp", Text(kInputTyp));
}

}  // namespace tq
