/*
 * Tests the main window on real files. The fixture writes a notes database and a references
 * database with the program's own writers, starts the window on that folder, and compares the
 * files and record fields afterwards. Showing, walking the caret and closing must leave both files
 * byte for byte unchanged and keep every stamp and session count. Two typed lines at two clock
 * times must give one new stamp and one extra session. Assorted stored texts must survive a round
 * trip through the editor without a new stamp.
 */
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/gui/fenster_fixture.h"
#include "notes/gui/note_editor_panel.h"
#include "notes/note_view.h"
#include "platform/rich_text_memo.h"
#include "platform/string_grid.h"
#include "storage/editor_text.h"
#include "storage/record_accessors.h"

namespace tq {
namespace {

// One note as written to disk, holding the strings the fixture puts into the note table's cells.
struct WrittenNote {
    std::string number;
    std::string title;
    std::string text;
    std::string stamp;
    std::string sessions;
};

// Three notes, Kant the newest, and one reference.
const WrittenNote kWrittenNotes[] = {
    {"1", "Kant", "Vernunft\r\n\r\n\tSiehe file://Aufsatz.pdf", "202403151030", "3"},
    {"2", "Hegel", "Geist #lock#", "202402010101", "2"},
    {"3", "Fichte", "Ich", "202401010101", "1"},
};

// A window started on a data folder whose two databases the program's own writers made.
class ShownNoteWindowTest : public test::FensterFixture {
  protected:
    // Writes three notes and one reference, then keeps the bytes read back from disk as the
    // baseline. It then starts and activates the window and runs the start-up and one timer tick,
    // so that note "1" is current.
    TFenster& StartOnWrittenDatabases() {
        ProgramState source;
        source.AllocateTables(10);
        int row = 0;
        for (const WrittenNote& note : kWrittenNotes) {
            RecordRow& cells = source.NoteTable.Row(++row);
            cells[kNoteNumber] = note.number;
            cells[kNoteTitle] = note.title;
            cells[kNoteText] = note.text;
            cells[kNoteChanged] = note.stamp;
            cells[kNoteEditSessions] = note.sessions;
            // Every note gets the same creation stamp, which is older than all of the changed
            // stamps.
            cells[kNoteCreated] = "202001010000";
        }
        RecordRow& reference = source.ReferenceTable.Row(1);
        reference[kRefId] = "12";
        reference[kRefTitle] = "A Theory of Justice";
        reference[kRefAnnotation] = "Gerechtigkeit";
        reference[kRefChanged] = "202301010101";
        reference[kRefEditSessions] = "1";
        WriteFileAtomically(folder_.File("ideen.xml"), NotesDatabaseBytes(source));
        WriteFileAtomically(folder_.File("literatur.xml"), ReferenceDatabaseBytes(source));
        notesBefore_ = ReadWholeFile(folder_.File("ideen.xml"));
        referencesBefore_ = ReadWholeFile(folder_.File("literatur.xml"));

        TFenster& f = Start();
        f.show();
        f.activateWindow();
        // EXPECT is used rather than ASSERT because gtest's ASSERT macros can only be used in
        // functions that return void.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        f.StartupTimer();
        // The refresh the start-up asks for shows the list's first item.
        f.TimerTimer();
        return f;
    }

    // Clicks into the editor and moves the caret without changing anything.
    static void WalkThroughTheEditor(TFenster& f) {
        // Clicks at (20, 10) in the viewport, then presses the arrows, End, Home, a lone Control
        // and Ctrl+End. None of these insert text, so any change of stamp or session count could
        // only come from moving the caret.
        QTest::mouseClick(f.EditorPart()->Editor()->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up,
                                  Qt::Key_End, Qt::Key_Home, Qt::Key_Control}) {
            QTest::keyClick(f.EditorPart()->Editor(), key);
        }
        QTest::keyClick(f.EditorPart()->Editor(), Qt::Key_End, Qt::ControlModifier);
    }

    const RecordRow& NoteRow(const std::string& number) {
        return state_.NoteTable.Row(FindNoteRowByNumber(state_, number));
    }

