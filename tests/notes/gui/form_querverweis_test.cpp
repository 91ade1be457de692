/*
 * Exercises the cross-reference dialog TQVerweis in its two modes, links through OpenForLinks and
 * outline through OpenForOutline, against a recording window that fixes the rectangles the dialog
 * places itself by and logs links, outline nodes and editor focus. The fixture seeds two notes and
 * one reference, two of them stamped after RecentThreshold, so an opened dialog lists those recent
 * items plus one trailing empty line. The tests check searching, alphabetical order, selection and
 * linking, plain display of odd titles, outline nodes, and sizing: the height follows the line
 * count until it would reach near the main window's bottom.
 */
#include "notes/gui/form_querverweis.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <algorithm>
#include <string>
#include <vector>

#include "notes/list_records.h"
#include "support/fake_seams.h"
#include "support/find_named.h"

namespace tq {
namespace {

// Records what the dialog asks of the main window.
class RecordingCrossReferenceWindow : public CrossReferenceWindow {
  public:
    void InsertLinkAtEditorCaret(const std::string& link) override { links.push_back(link); }
    void CommitEditedText() override {}
    void FocusEditor() override { ++editorFocused; }
    bool OutlineTabShown() const override { return outlineShown; }
    void AddOutlineNode(const std::string& text) override { nodes.push_back(text); }
    // Links mode takes its position and width from this rectangle; the height is the dialog's own.
    QRect CrossReferenceDialogPlace() const override { return QRect(150, 150, 500, 950); }
    // Spans 100 to 1100 vertically, so a long list stops the dialog at 1100 - 50 = 1050.
    QRect MainWindowBounds() const override { return QRect(100, 100, 1200, 1000); }
    // Outline mode sits right of the outline: x = 100 + 300 + 50 = 450.
    int OutlineWidth() const override { return 300; }

    std::vector<std::string> links;
    std::vector<std::string> nodes;
    int editorFocused = 0;
    bool outlineShown = true;
};

class FormQuerverweisTest : public testing::Test {
  protected:
    FormQuerverweisTest() {
        state_.AllocateTables(100);
        // Items changed after this stamp are the recent ones shown on opening; "Alte Notiz" is
        // older and appears only through a search.
        state_.RecentThreshold = "202601000000";
        test::PutNote(state_, 1, {"12", "Erste Ideen", "202602010000", "Medien"});
        test::PutNote(state_, 2, {"13", "Alte Notiz", "202501010000", "Medien"});
        // The reference is listed as author, year in brackets, then title: "Kunz (2001) Neue
        // Medien".
        test::PutReference(state_, 3, {"345", "2001", "202602020000", "", "Kunz", "Neue Medien"});
    }

    // Enough recent notes to scroll the list, titled so that they sort after the others.
    void PutManyNotes() {
        // Rows 10 to 89 give 80 recent notes whose text holds "Medien", so a search for "medien"
        // yields 83 hits and 84 lines with the empty one.
        for (int row = 10; row < 90; ++row) {
            test::PutNote(
                state_, row,
                {std::to_string(row), "Zettel " + std::to_string(row), "202603010000", "Medien"});
        }
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < List()->count(); ++i) {
            lines.push_back(List()->item(i)->text().toStdString());
        }
        return lines;
    }
    QListWidget* List() const { return test::FindNamed<QListWidget>(dialog_, "QListe"); }
    QLineEdit* Search() const { return test::FindNamed<QLineEdit>(dialog_, "QSuche"); }
    QPushButton* Button(const char* name) const {
        return test::FindNamed<QPushButton>(dialog_, name);
    }
    QString HitCount() const {
        return test::FindNamed<QLabel>(dialog_, "LabelTrefferzahl")->text();
    }
    // Calls the click handler directly, without mouse events.
    void Select(int line) {
        List()->setCurrentRow(line);
        dialog_.QListeClick();
    }

    ProgramState state_;
    test::FakeSeams seams_;
    RecordingCrossReferenceWindow window_;
    TQVerweis dialog_{state_, seams_, window_, nullptr};
};

TEST_F(FormQuerverweisTest, OpensForLinksWithTheRecentItemsAndOneEmptyLine) {
    // Filled beforehand so the opening must clear it.
    Search()->setText(QStringLiteral("alt"));
    dialog_.OpenForLinks();
    EXPECT_TRUE(dialog_.isVisible());
    EXPECT_EQ(dialog_.windowTitle(), QStringLiteral("Querverweise (F9)"));
    EXPECT_TRUE(Button("ButtonAnlegen")->isVisible());
    EXPECT_FALSE(Button("ButtonGliedern")->isVisible());
    EXPECT_TRUE(Search()->text().isEmpty());
    // Recent items newest first, the reference ahead of "Erste Ideen", with the empty line last;
    // three lines give a height of 3 × 30 + 170 = 260.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Kunz (2001) Neue Medien", "Erste Ideen", ""}));
    // Placed by the window's rule, then as high as three lines need.
    EXPECT_EQ(dialog_.geometry(), QRect(150, 150, 500, 3 * 30 + 170));
}

TEST_F(FormQuerverweisTest, TypingSearchesFromTheSecondByte) {
    dialog_.OpenForLinks();
    // One typed character does not search: the list keeps its three lines and no hit count is
    // shown.
    QTest::keyClicks(Search(), QStringLiteral("m"));
    EXPECT_EQ(Lines().size(), 3U);
    EXPECT_TRUE(HitCount().isEmpty());
    // "med" matches all three items, so the older note now appears too, after the two recent ones.
    QTest::keyClicks(Search(), QStringLiteral("ed"));
    EXPECT_EQ(HitCount(), QStringLiteral("3 Treffer"));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Kunz (2001) Neue Medien", "Erste Ideen",
                                                 "Alte Notiz", ""}));
    // "med neue" is matched word by word, and only the reference holds both words.
    QTest::keyClicks(Search(), QStringLiteral(" neue"));
    EXPECT_EQ(HitCount(), QStringLiteral("1 Treffer"));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Kunz (2001) Neue Medien", ""}));
}

