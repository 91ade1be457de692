/*
 * Drives the new-note dialog TFormNeu through its real widgets, with FakeSeams catching messages
 * and RecordingNewNoteWindow logging every request the dialog makes of the main window. Each test
 * starts from one note, number 3, in row 1, with MaxNoteNumber 3 and that note shown, so a created
 * note gets number 4 and is looked for in row 2. The tests cover the state on opening, creation by
 * typing a title and pressing Return, refusal of a taken title, closing without a note, the switch
 * to the reference form, and the write check in NeueKarteClick.
 */
#include "notes/gui/form_neu.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "notes/list_records.h"
#include "support/fake_seams.h"
#include "support/find_named.h"

namespace tq {
namespace {

// Records what the dialog asks of the main window.
class RecordingNewNoteWindow : public NewNoteWindow {
  public:
    // Returns the field the test sets, so one test can refuse the dialog the right to open for a
    // new note.
    bool MayWrite() override { return mayWrite; }
    void CommitEditedText() override { ++commits; }
    void ShowSearchTab() override { ++searchTabsShown; }
    // Links are kept in call order; the creation test expects exactly one.
    void InsertLinkIntoShownItem(const std::string& link) override { links.push_back(link); }
    void ShowCreatedNote(const std::string& number) override { shown.push_back(number); }
    void OpenNewReference() override { ++newReferences; }

    std::vector<std::string> links;
    std::vector<std::string> shown;  // by number
    int newReferences = 0;
    bool mayWrite = true;
    int commits = 0;
    int searchTabsShown = 0;
};

class FormNeuTest : public testing::Test {
  protected:
    FormNeuTest() {
        // Five rows are enough: row 1 holds the seed note and row 2 is where every test looks for
        // a new one.
        state_.AllocateTables(5);
        state_.MaxNoteNumber = 3;
        state_.LowestChangedNoteRow = state_.TableCapacity;
        test::PutNote(state_, 1, {"3", "Erste Idee", "202401010000", "Text eins"});
        // The dialog opens over a shown note whose number and item key are 3; the creation test
        // expects the new note's text to start with a link back to it.
        state_.ViewMode = ViewKind::kNote;
        state_.CurrentNoteRow = 1;
        state_.CurrentNoteNumber = "3";
        state_.CurrentItemKey = "3";
        // The dialog is already visible when each test body begins.
        form_.OpenAt(QPoint(150, 150));
    }

    QLineEdit* TitleBox() { return test::FindNamed<QLineEdit>(form_, "EingabeTitelNeueNotiz"); }

    // Real key events go through the dialog's own Return handling rather than calling a handler
    // directly.
    void TypeTitleAndEnter(const char* title) {
        QTest::keyClicks(TitleBox(), QString::fromUtf8(title));
        QTest::keyClick(TitleBox(), Qt::Key_Return);
    }

