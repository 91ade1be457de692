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
    TFenster& StartWithNotes() {
        TFenster& f = StartEmpty();
        AddNote(1, "Kant", "Vernunft", "202401010101");
        AddNote(2, "Hegel", "Siehe note://1_Kant", "202402010101");
        f.show();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        f.ShowNote("Kant");
        return f;
    }

    // Types at the end of the editor's text.
    static void TypeAtEnd(TFenster& f, const QString& keys) {
        f.Editor()->setFocus();
        f.Editor()->SetCaretPosition(f.Editor()->TextLength());
        QTest::keyClicks(f.Editor(), keys);
    }

    static QTextCharFormat FormatAt(TFenster& f, int position) {
        QTextCursor cursor(f.Editor()->document());
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }

    const std::string& NoteCell(int row, int column) { return state_.NoteTable.Cell(row, column); }
};

TEST_F(NoteEditorWindowTest, ShowNoteFillsEditorTitleDatesAndBacklinks) {
    TFenster& f = StartWithNotes();
    EXPECT_EQ(f.Editor()->Text(), "Vernunft");
    EXPECT_EQ(f.TitleBox()->text(), "Kant");
    EXPECT_EQ(f.PanelFeldInhalt->ChangedDateLabel()->text(), "01.01.2024 (vor 2 Jahren)");
    EXPECT_EQ(state_.BacklinkTable[1].link, "note://2 Hegel");
    EXPECT_EQ(state_.CurrentItemKey, "1");
    EXPECT_FALSE(f.Editor()->isReadOnly());
}

TEST_F(NoteEditorWindowTest, AKeyCountsAndEnterCommitsAndRenders) {
    TFenster& f = StartWithNotes();
    seams_.clock = QDateTime(QDate(2026, 12, 14), QTime(11, 30));
    TypeAtEnd(f, QStringLiteral(" **fett**"));
    EXPECT_EQ(state_.ChangeCounter, 9);
    EXPECT_TRUE(state_.NotesModified);
    EXPECT_TRUE(state_.EditorTextChanged);
    EXPECT_TRUE(f.PanelFeldInhalt->UndoIcon()->isVisible());
    EXPECT_EQ(NoteCell(1, kNoteText), "Vernunft");

    QTest::keyClick(f.Editor(), Qt::Key_Return);
    QTest::keyClicks(f.Editor(), QStringLiteral("# Kopf"));
    QTest::keyClick(f.Editor(), Qt::Key_Return);

    EXPECT_EQ(NoteCell(1, kNoteText), "Vernunft **fett**\r\n# Kopf\r\n");
    EXPECT_EQ(NoteCell(1, kNoteChanged), "202612141130");
    EXPECT_EQ(NoteCell(1, kNoteCaret), "25");
    EXPECT_EQ(state_.LowestChangedNoteRow, 1);
    EXPECT_FALSE(state_.EditorTextChanged);
    // The first key of the edit counted a session, as the last change lies in another hour.
    EXPECT_EQ(NoteCell(1, kNoteEditSessions), "2");

    // "fett" is bold, its asterisks are not; the heading paragraph is bold and larger.
    EXPECT_EQ(FormatAt(f, 11).fontWeight(), QFont::Bold);
    EXPECT_NE(FormatAt(f, 9).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatAt(f, 20).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatAt(f, 20).fontPointSize(), state_.EditorFontSize + 2);
    EXPECT_EQ(f.Editor()->ParagraphMetricsAt(20).before, 18);
}

TEST_F(NoteEditorWindowTest, LeavingTheEditorCommitsButNeverAnEmptyText) {
    TFenster& f = StartWithNotes();
    TypeAtEnd(f, QStringLiteral("!"));
    test::SuchEingabeOf(f)->setFocus();
    EXPECT_EQ(NoteCell(1, kNoteText), "Vernunft!");

    f.Editor()->selectAll();
    f.Editor()->setFocus();
    QTest::keyClick(f.Editor(), Qt::Key_Delete);
    test::SuchEingabeOf(f)->setFocus();
    EXPECT_EQ(NoteCell(1, kNoteText), "Vernunft!");
}

