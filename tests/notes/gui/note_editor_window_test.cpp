/*
 * Exercises the editor part inside a fully started TFenster built on FensterFixture.
 * StartWithNotes gives every test two notes, an active window and note "Kant" in the editor. The
 * window must be active because commits are driven by focus changes. The tests go through focus
 * moves, key and mouse input, a wheel event, the settings page and destroying the window, and read
 * the outcome from state_ tables, the list and the editor.
 */
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWheelEvent>

#include "app/gui/fenster_fixture.h"
#include "app/gui/settings_page.h"
#include "notes/gui/note_editor_panel.h"
#include "platform/rich_text_memo.h"
#include "platform/string_grid.h"

namespace tq {
namespace {

// A started, shown main window with two notes; note "Kant" (row 1) is in the editor.
class NoteEditorWindowTest : public test::FensterFixture {
  protected:
    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros can only be used in functions
    // returning void, and this one returns a reference.
    TFenster& StartWithNotes() {
        TFenster& f = StartEmpty();
        AddNote(1, "Kant", "Vernunft", "202401010101");
        AddNote(2, "Hegel", "Siehe note://1_Kant", "202402010101");
        f.show();
        f.activateWindow();
        // Focus events, and with them the commits, only reach the window once it is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        f.EditorPart()->ShowNote("Kant");
        return f;
    }

    // Types at the end of the editor's text.
    static void TypeAtEnd(TFenster& f, const QString& keys) {
        // Focus comes first so the key clicks go to the editor, and the caret is then put after
        // the last character.
        f.EditorPart()->Editor()->setFocus();
        f.EditorPart()->Editor()->SetCaretPosition(f.EditorPart()->Editor()->TextLength());
        QTest::keyClicks(f.EditorPart()->Editor(), keys);
    }

    static QTextCharFormat FormatAt(TFenster& f, int position) {
        QTextCursor cursor(f.EditorPart()->Editor()->document());
        // QTextCursor::charFormat gives the format of the character before the cursor, so position
        // + 1 yields the format of the character at position.
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }

