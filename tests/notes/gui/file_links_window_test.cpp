/*
 * Drives a shown TFenster through file links: files dropped on the window or its text boxes, the
 * file-link button, and a linked document dragged out of the editor. FensterFixture supplies
 * state_ and seams_. Tests read buttonQuestions, messages and drags from seams_, and set
 * pickedFile and whileDragging on it. Each test calls StartWithNote first, so that note "Kant" is
 * listed, selected and in the editor, and the window is active before events are sent. Source
 * documents are made in a temporary folder outside the data folder; linked ones live under its
 * files subfolder.
 */
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QProperty>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>

#include "app/gui/fenster_fixture.h"
#include "app/gui/settings_page.h"
#include "platform/file_drag.h"
#include "platform/rich_text_memo.h"
#include "platform/string_grid.h"
#include "support/made_file.h"

namespace tq {
namespace {

using test::MakeFile;

// A shown main window with note "Kant" in the editor, and a folder outside the data folder that
// documents come from.
class FileLinksWindowTest : public test::FensterFixture {
  protected:
    TFenster& StartWithNote(const std::string& text) {
        TFenster& f = StartEmpty();
        AddNote(1, "Kant", text, "202401010101");
        f.SearchPart()->AlleAnzeigenClick();
        test::ListeOf(f)->SetRow(0);
        f.TimerTimer();
        f.show();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }

    // Appending "files/" directly yields a proper folder only if DataFolder ends with a separator.
    QString FilesFolder() const { return QString::fromStdString(state_.DataFolder) + "files/"; }

    // cursorRect is a thin rect at the position; shifting two pixels right puts the point on the
    // character after it.
    static QPoint PointOfCharacter(TFenster& f, int position) {
        QTextCursor cursor(f.EditorPart()->Editor()->document());
        cursor.setPosition(position);
        return f.EditorPart()->Editor()->cursorRect(cursor).center() + QPoint(2, 0);
    }

    static QTimer* DragTimer(TFenster& f) {
        return test::FindNamed<QTimer>(*f.EditorPart(), "DragDropTimer");
    }

