/*
 * Tests the replace tab of SettingsPage over fake seams that record questions, messages and
 * busy-cursor changes and answer questions from the answers list. Start fills the tab's fields and
 * presses Button1, which first asks a confirmation; a missing or Nein answer changes nothing.
 * Refused search and replacement texts bring the same message and stay in their fields. A
 * replacement works in the chosen reference field and in note texts, marks the tables modified,
 * clears both fields, sets and resets the busy cursor and emits CloseRequested.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <string>
#include <vector>

#include "app/gui/fake_settings_page_window.h"
#include "app/gui/settings_page.h"
#include "support/fake_seams.h"
#include "support/find_named.h"

namespace tq {
namespace {

// Compared verbatim with the question the page asks, spelling included.
const char* const kQuestion =
    "Diesen Befehl können Sie nicht rückgängig machen. Sie sollten die Daten vorher gesichtert "
    "haben. Weitermachen?";

// The replace tab of a settings page over one reference and one note that both mention "Beck".
class ReplaceTabTest : public testing::Test {
  protected:
    ReplaceTabTest() {
        // Four rows are allocated; the reference is in row 1 and the note in row 2.
        state_.AllocateTables(4);
        RecordTable& references = state_.ReferenceTable;
        references.Cell(1, kRefId) = "7";
        references.Cell(1, kRefJournal) = "Beck-Hefte";
        references.Cell(1, kRefPublisher) = "Beck";
        state_.NoteTable.Cell(2, kNoteNumber) = "3";
        state_.NoteTable.Cell(2, kNoteText) = "bei Beck erschienen";
    }

    template <typename Child>
    Child* Find(const char* name) {
        return test::FindNamed<Child>(page_, name);
    }

    // Fills the tab as the user would and presses "Start".
    void Start(const char* find, const char* replacement, bool inNotes, bool inReferences,
               const char* field = "alle") {
        Find<QLineEdit>("FeldSuchText")->setText(QString::fromUtf8(find));
        Find<QLineEdit>("ErsatzText")->setText(QString::fromUtf8(replacement));
        Find<QCheckBox>("OptionSucheNotizen")->setChecked(inNotes);
        Find<QCheckBox>("OptionSucheLiteratur")->setChecked(inReferences);
        Find<QComboBox>("AuswahlFeld")->setCurrentText(QString::fromUtf8(field));
        // Button1 is the tab's Start button.
        Find<QPushButton>("Button1")->click();
    }

    // The values and flags set up in the constructor, unchanged.
    void ExpectUnchanged() {
        EXPECT_EQ(state_.ReferenceTable.Cell(1, kRefJournal), "Beck-Hefte");
        EXPECT_EQ(state_.ReferenceTable.Cell(1, kRefPublisher), "Beck");
        EXPECT_EQ(state_.NoteTable.Cell(2, kNoteText), "bei Beck erschienen");
        EXPECT_FALSE(state_.ReferencesModified);
        EXPECT_FALSE(state_.NotesModified);
    }

    QString Field(const char* name) { return Find<QLineEdit>(name)->text(); }

    ProgramState state_;
    test::FakeSeams seams_;
    test::FakeSettingsPageWindow window_;
    SettingsPage page_{state_, seams_, window_};
    // Counts CloseRequested emissions, which mark leaving the page.
    QSignalSpy closed_{&page_, &SettingsPage::CloseRequested};
};

TEST_F(ReplaceTabTest, AsksFirstAndNeinChangesNothing) {
    // No answer is queued, so the question goes unconfirmed.
    Start("Beck", "Nomos", true, true);
    ASSERT_EQ(seams_.questions.size(), 1u);
    EXPECT_EQ(seams_.questions[0].text, kQuestion);
    EXPECT_TRUE(seams_.questions[0].defaultYes);
    ExpectUnchanged();
    EXPECT_EQ(Field("FeldSuchText"), "Beck");
    EXPECT_EQ(Field("ErsatzText"), "Nomos");
    EXPECT_EQ(closed_.count(), 0);
    EXPECT_TRUE(seams_.messages.empty());
}

TEST_F(ReplaceTabTest, RefusedTextsAreToldAndKept) {
    // A replacement containing the searched text, an empty replacement and an empty search text
    // are each refused, even though every step confirms the question.
    for (const auto& [find, replacement] :
         {std::pair{"Beck", "Becker"}, std::pair{"Beck", ""}, std::pair{"", "Nomos"}}) {
        seams_.answers = {true};
        Start(find, replacement, true, true);
        EXPECT_EQ(Field("FeldSuchText"), find);
        EXPECT_EQ(Field("ErsatzText"), replacement);
    }
    EXPECT_EQ(seams_.messages,
              std::vector<std::string>(
                  3, "Bitte prüfen Sie Ihre Eingaben und probieren Sie es noch einmal"));
    ExpectUnchanged();
    EXPECT_EQ(closed_.count(), 0);
    // No refused input ever sets the busy cursor.
    EXPECT_TRUE(seams_.busyCursor.empty());
}

TEST_F(ReplaceTabTest, ReplacesInTheChosenFieldAndTheNotesThenLeavesThePage) {
    seams_.answers = {true};
    // "Zeitschrift" limits the references to the journal, so the publisher keeps "Beck" while the
    // note's text is changed.
    Start("Beck", "Nomos", true, true, "Zeitschrift");
    EXPECT_EQ(state_.ReferenceTable.Cell(1, kRefJournal), "Nomos-Hefte");
    EXPECT_EQ(state_.ReferenceTable.Cell(1, kRefPublisher), "Beck");
    EXPECT_EQ(state_.NoteTable.Cell(2, kNoteText), "bei Nomos erschienen");
    EXPECT_TRUE(state_.ReferencesModified);
    EXPECT_TRUE(state_.NotesModified);
    EXPECT_TRUE(Field("FeldSuchText").isEmpty());
    EXPECT_TRUE(Field("ErsatzText").isEmpty());
    EXPECT_EQ(closed_.count(), 1);
    EXPECT_EQ(seams_.busyCursor, (std::vector<bool>{true, false}));
    EXPECT_TRUE(seams_.messages.empty());
}

TEST_F(ReplaceTabTest, TheOtherFieldsAndNoTableAtAll) {
    // One confirmation is queued for each of the three Starts below.
    seams_.answers = {true, true, true};
    Start("Beck", "Nomos", false, true, "Verlag");
    EXPECT_EQ(state_.ReferenceTable.Cell(1, kRefPublisher), "Nomos");
    EXPECT_EQ(state_.ReferenceTable.Cell(1, kRefJournal), "Beck-Hefte");
    EXPECT_FALSE(state_.NotesModified);

    state_.ReferenceTable.Cell(1, kRefPlace) = "München";
    Start("München", "Berlin", false, true, "Ort");
    EXPECT_EQ(state_.ReferenceTable.Cell(1, kRefPlace), "Berlin");
    EXPECT_EQ(state_.NoteTable.Cell(2, kNoteText), "bei Beck erschienen");

    // Neither box ticked: nothing is replaced, yet the page is left as after a replacement.
    Start("Beck", "Nomos", false, false);
    EXPECT_EQ(state_.NoteTable.Cell(2, kNoteText), "bei Beck erschienen");
    EXPECT_EQ(state_.ReferenceTable.Cell(1, kRefJournal), "Beck-Hefte");
    EXPECT_FALSE(state_.NotesModified);
    EXPECT_TRUE(Field("FeldSuchText").isEmpty());
    // The count accumulates over all three Starts in this test.
    EXPECT_EQ(closed_.count(), 3);
}

}  // namespace
}  // namespace tq