    std::string notesBefore_;
    std::string referencesBefore_;
};

TEST_F(ShownNoteWindowTest, ShowingWalkingAndClosingLeaveBothFilesAsTheyWere) {
    TFenster& f = StartOnWrittenDatabases();
    ASSERT_EQ(state_.CurrentItemKey, "1");
    // The editor shows CR LF as LF and adds a blank after the stored text.
    ASSERT_EQ(f.EditorPart()->Editor()->Text(), "Vernunft\n\n\tSiehe file://Aufsatz.pdf ");

    WalkThroughTheEditor(f);
    QTest::keyClick(f.EditorPart()->Editor(), Qt::Key_Escape);
    // Escape sends focus from the editor to the search box.
    EXPECT_EQ(f.focusWidget(), test::SuchEingabeOf(f));
    f.EditorPart()->FollowLink("file://Aufsatz.pdf");
    QTest::mouseClick(test::FindNamed<QLabel>(*f.EditorPart(), "IconRefresh"), Qt::LeftButton);
    f.TimerTimer();
    // Following the link, refreshing and a timer tick leave the label on the stored stamp
    // 202403151030.
    EXPECT_EQ(test::FindNamed<QLabel>(*f.EditorPart(), "LabelGeaendertAm")->text(),
              QString::fromStdString(ChangedDateLabel("202403151030", seams_.Now())));

    // A locked note refuses the keys and must not be dated by them either.
    ShowListed(f, "Hegel");
    ASSERT_EQ(state_.CurrentItemKey, "2");
    WalkThroughTheEditor(f);
    QTest::mouseClick(test::FindNamed<QLabel>(*f.EditorPart(), "IconRefresh"), Qt::LeftButton);

    // Nothing was edited, so nothing marked the notes for resorting.
    EXPECT_FALSE(state_.NotesNeedSort);
    ASSERT_TRUE(f.close());

    // Closing must rewrite nothing: both files equal the baseline.
    EXPECT_EQ(ReadWholeFile(folder_.File("ideen.xml")), notesBefore_);
    EXPECT_EQ(ReadWholeFile(folder_.File("literatur.xml")), referencesBefore_);
    for (const WrittenNote& note : kWrittenNotes) {
        EXPECT_EQ(NoteRow(note.number)[kNoteChanged], note.stamp) << note.title;
        EXPECT_EQ(NoteRow(note.number)[kNoteEditSessions], note.sessions) << note.title;
    }
}

TEST_F(ShownNoteWindowTest, ARealChangeIsStampedCountedOnceAndSaved) {
    TFenster& f = StartOnWrittenDatabases();
    ASSERT_EQ(state_.CurrentItemKey, "1");
    seams_.clock = QDateTime(QDate(2026, 12, 14), QTime(11, 30));
    WalkThroughTheEditor(f);
    QTest::keyClicks(f.EditorPart()->Editor(), QStringLiteral("x"));
    QTest::keyClick(f.EditorPart()->Editor(), Qt::Key_Return);
    seams_.clock = QDateTime(QDate(2026, 12, 14), QTime(11, 50));
    QTest::keyClicks(f.EditorPart()->Editor(), QStringLiteral("y"));
    QTest::keyClick(f.EditorPart()->Editor(), Qt::Key_Return);
    // The stamp follows the last edit at 11:50, and the sessions go from 3 to 4, so both edits
    // share one session.
    EXPECT_EQ(NoteRow("1")[kNoteChanged], "202612141150");
    EXPECT_EQ(NoteRow("1")[kNoteEditSessions], "4");

    ASSERT_TRUE(f.close());

    // A fresh state loads the saved file, so this checks what reached the disk rather than the
    // window's tables.
    ProgramState saved;
    saved.DataFolder = folder_.Path();
    saved.AllocateTables(10);
    ASSERT_EQ(LoadNotesDatabase(saved, seams_), DatabaseLoad::kLoaded);
    const RecordRow& note = saved.NoteTable.Row(FindNoteRowByNumber(saved, "1"));
    // The writer trims the text and ends it in a blank.
    EXPECT_EQ(note[kNoteText], "Vernunft\r\n\r\n\tSiehe file://Aufsatz.pdf x\r\ny ");
    EXPECT_EQ(note[kNoteChanged], "202612141150");
    EXPECT_EQ(note[kNoteEditSessions], "4");
    // The untouched note keeps its stamp, and the references file is unchanged.
    EXPECT_EQ(saved.NoteTable.Row(FindNoteRowByNumber(saved, "3"))[kNoteChanged], "202401010101");
    EXPECT_EQ(ReadWholeFile(folder_.File("literatur.xml")), referencesBefore_);
}

TEST_F(ShownNoteWindowTest, TheEditorGivesEveryStoredTextBackUnchanged) {
    const std::string texts[] = {
        "Vernunft ",
        "eins\r\n\r\nzwei\r\n",
        "\tEingerückt\r\n\t\tTiefer ",
        "# Kopf\r\n- Punkt mit **fett** und *kursiv* ",
        "Siehe note://1_Kant und file://Aufsatz.pdf ",
        "Umlaute äöüß, geschütztes\u00a0Leerzeichen ",
        "\r\n\r\nLeer davor  ",
        "#lock# Fest ",
    };
    TFenster& f = StartEmpty();
    // Each text is put into row 1, shown, rendered over its whole length and read back in record
    // form, which must equal the input. Committing it must not restamp the note.
    for (const std::string& text : texts) {
        AddNote(1, "Probe", text, "202401010101");
        f.EditorPart()->ShowNote("Probe");
        f.EditorPart()->FormatEditorRange(0, NoteEditorPanel::kWholeTextRenderLength, false);
        EXPECT_EQ(RecordTextFromEditor(f.EditorPart()->Editor()->Text()), text);
        f.EditorPart()->CommitEditorText();
        EXPECT_EQ(state_.NoteTable.Cell(1, kNoteChanged), "202401010101") << text;
    }
}

}  // namespace
}  // namespace tq
