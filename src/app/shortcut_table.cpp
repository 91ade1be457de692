/*
 * Maps a key press in the main window to a plan of operations through one fixed table.
 * PlanShortcuts walks every row in order and keeps those whose key, modifiers and condition all
 * match. It gathers their operations and consumption flags into the plan. The caller runs the
 * operations and then asks ConsumedAfterRun whether the key is kept from the focused control.
 */
#include "app/shortcut_table.h"

#include <array>

namespace tq {

namespace {

using Op = ShortcutOperation;
using Mods = ShortcutModifiers;
using When = ShortcutCondition;
using Keep = KeyConsumption;

// Row order is the run order of a plan. Of the first four Escape rows at most one applies, and the
// last Escape row always consumes the key without an operation. The two F4 rows have complementary
// conditions, so exactly one of them fires.
constexpr auto kRows = std::to_array<ShortcutRow>({
    {Qt::Key_Escape, Mods::kAny, When::kNewNoteDialogVisible, Op::kCloseNewNoteDialog,
     Keep::kPassedOn},
    {Qt::Key_Escape, Mods::kAny, When::kElseCrossReferenceDialogVisible,
     Op::kCloseCrossReferenceDialog, Keep::kPassedOn},
    {Qt::Key_Escape, Mods::kAny, When::kElseKeywordPickerVisible, Op::kHideKeywordPicker,
     Keep::kPassedOn},
    {Qt::Key_Escape, Mods::kAny, When::kElseMainPageShown, Op::kResetSearch, Keep::kPassedOn},
    {Qt::Key_Escape, Mods::kAny, When::kAlways, std::nullopt, Keep::kConsumed},
    {Qt::Key_Space, Mods::kAny, When::kListActive, Op::kToggleMarker, Keep::kPassedOn},
    {Qt::Key_G, Mods::kCtrlShift, When::kMainPageShown, Op::kOutline, Keep::kPassedOn},
    {Qt::Key_N, Mods::kCtrlShift, When::kMainPageShown, Op::kNewNote, Keep::kPassedOn},
    {Qt::Key_Q, Mods::kCtrlShift, When::kMainPageShown, Op::kCrossReference, Keep::kPassedOn},
    {Qt::Key_S, Mods::kCtrlShift, When::kMainPageShown, Op::kKeywords, Keep::kPassedOn},
    {Qt::Key_F1, Mods::kAny, When::kAlways, Op::kHelp, Keep::kPassedOn},
    {Qt::Key_F2, Mods::kAny, When::kAlways, Op::kNewNote, Keep::kPassedOn},
    {Qt::Key_F3, Mods::kAny, When::kAlways, Op::kNewReferenceIfLockGranted,
     Keep::kConsumedWhenGranted},
    {Qt::Key_F4, Mods::kAny, When::kSearchTabShown, Op::kShowOutlineTab, Keep::kPassedOn},
    {Qt::Key_F4, Mods::kAny, When::kSearchTabNotShown, Op::kShowSearchTab, Keep::kPassedOn},
    {Qt::Key_F5, Mods::kAny, When::kAlways, Op::kSaveAll, Keep::kPassedOn},
    {Qt::Key_F6, Mods::kAny, When::kAlways, Op::kKeywords, Keep::kPassedOn},
    {Qt::Key_F7, Mods::kAny, When::kAlways, Op::kToggleMarker, Keep::kPassedOn},
    {Qt::Key_F8, Mods::kAny, When::kAlways, Op::kDeleteToTrash, Keep::kPassedOn},
    {Qt::Key_F9, Mods::kAny, When::kAlways, Op::kCrossReference, Keep::kPassedOn},
    {Qt::Key_S, Mods::kCtrl, When::kAlways, Op::kSaveAll, Keep::kPassedOn},
    {Qt::Key_W, Mods::kCtrl, When::kMainPageShown, Op::kKeywords, Keep::kPassedOn},
    {Qt::Key_F, Mods::kCtrl, When::kMainPageShown, Op::kFocusSearch, Keep::kPassedOn},
});

// Letters count by their key, whichever case of the character a caller passes.
int VirtualKey(int key) {
    // Qt's letter keys carry the upper-case character code, so 'g' becomes 'G' and meets the
    // Qt::Key_G row.
    return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
}

bool ModifiersMatch(ShortcutModifiers wanted, Qt::KeyboardModifiers held) {
    // The keypad flag is dropped first, so Ctrl on a keypad key counts as plain Ctrl.
    held &= ~Qt::KeyboardModifiers(Qt::KeypadModifier);
    switch (wanted) {
        case ShortcutModifiers::kAny:
            return true;
        case ShortcutModifiers::kCtrl:
            // The match is exact: Ctrl+Shift+S does not meet the Ctrl-only S row, only the
            // Ctrl+Shift one.
            return held == Qt::ControlModifier;
        case ShortcutModifiers::kCtrlShift:
            return held == (Qt::ControlModifier | Qt::ShiftModifier);
    }
    // Reached only for a value outside the enumerators, so such a row never matches.
    return false;
}

bool ConditionHolds(ShortcutCondition condition, const ShortcutContext& c) {
    switch (condition) {
        case ShortcutCondition::kAlways:
            return true;
        case ShortcutCondition::kNewNoteDialogVisible:
            return c.newNoteDialogVisible;
        case ShortcutCondition::kElseCrossReferenceDialogVisible:
            // Each Else condition repeats the negations of the ones before it, so the chain holds
            // however the rows are ordered.
            return !c.newNoteDialogVisible && c.crossReferenceDialogVisible;
        case ShortcutCondition::kElseKeywordPickerVisible:
            return !c.newNoteDialogVisible && !c.crossReferenceDialogVisible &&
                   c.keywordPickerVisible;
        case ShortcutCondition::kElseMainPageShown:
            return !c.newNoteDialogVisible && !c.crossReferenceDialogVisible &&
                   !c.keywordPickerVisible && c.mainPageShown;
        case ShortcutCondition::kListActive:
            return c.listActive;
        case ShortcutCondition::kMainPageShown:
            return c.mainPageShown;
        case ShortcutCondition::kSearchTabShown:
            return c.searchTabShown;
        case ShortcutCondition::kSearchTabNotShown:
            return !c.searchTabShown;
    }
    return false;
}

}  // namespace

std::span<const ShortcutRow> ShortcutTable() {
    return kRows;
}

ShortcutPlan PlanShortcuts(int key, Qt::KeyboardModifiers modifiers,
                           const ShortcutContext& context) {
    ShortcutPlan plan;
    const int virtualKey = VirtualKey(key);
    for (const ShortcutRow& row : kRows) {
        if (row.key != virtualKey || !ModifiersMatch(row.modifiers, modifiers) ||
            !ConditionHolds(row.condition, context)) {
            continue;
        }
        if (row.operation) {
            plan.operations.push_back(*row.operation);
        }
        // The flags accumulate, so one consuming row is enough even when other rows pass the key
        // on. For example, Escape with the keyword picker shown plans only kHideKeywordPicker and
        // is consumed: the main-page row fails its chain, and the last Escape row always applies.
        plan.consumed = plan.consumed || row.consumption == KeyConsumption::kConsumed;
        plan.consumedWhenGranted =
            plan.consumedWhenGranted || row.consumption == KeyConsumption::kConsumedWhenGranted;
    }
    return plan;
}

}  // namespace tq
