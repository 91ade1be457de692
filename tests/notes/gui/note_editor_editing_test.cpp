/*
 * Drives the note editor panel through its fixture. Each test loads notes into the program state,
 * shows the panel and opens a note by title. It then types, clicks buttons or calls panel
 * handlers. Afterwards it checks the editor text, the note table's cells, state flags, the
 * clipboard, character formats and the calls recorded on the fake window and seams. Typed text
 * first stays in the editor and sets EditorTextChanged; Return, a paste or a format button writes
 * it to the note's row. The seams' clock supplies the change stamp, so tests that check the stamp
 * set the clock first.
 */
#include <gtest/gtest.h>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QWheelEvent>
#include <utility>
#include <vector>

#include "notes/gui/note_editor_fixture.h"
#include "notes/gui/note_editor_panel.h"
#include "platform/rich_text_memo.h"

namespace tq {
namespace {

// The shown panel with two notes; note "Kant" (row 1) is in the editor.
class NoteEditorTest : public test::NoteEditorFixture {
  protected:
    // Row 2's text holds a link to note 1, which is what gives Kant the backlink checked below.
    void StartWithNotes() {
        AddNote(1, "Kant", "Vernunft", "202401010101");
        AddNote(2, "Hegel", "Siehe note://1_Kant", "202402010101");
        ShowPanel();
        panel_.ShowNote("Kant");
    }
};

TEST_F(NoteEditorTest, ShowNoteFillsEditorTitleDatesAndBacklinks) {
    StartWithNotes();
    EXPECT_EQ(Editor()->Text(), "Vernunft");
    EXPECT_EQ(panel_.TitleBox()->text(), "Kant");
    // The stored stamp 202401010101 is shown as day.month.year, followed by its age.
    EXPECT_EQ(Find<QLabel>("LabelGeaendertAm")->text(), "01.01.2024 (vor 2 Jahren)");
    EXPECT_EQ(state_.BacklinkTable[1].link, "note://2 Hegel");
    EXPECT_EQ(state_.CurrentItemKey, "1");
    EXPECT_FALSE(Editor()->isReadOnly());
}

TEST_F(NoteEditorTest, AKeyCountsAndEnterCommitsAndRenders) {
    StartWithNotes();
    seams_.clock = QDateTime(QDate(2026, 12, 14), QTime(11, 30));
    TypeAtEnd(QStringLiteral(" **fett**"));
    // Each of the nine characters of " **fett**" counts one change.
    EXPECT_EQ(state_.ChangeCounter, 9);
    EXPECT_TRUE(state_.NotesModified);
    EXPECT_TRUE(state_.EditorTextChanged);
    EXPECT_TRUE(Find<QLabel>("IconUndo")->isVisible());
    // Typed text stays in the editor until a commit, so the record still holds the old text.
    EXPECT_EQ(NoteCell(1, kNoteText), "Vernunft");

    QTest::keyClick(Editor(), Qt::Key_Return);
    QTest::keyClicks(Editor(), QStringLiteral("# Kopf"));
    QTest::keyClick(Editor(), Qt::Key_Return);

    // Return commits the text: the editor's line breaks are stored as CR LF, and the text ends
    // with the break that the second Return typed.
    EXPECT_EQ(NoteCell(1, kNoteText), "Vernunft **fett**\r\n# Kopf\r\n");
    EXPECT_EQ(NoteCell(1, kNoteChanged), "202612141130");
    // The caret is counted in editor positions, where each break is one character. "Vernunft
    // **fett**" takes 17, the break 1, "# Kopf" 6 and the last break 1, which gives 25.
    EXPECT_EQ(NoteCell(1, kNoteCaret), "25");
    EXPECT_EQ(state_.LowestChangedNoteRow, 1);
    EXPECT_FALSE(state_.EditorTextChanged);
    // The first key of the edit counted a session, as the last change lies in another hour.
    EXPECT_EQ(NoteCell(1, kNoteEditSessions), "2");

    // "fett" is bold, its asterisks are not; the heading paragraph is bold and larger.
    EXPECT_EQ(FormatAt(11).fontWeight(), QFont::Bold);
    // FormatAt reads the character at its index. 11 is the "f" after the two asterisks at 9 and
    // 10. 20 is the "K" after "# " on the second line, since the first line and its break take 18
    // positions.
    EXPECT_NE(FormatAt(9).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatAt(20).fontWeight(), QFont::Bold);
    // The heading is two points above the editor font size, and its paragraph gets extra spacing
    // before it.
    EXPECT_EQ(FormatAt(20).fontPointSize(), state_.EditorFontSize + 2);
    EXPECT_EQ(Editor()->ParagraphMetricsAt(20).before, 18);
}

TEST_F(NoteEditorTest, AnUnknownTitleLeavesTheEditorReadOnlyAndNoRowWritten) {
    StartWithNotes();
    // An unknown title clears the title box and makes the editor read-only, so keys, Return and
    // the bold button leave it empty.
    panel_.ShowNote("Gibt es nicht");
    EXPECT_TRUE(Editor()->isReadOnly());
    EXPECT_TRUE(panel_.TitleBox()->text().isEmpty());
    // With no note shown, the date label holds its fallback text.
    EXPECT_EQ(Find<QLabel>("LabelGeaendertAm")->text(), "..2010 (vor mehr als 10 Jahren)");
    TypeAtEnd(QStringLiteral("abc"));
    QTest::keyClick(Editor(), Qt::Key_Return);
    Find<QPushButton>("ButtonFett")->click();
    EXPECT_TRUE(Editor()->Text().isEmpty());
    // Rows 1 and 2 hold the notes, and rows 0 and 3 are free; none of them may receive the typed
    // text or bold marks.
    for (int row = 0; row <= 3; ++row) {
        EXPECT_EQ(NoteCell(row, kNoteText).find("abc"), std::string::npos) << row;
        EXPECT_EQ(NoteCell(row, kNoteText).find("**"), std::string::npos) << row;
    }
}

TEST_F(NoteEditorTest, BoldButtonWrapsTheSelectionThroughTheClipboard) {
    StartWithNotes();
    // Select(0, 8) covers "Vernunft". The bold button wraps it in double asterisks, adds a blank
    // after it and leaves the inserted text on the clipboard.
    Editor()->Select(0, 8);
    Find<QPushButton>("ButtonFett")->click();
    EXPECT_EQ(Editor()->Text(), "**Vernunft** ");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "**Vernunft** ");
    EXPECT_EQ(NoteCell(1, kNoteText), "**Vernunft** ");
    // The bold button writes the text to the row but keeps the old change stamp.
    EXPECT_EQ(NoteCell(1, kNoteChanged), "202401010101");
    EXPECT_TRUE(state_.NotesModified);
    // Index 3 is the "e" inside the marks, which is now rendered bold.
    EXPECT_EQ(FormatAt(3).fontWeight(), QFont::Bold);