    // Returns a reference into NoteTable, so it shows the table's current content at the moment of
    // the check.
    const std::string& NoteCell(int row, int column) { return state_.NoteTable.Cell(row, column); }
};

TEST_F(NoteEditorWindowTest, LeavingTheEditorCommitsButNeverAnEmptyText) {
    TFenster& f = StartWithNotes();
    TypeAtEnd(f, QStringLiteral("!"));
    // Moving focus to the search box is what commits the typed "!" into the note table.
    test::SuchEingabeOf(f)->setFocus();
    EXPECT_EQ(NoteCell(1, kNoteText), "Vernunft!");

    f.EditorPart()->Editor()->selectAll();
    f.EditorPart()->Editor()->setFocus();
    // Select-all followed by Delete leaves the editor empty; the next focus change must not write
    // that empty text over the stored one.
    QTest::keyClick(f.EditorPart()->Editor(), Qt::Key_Delete);
    test::SuchEingabeOf(f)->setFocus();
    EXPECT_EQ(NoteCell(1, kNoteText), "Vernunft!");
}

TEST_F(NoteEditorWindowTest, DestroyingTheWindowHandsItsEditorsLeavingToNoHandler) {
    TFenster& f = StartWithNotes();
    TypeAtEnd(f, QStringLiteral("!"));
    ASSERT_TRUE(f.EditorPart()->Editor()->hasFocus());
    ASSERT_TRUE(state_.EditorTextChanged);

    // The window's destructor takes the focus from the editor; the closing save has run before,
    // so that must not commit anything any more.
    fenster_.reset();
    // Both the changed flag and the stored text stay as they were, so no commit ran during
    // destruction.
    EXPECT_TRUE(state_.EditorTextChanged);
    EXPECT_EQ(NoteCell(1, kNoteText), "Vernunft");
}

TEST_F(NoteEditorWindowTest, RenameThroughTheTitleBox) {
    TFenster& f = StartWithNotes();
    f.EditorPart()->TitleBox()->setFocus();
    f.EditorPart()->TitleBox()->selectAll();
    QTest::keyClicks(f.EditorPart()->TitleBox(), QStringLiteral("Kant neu"));
    // Return commits the typed title to the note table, the current item title, the modified flag
    // and column 3 of the list row.
    QTest::keyClick(f.EditorPart()->TitleBox(), Qt::Key_Return);
    EXPECT_EQ(NoteCell(1, kNoteTitle), "Kant neu");
    EXPECT_EQ(state_.CurrentItemTitle, "Kant neu");
    EXPECT_TRUE(state_.NotesModified);
    EXPECT_EQ(f.EditorPart()->TitleBox()->text(), "Kant neu");
    EXPECT_EQ(test::ListeOf(f)->Cell(3, test::ListeOf(f)->Row()), "Kant neu");

    // Leaving an untouched, shortened title box keeps the full title.
    AddNote(3, "Ein sehr langer Titel mit vielen Wörtern, der nicht in die Zeile passt, niemals",
            "Text", "202401010101");
    // Narrowing the title panel to 200 pixels makes the title box show a shortened title ending in
    // "...".
    f.EditorPart()->TitlePanel()->setFixedWidth(200);
    f.EditorPart()->ShowNote(NoteCell(3, kNoteTitle));
    ASSERT_TRUE(f.EditorPart()->TitleBox()->text().endsWith("..."));
    f.EditorPart()->TitleBox()->setFocus();
    // Focus enters and leaves the title box without any typing; the full title in the table must
    // survive that.
    f.EditorPart()->Editor()->setFocus();
    EXPECT_EQ(NoteCell(3, kNoteTitle),
              "Ein sehr langer Titel mit vielen Wörtern, der nicht in die Zeile passt, niemals");
}

TEST_F(NoteEditorWindowTest, EditorFontChosenOnTheSettingsPageReachesTheEditorAndTheSample) {
    TFenster& f = StartWithNotes();
    f.ImageEinstellungenClick();
    QLabel* sample = f.SettingsPart()->findChild<QLabel*>(QStringLiteral("FontBeispiel"));
    // Key_Down picks the next entry of the size list; the checks expect 13 in the state, the
    // editor and the sample label.
    QTest::keyClick(f.SettingsPart()->findChild<QComboBox*>(QStringLiteral("FontSizes")),
                    Qt::Key_Down);
    EXPECT_EQ(state_.EditorFontSize, 13);
    EXPECT_EQ(f.EditorPart()->Editor()->font().pointSize(), 13);
    EXPECT_EQ(sample->font().pointSize(), 13);

    QComboBox* fonts = f.SettingsPart()->findChild<QComboBox*>(QStringLiteral("FontListe"));
    fonts->setCurrentText(QStringLiteral("Courier"));
    // Return confirms the typed font name; the sample label then shows the font's name in that
    // font, and the main page is current again.
    QTest::keyClick(fonts, Qt::Key_Return);
    EXPECT_EQ(state_.EditorFontName, "Courier");
    EXPECT_EQ(sample->text(), "Courier");
    EXPECT_EQ(sample->font().family(), "Courier");
    EXPECT_EQ(f.Pages()->currentWidget(), f.MainPage());
}

TEST_F(NoteEditorWindowTest, AClickNotesTheCaretAndAfterAnotherProgramRestoresIt) {
    TFenster& f = StartWithNotes();
    f.EditorPart()->Editor()->SetCaretPosition(3);
    // A click in the editor stores the caret both in SavedCaretPosition and, as text, in the
    // note's kNoteCaret cell.
    f.EditorPart()->FeldInhaltClick();
    EXPECT_EQ(state_.SavedCaretPosition, 3);
    EXPECT_EQ(NoteCell(1, kNoteCaret), "3");

    // After the application has been deactivated, the next click puts the caret back to the stored
    // 3 instead of keeping 6, and leaves the editor writable.
    f.AppDeactivate();
    f.EditorPart()->Editor()->SetCaretPosition(6);
    f.EditorPart()->FeldInhaltClick();
    EXPECT_EQ(f.EditorPart()->Editor()->CaretPosition(), 3);
    EXPECT_FALSE(f.EditorPart()->Editor()->isReadOnly());
}

TEST_F(NoteEditorWindowTest, CtrlWheelOverTheEditorSizesTheListFont) {
    TFenster& f = StartWithNotes();
    const int listSize = test::ListeOf(f)->font().pointSize();
    // An angle delta of (0, 120) is one wheel notch up, sent with Ctrl held and no mouse button.
    QWheelEvent up(QPointF(5, 5), f.EditorPart()->Editor()->mapToGlobal(QPointF(5, 5)), QPoint(),
                   QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(f.EditorPart()->Editor()->viewport(), &up);
    // Ctrl+wheel over the editor grows the list font by one point and leaves the editor font at
    // the stored size.
    EXPECT_EQ(test::ListeOf(f)->font().pointSize(), listSize + 1);
    EXPECT_EQ(f.EditorPart()->Editor()->font().pointSize(), state_.EditorFontSize);
}

TEST_F(NoteEditorWindowTest, EnterNearTheStartRenewsTheListExcerpt) {
    TFenster& f = StartWithNotes();
    test::FindNamed<QCheckBox>(f, "OptionListeDetails")->setChecked(true);
    state_.CurrentNoteNumber = "1";
    // The row is set to kind "N" with key "1" so that it matches CurrentNoteNumber, which is what
    // the excerpt renewal looks for.
    const int row = test::ListeOf(f)->Row();
    state_.ResultList.Cell(row, kListKind) = "N";
    state_.ResultList.Cell(row, kListKey) = "1";
    f.EditorPart()->Editor()->setFocus();
    f.EditorPart()->Editor()->SetCaretPosition(0);
    QTest::keyClicks(f.EditorPart()->Editor(), QStringLiteral("Neu"));
    QTest::keyClick(f.EditorPart()->Editor(), Qt::Key_Return);
    // "Neu" typed at the start, then Return, gives the excerpt source "Neu Vernunft": the line
    // break shows as a space.
    EXPECT_EQ(state_.ResultList.Cell(row, kListExcerptSource), "Neu Vernunft");
}

}  // namespace
}  // namespace tq
