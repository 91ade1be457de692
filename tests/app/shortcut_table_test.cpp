/*
 * Checks PlanShortcuts, which turns a key, its modifiers and a ShortcutContext of page, tab and
 * dialog flags into a ShortcutPlan. The plan holds the operations to run and whether the key is
 * consumed. The helpers build contexts by value, so cases can nest them without sharing state. For
 * most keys, consumption is fixed regardless of the run; for the new-reference key it depends on
 * whether its lock was granted, which ConsumedAfterRun takes as its argument.
 */
#include "app/shortcut_table.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

using Op = ShortcutOperation;
using Ops = std::vector<ShortcutOperation>;

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// The main page with its search tab, nothing else open, the list not active.
ShortcutContext MainPage() {
    ShortcutContext context;
    context.mainPageShown = true;
    context.searchTabShown = true;
    return context;
}

// Like MainPage but without setting mainPageShown, so main-page-only keys such as Ctrl+W and
// Ctrl+Shift+S find nothing here.
ShortcutContext SettingsPage() {
    ShortcutContext context;
    context.searchTabShown = true;
    return context;
}

// Takes the context by value and returns the changed copy, so calls can nest and the argument is
// left alone.
ShortcutContext With(ShortcutContext context, bool ShortcutContext::*flag, bool value) {
    context.*flag = value;
    return context;
}

// The rows pin the table's rules. Escape is consumed even when it runs nothing. Ctrl+S ignores the
// keypad flag but not Alt or Meta. Ctrl+Shift+S opens the keywords instead of saving. F2 with
// Shift and F9 with Ctrl still act. F10 and Return do nothing.
TEST(ShortcutTableTest, KeysSetOffTheirRows) {
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        ShortcutContext context;
        Ops operations;
        bool consumed;
    } cases[] = {
        {"Esc on the main page", Qt::Key_Escape, kNone, MainPage(), {Op::kResetSearch}, true},
        {"Esc with any modifier",
         Qt::Key_Escape,
         kCtrl | Qt::AltModifier,
         MainPage(),
         {Op::kResetSearch},
         true},
        {"Esc on another page", Qt::Key_Escape, kNone, SettingsPage(), {}, true},
        {"Space in the list",
         Qt::Key_Space,
         kNone,
         With(MainPage(), &ShortcutContext::listActive, true),
         {Op::kToggleMarker},
         false},
        {"Space elsewhere", Qt::Key_Space, kNone, MainPage(), {}, false},
        {"Ctrl+Shift+G", Qt::Key_G, kCtrlShift, MainPage(), {Op::kOutline}, false},
        {"Ctrl+Shift+N", Qt::Key_N, kCtrlShift, MainPage(), {Op::kNewNote}, false},
        {"Ctrl+Shift+Q", Qt::Key_Q, kCtrlShift, MainPage(), {Op::kCrossReference}, false},
        {"Ctrl+Shift+S opens keywords, no save",
         Qt::Key_S,
         kCtrlShift,
         MainPage(),
         {Op::kKeywords},
         false},
        {"Ctrl+Shift+S off the main page", Qt::Key_S, kCtrlShift, SettingsPage(), {}, false},
        {"Ctrl+Alt+S", Qt::Key_S, kCtrl | Qt::AltModifier, MainPage(), {}, false},
        {"Ctrl+Meta+S", Qt::Key_S, kCtrl | Qt::MetaModifier, MainPage(), {}, false},
        {"Ctrl+S on the settings page", Qt::Key_S, kCtrl, SettingsPage(), {Op::kSaveAll}, false},
        {"Ctrl+S from the keypad flag",
         Qt::Key_S,
         kCtrl | Qt::KeypadModifier,
         MainPage(),
         {Op::kSaveAll},
         false},
        {"S alone", Qt::Key_S, kNone, MainPage(), {}, false},
        {"Ctrl+W", Qt::Key_W, kCtrl, MainPage(), {Op::kKeywords}, false},
        {"Ctrl+W off the main page", Qt::Key_W, kCtrl, SettingsPage(), {}, false},
        {"Ctrl+F", Qt::Key_F, kCtrl, MainPage(), {Op::kFocusSearch}, false},
        {"Ctrl+Shift+F", Qt::Key_F, kCtrlShift, MainPage(), {}, false},
        {"F1", Qt::Key_F1, kNone, SettingsPage(), {Op::kHelp}, false},
        {"F2", Qt::Key_F2, Qt::ShiftModifier, MainPage(), {Op::kNewNote}, false},
        {"F4 on the search tab", Qt::Key_F4, kNone, MainPage(), {Op::kShowOutlineTab}, false},
        {"F4 on the outline tab",
         Qt::Key_F4,
         kNone,
         With(MainPage(), &ShortcutContext::searchTabShown, false),
         {Op::kShowSearchTab},
         false},
        {"F5", Qt::Key_F5, kNone, MainPage(), {Op::kSaveAll}, false},
        {"F6", Qt::Key_F6, kNone, MainPage(), {Op::kKeywords}, false},
        {"F7", Qt::Key_F7, kNone, MainPage(), {Op::kToggleMarker}, false},
        {"F8", Qt::Key_F8, kNone, MainPage(), {Op::kDeleteToTrash}, false},
        {"F9", Qt::Key_F9, kCtrl, MainPage(), {Op::kCrossReference}, false},
        {"F10", Qt::Key_F10, kNone, MainPage(), {}, false},
        {"Return", Qt::Key_Return, kNone, MainPage(), {}, false},
    };
    for (const Case& c : cases) {
        const ShortcutPlan plan = PlanShortcuts(c.key, c.modifiers, c.context);
        EXPECT_EQ(plan.operations, c.operations) << c.what;
        // Both run results are tried, because for these keys consumption does not depend on it.
        EXPECT_EQ(plan.ConsumedAfterRun(false), c.consumed) << c.what;
        EXPECT_EQ(plan.ConsumedAfterRun(true), c.consumed) << c.what;
    }
}