    ProgramState state_;
    test::FakeSeams seams_;
    RecordingNewNoteWindow window_;
    // Declared last, so it is built after the state, seams and window it is given and destroyed
    // before them.
    TFormNeu form_{state_, seams_, window_, nullptr};
};

TEST_F(FormNeuTest, OpensEmptyOnTheSimplePage) {
    // Dirties the title and the link option, then hides the dialog, so the reopening below must
    // reset both.
    TitleBox()->setText("alt");
    test::FindNamed<QCheckBox>(form_, "OptionMitVerweis")->setChecked(true);
    form_.hide();

    form_.OpenAt(QPoint(150, 150));

    EXPECT_TRUE(form_.isVisible());
    EXPECT_FALSE(form_.isModal());
    EXPECT_EQ(form_.windowTitle(), "neue Notiz anlegen");
    EXPECT_TRUE(TitleBox()->text().isEmpty());
    EXPECT_FALSE(test::FindNamed<QCheckBox>(form_, "OptionMitVerweis")->isChecked());
    auto* pages = test::FindNamed<QTabWidget>(form_, "RegisterNeu");
    EXPECT_EQ(pages->currentWidget()->objectName(), "SeiteEinfacheNotiz");
    EXPECT_EQ(window_.newReferences, 0);
}

TEST_F(FormNeuTest, TitleAndEnterMakesTheNoteAndShowsIt) {
    test::FindNamed<QCheckBox>(form_, "OptionMitVerweis")->setChecked(true);

    TypeTitleAndEnter("Neue Idee");

    EXPECT_FALSE(form_.isVisible());
    EXPECT_EQ(window_.shown, std::vector<std::string>{"4"});
    EXPECT_EQ(window_.links, std::vector<std::string>{" note://4_Neue_Idee "});
    EXPECT_EQ(state_.NoteTable.Cell(2, kNoteNumber), "4");
    EXPECT_EQ(state_.NoteTable.Cell(2, kNoteTitle), "Neue Idee");
    // The new note's text begins with a link to note 3, the note shown when the dialog opened.
    EXPECT_EQ(state_.NoteTable.Cell(2, kNoteText), "note://3_Erste_Idee ");
    EXPECT_TRUE(state_.NotesModified);
}

TEST_F(FormNeuTest, TakenTitleIsRefusedOnceAndMakesNothing) {
    // Differs from the stored title only in case and still counts as taken.
    TypeTitleAndEnter("ERSTE IDEE");

    EXPECT_FALSE(form_.isVisible());
    EXPECT_EQ(seams_.messages,
              std::vector<std::string>{"Eine Notiz mit diesem Titel gibt es schon"});
    EXPECT_TRUE(window_.shown.empty());
    EXPECT_TRUE(state_.NoteTable.Cell(2, kNoteNumber).empty());
    // A refused title uses up no note number.
    EXPECT_EQ(state_.MaxNoteNumber, 3);
}

// Typed titles are trimmed before the taken-title check and before storing: a trailing or leading
// blank still collides, blanks alone make nothing and show no message, and surrounding blanks are
// dropped from the stored title.
TEST_F(FormNeuTest, TheTitleCountsTrimmedAsTheNotesFileKeepsIt) {
    const struct {
        const char* typed;
        const char* message;  // empty: none
        const char* made;     // the new note's title; empty: no note
    } cases[] = {
        {"Erste Idee ", "Eine Notiz mit diesem Titel gibt es schon", ""},
        {" erste idee", "Eine Notiz mit diesem Titel gibt es schon", ""},
        {"   ", "", ""},
        {"  Neue Idee  ", "", "Neue Idee"},
    };
    for (const auto& c : cases) {
        // Return hides the dialog, so each case clears the logs and reopens it first.
        seams_.messages.clear();
        window_.shown.clear();
        form_.OpenAt(QPoint(150, 150));

        TypeTitleAndEnter(c.typed);

        EXPECT_EQ(seams_.messages, *c.message == '\0' ? std::vector<std::string>{}
                                                      : std::vector<std::string>{c.message})
            << c.typed;
        // Row 2 stays empty through the refused cases, so only the last case fills it.
        EXPECT_EQ(state_.NoteTable.Cell(2, kNoteTitle), c.made) << c.typed;
        EXPECT_EQ(window_.shown.size(), *c.made == '\0' ? 0u : 1u) << c.typed;
    }
}

TEST_F(FormNeuTest, CancelAndEscapeCloseWithoutANote) {
    // Three ways out: the Button2 button, Escape, and Return with an emptied title box.
    const std::function<void()> closers[] = {
        [this] { test::FindNamed<QPushButton>(form_, "Button2")->click(); },
        [this] { QTest::keyClick(TitleBox(), Qt::Key_Escape); },
        [this] {
            TitleBox()->clear();
            QTest::keyClick(TitleBox(), Qt::Key_Return);
        },
    };
    for (const auto& close : closers) {
        form_.OpenAt(QPoint(150, 150));
        TitleBox()->setText("Verworfen");
        close();
        EXPECT_FALSE(form_.isVisible());
    }
    EXPECT_TRUE(window_.shown.empty());
    EXPECT_TRUE(state_.NoteTable.Cell(2, kNoteNumber).empty());
    // None of the closings counts as a change.
    EXPECT_EQ(state_.ChangeCounter, 0);
}

TEST_F(FormNeuTest, TheReferencePageOpensTheTitleDataFormInstead) {
    auto* pages = test::FindNamed<QTabWidget>(form_, "RegisterNeu");
    EXPECT_EQ(pages->tabText(1), "Notiz mit Titeldaten (F3)");

    // Selecting the second tab alone is enough: the dialog hides and the window opens the
    // reference form instead.
    pages->setCurrentIndex(1);

    EXPECT_FALSE(form_.isVisible());
    EXPECT_EQ(window_.newReferences, 1);
    EXPECT_TRUE(window_.shown.empty());
}

TEST_F(FormNeuTest, OpensForANewNoteOnlyWhenThisComputerMayWrite) {
    form_.hide();
    const int counter = state_.ChangeCounter;
    window_.mayWrite = false;
    // With writing refused, the click does nothing: no commit, no dialog, no change counted.
    form_.NeueKarteClick();
    EXPECT_FALSE(form_.isVisible());
    EXPECT_EQ(window_.commits, 0);
    EXPECT_EQ(state_.ChangeCounter, counter);

    window_.mayWrite = true;
    // With writing allowed, the click commits the edited text once, shows the search tab, opens
    // the dialog and raises ChangeCounter by exactly 400.
    form_.NeueKarteClick();
    EXPECT_TRUE(form_.isVisible());
    EXPECT_EQ(window_.commits, 1);
    EXPECT_EQ(window_.searchTabsShown, 1);
    EXPECT_EQ(state_.ChangeCounter, counter + 400);
}

}  // namespace
}  // namespace tq
