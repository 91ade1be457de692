/*
 * Tests the search tab's result list on its own, against a fake window that records shown notes,
 * links, commits, focus, copies, pastes and the refresh calls it receives. The tests cover Enter
 * searching with a hit count, AlleAnzeigenClick listing recent records and handing the first note
 * to the window, the sort and starred options, clicks, shift-clicks and arrow keys, bringing the
 * current item to the top, where the popup offers copy and paste, focus queries, and the painted
 * icons and highlight. Each test writes its records into state_'s tables and reads the grid by
 * column, then row.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <string>

#include "notes/gui/fake_search_tab_window.h"
#include "notes/gui/search_tab.h"
#include "notes/list_records.h"
#include "platform/string_grid.h"
#include "support/fake_seams.h"
#include "support/find_named.h"

namespace tq {
namespace {

using test::FindNamed;

// Grid cells are addressed column first, so every read of a title passes this column before the
// row.
constexpr int kTitleColumn = SearchTab::kTitleColumn;

// The search tab alone with its result list; each test puts its own records into the tables.
class SearchTabListTest : public testing::Test {
  protected:
    // Twenty rows per table, more than any test writes.
    SearchTabListTest() { state_.AllocateTables(20); }

    void AddNote(int row, const std::string& title, const std::string& text,
                 const std::string& stamp) {
        test::PutNote(state_, row, {std::to_string(row), title, stamp, text});
    }

    QLineEdit* Box() { return FindNamed<QLineEdit>(tab_, "SuchEingabe"); }
    StringGrid* Grid() { return FindNamed<StringGrid>(tab_, "Liste"); }
    QString HitCount() { return FindNamed<QLabel>(tab_, "LabelTrefferzahl")->text(); }
    QAction* Item(const char* name) { return FindNamed<QAction>(tab_, name); }

    // Reads every grid row, including an empty one, so a search without hits yields one empty
    // title.
    QStringList GridTitles() {
        QStringList titles;
        for (int row = 0; row < Grid()->RowCount(); ++row) {
            titles << Grid()->Cell(kTitleColumn, row);
        }
        return titles;
    }

    // Clears the box, types the query key by key and presses Return, so the search goes through
    // the same key handling as a user's.
    void Search(const QString& query) {
        Box()->clear();
        QTest::keyClicks(Box(), query);
        QTest::keyClick(Box(), Qt::Key_Return);
    }

    ProgramState state_;
    test::FakeSeams seams_;
    test::FakeSearchTabWindow window_;
    SearchTab tab_{state_, seams_, window_};
};

TEST_F(SearchTabListTest, EnterSearchesAndListsHitsWithTheirCount) {
    AddNote(1, "Kant und die Vernunft", "Die Kritik der reinen Vernunft", "202401010101");
    AddNote(2, "Hegel", "Der Geist", "202402010101");
    test::PutReference(state_, 1,
                       {"1", "1781", "202301010101", "", "Kant", "Kritik der reinen Vernunft"});
    test::PutReference(state_, 2, {"2", "1748", "202501010101", "Skepsis", "Hume", "Enquiry"});

    // Note 1 and reference 1 contain "vernunft", while note 2 and reference 2 do not.
    Search("vernunft");

    // A reference's title is built from author, year in brackets and title; the 2024 note is
    // listed before the 2023 reference.
    EXPECT_EQ(GridTitles(),
              QStringList({"Kant und die Vernunft", "Kant (1781) Kritik der reinen Vernunft"}));
    EXPECT_EQ(Grid()->Row(), 0);
    // The count includes the reference, although the label says Notizen.
    EXPECT_EQ(HitCount(), "2 Notizen");
    EXPECT_EQ(state_.LastSearchQuery, "vernunft");

    Search("nirgends");
    // No hit still leaves one empty row.
    EXPECT_EQ(GridTitles(), QStringList({""}));
    EXPECT_EQ(HitCount(), "0 Notizen");
}

// One count of the records serves the hit count and the list; the first note listed is shown.
TEST_F(SearchTabListTest, ShowAllCountsEveryRecordListsTheRecentOnesAndShowsTheFirstNote) {
    AddNote(1, "Alt", "a", "202301010101");
    AddNote(2, "Neu", "b", "202401010101");
    test::PutReference(state_, 1, {"1", "", "202201010101"});
    Box()->setText(QStringLiteral("Suche"));

    tab_.AlleAnzeigenClick();

    EXPECT_EQ(Box()->text(), "");
    // The reference counts toward the 3 but is not among the listed titles.
    EXPECT_EQ(HitCount(), "3 Notizen");
    EXPECT_EQ(state_.NoteCount, 2);
    EXPECT_EQ(state_.ReferenceCount, 1);
    EXPECT_EQ(GridTitles(), QStringList({"Neu", "Alt"}));
    // The newest note, 2, is the first listed, so it is the one handed to the window.
    EXPECT_EQ(window_.shownNotes, std::vector<std::string>{"2"});
}

TEST_F(SearchTabListTest, AlphabeticalOptionResortsAndIsKept) {
    AddNote(1, "Zettel", "Ordnung", "202401010101");
    AddNote(2, "Ärger", "Ordnung", "202301010101");
    AddNote(3, "Archiv", "Ordnung", "202201010101");
    Search("ordnung");
    EXPECT_EQ(GridTitles(), QStringList({"Zettel", "Ärger", "Archiv"}));

    // Checking the option resorts the current hits at once, with no new search; Ärger sorts after
    // Zettel here.
    FindNamed<QCheckBox>(tab_, "OptionAlphaSortIdee")->setChecked(true);
    EXPECT_EQ(GridTitles(), QStringList({"Archiv", "Zettel", "Ärger"}));
    // The choice is stored in the settings under this key.
    EXPECT_TRUE(state_.Settings.GetSettingBool("optionalphasortidee", false));
}

TEST_F(SearchTabListTest, OnlyStarredWithEmptyBoxSearchesTagAndBack) {
    AddNote(1, "Gewöhnlich", "nichts", "202401010101");
    AddNote(2, "Wichtig", "Merken #tag#", "202301010101");
    tab_.AlleAnzeigenClick();
    EXPECT_EQ(GridTitles(), QStringList({"Gewöhnlich", "Wichtig"}));

    auto* onlyStarred = FindNamed<QCheckBox>(tab_, "OptionNurMarkierteZeigen");
    // With the box empty, checking the option puts "tag" into the box and searches for it;
    // unchecking it empties the box and lists everything again.
    onlyStarred->setChecked(true);
    EXPECT_EQ(Box()->text(), "tag");
    EXPECT_EQ(GridTitles(), QStringList({"Wichtig"}));
    EXPECT_EQ(HitCount(), "1 Notizen");

    onlyStarred->setChecked(false);
    EXPECT_EQ(Box()->text(), "");
    EXPECT_EQ(GridTitles(), QStringList({"Gewöhnlich", "Wichtig"}));
    EXPECT_EQ(HitCount(), "2 Notizen");
}

TEST_F(SearchTabListTest, OneLetterQueryAndEnterOnOtherPageLeaveTheListAlone) {
    AddNote(1, "Alpha", "a", "202401010101");
    tab_.AlleAnzeigenClick();
    // A query of one letter does not search: the list and the last query stay as they were.
    Search("x");
    EXPECT_EQ(GridTitles(), QStringList({"Alpha"}));
    EXPECT_TRUE(state_.LastSearchQuery.empty());

    // Away from the main page, a typed letter only posts a timed message.
    window_.mainPageShown = false;
    QTest::keyClick(Box(), Qt::Key_A);
    ASSERT_FALSE(seams_.timedMessages.empty());
    EXPECT_EQ(seams_.timedMessages.back(), "Suchanfrage --> Wechsel zur Registerkarte \"Start\"");
}

TEST_F(SearchTabListTest, ShowAllListsRecentItemsShowsTheFirstNoteAndFocusesOnlyOnTheSearchTab) {
    const struct {
        bool mainPage;
        bool searchTab;
        bool editorChanged;
        bool focused;
    } cases[] = {{true, true, false, true}, {true, false, true, false}, {false, true, true, false}};
    AddNote(1, "Eins", "x", "202401010101");
    AddNote(2, "Zwei", "x", "202301010101");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mainPage << c.searchTab << c.editorChanged);
        test::FakeSearchTabWindow window;
        window.mainPageShown = c.mainPage;
        window.searchTabShown = c.searchTab;
        // A new window and tab per case, sharing state_ and seams_, so that only the case's flags
        // differ.
        SearchTab tab(state_, seams_, window);
        FindNamed<QLineEdit>(tab, "SuchEingabe")->setText(QStringLiteral("alt"));
        FindNamed<QFrame>(tab, "PanelKombinierterSchlagwoerter")->show();
        state_.EditorTextChanged = c.editorChanged;
        window.focusTarget = FocusControl::kFeldInhalt;

        tab.AlleAnzeigenClick();

        EXPECT_EQ(window.commits, c.editorChanged ? 1 : 0);
        EXPECT_TRUE(FindNamed<QLineEdit>(tab, "SuchEingabe")->text().isEmpty());
        EXPECT_TRUE(FindNamed<QFrame>(tab, "PanelKombinierterSchlagwoerter")->isHidden());
        EXPECT_EQ(window.shownNotes, std::vector<std::string>{"1"});
        EXPECT_EQ(FindNamed<StringGrid>(tab, "Liste")->RowCount(), 2);
        EXPECT_EQ(window.focusTarget,
                  c.focused ? FocusControl::kSuchEingabe : FocusControl::kFeldInhalt);
        // Every case restarts the refresh once.
        EXPECT_EQ(window.restarts, 1);
    }
}

TEST_F(SearchTabListTest, AReferenceOnTopIsNotShownByTheList) {
    AddNote(1, "Eins", "x", "202301010101");
    test::PutReference(state_, 1, {"1", "1781", "202401010101", "", "Kant", "Kritik"});
    tab_.AlleAnzeigenClick();
    ASSERT_EQ(GridTitles(), QStringList({"Kant (1781) Kritik", "Eins"}));
    // The reference is newer and comes first, so no note is handed to the window.
    EXPECT_TRUE(window_.shownNotes.empty());
}

TEST_F(SearchTabListTest, ClickOnEmptyRowSelectsFirstAndArrowKeysMoveSelection) {
    AddNote(1, "Eins", "x", "202401010101");
    AddNote(2, "Zwei", "x", "202301010101");
    tab_.AlleAnzeigenClick();
    // The recent list leaves no empty row at the end; add one to click on.
    Grid()->SetRowCount(3);
    tab_.show();
    Grid()->SetRow(2);
    // Reset, so the counts below come from the click alone.
    window_.stops = window_.enables = 0;
    tab_.ListeClick(Qt::NoModifier);
    // A click on the empty row selects the first row and puts the focus on the list.
    EXPECT_EQ(Grid()->Row(), 0);
    EXPECT_EQ(window_.focusTarget, FocusControl::kListe);
    // The refresh is stopped first and then started, as it was not running.
    EXPECT_EQ(window_.stops, 1);
    EXPECT_EQ(window_.enables, 1);
    EXPECT_TRUE(window_.links.empty());

    // Arrow keys in the box move the grid's selection and leave the focus on the box.
    QTest::keyClick(Box(), Qt::Key_Down);
    EXPECT_EQ(Grid()->Row(), 1);
    QTest::keyClick(Box(), Qt::Key_Up);
    EXPECT_EQ(Grid()->Row(), 0);
    EXPECT_EQ(window_.focusTarget, FocusControl::kSuchEingabe);
}

TEST_F(SearchTabListTest, AClickGreysTheOutlineAndAShiftClickLinksTheShownItemWithTheClickedOne) {
    AddNote(1, "Eins", "x", "202401010101");
    AddNote(2, "Zwei", "x", "202301010101");
    test::PutReference(state_, 3, {"7", "1781", "202201010101", "", "Kant", "Kritik"});
    tab_.AlleAnzeigenClick();
    ASSERT_EQ(GridTitles(), QStringList({"Eins", "Zwei", "Kant (1781) Kritik"}));

    window_.outlineTabShown = true;
    // With the outline tab shown, a plain click emits this signal once and makes no link.
    QSignalSpy greyed(&tab_, &SearchTab::ListTookTheSelection);
    Grid()->SetRow(1);
    tab_.ListeClick(Qt::NoModifier);
    EXPECT_EQ(greyed.count(), 1);
    EXPECT_TRUE(window_.links.empty());

    const struct {
        ViewKind shown;
        int clickedRow;
        std::pair<std::string, std::string> link;
    } cases[] = {
        {ViewKind::kNote, 1, {"N1", "N2"}},
        {ViewKind::kReference, 0, {"L3", "N1"}},
    };
    state_.CurrentNoteNumber = "1";
    state_.CurrentReferenceId = "7";
    // The shown item comes from ViewMode and the current note or reference; the link always goes
    // from the shown item to the clicked row, and the selection stays on the clicked row.
    for (const auto& c : cases) {
        window_.links.clear();
        state_.ViewMode = c.shown;
        Grid()->SetRow(c.clickedRow);
        tab_.ListeClick(Qt::ShiftModifier);
        EXPECT_EQ(window_.links, (std::vector{c.link})) << c.link.first;
        EXPECT_EQ(Grid()->Row(), c.clickedRow);
    }
}

TEST_F(SearchTabListTest, CurrentItemComesToTopMovedOrInserted) {
    AddNote(1, "Eins", "x", "202401010101");
    AddNote(2, "Zwei", "x", "202301010101");
    test::PutReference(state_, 2, {"2", "1781", "202201010101", "", "Kant", "Kritik"});
    tab_.AlleAnzeigenClick();
    ASSERT_EQ(GridTitles(), QStringList({"Eins", "Zwei", "Kant (1781) Kritik"}));

    state_.ViewMode = ViewKind::kNote;
    state_.CurrentNoteNumber = "2";
    // Note 2 is listed at row 1, so it moves to row 0 and the rows above it shift down.
    tab_.BringCurrentItemToTop("Zwei");
    EXPECT_EQ(GridTitles(), QStringList({"Zwei", "Eins", "Kant (1781) Kritik"}));

    // Reference 2 is listed, but note 3 is not: it comes in as a new first row.
    state_.CurrentNoteNumber = "3";
    tab_.BringCurrentItemToTop("Neu");
    EXPECT_EQ(GridTitles(), QStringList({"Neu", "Zwei", "Eins", "Kant (1781) Kritik"}));
    // The inserted row is selected.
    EXPECT_EQ(Grid()->Row(), 0);
}

TEST_F(SearchTabListTest, PopupOffersCopyAndPasteOnlyOnTheEditorAndHandsThemToIt) {
    auto* popup = FindNamed<QMenu>(tab_, "PopupListe");
    EXPECT_EQ(popup->actions(), (QList<QAction*>{Item("MenueLock"), Item("MenuPopupKopieren"),
                                                 Item("MenuPopupEinfuegen")}));
    EXPECT_EQ(Item("MenueLock")->text(), "Schreibschutz an/aus");
    EXPECT_EQ(Item("MenuPopupKopieren")->text(), "kopieren");
    EXPECT_EQ(Item("MenuPopupEinfuegen")->text(), "einfügen");

    // On the grid the popup hides copy and paste but keeps the lock.
    tab_.PopupListePopup(Grid(), QPoint(10, 10));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FALSE(Item("MenuPopupKopieren")->isVisible());
    EXPECT_FALSE(Item("MenuPopupEinfuegen")->isVisible());
    EXPECT_TRUE(Item("MenueLock")->isVisible());
    popup->hide();

    QWidget editor;
    // Any widget other than the grid gets copy and paste.
    tab_.PopupListePopup(&editor, QPoint(10, 10));
    EXPECT_TRUE(Item("MenuPopupKopieren")->isVisible());
    EXPECT_TRUE(Item("MenuPopupEinfuegen")->isVisible());
    popup->hide();

    // The actions only count calls on the window; the tab does not copy or paste itself.
    Item("MenuPopupKopieren")->trigger();
    EXPECT_EQ(window_.copies, 1);
    EXPECT_EQ(window_.pastes, 0);
    Item("MenuPopupEinfuegen")->trigger();
    EXPECT_EQ(window_.pastes, 1);
}

TEST_F(SearchTabListTest, TheRightButtonOpensThePopupOnTheListAndSelectsTheRowUnderIt) {
    for (int row = 1; row <= 4; ++row) {
        AddNote(row, "Notiz " + std::to_string(row), "x", "20240101010" + std::to_string(row));
    }
    tab_.AlleAnzeigenClick();
    tab_.show();
    auto* popup = FindNamed<QMenu>(tab_, "PopupListe");

    // A left press stops the refresh and opens no popup; a right press opens the popup without
    // stopping again.
    tab_.ListeMouseDown(Qt::LeftButton, QPoint(5, 5));
    EXPECT_EQ(window_.stops, 1);
    EXPECT_FALSE(popup->isVisible());

    tab_.ListeMouseDown(Qt::RightButton, QPoint(5, 5));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FALSE(Item("MenuPopupKopieren")->isVisible());
    EXPECT_EQ(window_.stops, 1);
    popup->hide();

    // One pixel inside the third row.
    const int third = Grid()->rowViewportPosition(2) + 1;
    tab_.ListeMouseUp(Qt::LeftButton, QPoint(5, third));
    EXPECT_EQ(Grid()->Row(), 0);
    // Releasing the left button keeps the selection, while the right button selects the row under
    // the pointer.
    tab_.ListeMouseUp(Qt::RightButton, QPoint(5, third));
    EXPECT_EQ(Grid()->Row(), 2);
}

TEST_F(SearchTabListTest, TellsWhereTheFocusIsAndPutsTheCaretBehindTheQuery) {
    tab_.show();
    Box()->setText(QStringLiteral("Vernunft"));
    Box()->setCursorPosition(0);
    tab_.FocusSearchBoxAtEnd();
    EXPECT_TRUE(tab_.SearchBoxActive());
    EXPECT_FALSE(tab_.ListActive());
    // 8 is the length of "Vernunft", so the caret ends up behind the query.
    EXPECT_EQ(Box()->cursorPosition(), 8);

    Grid()->setFocus();
    EXPECT_TRUE(tab_.ListActive());
    EXPECT_FALSE(tab_.SearchBoxActive());

    // A box that cannot be seen takes neither the focus nor the caret.
    Box()->hide();
    Box()->setCursorPosition(0);
    tab_.FocusSearchBoxAtEnd();
    EXPECT_TRUE(tab_.SearchBoxHidden());
    EXPECT_TRUE(tab_.ListActive());
    EXPECT_EQ(Box()->cursorPosition(), 0);
}

// Counts the pixels of a region that differ from the list's background.
int DrawnPixels(const QImage& image, const QRect& region, QRgb background) {
    // QRect's right and bottom are inclusive, hence the <= bounds.
    int drawn = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            drawn += image.pixel(x, y) != background ? 1 : 0;
        }
    }
    return drawn;
}

TEST_F(SearchTabListTest, PinnedAndStarredRowsDrawTheirPicture) {
    AddNote(1, "Angeheftet", "#pin#", "202001010101");
    AddNote(2, "Markiert", "#tag#", "202401010101");
    AddNote(3, "Schlicht", "nichts", "202301010101");
    tab_.SetUpListColours();
    tab_.SetUpListColumns();
    // The colour set up by SetUpListColours.
    EXPECT_EQ(tab_.ListSelectionColour, QColor(0xEA, 0xEA, 0xEA));
    tab_.resize(300, 800);
    tab_.show();
    // Without and with the two excerpt lines, at the row heights the window gives them.
    const struct {
        bool details;
        int rowHeight;
    } looks[] = {{false, 18}, {true, 65}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.details);
        tab_.SetListDetailsShown(look.details);
        // FitListRows takes the row height and five times that height, for each look.
        tab_.FitListRows(look.rowHeight, look.rowHeight * 5);
        tab_.AlleAnzeigenClick();
        ASSERT_EQ(GridTitles(), QStringList({"Angeheftet", "Markiert", "Schlicht"}));
        // Selects the plain row; because the background is sampled per row at its left edge, a
        // row's selection colour counts as background.
        Grid()->SetRow(2);

        const QImage image = Grid()->viewport()->grab().toImage();
        // The picture is drawn 6 pixels into the cell, so the cell's first column is background.
        const auto drawnInIconCell = [&](int row) {
            const int top = Grid()->rowViewportPosition(row);
            const QRect cell(0, top, Grid()->columnWidth(0), Grid()->rowHeight(row));
            return DrawnPixels(image, cell, image.pixel(0, top));
        };
        // More than 20 changed pixels count as a drawn picture; the plain row must have none.
        EXPECT_GT(drawnInIconCell(0), 20);
        EXPECT_GT(drawnInIconCell(1), 20);
        EXPECT_EQ(drawnInIconCell(2), 0);
    }
}

// Selecting row 0 paints it in the selection colour only while it holds a hit.
TEST_F(SearchTabListTest, OnlyARowWithAHitIsHighlighted) {
    tab_.SetUpListColours();
    tab_.SetUpListColumns();
    tab_.resize(300, 400);
    tab_.show();
    const QRgb selection = tab_.ListSelectionColour.rgb();
    const auto titleCellColour = [&] {
        const QImage image = Grid()->viewport()->grab().toImage();
        // Samples 2 pixels inside the title column, 1 pixel below the top of row 0.
        const int x = Grid()->columnViewportPosition(kTitleColumn) + 2;
        return image.pixel(x, Grid()->rowViewportPosition(0) + 1);
    };

    AddNote(1, "Treffer", "Text", "202401010101");
    tab_.AlleAnzeigenClick();
    Grid()->SetRow(0);
    EXPECT_EQ(titleCellColour(), selection);

    Search("nirgends");
    ASSERT_GE(Grid()->RowCount(), 1);
    ASSERT_EQ(Grid()->Cell(kTitleColumn, 0), "");
    Grid()->SetRow(0);
    // The empty row left by a search without hits is selected but not painted in the selection
    // colour.
    EXPECT_NE(titleCellColour(), selection);
}

}  // namespace
}  // namespace tq