// Escape closes one thing per press, in a fixed order: the new-note dialog before the
// cross-reference dialog. The keyword picker is hidden even off the main page. An open item is
// closed instead of the search being reset.
TEST(ShortcutTableTest, EscapeClosesOnlyTheFirstOpenThing) {
    ShortcutContext all = MainPage();
    all.newNoteDialogVisible = true;
    all.crossReferenceDialogVisible = true;
    all.keywordPickerVisible = true;
    struct Case {
        ShortcutContext context;
        Op operation;
    } cases[] = {
        {all, Op::kCloseNewNoteDialog},
        {With(all, &ShortcutContext::newNoteDialogVisible, false), Op::kCloseCrossReferenceDialog},
        {With(With(MainPage(), &ShortcutContext::keywordPickerVisible, true),
              &ShortcutContext::mainPageShown, false),
         Op::kHideKeywordPicker},
        {With(MainPage(), &ShortcutContext::crossReferenceDialogVisible, true),
         Op::kCloseCrossReferenceDialog},
    };
    for (const Case& c : cases) {
        const ShortcutPlan plan = PlanShortcuts(Qt::Key_Escape, kNone, c.context);
        EXPECT_EQ(plan.operations, Ops{c.operation}) << static_cast<int>(c.operation);
        EXPECT_TRUE(plan.consumed);
    }
}

TEST(ShortcutTableTest, NewReferenceKeyIsConsumedOnlyWhenTheLockGrants) {
    // F3 acts on the settings page too, not only on the main page.
    const ShortcutPlan plan = PlanShortcuts(Qt::Key_F3, kNone, SettingsPage());
    EXPECT_EQ(plan.operations, Ops{Op::kNewReferenceIfLockGranted});
    // The key passes on unless the lock was granted.
    EXPECT_FALSE(plan.ConsumedAfterRun(false));
    EXPECT_TRUE(plan.ConsumedAfterRun(true));
}

TEST(ShortcutTableTest, LettersCountInEitherCase) {
    // Qt::Key_S equals the upper-case ASCII code, so 's' is the only distinct value; both cases
    // must map to the same operations.
    for (const int key : {int{Qt::Key_S}, int{'s'}, int{'S'}}) {
        EXPECT_EQ(PlanShortcuts(key, kCtrl, MainPage()).operations, Ops{Op::kSaveAll}) << key;
        EXPECT_EQ(PlanShortcuts(key, kCtrlShift, MainPage()).operations, Ops{Op::kKeywords}) << key;
    }
    EXPECT_EQ(PlanShortcuts('f', kCtrl, MainPage()).operations, Ops{Op::kFocusSearch});
}

}  // namespace
}  // namespace tq
