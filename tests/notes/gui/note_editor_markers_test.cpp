/*
 * Tests the marker switches of the note editor. Pin, star and lock add or remove a marker word at
 * the end of the note text. Each switch commits the text together with what was typed before and
 * stamps the note. For pin and star, it also sets a column of the result list row that shows the
 * note. Further tests cover the star picture, the pin on the outline tab, the delete question and
 * the creation-date question.
 */
#include <gtest/gtest.h>
#include <QLabel>
#include <QTest>
#include <functional>
#include <string>

#include "notes/gui/note_editor_fixture.h"
#include "notes/gui/note_editor_panel.h"
#include "notes/list_records.h"
#include "platform/rich_text_memo.h"

namespace tq {
namespace {

// Note "Kant" (row 1) is in the editor and selected in the list's row 2.
class NoteEditorMarkersTest : public test::NoteEditorFixture {
  protected:
    // The created date and the four edit sessions are read by the creation-date test. List row 2
    // shows note 1 and is the window's selected row, so marker switches update it.
    void StartWithNote(const std::string& text = "Vernunft") {
        AddNote(1, "Kant", text, "202401010101");
        state_.NoteTable.Cell(1, kNoteCreated) = "01.01.2024";
        state_.NoteTable.Cell(1, kNoteEditSessions) = "4";
        AddNote(2, "Hegel", "Geist", "202402010101");
        test::PutListRow(state_, 2, {"N", "1", "Kant", "202401010101", ""});
        window_.listRow = 2;
        ShowPanel();
        panel_.ShowNote("Kant");
    }

