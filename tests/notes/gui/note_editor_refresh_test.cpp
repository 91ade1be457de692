/*
 * Checks the editor panel's share of a refresh on the fixture panel. BeginRefresh empties the
 * first link tree and stops editor repaints, and EndRefresh turns repaints back on and then brings
 * the markers of the shown text into effect. When EndRefresh is told it is on the notes page, it
 * also takes the undo snapshot, clears EditorTextChanged, hides the undo icon and sets pin, lock,
 * caret and keywords. On other pages only the star and the line wrap follow the text. ShowCitation
 * and ShowNoteOfRefresh cover the citation panel and loading a note by its number.
 */
#include <gtest/gtest.h>
#include <QColor>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTreeWidget>
#include <string>
#include <utility>

#include "notes/gui/note_editor_fixture.h"
#include "notes/gui/note_editor_panel.h"
#include "platform/rich_text_memo.h"

namespace tq {
namespace {

// Each marker picture is a 4-by-4 pixmap of one colour, so pictures of different colours never
// compare equal as images.
QPixmap Filled(Qt::GlobalColor colour) {
    QPixmap picture(4, 4);
    picture.fill(colour);
    return picture;
}

// The editor's part of the deferred refresh, on the panel alone with note "Marker" shown.
class NoteEditorRefreshTest : public test::NoteEditorFixture {
  protected:
    // The text carries the #pin#, #lock#, #tag# and #nowordwrap# markers, and "Recht" is in
    // KeywordList, so the keyword panel has something to show.
    void StartWithMarkedNote() {
        AddNote(1, "Marker", "#pin# #lock# #tag# #nowordwrap# Recht", "202401010101");
        state_.KeywordList = {"Recht"};
        ShowPanel();
        panel_.ShowNote("Marker");
    }

    // The pixmap is turned into a QImage because QImage can be compared with == and QPixmap
    // cannot.
    QImage Picture(const char* marker) { return Find<QLabel>(marker)->pixmap().toImage(); }