    // Without a selection the caret lands between the two pairs.
    Editor()->SetCaretPosition(0);
    Find<QPushButton>("ButtonKursiv")->click();
    EXPECT_EQ(Editor()->Text().left(2), "**");
    // The italic marks are single asterisks, so Text().left(2) holds both of them and caret 1 lies
    // between them.
    EXPECT_EQ(Editor()->CaretPosition(), 1);
}

TEST_F(NoteEditorTest, MarksAroundADoubleClickedWordLeaveOneBlankAfterIt) {
    StartWithNotes();
    for (const auto& [button, expected] :
         {std::pair{"ButtonKursiv", "die *Studierenden* im Fach"},
          std::pair{"ButtonFett", "die **Studierenden** im Fach"}}) {
        // Each pass resets the text, so the italic result does not feed into the bold pass.
        Editor()->SetText(QStringLiteral("die Studierenden im Fach"));
        QTextCursor inWord(Editor()->document());
        // Position 8 lies inside "Studierenden", which starts at 4. A double click there selects
        // the word, perhaps with its trailing blank, hence the trimmed() check.
        inWord.setPosition(8);
        QTest::mouseDClick(Editor()->viewport(), Qt::LeftButton, Qt::NoModifier,
                           Editor()->cursorRect(inWord).center());
        ASSERT_EQ(Editor()->SelectedText().trimmed(), "Studierenden");
        Find<QPushButton>(button)->click();
        // The marks close right after the word, and exactly one blank still separates it from
        // "im".
        EXPECT_EQ(Editor()->Text(), expected);
    }
}

TEST_F(NoteEditorTest, HeadingAndBulletTogglesKeepTheTextAfterTheMark) {
    struct Case {
        QString text;
        int caret;
        // Pointer to the panel handler this case runs, called on panel_ in the loop.
        void (NoteEditorPanel::*button)();
        QString after;
        int caretAfter;
    };
    // Adding "- " moves the caret two places right, and removing it moves the caret two places
    // left. A dash without a blank is removed alone, so caret 1 becomes 0. A caret inside a
    // removed "# " goes to 0. In two lines, only the caret's line gets "# ": the second line
    // starts at 5, and caret 6 moves to 8.
    const Case cases[] = {
        {"Punkt", 2, &NoteEditorPanel::ButtonSpiegelstrichClick, "- Punkt", 4},
        {"- Punkt", 4, &NoteEditorPanel::ButtonSpiegelstrichClick, "Punkt", 2},
        {"-5 Punkte", 1, &NoteEditorPanel::ButtonSpiegelstrichClick, "5 Punkte", 0},
        {"# Kopf", 0, &NoteEditorPanel::ButtonUeberschriftClick, "Kopf", 0},
        {"eins\nzwei", 6, &NoteEditorPanel::ButtonUeberschriftClick, "eins\n# zwei", 8},
    };
    StartWithNotes();
    for (const Case& c : cases) {
        Editor()->SetText(c.text);
        Editor()->SetCaretPosition(c.caret);
        (panel_.*c.button)();
        EXPECT_EQ(Editor()->Text(), c.after) << c.text.toStdString();
        EXPECT_EQ(Editor()->CaretPosition(), c.caretAfter) << c.text.toStdString();
    }
}

TEST_F(NoteEditorTest, CtrlXCutsPlainTextAndCtrlCCopiesIt) {
    StartWithNotes();
    // Ctrl+X and Ctrl+C reach the editor only while it has focus. Select(0, 4) takes "Vern", and
    // the clipboard gets it as plain text.
    Editor()->setFocus();
    Editor()->Select(0, 4);
    QTest::keyClick(Editor(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Editor()->Text(), "unft");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Vern");
    Editor()->Select(0, 2);
    QTest::keyClick(Editor(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Editor()->Text(), "unft");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "un");
}

TEST_F(NoteEditorTest, LockedTextWarnsOnKeysAndRefusesThePopupPaste) {
    StartWithNotes();
    // A "#lock#" marker locks the text. A key then records a warning in the seams' messages. The
    // popup paste shows its own message and inserts nothing, so the text gains only the typed "x".
    Editor()->SetText(QStringLiteral("Fest #lock#"));
    TypeAtEnd(QStringLiteral("x"));
    ASSERT_FALSE(seams_.messages.empty());
    EXPECT_EQ(seams_.messages.back(), "Diese Anmerkungen sind schreibgeschützt!");
    QGuiApplication::clipboard()->setText(QStringLiteral("neu"));
    panel_.MenuPopupEinfuegenClick();
    EXPECT_EQ(seams_.messages.back(), "Die Anmerkung ist schreibgeschützt");
    EXPECT_EQ(Editor()->Text(), "Fest #lock#x");
}

TEST_F(NoteEditorTest, PopupPastePastesPlainTextCommitsAndRenders) {
    StartWithNotes();
    // Position 8 is the end of "Vernunft"; the pasted text brings its own leading blank.
    Editor()->SetCaretPosition(8);
    QGuiApplication::clipboard()->setText(QStringLiteral(" note://2_Hegel"));
    panel_.MenuPopupEinfuegenClick();
    EXPECT_EQ(NoteCell(1, kNoteText), "Vernunft note://2_Hegel");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), " note://2_Hegel");
    // Index 12 lies inside the pasted note link, which is rendered blue and underlined; the
    // clipboard keeps what was pasted.
    EXPECT_EQ(FormatAt(12).foreground().color(), QColor(0, 0, 255));
    EXPECT_TRUE(FormatAt(12).fontUnderline());
}

