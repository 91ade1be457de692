#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/gui/fenster_fixture.h"
#include "notes/gui/form_querverweis.h"
#include "notes/gui/outline_tab.h"
#include "platform/rich_text_memo.h"

namespace tq {
namespace {

class CrossReferenceWindowTest : public test::FensterFixture {
  protected:
    TFenster& StartWithDialog() {
        TFenster& f = StartEmpty();
        // The fixture owns the dialog; it is handed to the window as the first companion form,
        // with the other three left null.
        dialog_ = std::make_unique<TQVerweis>(state_, seams_, f.CrossReferenceSide(), &f);
        f.SetCompanionForms({dialog_.get(), nullptr, nullptr, nullptr});
        f.show();
        // The main page must be current so the editor and search box can take keys and focus.
        f.Pages()->setCurrentWidget(f.MainPage());
        // Note 1's later stamp puts Kant first among the recent items, as the toggle test expects.
        AddNote(12, "Erste Ideen", "Gedanken", "202401010101");
        AddNote(1, "Kant", "Vernunft", "202401010102");
        return f;
    }

    // Finds the note in the dialog and selects its line.
    void SelectHit(const QString& typed, int line) {
        // Typing filters the dialog's list; lower-case "erste" is expected to find "Erste Ideen".
        QTest::keyClicks(test::FindNamed<QLineEdit>(*dialog_, "QSuche"), typed);
        test::FindNamed<QListWidget>(*dialog_, "QListe")->setCurrentRow(line);
    }
    QPushButton* Button(const char* name) { return test::FindNamed<QPushButton>(*dialog_, name); }

    std::unique_ptr<TQVerweis> dialog_;
};

TEST_F(CrossReferenceWindowTest, F9LinksTheChosenNoteAtTheEditorsCaret) {
    TFenster& f = StartWithDialog();
    ShowListed(f, "Kant");
    RichTextMemo* editor = f.EditorPart()->Editor();
    // Caret 3 in "Vernunft" sits after "Ver", where the link must go.
    editor->SetCaretPosition(3);
    test::SuchEingabeOf(f)->setFocus();

    QTest::keyClick(test::SuchEingabeOf(f), Qt::Key_F9);
    ASSERT_TRUE(dialog_->isVisible());
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Querverweise (F9)"));
    SelectHit(QStringLiteral("erste"), 0);
    Button("ButtonAnlegen")->click();

    // Spaces in the title become underscores, and a space surrounds the link on each side: 23
    // characters in all.
    const QString link = QStringLiteral(" note://12_Erste_Ideen ");
    EXPECT_EQ(editor->Text(), QStringLiteral("Ver") + link + QStringLiteral("nunft"));
    // The caret ends after the link: 3 plus 23 gives 26.
    EXPECT_EQ(editor->CaretPosition(), 3 + link.size());
    EXPECT_EQ(state_.NoteTable.Cell(1, kNoteText), "Ver note://12_Erste_Ideen nunft");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), link);

    // The icon-bar signal closes the dialog again when it is already open.
    Q_EMIT f.IconBarPart()->CrossReferenceClicked();
    EXPECT_FALSE(dialog_->isVisible());
}

TEST_F(CrossReferenceWindowTest, KeysAndTheIconOpenTheDialogAndHideIt) {
    TFenster& f = StartWithDialog();
    // Each way of opening is also expected to close the dialog the second time.
    const std::function<void()> entries[] = {
        [&] { QTest::keyClick(test::SuchEingabeOf(f), Qt::Key_F9); },
        [&] {
            QTest::keyClick(test::SuchEingabeOf(f), Qt::Key_Q,
                            Qt::ControlModifier | Qt::ShiftModifier);
        },
        [&] { QTest::mouseClick(test::FindNamed<QLabel>(f, "IconLinkKlein"), Qt::LeftButton); },
    };
    for (const auto& open : entries) {
        open();
        ASSERT_TRUE(dialog_->isVisible());
        EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Querverweise (F9)"));
        // The recent items, newest first.
        EXPECT_EQ(test::FindNamed<QListWidget>(*dialog_, "QListe")->item(0)->text(),
                  QStringLiteral("Kant"));
        open();
        EXPECT_FALSE(dialog_->isVisible());
    }
}

TEST_F(CrossReferenceWindowTest, NoLinkGoesIntoARecordTheEditorDoesNotShow) {
    TFenster& f = StartWithDialog();
    ShowListed(f, "Kant");
    // The shown note was deleted meanwhile: its row is free.
    state_.NoteTable.Cell(1, kNoteNumber).clear();
    Q_EMIT f.IconBarPart()->CrossReferenceClicked();
    SelectHit(QStringLiteral("erste"), 0);
    Button("ButtonAnlegen")->click();

    EXPECT_EQ(f.EditorPart()->Editor()->Text(), QStringLiteral("Vernunft"));
    EXPECT_EQ(state_.NoteTable.Cell(1, kNoteText), "Vernunft");
    EXPECT_EQ(state_.NoteTable.Cell(0, kNoteText), "");
}

TEST_F(CrossReferenceWindowTest, OutlineModeAsksForTheOutlineTab) {
    TFenster& f = StartWithDialog();
    // The search tab is made current instead of the outline tab, so pressing ButtonGliedern must
    // only show the error message.
    f.SearchTabs()->setCurrentWidget(f.SearchPart());
    Q_EMIT f.OutlinePart()->CrossReferenceAsked();
    ASSERT_TRUE(dialog_->isVisible());
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Gliedern"));
    // In outline mode only ButtonGliedern is offered.
    EXPECT_FALSE(Button("ButtonAnlegen")->isVisible());
    SelectHit(QStringLiteral("erste"), 0);
    Button("ButtonGliedern")->click();
    EXPECT_EQ(seams_.messages,
              std::vector<std::string>{"Oops... Bitte wechseln Sie in die Gliederungsansicht"});

    Q_EMIT f.OutlinePart()->CrossReferenceAsked();
    EXPECT_FALSE(dialog_->isVisible());
}

}  // namespace
}  // namespace tq