    const MarkerPictures pictures_{Filled(Qt::red), Filled(Qt::green), Filled(Qt::blue),
                                   Filled(Qt::yellow)};
};

TEST_F(NoteEditorRefreshTest, OnTheNotesPageTheItemIsRenderedMarkedAndSnapshotted) {
    StartWithMarkedNote();
    // A stale node whose parent is the tree, so the tree owns it; it shows that BeginRefresh
    // empties the tree.
    new QTreeWidgetItem(panel_.BacklinkTree(0), QStringList{"alt"});
    state_.EditorTextChanged = true;
    // Both the changed flag and the visible undo icon are set up so that EndRefresh has something
    // to reset.
    Find<QLabel>("IconUndo")->show();

    panel_.BeginRefresh();
    EXPECT_EQ(panel_.BacklinkTree(0)->topLevelItemCount(), 0);
    // Repaints stay off between BeginRefresh and EndRefresh.
    EXPECT_FALSE(Editor()->updatesEnabled());
    panel_.EndRefresh(true, pictures_, 450);

    EXPECT_TRUE(Editor()->updatesEnabled());
    // The snapshot holds the whole raw text, markers included.
    EXPECT_EQ(panel_.UndoSnapshot, "#pin# #lock# #tag# #nowordwrap# Recht");
    EXPECT_FALSE(state_.EditorTextChanged);
    EXPECT_TRUE(Find<QLabel>("IconUndo")->isHidden());
    EXPECT_EQ(Picture("ImagePin"), pictures_.pinOn.toImage());
    EXPECT_EQ(Picture("ImageStern"), pictures_.starOn.toImage());
    EXPECT_FALSE(Find<QLabel>("IconLock")->isHidden());
    // #nowordwrap# turns line wrapping off.
    EXPECT_EQ(Editor()->lineWrapMode(), QTextEdit::NoWrap);
    // A short text gets the caret at its end.
    EXPECT_EQ(Editor()->CaretPosition(), Editor()->TextLength());
    // The keyword panel lists each found keyword followed by a space.
    EXPECT_EQ(Find<QLabel>("PanelVergebeneKeywords")->text(), "Recht ");
    EXPECT_FALSE(Find<QLabel>("PanelVergebeneKeywords")->isHidden());
}

TEST_F(NoteEditorRefreshTest, OnAnotherPageOnlyTheStarAndTheWrapFollowTheText) {
    StartWithMarkedNote();
    state_.EditorTextChanged = true;
    // The caret is moved to 0 to show that EndRefresh off the notes page leaves it where it is.
    Editor()->SetCaretPosition(0);
    // Kept to show that the pin picture is not touched off the notes page.
    const QImage pinBefore = Picture("ImagePin");

    panel_.EndRefresh(false, pictures_, 450);

    EXPECT_EQ(Picture("ImageStern"), pictures_.starOn.toImage());
    EXPECT_EQ(Editor()->lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_EQ(Picture("ImagePin"), pinBefore);
    EXPECT_TRUE(Find<QLabel>("IconLock")->isHidden());
    // Off the notes page no snapshot is taken and the changed flag stays set.
    EXPECT_TRUE(panel_.UndoSnapshot.empty());
    EXPECT_TRUE(state_.EditorTextChanged);
    EXPECT_EQ(Editor()->CaretPosition(), 0);
    EXPECT_TRUE(Find<QLabel>("PanelVergebeneKeywords")->isHidden());

    // Without markers the star is the empty one and the text wraps again.
    Editor()->SetText(QStringLiteral("Zeile"));
    panel_.EndRefresh(false, pictures_, 450);
    EXPECT_EQ(Picture("ImageStern"), pictures_.starOff.toImage());
    EXPECT_EQ(Editor()->lineWrapMode(), QTextEdit::WidgetWidth);
}

TEST_F(NoteEditorRefreshTest, TheNoteViewHidesTheCitationThatTheReferenceViewShows) {
    AddNote(1, "Kant", "Vernunft", "202401010101");
    ShowPanel();
    QFrame* citationPanel = Find<QFrame>("PanelVollzitat2");
    QLabel* citation = Find<QLabel>("LabelVollzitat");

    // Text, font family, panel height and the editor's top margin, in that order.
    panel_.ShowCitation("Rawls, J. (1971): Theory.", QStringLiteral("Courier"), 70, 85);
    EXPECT_FALSE(citationPanel->isHidden());
    EXPECT_EQ(citation->text(), "Rawls, J. (1971): Theory.");
    EXPECT_EQ(citation->font().family(), "Courier");
    // Only the family comes from the argument; the point size stays at state_.EditorFontSize.
    EXPECT_EQ(citation->font().pointSize(), state_.EditorFontSize);
    // The panel is as wide as the editor and as high as the third argument.
    EXPECT_EQ(citationPanel->size(), QSize(Editor()->width(), 70));
    EXPECT_EQ(panel_.EditorBorderSpacing().top(), 85);

    // Loading a note by number hides the citation again and sets both the top and right margins to
    // the second argument.
    panel_.ShowNoteOfRefresh("1", 30);
    EXPECT_TRUE(citationPanel->isHidden());
    EXPECT_EQ(panel_.EditorBorderSpacing(), QMargins(0, 30, 30, 0));
    EXPECT_EQ(Editor()->Text(), "Vernunft");
    EXPECT_EQ(state_.CurrentNoteNumber, "1");
}

TEST_F(NoteEditorRefreshTest, TheRefreshShowsTheNoteOfTheListRowsNumber) {
    // Two notes of one title, as an older notes file may hold them: each row opens its own.
    AddNote(1, "Kant", "Vernunft", "202401010101");
    AddNote(2, "Kant", "Urteilskraft", "202401010101");
    ShowPanel();
    // Note 2 is opened first so that a lookup by the shared title "Kant" could not pass by always
    // finding note 1.
    for (const auto& [number, text] : {std::pair{"2", "Urteilskraft"}, {"1", "Vernunft"}}) {
        panel_.ShowNoteOfRefresh(std::string(number), 30);
        EXPECT_EQ(Editor()->Text(), text);
        EXPECT_EQ(state_.CurrentNoteNumber, number);
        // CurrentItemKey follows the note number, not the title.
        EXPECT_EQ(state_.CurrentItemKey, number);
    }
    // An unknown number leaves the editor empty and sets CurrentNoteNumber to "-1".
    panel_.ShowNoteOfRefresh(std::string("7"), 30);
    EXPECT_TRUE(Editor()->Text().isEmpty());
    EXPECT_EQ(state_.CurrentNoteNumber, "-1");
}

}  // namespace
}  // namespace tq