TEST_F(NoteEditorTest, UndoIconRestoresTheSnapshot) {
    StartWithNotes();
    EXPECT_FALSE(Find<QLabel>("IconUndo")->isVisible());
    // The snapshot uses CR LF like stored text. The undo icon appears only after a change, and
    // clicking it restores the snapshot with plain line breaks.
    panel_.UndoSnapshot = "Vorher\r\nzwei";
    TypeAtEnd(QStringLiteral("x"));
    EXPECT_TRUE(Find<QLabel>("IconUndo")->isVisible());
    QTest::mouseClick(Find<QLabel>("IconUndo"), Qt::LeftButton);
    EXPECT_EQ(Editor()->Text(), "Vorher\nzwei");
    // Nothing reaches the record before the next commit.
    EXPECT_EQ(NoteCell(1, kNoteText), "Vernunft");
}

TEST_F(NoteEditorTest, KeywordPanelClickHighlightsKeywords) {
    StartWithNotes();
    // The keyword is lower case, so matching ignores case. FormatEditorRange with false leaves
    // keywords unmarked, and the keyword panel click marks "Vernunft" yellow.
    state_.KeywordList = {"vernunft"};
    panel_.FormatEditorRange(0, 10000, false);
    EXPECT_NE(FormatAt(2).background().color(), QColor(255, 255, 0));
    panel_.PanelVergebeneKeywordsClick();
    EXPECT_EQ(FormatAt(2).background().color(), QColor(255, 255, 0));
}

