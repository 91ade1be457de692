/*
 * Exercises link handling in the main window's note editor panel: double clicks on note links,
 * FollowLink for file, reference and web links, the three back-link trees, what those trees accept
 * by drag, and the two-way link made by shift-clicking the result list. StartShown gives an active
 * window so mouse and focus events reach its widgets, and ShowListed brings an added note into the
 * editor. FakeSeams records opened targets, messages and the clock the code reads.
 */
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QTreeWidget>

#include "app/gui/fenster_fixture.h"
#include "base/shell_open.h"
#include "notes/gui/note_editor_panel.h"
#include "platform/rich_text_memo.h"
#include "platform/string_grid.h"

namespace tq {
namespace {

// A shown main window whose list holds the notes added, newest first.
class LinksWindowTest : public test::FensterFixture {
  protected:
    TFenster& StartShown() {
        TFenster& f = StartEmpty();
        f.show();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }

    // Aims 2 pixels right of the caret's centre so the click lands on the character at that
    // position.
    static QPoint PointOfCharacter(TFenster& f, int position) {
        QTextCursor cursor(f.EditorPart()->Editor()->document());
        cursor.setPosition(position);
        return f.EditorPart()->Editor()->cursorRect(cursor).center() + QPoint(2, 0);
    }
};

TEST_F(LinksWindowTest, DoubleClickOnANoteLinkShowsThatNoteAtTheTopOfTheList) {
    TFenster& f = StartShown();
    AddNote(1, "Kant", "Vernunft", "202401010101");
    AddNote(2, "Hegel", "Siehe note://1_Alter_Titel weiter", "202403010101");
    AddNote(3, "Fichte", "Ich", "202402010101");
    ShowListed(f, "Hegel");
    ASSERT_EQ(state_.CurrentNoteNumber, "2");
    // Note 1 is not at the top yet, so finding it there later proves the jump moved it.
    ASSERT_NE(state_.ResultList.Cell(0, kListKey), "1");

    // On the title part of the link, which no longer matches: only the number counts.
    QTest::mouseDClick(f.EditorPart()->Editor()->viewport(), Qt::LeftButton, {},
                       PointOfCharacter(f, 18));

    EXPECT_EQ(f.EditorPart()->Editor()->Text(), "Vernunft");
    EXPECT_EQ(state_.ViewMode, ViewKind::kNote);
    EXPECT_EQ(state_.CurrentNoteNumber, "1");
    EXPECT_EQ(state_.CurrentNoteRow, 1);
    EXPECT_EQ(state_.ResultList.Cell(0, kListKey), "1");
    EXPECT_EQ(test::ListeOf(f)->Row(), 0);
    // The double click leaves no selection behind.
    EXPECT_FALSE(f.EditorPart()->Editor()->textCursor().hasSelection());
    EXPECT_TRUE(f.RefreshCountdown()->isActive());
    EXPECT_TRUE(seams_.messages.empty());

    // The refresh that follows keeps showing the note that was followed.
    f.TimerTimer();
    EXPECT_EQ(f.EditorPart()->Editor()->Text(), "Vernunft");
    EXPECT_EQ(state_.CurrentNoteNumber, "1");
}

TEST_F(LinksWindowTest, AFileLinkOpensItsDocumentAndAReferenceLinkItsReference) {
    TFenster& f = StartShown();
    AddNote(1, "Kant", "Vernunft", "202401010101");
    AddReference(5, "Rawls", "1971", "Theory", "", "202301010101");
    // A seven-digit id, matched against the first seven digits of a ref link below.
    state_.ReferenceTable.Cell(5, kRefId) = "1234567";
    const QString folder = QString::fromStdString(state_.DataFolder + "files/Kapitel");
    QDir().mkpath(folder);
    QFile document(folder + "/Bild.png");
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.close();
    ShowListed(f, "Kant");
    f.EditorPart()->Editor()->setFocus();

    // A file link resolves under the data folder's "files" directory.
    f.EditorPart()->FollowLink("file://Kapitel/Bild.png");
    EXPECT_EQ(seams_.opened, std::vector<std::string>{(folder + "/Bild.png").toStdString()});
    EXPECT_EQ(state_.ViewMode, ViewKind::kNote);

    // Eight digits: only the first seven are the id.
    f.EditorPart()->FollowLink("ref://12345678_Rawls");
    EXPECT_EQ(state_.ViewMode, ViewKind::kReference);
    EXPECT_EQ(state_.CurrentReferenceId, "1234567");
    // The reference becomes the result list's top row, kind "L", keyed by its id.
    EXPECT_EQ(state_.ResultList.Cell(0, kListKind), "L");
    EXPECT_EQ(state_.ResultList.Cell(0, kListKey), "1234567");
    EXPECT_TRUE(seams_.messages.empty());
}

TEST_F(LinksWindowTest, ALinkWithoutAProgramForItTellsWhatCouldNotBeOpened) {
    TFenster& f = StartShown();
    AddNote(1, "Kant", "Vernunft", "202401010101");
    const QString folder = QString::fromStdString(state_.DataFolder + "files");
    QDir().mkpath(folder);
    QFile document(folder + "/Brief.xyz");
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.close();
    ShowListed(f, "Kant");
    f.EditorPart()->Editor()->setFocus();
    // Every open now fails, so each link must end in a message.
    seams_.openSucceeds = false;

    const struct {
        const char* link;
        std::string target;
    } cases[] = {
        {"file://Brief.xyz", (folder + "/Brief.xyz").toStdString()},
        {"https://example.org/a?b=1", "https://example.org/a?b=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        seams_.messages.clear();
        seams_.opened.clear();
        f.EditorPart()->FollowLink(c.link);
        EXPECT_EQ(seams_.opened, std::vector<std::string>{c.target});
        // The message names the resolved path for a file link and the unchanged address for a web
        // link, and the note stays shown.
        EXPECT_EQ(seams_.messages, std::vector<std::string>{CannotOpenMessage(c.target)});
        EXPECT_EQ(state_.ViewMode, ViewKind::kNote);
        EXPECT_EQ(f.EditorPart()->Editor()->Text(), "Vernunft");
    }
}

TEST_F(LinksWindowTest, ABackLinkNodeFollowsItsEntryAcrossTheThreeTrees) {
    TFenster& f = StartShown();
    f.EditorPart()->Editor()->setFixedWidth(700);
    AddNote(1, "Ziel", "Hierher verweisen alle", "202401010101");
    const std::vector<std::string> titles{"Anton", "Berta",     "Cäsar", "Dora",
                                          "Emil",  "Friedrich", "Gustav"};
    for (size_t i = 0; i < titles.size(); ++i) {
        // Seven notes, each linking to note 1, with stamps that differ only in the last digit.
        AddNote(int(i) + 2, titles[i], "Mehr in note://1_Ziel", "20230101010" + std::to_string(i));
    }
    ShowListed(f, "Ziel");
    QTreeWidget* const trees[] = {f.EditorPart()->BacklinkTree(0), f.EditorPart()->BacklinkTree(1),
                                  f.EditorPart()->BacklinkTree(2)};
    // At least one back-link reaches the third tree.
    ASSERT_GT(f.EditorPart()->BacklinkTree(2)->topLevelItemCount(), 0);

    int followed = 0;
    for (QTreeWidget* tree : trees) {
        for (int node = 0; node < tree->topLevelItemCount(); ++node) {
            const QString label = tree->topLevelItem(node)->text(0);
            SCOPED_TRACE(label.toStdString());
            const QRect rect = tree->visualItemRect(tree->topLevelItem(node));
            const QPoint point(rect.left() + 5, rect.center().y());
            // The panel below the editor takes its new height once the layout has run.
            ASSERT_TRUE(QTest::qWaitFor([&] { return tree->viewport()->rect().contains(point); }));
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, point);
            // A click on a node shows the note that links here, and its text holds the link.
            EXPECT_EQ(state_.CurrentItemTitle, label.toStdString());
            EXPECT_EQ(f.EditorPart()->Editor()->Text().toStdString(), "Mehr in note://1_Ziel");
            followed += state_.CurrentItemTitle == label.toStdString() ? 1 : 0;
            // Shows the target again so the next node can be clicked.
            ShowListed(f, "Ziel");
        }
    }
    // Every one of the seven linking notes was reached once across the three trees.
    EXPECT_EQ(followed, int(titles.size()));
}

TEST_F(LinksWindowTest, TheLinkTreesWelcomeOnlyADragFromTheResultList) {
    TFenster& f = StartShown();
    // Only the result list is accepted as a drag source; the editor and a missing source are not.
    EXPECT_TRUE(f.EditorPart()->BaumVerweiseDragOver(test::ListeOf(f)));
    EXPECT_FALSE(f.EditorPart()->BaumVerweiseDragOver(f.EditorPart()->Editor()));
    EXPECT_FALSE(f.EditorPart()->BaumVerweiseDragOver(nullptr));
    // A drag from another program has no source here; neither it nor its drop is taken.
    QMimeData row;
    row.setText("Zeile");
    for (QTreeWidget* tree : {f.EditorPart()->BacklinkTree(0), f.EditorPart()->BacklinkTree(1),
                              f.EditorPart()->BacklinkTree(2)}) {
        QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &row, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &enter);
        EXPECT_FALSE(enter.isAccepted());
        QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &row, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &drop);
        EXPECT_FALSE(drop.isAccepted());
    }
}