TEST_F(NoteEditorWindowTest, DestroyingTheWindowHandsItsEditorsLeavingToNoHandler) {
    TFenster& f = StartWithNotes();
    TypeAtEnd(f, QStringLiteral("!"));
    ASSERT_TRUE(f.Editor()->hasFocus());
    ASSERT_TRUE(state_.EditorTextChanged);

    // The window's destructor takes the focus from the editor; the closing save has run before,
    // so that must not commit anything any more.
    fenster_.reset();
    EXPECT_TRUE(state_.EditorTextChanged);
    EXPECT_EQ(NoteCell(1, kNoteText), "Vernunft");
}

TEST_F(NoteEditorWindowTest, AnUnknownTitleLeavesTheEditorReadOnlyAndNoRowWritten) {
    TFenster& f = StartWithNotes();
    f.ShowNote("Gibt es nicht");
    EXPECT_TRUE(f.Editor()->isReadOnly());
    EXPECT_TRUE(f.TitleBox()->text().isEmpty());
    EXPECT_EQ(f.PanelFeldInhalt->ChangedDateLabel()->text(), "..2010 (vor mehr als 10 Jahren)");
    TypeAtEnd(f, QStringLiteral("abc"));
    QTest::keyClick(f.Editor(), Qt::Key_Return);
    f.PanelFeldInhalt->BoldButton()->click();
    EXPECT_TRUE(f.Editor()->Text().isEmpty());
    for (int row = 0; row <= 3; ++row) {
        EXPECT_EQ(NoteCell(row, kNoteText).find("abc"), std::string::npos) << row;
        EXPECT_EQ(NoteCell(row, kNoteText).find("**"), std::string::npos) << row;
    }
}

TEST_F(NoteEditorWindowTest, BoldButtonWrapsTheSelectionThroughTheClipboard) {
    TFenster& f = StartWithNotes();
    f.Editor()->Select(0, 8);
    f.PanelFeldInhalt->BoldButton()->click();
    EXPECT_EQ(f.Editor()->Text(), "**Vernunft** ");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "**Vernunft** ");
    EXPECT_EQ(NoteCell(1, kNoteText), "**Vernunft** ");
    EXPECT_EQ(NoteCell(1, kNoteChanged), "202401010101");
    EXPECT_TRUE(state_.NotesModified);
    EXPECT_EQ(FormatAt(f, 3).fontWeight(), QFont::Bold);

    // Without a selection the caret lands between the two pairs.
    f.Editor()->SetCaretPosition(0);
    f.PanelFeldInhalt->ItalicButton()->click();
    EXPECT_EQ(f.Editor()->Text().left(2), "**");
    EXPECT_EQ(f.Editor()->CaretPosition(), 1);
}

TEST_F(NoteEditorWindowTest, HeadingAndBulletTogglesKeepTheTextAfterTheMark) {
    struct Case {
        QString text;
        int caret;
        void (TFenster::*button)();
        QString after;
        int caretAfter;
    };
    const Case cases[] = {
        {"Punkt", 2, &TFenster::ButtonSpiegelstrichClick, "- Punkt", 4},
        {"- Punkt", 4, &TFenster::ButtonSpiegelstrichClick, "Punkt", 2},
        {"-5 Punkte", 1, &TFenster::ButtonSpiegelstrichClick, "5 Punkte", 0},
        {"# Kopf", 0, &TFenster::ButtonUeberschriftClick, "Kopf", 0},
        {"eins\nzwei", 6, &TFenster::ButtonUeberschriftClick, "eins\n# zwei", 8},
    };
    TFenster& f = StartWithNotes();
    for (const Case& c : cases) {
        f.Editor()->SetText(c.text);
        f.Editor()->SetCaretPosition(c.caret);
        (f.*c.button)();
        EXPECT_EQ(f.Editor()->Text(), c.after) << c.text.toStdString();
        EXPECT_EQ(f.Editor()->CaretPosition(), c.caretAfter) << c.text.toStdString();
    }
}

