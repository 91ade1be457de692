/*
 * Builds and runs the modeless dialog for a new note. NeueKarteClick commits the editor, shows the
 * search tab and opens the dialog at an offset from the main window. OpenAt resets the title, the
 * cross-link option and the tab. OK or Enter in the title box creates the note through CreateNote
 * and closes the dialog. Only on success does it insert a link for the shown item, when one came
 * back, finish the note and show it. Choosing the second tab closes the dialog and opens the
 * reference form instead. Button and key handlers run wrapped by Handled or RunHandler with the
 * seams.
 */
#include "notes/gui/form_neu.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/run_handler.h"
#include "notes/new_note.h"

namespace tq {

namespace {

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

// Where the dialog opens, from the main window's top left corner.
constexpr int kDialogOffset = 150;

}  // namespace

TFormNeu::TFormNeu(ProgramState& state, Seams& seams, NewNoteWindow& window, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      state_(state),
      seams_(seams),
      window_(window) {
    setObjectName(QStringLiteral("FormNeu"));
    setWindowTitle(QStringLiteral("neue Notiz anlegen"));
    // Modeless, so the main window stays usable while the dialog is open.
    setModal(false);

    RegisterNeu = Named(new QTabWidget(this), "RegisterNeu");
    SeiteEinfacheNotiz = Named(new QWidget, "SeiteEinfacheNotiz");
    SeiteNeueQuelle = Named(new QWidget, "SeiteNeueQuelle");
    RegisterNeu->addTab(SeiteEinfacheNotiz, QStringLiteral("einfache Notiz (F2)"));
    RegisterNeu->addTab(SeiteNeueQuelle, QStringLiteral("Notiz mit Titeldaten (F3)"));

    auto* page = new QVBoxLayout(SeiteEinfacheNotiz);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(new QLabel(QStringLiteral("Titel:")));
    EingabeTitelNeueNotiz = Named(new QLineEdit, "EingabeTitelNeueNotiz");
    titleRow->addWidget(EingabeTitelNeueNotiz, 1);
    page->addLayout(titleRow);
    OptionMitVerweis =
        Named(new QCheckBox(QStringLiteral("Querverweis mit der aktuellen Seite anlegen")),
              "OptionMitVerweis");
    page->addWidget(OptionMitVerweis);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Button2 = Named(new QPushButton(QStringLiteral("Abbruch")), "Button2");
    ButtonDialogNeueNotiz = Named(new QPushButton(QStringLiteral("OK")), "ButtonDialogNeueNotiz");
    QFont bold = ButtonDialogNeueNotiz->font();
    bold.setBold(true);
    ButtonDialogNeueNotiz->setFont(bold);
    // Enter is the title box's own key; the dialog must not press a button for it as well.
    for (QPushButton* button : {Button2, ButtonDialogNeueNotiz}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    page->addLayout(buttons);
    page->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RegisterNeu);

    // The filter lets eventFilter see the title box's key presses before the box handles them.
    EingabeTitelNeueNotiz->installEventFilter(this);
    connect(Button2, &QPushButton::clicked, this, Handled(seams_, [this] { Button2Click(); }));
    connect(ButtonDialogNeueNotiz, &QPushButton::clicked, this,
            Handled(seams_, [this] { ButtonDialogNeueNotizClick(); }));
    connect(RegisterNeu, &QTabWidget::currentChanged, this,
            Handled(seams_, [this] { RegisterNeuChange(); }));
}

void TFormNeu::OpenAt(QPoint topLeft) {
    EingabeTitelNeueNotiz->clear();
    OptionMitVerweis->setChecked(false);
    {
        // Coming back to the first page is no choice of the reference page.
        const QSignalBlocker quiet(RegisterNeu);
        RegisterNeu->setCurrentWidget(SeiteEinfacheNotiz);
    }
    move(topLeft);
    show();
    activateWindow();
    EingabeTitelNeueNotiz->setFocus();
}

void TFormNeu::NeueKarteClick() {
    // When the window reports that it may not write, the dialog does not open.
    if (!window_.MayWrite()) {
        return;
    }
    window_.CommitEditedText();
    window_.ShowSearchTab();
    // The change counter rises by a fixed 400 each time the dialog is opened this way.
    state_.ChangeCounter += 400;
    // With a parent, the dialog opens 150 pixels right of and below the parent's position; without
    // one, it opens at (150, 150).
    const QPoint mainWindow = parentWidget() != nullptr ? parentWidget()->pos() : QPoint();
    OpenAt(mainWindow + QPoint(kDialogOffset, kDialogOffset));
}

void TFormNeu::FormKeyUp(int key) {
    if (key == Qt::Key_Escape) {
        close();
    }
}

void TFormNeu::Button2Click() {
    close();
}

bool TFormNeu::EingabeTitelNeueNotizKeyDown(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        ButtonDialogNeueNotizClick();
        // Returning true marks Enter and Escape as used, so the line edit never sees them.
        return true;
    }
    if (key == Qt::Key_Escape) {
        close();
        return true;
    }
    return false;
}

void TFormNeu::ButtonDialogNeueNotizClick() {
    const std::string title = EingabeTitelNeueNotiz->text().toStdString();
    // The dialog closes right after CreateNote, whatever the outcome; only a created note goes any
    // further.
    const NewNote note =
        CreateNote(state_, seams_, title, OptionMitVerweis->isChecked(), seams_.Now());
    close();
    if (note.outcome != NewNote::Outcome::kCreated) {
        return;
    }
    // Only a non-empty link is inserted, and this happens before FinishNewNote and before the new
    // note is shown.
    if (!note.linkForShownItem.empty()) {
        window_.InsertLinkIntoShownItem(note.linkForShownItem);
    }
    FinishNewNote(state_, note);
    window_.ShowCreatedNote(note.number);
}

void TFormNeu::RegisterNeuChange() {
    // Only the reference page reacts; the switch back in OpenAt is silenced by the signal blocker.
    if (RegisterNeu->currentWidget() != SeiteNeueQuelle) {
        return;
    }
    close();
    window_.OpenNewReference();
}

void TFormNeu::keyReleaseEvent(QKeyEvent* event) {
    // A key whose handling failed goes no further.
    if (RunHandler(seams_, [this, event] { FormKeyUp(event->key()); })) {
        QDialog::keyReleaseEvent(event);
    }
}

bool TFormNeu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EingabeTitelNeueNotiz && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The key-down handler's bool, passed through Handled, is the filter's answer about
        // whether the key is eaten.
        return Handled(seams_,
                       [this](int pressed) { return EingabeTitelNeueNotizKeyDown(pressed); })(key);
    }
    // Every other event and every other watched object take the normal dialog path.
    return QDialog::eventFilter(watched, event);
}

}  // namespace tq