TEST_F(FormQuerverweisTest, AToZPutsTheEmptyLineFirstAndScrollsPastIt) {
    PutManyNotes();
    dialog_.OpenForLinks();
    QTest::keyClicks(Search(), QStringLiteral("medien"));
    // Sorting A to Z moves the empty line to the top; the check on indexAt shows the view scrolled
    // so row 1 is the first visible.
    test::FindNamed<QCheckBox>(dialog_, "OptionSortAlphabet")->click();
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 84U);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "Alte Notiz");
    EXPECT_EQ(lines[2], "Erste Ideen");
    EXPECT_EQ(lines[3], "Kunz (2001) Neue Medien");
    EXPECT_EQ(List()->indexAt(QPoint(2, 2)).row(), 1);
    // Many lines: down to 50 pixels above the main window's bottom.
    EXPECT_EQ(dialog_.geometry().bottom() + 1, 100 + 1000 - 50);

    // The recent items come newest first, whatever the box says.
    dialog_.QuerverweisAllesZeigenClick();
    EXPECT_EQ(Lines().back(), "");
}

TEST_F(FormQuerverweisTest, TheSelectedHitIsLinkedAndTheEmptyLineIsNoSelection) {
    dialog_.OpenForLinks();
    // Creating with nothing selected adds no link.
    Button("ButtonAnlegen")->click();
    // Row 2 is the empty line: it shows no title, and neither the button nor a double click links
    // anything.
    Select(2);
    EXPECT_TRUE(test::FindNamed<QLabel>(dialog_, "AnzeigeTitel")->text().isEmpty());
    Button("ButtonAnlegen")->click();
    dialog_.QListeDblClick();
    EXPECT_TRUE(window_.links.empty());

    Select(1);
    EXPECT_EQ(test::FindNamed<QLabel>(dialog_, "AnzeigeTitel")->text(),
              QStringLiteral("Erste Ideen"));
    // Links "Erste Ideen" and clears the list's selection.
    Button("ButtonAnlegen")->click();
    EXPECT_TRUE(List()->selectedItems().isEmpty());
    Select(0);
    dialog_.QListeDblClick();
    // A note link is the number and title with blanks as underscores; a reference link uses the
    // listed author, year and title in the same way.
    EXPECT_EQ(window_.links, (std::vector<std::string>{" note://12_Erste_Ideen ",
                                                       " ref://345_Kunz_(2001)_Neue_Medien "}));
    EXPECT_TRUE(window_.nodes.empty());
}

// A title that looks like HTML is shown as typed, in the label and in its tool tip, which Qt
// reads as HTML whenever it looks like HTML.
TEST_F(FormQuerverweisTest, TheChosenTitleShowsAsTyped) {
    const std::string title = "Notes on <b>Quindles</b> &lt;draft&gt;";
    test::PutNote(state_, 4, {"14", title, "202601150000", "Medien"});
    dialog_.OpenForLinks();
    const std::vector<std::string> lines = Lines();
    const auto line = std::find(lines.begin(), lines.end(), title);
    ASSERT_NE(line, lines.end());
    Select(static_cast<int>(line - lines.begin()));

    const QLabel* chosen = test::FindNamed<QLabel>(dialog_, "AnzeigeTitel");
    EXPECT_EQ(chosen->textFormat(), Qt::PlainText);
    QTextDocument tip;
    // Decodes the tool tip the way Qt would show it, so the test passes whether it is escaped HTML
    // or plain text, as long as the shown text equals the title.
    if (Qt::mightBeRichText(chosen->toolTip())) {
        tip.setHtml(chosen->toolTip());
    } else {
        tip.setPlainText(chosen->toolTip());
    }
    EXPECT_EQ(tip.toPlainText().toStdString(), title);
}