TEST_F(NoteEditorTest, EditorFontChoicesAreAppliedAndStored) {
    StartWithNotes();
    // Size 14 goes to the editor, to the title box at three points larger, and to the "fontsize"
    // setting.
    panel_.FontSizesChange(14);
    EXPECT_EQ(state_.EditorFontSize, 14);
    EXPECT_EQ(Editor()->font().pointSize(), 14);
    EXPECT_EQ(panel_.TitleBox()->font().pointSize(), 17);
    EXPECT_EQ(state_.Settings.GetSetting("fontsize", ""), "14");

    // The font name is stored in state and under "feldinhaltfont", and the change brings the main
    // page back with all items listed.
    panel_.FontListeChange(QStringLiteral("Courier"));
    EXPECT_EQ(state_.EditorFontName, "Courier");
    EXPECT_EQ(state_.Settings.GetSetting("feldinhaltfont", ""), "Courier");
    EXPECT_EQ(Editor()->font().family(), "Courier");
    // The notes page comes back with every item listed.
    EXPECT_EQ(window_.mainPageShown, 1);
    EXPECT_EQ(window_.showAll, 1);
}

TEST_F(NoteEditorTest, TheEditorAsksItsWindowForTheListTheSearchBoxAndThePopupMenu) {
    StartWithNotes();
    // Sends a Ctrl wheel event to the editor's viewport. Each 120-unit step changes the list font
    // size by one: 10 to 11, then down twice to 9.
    const auto wheel = [this](int delta) {
        QWheelEvent event(QPointF(5, 5), Editor()->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(Editor()->viewport(), &event);
    };
    wheel(120);
    EXPECT_EQ(window_.listFontSize, 11);
    wheel(-120);
    wheel(-120);
    EXPECT_EQ(window_.listFontSize, 9);

    // Focus on the editor is reported to the window as kFeldInhalt, and Escape moves focus to the
    // search box.
    Editor()->setFocus();
    EXPECT_EQ(window_.focusTarget, FocusControl::kFeldInhalt);
    QTest::keyClick(Editor(), Qt::Key_Escape);
    EXPECT_EQ(window_.searchBoxFocused, 1);

    // Return at the end of the text makes the window show its unsaved-changes state.
    Editor()->SetCaretPosition(Editor()->TextLength());
    QTest::keyClick(Editor(), Qt::Key_Return);
    EXPECT_EQ(window_.unsavedShown, 1);

    // The editor's context menu request is passed on as PopupMenuAsked, with the editor as its
    // argument.
    QSignalSpy popups(&panel_, &NoteEditorPanel::PopupMenuAsked);
    Q_EMIT Editor()->customContextMenuRequested(QPoint(3, 3));
    ASSERT_EQ(popups.count(), 1);
    EXPECT_EQ(popups.front().front().value<QWidget*>(), Editor());
}

// The linked file must exist in the data folder's files folder for a drag to start.
TEST_F(NoteEditorTest, ADraggedFileLinkKeepsTheWindowFromTakingItsOwnDocument) {
    AddNote(1, "Kant", "Siehe file://Brief.pdf", "202401010101");
    ShowPanel();
    panel_.ShowNote("Kant");
    QDir().mkpath(QString::fromStdString(state_.DataFolder + "files"));
    QFile document(QString::fromStdString(state_.DataFolder + "files/Brief.pdf"));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.close();
    std::vector<bool> acceptedWhileDragging;
    // Runs during the drag and copies the file-drop calls made so far. This shows that drops are
    // switched off before the drag and back on after it.
    seams_.whileDragging = [&] { acceptedWhileDragging = window_.fileDrops; };

    Editor()->SetCaretPosition(10);
    panel_.DragDropTimerTimer();

    EXPECT_EQ(seams_.drags.size(), 1u);
    EXPECT_EQ(acceptedWhileDragging, std::vector<bool>{false});
    EXPECT_EQ(window_.fileDrops, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace tq
