#include <QCheckBox>
#include <QLineEdit>

#include "app/gui/fenster_fixture.h"
#include "app/gui/settings_page.h"
#include "platform/rich_text_memo.h"
#include "support/find_named.h"

namespace tq {
namespace {

class ReplaceWindowTest : public test::FensterFixture {};

// The shown note is part of what a replace changes: neither what was typed into it nor the
// replacement may be lost when the main page comes back.
TEST_F(ReplaceWindowTest, TheShownNoteKeepsWhatWasTypedAndTakesTheReplacement) {
    WriteFileAtomically(folder_.File("i.xml"), test::NotesFileWithNotes(1));
    WriteFileAtomically(folder_.File("l.xml"), test::ReferenceFileWithReferences(1));
    TFenster& f = Start();
    f.StartupTimer();
    constexpr int kNoteRow = 51;
    f.PanelFeldInhalt->ShowNote(state_.NoteTable.Cell(kNoteRow, kNoteTitle));
    f.PanelFeldInhalt->Editor()->SetText(QStringLiteral("Alter Satz und neu getippt"));
    state_.EditorTextChanged = true;

    f.ImageEinstellungenClick();
    test::FindNamed<QLineEdit>(*f.EinstellSeite, "FeldSuchText")->setText("Alter");
    test::FindNamed<QLineEdit>(*f.EinstellSeite, "ErsatzText")->setText("Neuer");
    test::FindNamed<QCheckBox>(*f.EinstellSeite, "OptionSucheNotizen")->setChecked(true);
    seams_.answers = {true};
    f.EinstellSeite->Button1Click();
    f.TimerTimer();

    EXPECT_EQ(state_.NoteTable.Cell(kNoteRow, kNoteText), "Neuer Satz und neu getippt");
    EXPECT_EQ(f.PanelFeldInhalt->Editor()->Text().toStdString(), "Neuer Satz und neu getippt");
    // Whatever the editor commits later writes the replaced text, not the old one.
    f.PanelFeldInhalt->CommitEditorText();
    EXPECT_EQ(state_.NoteTable.Cell(kNoteRow, kNoteText), "Neuer Satz und neu getippt");
}

}  // namespace
}  // namespace tq
