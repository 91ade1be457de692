#include <QCheckBox>
#include <QLineEdit>
#include <string>
#include <vector>

#include "app/gui/fenster_fixture.h"
#include "app/gui/settings_page.h"
#include "notes/result_list.h"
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
    f.EditorPart()->ShowNote(state_.NoteTable.Cell(kNoteRow, kNoteTitle));
    f.EditorPart()->Editor()->SetText(QStringLiteral("Alter Satz und neu getippt"));
    state_.EditorTextChanged = true;

    f.ImageEinstellungenClick();
    test::FindNamed<QLineEdit>(*f.SettingsPart(), "FeldSuchText")->setText("Alter");
    test::FindNamed<QLineEdit>(*f.SettingsPart(), "ErsatzText")->setText("Neuer");
    test::FindNamed<QCheckBox>(*f.SettingsPart(), "OptionSucheNotizen")->setChecked(true);
    seams_.answers = {true};
    f.SettingsPart()->Button1Click();
    f.TimerTimer();

    EXPECT_EQ(state_.NoteTable.Cell(kNoteRow, kNoteText), "Neuer Satz und neu getippt");
    EXPECT_EQ(f.EditorPart()->Editor()->Text().toStdString(), "Neuer Satz und neu getippt");
    // Whatever the editor commits later writes the replaced text, not the old one.
    f.EditorPart()->CommitEditorText();
    EXPECT_EQ(state_.NoteTable.Cell(kNoteRow, kNoteText), "Neuer Satz und neu getippt");
}

// After a replace the list is built anew, every row opens its own note, and a title that another
// note has already is left as it was, with a word on it.
TEST_F(ReplaceWindowTest, EveryRowOpensItsNoteAndNoTitleIsTakenTwice) {
    TFenster& f = StartEmpty();
    AddNote(1, "Linktest neu", "erste", "202401010101");
    AddNote(2, "Dritte Notiz", "zweite", "202401020101");
    AddNote(3, "Linktest alt", "dritte", "202401030101");
    ShowListed(f, "Linktest neu");
    const auto replace = [&](const char* find, const char* replacement) {
        f.ImageEinstellungenClick();
        test::FindNamed<QLineEdit>(*f.SettingsPart(), "FeldSuchText")->setText(find);
        test::FindNamed<QLineEdit>(*f.SettingsPart(), "ErsatzText")->setText(replacement);
        test::FindNamed<QCheckBox>(*f.SettingsPart(), "OptionSucheNotizen")->setChecked(true);
        seams_.answers = {true};
        seams_.messages.clear();
        f.SettingsPart()->Button1Click();
        f.TimerTimer();
    };
    const auto expectRowsOpenTheirNotes = [&](const std::vector<std::string>& titles) {
        std::vector<std::string> listed;
        for (int row = 0; row < kResultListRows && ResultRowInUse(state_, row); ++row) {
            listed.push_back(state_.ResultList.Cell(row, kListTitle));
            test::ListeOf(f)->SetRow(row);
            f.TimerTimer();
            EXPECT_EQ(state_.CurrentItemTitle, listed.back());
            EXPECT_EQ(state_.CurrentItemKey, state_.ResultList.Cell(row, kListKey));
        }
        EXPECT_EQ(listed, titles);
    };

    replace("Linktest", "Probe");
    EXPECT_TRUE(seams_.messages.empty());
    expectRowsOpenTheirNotes({"Probe alt", "Dritte Notiz", "Probe neu"});

    replace("Probe neu", "Dritte Notiz");
    EXPECT_EQ(seams_.messages,
              std::vector<std::string>{
                  "Ein Titel blieb, wie er war: Eine Notiz mit dem neuen Titel gibt es schon"});
    EXPECT_EQ(state_.NoteTable.Cell(1, kNoteTitle), "Probe neu");
    expectRowsOpenTheirNotes({"Probe alt", "Dritte Notiz", "Probe neu"});
}

}  // namespace
}  // namespace tq