    QTemporaryDir elsewhere_;
};

TEST_F(FileLinksWindowTest, DroppedFilesLinkOnlyTheFirstAndShowTheNotesPage) {
    TFenster& f = StartWithNote("Anhang ");
    // Caret 7 is just past "Anhang ", so the link goes at the end of the text.
    f.EditorPart()->Editor()->SetCaretPosition(7);
    f.Pages()->setCurrentWidget(f.SettingsPart());
    const QStringList dropped{MakeFile(elsewhere_.path() + "/eins.txt"),
                              MakeFile(elsewhere_.path() + "/zwei.txt"),
                              MakeFile(elsewhere_.path() + "/drei.txt")};
    const std::unique_ptr<QMimeData> data = FileDragMimeData(dropped);
    const QPoint point = f.rect().center();

    QDragEnterEvent enter(point, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f, &enter);
    EXPECT_TRUE(enter.isAccepted());
    // Shift held while dropping moves the document without asking.
    QDropEvent drop(point, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(&f, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // The text is polled because the link may be inserted after sendEvent returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.EditorPart()->Editor()->Text() != "Anhang "; }));

    EXPECT_EQ(f.Pages()->currentWidget(), f.MainPage());
    // Only the first file is linked and moved; the other two stay where they were. The inserted
    // link ends with a blank.
    EXPECT_EQ(f.EditorPart()->Editor()->Text(), "Anhang file://eins.txt ");
    EXPECT_TRUE(seams_.buttonQuestions.empty());
    EXPECT_TRUE(QFileInfo::exists(FilesFolder() + "eins.txt"));
    EXPECT_FALSE(QFileInfo::exists(dropped[0]));
    EXPECT_FALSE(QFileInfo::exists(FilesFolder() + "zwei.txt"));
    EXPECT_TRUE(QFileInfo::exists(dropped[1]));
    EXPECT_EQ(f.focusWidget(), f.EditorPart()->Editor());
}

TEST_F(FileLinksWindowTest, FilesDroppedOnATextBoxAreLinkedButTextStaysThere) {
    TFenster& f = StartWithNote("Anhang ");
    struct Case {
        const char* box;
        QWidget* target;
        QString (*text)(const TFenster&);
    } cases[] = {
        {"SuchEingabe", test::SuchEingabeOf(f),
         [](const TFenster& w) { return test::SuchEingabeOf(w)->text(); }},
        {"LabelTitel", f.EditorPart()->TitleBox(),
         [](const TFenster& w) { return w.EditorPart()->TitleBox()->text(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        const QString before = c.text(f);
        // The editor text grows on each pass, so the expected text is built from this pass's own
        // starting text.
        const std::string noteBefore = f.EditorPart()->Editor()->Text().toStdString();
        const QString file = MakeFile(elsewhere_.path() + "/" + c.box + ".txt");
        // A file manager offers the path as text as well.
        const std::unique_ptr<QMimeData> data = FileDragMimeData({file});
        data->setText(file);
        const QPoint point = c.target->rect().center();

        QDragEnterEvent enter(point, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(c.target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(point, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(c.target, &drop);
        EXPECT_TRUE(drop.isAccepted());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return f.EditorPart()->Editor()->Text().toStdString() != noteBefore; }));

        EXPECT_EQ(f.EditorPart()->Editor()->Text().toStdString(),
                  noteBefore + "file://" + c.box + ".txt ");
        EXPECT_EQ(c.text(f), before);
    }

    // Text is still the text box's own.
    QMimeData text;
    text.setText("Vernunft");
    const QPoint point = test::SuchEingabeOf(f)->rect().center();
    QDragEnterEvent enter(point, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(test::SuchEingabeOf(f), &enter);
    QDropEvent drop(point, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(test::SuchEingabeOf(f), &drop);
    // A drop without files still reaches the search box as ordinary text.
    EXPECT_EQ(test::SuchEingabeOf(f)->text(), "Vernunft");
}

TEST_F(FileLinksWindowTest, ALinkLeavesARunningRefreshTimerRunning) {
    TFenster& f = StartWithNote("Bild: ");
    const QString picture = MakeFile(FilesFolder() + "Bild.png");
    seams_.pickedFile = {picture.toStdString(), FilesFolder().toStdString()};
    f.EditorPart()->Editor()->SetCaretPosition(6);
    f.RefreshCountdown()->start();
    // A restart stops the timer and starts it again; enabling a running one leaves it alone.
    int activeChanges = 0;
    // The notifier fires on each change of isActive. A stop followed by a start would count 2, so
    // 0 shows the timer was left alone.
    const auto watch =
        f.RefreshCountdown()->bindableActive().addNotifier([&activeChanges] { ++activeChanges; });

    f.EditorPart()->DateiverweisClick();

    // Unlike a drop, this link is inserted without a trailing blank.
    ASSERT_EQ(f.EditorPart()->Editor()->Text(), "Bild: file://Bild.png");
    EXPECT_TRUE(f.RefreshCountdown()->isActive());
    EXPECT_EQ(activeChanges, 0);
}

TEST_F(FileLinksWindowTest, DataWithoutFilesIsNoDropForTheWindow) {
    TFenster& f = StartWithNote("Text");
    QMimeData text;
    text.setText("nur Text");
    QDragEnterEvent enter(f.rect().center(), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f, &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST_F(FileLinksWindowTest, HoldingTheButtonOnAFileLinkDragsItsDocument) {
    TFenster& f = StartWithNote("Siehe file://Kapitel/Übersicht.pdf hier");
    const QString document = MakeFile(FilesFolder() + "Kapitel/Übersicht.pdf");
    const QPoint onLink = PointOfCharacter(f, 12);
    // Our own document dragged over our own window is no drop.
    bool refusedWhileDragging = false;
    seams_.whileDragging = [&] {
        const std::unique_ptr<QMimeData> own = FileDragMimeData({document});
        QDragEnterEvent enter(f.rect().center(), Qt::CopyAction, own.get(), Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(&f, &enter);
        refusedWhileDragging = !f.acceptDrops() && !enter.isAccepted();
    };

    QTest::mousePress(f.EditorPart()->Editor()->viewport(), Qt::LeftButton, {}, onLink);
    EXPECT_TRUE(DragTimer(f)->isActive());
    // The drag starts only after the timer runs out, hence the wait of up to 2000 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seams_.drags.empty(); }, 2000));
    QTest::mouseRelease(f.EditorPart()->Editor()->viewport(), Qt::LeftButton, {}, onLink);

    ASSERT_EQ(seams_.drags.size(), 1u);
    const QMimeData& offered = *seams_.drags[0];
    EXPECT_EQ(offered.formats(), QStringList{"text/uri-list"});
    EXPECT_EQ(offered.urls(), QList<QUrl>{QUrl::fromLocalFile(document)});
    EXPECT_FALSE(DragTimer(f)->isActive());
    EXPECT_TRUE(refusedWhileDragging);
    // Drops are refused only while the drag runs and are accepted again afterwards.
    EXPECT_TRUE(f.acceptDrops());
    EXPECT_TRUE(seams_.messages.empty());
}

TEST_F(FileLinksWindowTest, NoDragForAQuickClickOrALinkOutOfTheFilesFolder) {
    TFenster& f = StartWithNote("file://../geheim.txt");
    MakeFile(QString::fromStdString(state_.DataFolder) + "geheim.txt");
    // The files folder exists, so the refusal below comes from the path leaving that folder, not
    // from a missing folder.
    QDir().mkpath(FilesFolder());
    const QPoint onLink = PointOfCharacter(f, 10);

    QTest::mouseClick(f.EditorPart()->Editor()->viewport(), Qt::LeftButton, {}, onLink);
    EXPECT_FALSE(DragTimer(f)->isActive());

    // Calling the timer's handler directly triggers the drag check without waiting or holding the
    // button.
    f.EditorPart()->StartDragDropTimer();
    f.EditorPart()->DragDropTimerTimer();
    EXPECT_TRUE(seams_.drags.empty());
    EXPECT_EQ(seams_.messages, std::vector<std::string>{"Die Datei existiert nicht (mehr)"});
    EXPECT_FALSE(DragTimer(f)->isActive());
}

}  // namespace
}  // namespace tq