    // The switches are labels that react to a mouse click.
    void Click(const char* name) { QTest::mouseClick(Find<QLabel>(name), Qt::LeftButton); }
};

TEST_F(NoteEditorMarkersTest, SwitchesKeepWhatWasTypedAndShowTheStoredText) {
    struct Case {
        const char* name;
        std::function<void()> toggle;
        const char* marker;
        int listColumn;
        const char* listOn;
    };
    const Case cases[] = {
        {"pin", [this] { Click("ImagePin"); }, "#pin#", kListSortKey, "999"},
        {"star", [this] { Click("ImageStern"); }, "#tag#", kListStar, "*"},
        // The lock icon shows only while the text is locked; the popup's item switches it too.
        {"lock", [this] { panel_.MenueLockClick(); }, "#lock#", -1, ""},
    };
    StartWithNote();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from the plain stored text, so the previous case's typing does
        // not carry over.
        test::PutNote(state_, 1, {"1", "Kant", "202401010101", "Vernunft"});
        panel_.ShowNote("Kant");
        seams_.clock = QDateTime(QDate(2026, 12, 14), QTime(10, 0));
        TypeAtEnd(QStringLiteral(" rein"));
        ASSERT_TRUE(state_.EditorTextChanged);
        c.toggle();
        // The marker goes after the typed text, with one blank before it.
        const std::string on = std::string("Vernunft rein ") + c.marker;
        EXPECT_EQ(NoteCell(1, kNoteText), on);
        EXPECT_EQ(Editor()->Text().toStdString(), on);
        EXPECT_EQ(NoteCell(1, kNoteChanged), "202612141000");
        EXPECT_TRUE(state_.NotesModified);
        if (c.listColumn >= 0) {
            EXPECT_EQ(state_.ResultList.Cell(2, c.listColumn), c.listOn);
        }
        // Typing goes on after the switch; the next switch keeps that too.
        seams_.clock = QDateTime(QDate(2026, 12, 14), QTime(11, 0));
        TypeAtEnd(QStringLiteral("!"));
        c.toggle();
        // "Vernunft rein #pin#!" loses only the marker word: the blank before it stays, and the
        // "!" typed later follows that blank.
        EXPECT_EQ(NoteCell(1, kNoteText), "Vernunft rein !");
        EXPECT_EQ(Editor()->Text().toStdString(), "Vernunft rein !");
    }
    // Switching off leaves the sort key "000" and an empty star column.
    EXPECT_EQ(state_.ResultList.Cell(2, kListSortKey), "000");
    EXPECT_EQ(state_.ResultList.Cell(2, kListStar), "");
    EXPECT_EQ(NoteCell(2, kNoteText), "Geist");
}

TEST_F(NoteEditorMarkersTest, StarPictureAndRefreshFollowTheSwitch) {
    StartWithNote();
    // Compared against the count taken before the click, so only the switch's own call is counted.
    const int enables = window_.enables;
    panel_.OptionMarkierenClick();
    EXPECT_EQ(Find<QLabel>("ImageStern")->pixmap().toImage(),
              LoadMarkerPictures().starOn.toImage());
    EXPECT_EQ(window_.enables, enables + 1);
    panel_.OptionMarkierenClick();
    EXPECT_EQ(Find<QLabel>("ImageStern")->pixmap().toImage(),
              LoadMarkerPictures().starOff.toImage());
}

TEST_F(NoteEditorMarkersTest, OnTheOutlineTabThePinSwitchesTheEditorText) {
    StartWithNote();
    // With the outline tab shown, the pin still writes the marker, but it touches no list row and
    // restarts no refresh.
    window_.searchTabShown = false;
    TypeAtEnd(QStringLiteral("!"));
    Click("ImagePin");
    EXPECT_EQ(Editor()->Text(), QStringLiteral("Vernunft! #pin#"));
    EXPECT_EQ(NoteCell(1, kNoteText), "Vernunft! #pin#");
    // No list row belongs to the outline.
    EXPECT_EQ(state_.ResultList.Cell(2, kListSortKey), "202401010101");
    EXPECT_EQ(window_.restarts, 0);
}

TEST_F(NoteEditorMarkersTest, NeinToTheDeleteQuestionKeepsEverything) {
    StartWithNote();
    TypeAtEnd(QStringLiteral(" rein"));
    // Image1 asks whether to delete the shown record. The question defaults to no, and no answer
    // is queued.
    Click("Image1");
    ASSERT_EQ(seams_.questions.size(), 1u);
    EXPECT_EQ(seams_.questions[0].text, "Datensatz \"Kant\" (unwideruflich) löschen?");
    EXPECT_FALSE(seams_.questions[0].defaultYes);
    EXPECT_EQ(NoteCell(1, kNoteTitle), "Kant");
    EXPECT_EQ(state_.CurrentItemKey, "1");
    EXPECT_EQ(Editor()->Text(), QStringLiteral("Vernunft rein"));
    EXPECT_FALSE(Editor()->isReadOnly());
    EXPECT_EQ(window_.showAll, 0);
}

TEST_F(NoteEditorMarkersTest, JaDeletesAndNothingTypedLaterLandsInTheFreeRow) {
    StartWithNote();
    TypeAtEnd(QStringLiteral(" rein"));
    // A queued yes confirms the delete.
    seams_.answers.push_back(true);
    Click("Image1");
    // The row is freed and emptied, nothing is shown, and the editor is read-only with no text.
    EXPECT_FALSE(state_.NoteTable.IsUsed(1));
    EXPECT_EQ(NoteCell(1, kNoteText), "");
    EXPECT_EQ(state_.ViewMode, ViewKind::kNone);
    EXPECT_EQ(window_.showAll, 1);
    EXPECT_EQ(Editor()->Text(), QString());
    EXPECT_TRUE(Editor()->isReadOnly());
    // A commit and a star switch after the delete must write to no row: neither the freed row 1
    // nor Hegel's row 2.
    panel_.CommitEditorText();
    panel_.OptionMarkierenClick();
    EXPECT_EQ(NoteCell(1, kNoteText), "");
    EXPECT_EQ(NoteCell(2, kNoteText), "Geist");
    // Nothing shown: nothing to ask about.
    Click("Image1");
    EXPECT_EQ(seams_.questions.size(), 1u);
}

TEST_F(NoteEditorMarkersTest, CreationDateIsAskedAndACancelKeepsIt) {
    StartWithNote();
    seams_.textAnswers.push_back("gestern");
    Click("IconErstelldatum");
    ASSERT_EQ(seams_.textQuestions.size(), 1u);
    // The caption counts the four edit sessions, and the default text is the stored created date.
    EXPECT_EQ(seams_.textQuestions[0].caption, "4 Bearbeitungen");
    EXPECT_EQ(seams_.textQuestions[0].prompt, "erstellt am:");
    EXPECT_EQ(seams_.textQuestions[0].defaultText, "01.01.2024");
    // The answer is stored as typed, and the change stamp is set from the clock.
    EXPECT_EQ(NoteCell(1, kNoteCreated), "gestern");
    EXPECT_EQ(NoteCell(1, kNoteChanged), "202612141000");
    seams_.clock = seams_.clock.addSecs(60);
    // No text answer is queued for this click. The created date stays, but the stamp still moves
    // on with the clock's added minute.
    Click("IconErstelldatum");
    EXPECT_EQ(NoteCell(1, kNoteCreated), "gestern");
    EXPECT_EQ(NoteCell(1, kNoteChanged), "202612141001");
}

}  // namespace
}  // namespace tq
