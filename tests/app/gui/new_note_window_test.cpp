/*
 * Checks the new-note dialog opened from the main window. Each of four entries opens it on the
 * search tab at a fixed offset. A note made with the link option is linked both ways. After
 * creation, one refresh puts the focus into the editor. StartWithDialog builds the dialog and
 * registers it as the second companion form before any test opens it, and the fixture owns it
 * through form_.
 */
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

#include "app/gui/fenster_fixture.h"
#include "notes/gui/form_neu.h"
#include "notes/gui/outline_tab.h"
#include "platform/rich_text_memo.h"
#include "storage/record_accessors.h"

namespace tq {
namespace {

class NewNoteWindowTest : public test::FensterFixture {
  protected:
    TFenster& StartWithDialog() {
        TFenster& f = StartEmpty();
        form_ = std::make_unique<TFormNeu>(state_, seams_, f.NewNoteSide(), &f);
        // Only the second companion slot is filled, and the other three stay null.
        f.SetCompanionForms({nullptr, form_.get(), nullptr, nullptr});
        f.show();
        f.Pages()->setCurrentWidget(f.MainPage());
        return f;
    }

    // A key where the keyboard would send it: the focused control, or the window itself.
    static void Press(TFenster& f, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(f.focusWidget() != nullptr ? f.focusWidget() : &f, key, modifiers);
    }

    QLineEdit* TitleBox() { return test::FindNamed<QLineEdit>(*form_, "EingabeTitelNeueNotiz"); }

    std::unique_ptr<TFormNeu> form_;
};

TEST_F(NewNoteWindowTest, KeysIconAndMenuOpenTheDialogOnTheSearchTab) {
    TFenster& f = StartWithDialog();
    const std::function<void()> entries[] = {
        [&] { Press(f, Qt::Key_F2); },
        [&] { Press(f, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier); },
        [&] { QTest::mouseClick(test::FindNamed<QLabel>(f, "IconNeuKlein"), Qt::LeftButton); },
        [&] { test::MenuItem(f, "MenuNeueNotiz")->trigger(); },
    };
    // Each entry starts from the same state: dialog hidden, outline tab current and focus in the
    // search box. So each entry must switch the tab itself and raise the change counter by exactly
    // 400.
    for (const auto& open : entries) {
        form_->hide();
        f.activateWindow();
        f.SearchTabs()->setCurrentWidget(f.OutlinePart());
        test::SuchEingabeOf(f)->setFocus();
        const int changes = state_.ChangeCounter;

        open();

        EXPECT_TRUE(form_->isVisible());
        EXPECT_EQ(form_->pos(), f.pos() + QPoint(150, 150));
        EXPECT_EQ(f.SearchTabs()->currentWidget(), f.SearchPart());
        EXPECT_EQ(state_.ChangeCounter, changes + 400);
    }
}

TEST_F(NewNoteWindowTest, ANoteMadeWithALinkIsLinkedFromTheShownNoteAndSelected) {
    TFenster& f = StartWithDialog();
    AddNote(1, "Kant", "Vernunft", "202401010101");
    // With the highest number at 1, the new note gets number 2, which FindNoteRowByNumber then
    // looks up.
    state_.MaxNoteNumber = 1;
    ShowListed(f, "Kant");
    f.SearchTabs()->setCurrentWidget(f.SearchPart());
    test::SuchEingabeOf(f)->setFocus();

    Press(f, Qt::Key_F2);
    ASSERT_TRUE(form_->isVisible());
    test::FindNamed<QCheckBox>(*form_, "OptionMitVerweis")->setChecked(true);
    QTest::keyClicks(TitleBox(), QStringLiteral("Hegel"));
    QTest::keyClick(TitleBox(), Qt::Key_Return);

    EXPECT_FALSE(form_->isVisible());
    const int hegel = FindNoteRowByNumber(state_, "2");
    ASSERT_GT(hegel, 0);
    EXPECT_EQ(state_.NoteTable.Cell(hegel, kNoteTitle), "Hegel");
    EXPECT_EQ(state_.NoteTable.Cell(hegel, kNoteText), "note://1_Kant ");
    const int kant = FindNoteRowByNumber(state_, "1");
    EXPECT_NE(state_.NoteTable.Cell(kant, kNoteText).find(" note://2_Hegel "), std::string::npos);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), " note://2_Hegel ");
    EXPECT_EQ(state_.ResultList.Cell(f.SearchPart()->CurrentRow(), kListTitle), "Hegel");
    // The creation starts the refresh countdown rather than refreshing at once.
    EXPECT_TRUE(f.RefreshCountdown()->isActive());
}

TEST_F(NewNoteWindowTest, AfterANewNoteTheRefreshLeavesTheFocusInTheEditor) {
    TFenster& f = StartWithDialog();
    AddNote(1, "Kant", "Vernunft", "202401010101");
    state_.MaxNoteNumber = 1;
    // Both with and without the link option, the first refresh after creation must put the focus
    // in the editor.
    for (const auto& [withLink, title] : {std::pair{true, "Hegel"}, std::pair{false, "Fichte"}}) {
        ShowListed(f, "Kant");
        f.SearchTabs()->setCurrentWidget(f.SearchPart());
        test::SuchEingabeOf(f)->setFocus();
        Press(f, Qt::Key_F2);
        ASSERT_TRUE(form_->isVisible());
        test::FindNamed<QCheckBox>(*form_, "OptionMitVerweis")->setChecked(withLink);
        QTest::keyClicks(TitleBox(), QString::fromUtf8(title));
        QTest::keyClick(TitleBox(), Qt::Key_Return);
        // The window is activated again after the dialog closes, so focusWidget reports the
        // window's own focus.
        f.activateWindow();

        f.TimerTimer();

        EXPECT_EQ(state_.CurrentItemTitle, title);
        EXPECT_EQ(f.focusWidget(), f.EditorPart()->Editor()) << title;
        // Typing goes into the new note, not into the search box.
        QTest::keyClicks(f.focusWidget(), QStringLiteral("Geist"));
        EXPECT_TRUE(test::SuchEingabeOf(f)->text().isEmpty()) << title;
        EXPECT_TRUE(f.EditorPart()->Editor()->Text().contains(QStringLiteral("Geist"))) << title;
        // Later refreshes follow the usual rule again.
        f.TimerTimer();
        EXPECT_EQ(f.focusWidget(), test::SuchEingabeOf(f)) << title;
    }
}

}  // namespace
}  // namespace tq