// A title with line breaks, as a vault file name can give, is one row of the list, its breaks
// shown as blanks.
TEST_F(FormQuerverweisTest, ATitleWithLineBreaksIsOneRow) {
    // Each CRLF, LF and lone CR becomes one blank, so the trailing CR leaves a trailing blank in
    // the listed line.
    test::PutNote(state_, 4, {"14", "Zeile eins\r\nZeile zwei\nZeile drei\r", "202601150000", "x"});
    dialog_.OpenForOutline();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Kunz (2001) Neue Medien", "Erste Ideen",
                                                 "Zeile eins Zeile zwei Zeile drei ", ""}));
    // Equal row heights prove the broken title takes a single line.
    EXPECT_EQ(List()->visualItemRect(List()->item(1)).height(),
              List()->visualItemRect(List()->item(2)).height());
}

TEST_F(FormQuerverweisTest, OutlineModeAddsNodesOnlyWhileTheOutlineIsShown) {
    dialog_.OpenForOutline();
    EXPECT_EQ(dialog_.windowTitle(), QStringLiteral("Gliedern"));
    EXPECT_FALSE(Button("ButtonAnlegen")->isVisible());
    EXPECT_TRUE(Button("ButtonGliedern")->isVisible());
    // Beside the outline, 400 wide; the fill sets the height for its three lines.
    EXPECT_EQ(dialog_.geometry(), QRect(100 + 300 + 50, 100 + 280, 400, 3 * 30 + 170));

    Select(1);
    // In outline mode a double click neither links nor adds a node.
    dialog_.QListeDblClick();
    EXPECT_TRUE(window_.links.empty());
    EXPECT_TRUE(window_.nodes.empty());

    // With the outline hidden, the button shows a message and adds nothing, even with "Erste
    // Ideen" selected.
    window_.outlineShown = false;
    Button("ButtonGliedern")->click();
    EXPECT_EQ(seams_.messages,
              std::vector<std::string>{"Oops... Bitte wechseln Sie in die Gliederungsansicht"});
    EXPECT_TRUE(window_.nodes.empty());

    window_.outlineShown = true;
    // The selection from row 1 still holds, so this click adds the node for "Erste Ideen".
    Button("ButtonGliedern")->click();
    // The empty line selects nothing, so the following click adds no second node.
    Select(2);
    Button("ButtonGliedern")->click();
    // A node is the title, a fixed run of blanks, then "(#" and the note number.
    EXPECT_EQ(window_.nodes,
              std::vector<std::string>{"Erste Ideen" + std::string(108, ' ') + "(#12"});
}

TEST_F(FormQuerverweisTest, TheChosenTitleNeitherStaysNorMovesTheList) {
    const std::string longTitle =
        "Eine Notiz mit einem sehr langen Titel, der in keiner Zeile Platz hat, weil er von den "
        "Medien, ihrer Geschichte und ihren Theorien und noch vielem mehr handelt";
    test::PutNote(state_, 4, {"14", longTitle, "202601150000", "Medien"});
    QLabel* chosen = test::FindNamed<QLabel>(dialog_, "AnzeigeTitel");
    const std::pair<const char*, void (TQVerweis::*)()> modes[] = {
        {"links", &TQVerweis::OpenForLinks}, {"outline", &TQVerweis::OpenForOutline}};
    for (const auto& [name, open] : modes) {
        SCOPED_TRACE(name);
        (dialog_.*open)();
        // Lets the opening's layout settle before the list's position is measured.
        QCoreApplication::processEvents();
        EXPECT_TRUE(chosen->text().isEmpty());
        ASSERT_EQ(Lines()[2], longTitle);
        const QPoint listTop = List()->mapTo(&dialog_, QPoint(0, 0));
        const QPoint onLong = List()->visualItemRect(List()->item(2)).center();

        // The two clicks of a double click, with the window's events between them.
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, onLong);
        QCoreApplication::processEvents();
        EXPECT_TRUE(chosen->text().startsWith(QStringLiteral("Eine Notiz mit")));
        // Filling the title label with the long title must not push the list down.
        EXPECT_EQ(List()->mapTo(&dialog_, QPoint(0, 0)), listTop);
        // The double click keeps row 2 current; in links mode it links the note, in outline mode
        // it adds nothing.
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, onLong);
        EXPECT_EQ(List()->currentRow(), 2);
        dialog_.hide();
    }
    // Exactly one link, made in links mode and equal to CrossReferenceLink of the third hit.
    EXPECT_EQ(window_.links, std::vector<std::string>{CrossReferenceLink(dialog_.Hits()[2])});
}

TEST_F(FormQuerverweisTest, EscapeAndCloseHideTheDialog) {
    dialog_.OpenForLinks();
    // Escape in the search box hides the dialog.
    QTest::keyClick(Search(), Qt::Key_Escape);
    EXPECT_FALSE(dialog_.isVisible());
    dialog_.OpenForLinks();
    // Button1 hides it as well; across both closings the editor is focused once.
    Button("Button1")->click();
    EXPECT_FALSE(dialog_.isVisible());
    EXPECT_EQ(window_.editorFocused, 1);
}

}  // namespace
}  // namespace tq