TEST_F(NoteEditorWindowTest, CtrlXCutsPlainTextAndCtrlCCopiesIt) {
    TFenster& f = StartWithNotes();
    f.Editor()->setFocus();
    f.Editor()->Select(0, 4);
    QTest::keyClick(f.Editor(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(f.Editor()->Text(), "unft");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Vern");
    f.Editor()->Select(0, 2);
    QTest::keyClick(f.Editor(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(f.Editor()->Text(), "unft");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "un");
}

TEST_F(NoteEditorWindowTest, LockedTextWarnsOnKeysAndRefusesThePopupPaste) {
    TFenster& f = StartWithNotes();
    f.Editor()->SetText(QStringLiteral("Fest #lock#"));
    TypeAtEnd(f, QStringLiteral("x"));
    ASSERT_FALSE(seams_.messages.empty());
    EXPECT_EQ(seams_.messages.back(), "Diese Anmerkungen sind schreibgeschützt!");
    QGuiApplication::clipboard()->setText(QStringLiteral("neu"));
    f.MenuPopupEinfuegenClick();
    EXPECT_EQ(seams_.messages.back(), "Die Anmerkung ist schreibgeschützt");
    EXPECT_EQ(f.Editor()->Text(), "Fest #lock#x");
}

TEST_F(NoteEditorWindowTest, PopupPastePastesPlainTextCommitsAndRenders) {
    TFenster& f = StartWithNotes();
    f.Editor()->SetCaretPosition(8);
    QGuiApplication::clipboard()->setText(QStringLiteral(" note://2_Hegel"));
    f.MenuPopupEinfuegenClick();
    EXPECT_EQ(NoteCell(1, kNoteText), "Vernunft note://2_Hegel");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), " note://2_Hegel");
    EXPECT_EQ(FormatAt(f, 12).foreground().color(), QColor(0, 0, 255));
    EXPECT_TRUE(FormatAt(f, 12).fontUnderline());
}

TEST_F(NoteEditorWindowTest, UndoIconRestoresTheSnapshot) {
    TFenster& f = StartWithNotes();
    EXPECT_FALSE(f.PanelFeldInhalt->UndoIcon()->isVisible());
    state_.UndoSnapshot = "Vorher\r\nzwei";
    TypeAtEnd(f, QStringLiteral("x"));
    EXPECT_TRUE(f.PanelFeldInhalt->UndoIcon()->isVisible());
    QTest::mouseClick(f.PanelFeldInhalt->UndoIcon(), Qt::LeftButton);
    EXPECT_EQ(f.Editor()->Text(), "Vorher\nzwei");
    // Nothing reaches the record before the next commit.
    EXPECT_EQ(NoteCell(1, kNoteText), "Vernunft");
}

TEST_F(NoteEditorWindowTest, RenameThroughTheTitleBox) {
    TFenster& f = StartWithNotes();
    f.TitleBox()->setFocus();
    f.TitleBox()->selectAll();
    QTest::keyClicks(f.TitleBox(), QStringLiteral("Kant neu"));
    QTest::keyClick(f.TitleBox(), Qt::Key_Return);
    EXPECT_EQ(NoteCell(1, kNoteTitle), "Kant neu");
    EXPECT_EQ(state_.CurrentItemTitle, "Kant neu");
    EXPECT_TRUE(state_.NotesModified);
    EXPECT_EQ(f.TitleBox()->text(), "Kant neu");
    EXPECT_EQ(test::ListeOf(f)->Cell(3, test::ListeOf(f)->Row()), "Kant neu");

    // Leaving an untouched, shortened title box keeps the full title.
    AddNote(3, "Ein sehr langer Titel mit vielen Wörtern, der nicht in die Zeile passt, niemals",
            "Text", "202401010101");
    f.PanelFeldInhalt->TitlePanel()->setFixedWidth(200);
    f.ShowNote(NoteCell(3, kNoteTitle));
    ASSERT_TRUE(f.TitleBox()->text().endsWith("..."));
    f.TitleBox()->setFocus();
    f.Editor()->setFocus();
    EXPECT_EQ(NoteCell(3, kNoteTitle),
              "Ein sehr langer Titel mit vielen Wörtern, der nicht in die Zeile passt, niemals");
}

TEST_F(NoteEditorWindowTest, KeywordPanelClickHighlightsKeywords) {
    TFenster& f = StartWithNotes();
    state_.KeywordList = {"vernunft"};
    f.FormatEditorRange(0, 10000, false);
    EXPECT_NE(FormatAt(f, 2).background().color(), QColor(255, 255, 0));
    f.PanelVergebeneKeywordsClick();
    EXPECT_EQ(FormatAt(f, 2).background().color(), QColor(255, 255, 0));
}

TEST_F(NoteEditorWindowTest, EditorFontChoicesAreAppliedAndStored) {
    TFenster& f = StartWithNotes();
    f.EinstellSeite->SetEditorFontSize(14);
    f.FontSizesChange();
    EXPECT_EQ(state_.EditorFontSize, 14);
    EXPECT_EQ(f.Editor()->font().pointSize(), 14);
    EXPECT_EQ(f.TitleBox()->font().pointSize(), 17);
    EXPECT_EQ(state_.Settings.GetSetting("fontsize", ""), "14");

    f.Registerkarten->setCurrentWidget(f.EinstellSeite);
    f.EinstellSeite->SetEditorFontName(QStringLiteral("Courier"));
    f.FontListeChange();
    EXPECT_EQ(state_.EditorFontName, "Courier");
    EXPECT_EQ(state_.Settings.GetSetting("feldinhaltfont", ""), "Courier");
    EXPECT_EQ(f.Editor()->font().family(), "Courier");
    EXPECT_EQ(f.Registerkarten->currentWidget(), f.IdeenSeite);
}

TEST_F(NoteEditorWindowTest, EditorFontChosenOnTheSettingsPageReachesTheEditorAndTheSample) {
    TFenster& f = StartWithNotes();
    f.ImageEinstellungenClick();
    QLabel* sample = f.EinstellSeite->findChild<QLabel*>(QStringLiteral("FontBeispiel"));
    QTest::keyClick(f.EinstellSeite->findChild<QComboBox*>(QStringLiteral("FontSizes")),
                    Qt::Key_Down);
    EXPECT_EQ(state_.EditorFontSize, 13);
    EXPECT_EQ(f.Editor()->font().pointSize(), 13);
    EXPECT_EQ(sample->font().pointSize(), 13);

    QComboBox* fonts = f.EinstellSeite->findChild<QComboBox*>(QStringLiteral("FontListe"));
    fonts->setCurrentText(QStringLiteral("Courier"));
    QTest::keyClick(fonts, Qt::Key_Return);
    EXPECT_EQ(state_.EditorFontName, "Courier");
    EXPECT_EQ(sample->text(), "Courier");
    EXPECT_EQ(sample->font().family(), "Courier");
    EXPECT_EQ(f.Registerkarten->currentWidget(), f.IdeenSeite);
}

TEST_F(NoteEditorWindowTest, AClickNotesTheCaretAndAfterAnotherProgramRestoresIt) {
    TFenster& f = StartWithNotes();
    f.Editor()->SetCaretPosition(3);
    f.FeldInhaltClick();
    EXPECT_EQ(state_.SavedCaretPosition, 3);
    EXPECT_EQ(NoteCell(1, kNoteCaret), "3");

    f.AppDeactivate();
    f.Editor()->SetCaretPosition(6);
    f.FeldInhaltClick();
    EXPECT_EQ(f.Editor()->CaretPosition(), 3);
    EXPECT_FALSE(f.Editor()->isReadOnly());
}

TEST_F(NoteEditorWindowTest, CtrlWheelOverTheEditorSizesTheListFont) {
    TFenster& f = StartWithNotes();
    const int listSize = test::ListeOf(f)->font().pointSize();
    QWheelEvent up(QPointF(5, 5), f.Editor()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                   Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(f.Editor()->viewport(), &up);
    EXPECT_EQ(test::ListeOf(f)->font().pointSize(), listSize + 1);
    EXPECT_EQ(f.Editor()->font().pointSize(), state_.EditorFontSize);
}

TEST_F(NoteEditorWindowTest, EnterNearTheStartRenewsTheListExcerpt) {
    TFenster& f = StartWithNotes();
    test::FindNamed<QCheckBox>(f, "OptionListeDetails")->setChecked(true);
    state_.CurrentNoteNumber = "1";
    const int row = test::ListeOf(f)->Row();
    state_.ResultList.Cell(row, kListKind) = "N";
    state_.ResultList.Cell(row, kListKey) = "1";
    f.Editor()->setFocus();
    f.Editor()->SetCaretPosition(0);
    QTest::keyClicks(f.Editor(), QStringLiteral("Neu"));
    QTest::keyClick(f.Editor(), Qt::Key_Return);
    EXPECT_EQ(state_.ResultList.Cell(row, kListExcerptSource), "Neu Vernunft");
}

}  // namespace
}  // namespace tq
