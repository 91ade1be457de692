/*
 * Checks the main window's shortcuts, each test starting from Shown(), which puts the window on
 * the main page's search tab with the query field focused. Press sends keys to the focused control
 * or to the window, so the window's own key handling runs as it would in use. The tests expect F4
 * to toggle between the search and outline tabs, while the menu item only shows the outline. They
 * also expect Escape to be taken before the field sees it and a dialog's keys to go unseen. A save
 * shows as ChangeCounter dropping to zero.
 */
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include "app/gui/fenster_fixture.h"
#include "notes/gui/form_querverweis.h"
#include "notes/gui/keyword_picker.h"
#include "notes/gui/outline_tab.h"
#include "platform/rich_text_memo.h"
#include "platform/widget_events.h"

namespace tq {
namespace {

class ShortcutsWindowTest : public test::FensterFixture {
  protected:
    // On the main page's search tab, the query field focused.
    TFenster& Shown() {
        TFenster& f = StartEmpty();
        f.show();
        f.Pages()->setCurrentWidget(f.MainPage());
        f.SearchTabs()->setCurrentWidget(f.SearchPart());
        test::SuchEingabeOf(f)->setFocus();
        return f;
    }

    // A key where the keyboard would send it: the focused control, or the window itself.
    static void Press(TFenster& f, Qt::Key key) {
        QTest::keyClick(f.focusWidget() != nullptr ? f.focusWidget() : &f, key);
    }
};

// The spy counts tab changes: two presses must give exactly two, so a press that switched twice or
// not at all would fail.
TEST_F(ShortcutsWindowTest, F4SwitchesTheTabOncePerPress) {
    TFenster& f = Shown();
    QSignalSpy switches(f.SearchTabs(), &QTabWidget::currentChanged);
    Press(f, Qt::Key_F4);
    EXPECT_EQ(f.SearchTabs()->currentWidget(), f.OutlinePart());
    Press(f, Qt::Key_F4);
    EXPECT_EQ(f.SearchTabs()->currentWidget(), f.SearchPart());
    EXPECT_EQ(switches.count(), 2);
}

TEST_F(ShortcutsWindowTest, AnsichtGliederungShowsTheOutlineTabAndKeepsIt) {
    TFenster& f = Shown();
    test::MenuItem(f, "MenuItem3")->trigger();
    EXPECT_EQ(f.SearchTabs()->currentWidget(), f.OutlinePart());
    // Unlike F4, the menu item does not switch back.
    test::MenuItem(f, "MenuItem3")->trigger();
    EXPECT_EQ(f.SearchTabs()->currentWidget(), f.OutlinePart());
}

TEST_F(ShortcutsWindowTest, EscapeClearsTheQueryWithoutReachingTheField) {
    TFenster& f = Shown();
    QTest::keyClicks(test::SuchEingabeOf(f), QStringLiteral("abc"));
    ASSERT_EQ(test::SuchEingabeOf(f)->text(), QStringLiteral("abc"));
    // The hook counts Escapes that reach the field; zero shows the window took the key before the
    // field could act on it.
    int escapesInField = 0;
    OnKeyDown(test::SuchEingabeOf(f),
              [&escapesInField](int key) { escapesInField += key == Qt::Key_Escape ? 1 : 0; });
    QTest::keyClick(test::SuchEingabeOf(f), Qt::Key_Escape);
    EXPECT_TRUE(test::SuchEingabeOf(f)->text().isEmpty());
    EXPECT_EQ(escapesInField, 0);
    // After clearing, both the window's remembered focus target and the real focus stay on the
    // query field.
    EXPECT_EQ(f.FocusTarget(), FocusControl::kSuchEingabe);
    EXPECT_EQ(f.focusWidget(), test::SuchEingabeOf(f));
}

TEST_F(ShortcutsWindowTest, KeysOfADialogAreNotSeen) {
    TFenster& f = Shown();
    TQVerweis verweis(state_, seams_, f.CrossReferenceSide(), &f);
    verweis.show();
    // F4 sent to the dialog must leave the tab alone; the following press to the window shows F4
    // still works there.
    QTest::keyClick(&verweis, Qt::Key_F4);
    EXPECT_EQ(f.SearchTabs()->currentWidget(), f.SearchPart());
    Press(f, Qt::Key_F4);
    EXPECT_EQ(f.SearchTabs()->currentWidget(), f.OutlinePart());
}

TEST_F(ShortcutsWindowTest, AnyKeyEndsTheOtherApplicationsReadOnly) {
    TFenster& f = Shown();
    f.EditorPart()->Editor()->SetReadOnlyReason(ReadOnlyReason::kOtherApplicationActive, true);
    // The other reason's state is taken first, so only kOtherApplicationActive is expected to
    // change, whatever the editor started with.
    const bool noRecord =
        f.EditorPart()->Editor()->HasReadOnlyReason(ReadOnlyReason::kNoCurrentRecord);
    Press(f, Qt::Key_X);
    EXPECT_FALSE(
        f.EditorPart()->Editor()->HasReadOnlyReason(ReadOnlyReason::kOtherApplicationActive));
    EXPECT_EQ(f.EditorPart()->Editor()->HasReadOnlyReason(ReadOnlyReason::kNoCurrentRecord),
              noRecord);
}

TEST_F(ShortcutsWindowTest, CtrlSAndF5SaveButCtrlShiftSDoesNot) {
    TFenster& f = Shown();
    // A nonzero counter makes a save visible as its drop to zero.
    state_.ChangeCounter = 7;
    QTest::keyClick(test::SuchEingabeOf(f), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(state_.ChangeCounter, 7);
    // Ctrl+Shift+S opens the keyword picker instead, whose filter takes the focus.
    EXPECT_TRUE(f.KeywordPart()->isVisible());
    // Saving hands the focus to the editor, which then sees the release as a key of its own.
    QTest::keyPress(f.focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(state_.ChangeCounter, 0);
    // Raised again so F5's own save is seen apart from the Ctrl+S one.
    state_.ChangeCounter = 3;
    QTest::keyPress(f.focusWidget(), Qt::Key_F5);
    EXPECT_EQ(state_.ChangeCounter, 0);
}

}  // namespace
}  // namespace tq