TEST_F(LinksWindowTest, AShiftClickLinksBothWaysAndTheLinkSurvivesTheNextCommit) {
    TFenster& f = StartShown();
    AddNote(1, "Kant", "Vernunft", "202401010101");
    AddNote(2, "Hegel", "Geist", "202402010101");
    ShowListed(f, "Kant");
    seams_.clock = QDateTime(QDate(2026, 12, 14), QTime(12, 0));

    // Row 0 is "Hegel" because the list is newest first.
    test::ListeOf(f)->SetRow(0);  // Hegel, the newer one
    ASSERT_EQ(state_.ResultList.Cell(0, kListTitle), "Hegel");
    // After the two shift-clicks each note ends with a link to the other, after a "\n\r" break.
    f.SearchPart()->ListeClick(Qt::ShiftModifier);
    f.SearchPart()->ListeClick(Qt::ShiftModifier);

    EXPECT_EQ(state_.NoteTable.Cell(1, kNoteText), "Vernunft\n\rnote://2_Hegel");
    EXPECT_EQ(state_.NoteTable.Cell(2, kNoteText), "Geist\n\rnote://1_Kant ");
    // The changed stamp comes from seams_.clock, to the minute.
    EXPECT_EQ(state_.NoteTable.Cell(2, kNoteChanged), "202612141200");
    EXPECT_TRUE(state_.NotesModified);
    EXPECT_TRUE(state_.NotesNeedSort);
    // Kant is still in the editor; committing it, as a resize does, keeps the new link.
    f.FormResize();
    EXPECT_NE(state_.NoteTable.Cell(1, kNoteText).find("note://2_Hegel"), std::string::npos);
    f.TimerTimer();
    // After the refresh the editor shows "Hegel", its "\n\r" break displayed as two line feeds.
    EXPECT_EQ(f.EditorPart()->Editor()->Text(), "Geist\n\nnote://1_Kant ");
}

}  // namespace
}  // namespace tq
