#pragma once

#include <Qt>
#include <optional>
#include <span>
#include <vector>

namespace tq {

// What a key of the main window can set off. The window carries each out with its handlers.
enum class ShortcutOperation {
    kCloseNewNoteDialog,
    kCloseCrossReferenceDialog,
    kHideKeywordPicker,
    // Search tab shown and focused, the full list back.
    kResetSearch,
    kToggleMarker,
    kOutline,
    kNewNote,
    kCrossReference,
    kKeywords,
    kHelp,
    // Search tab shown and a new reference begun, only when the session lock grants writing.
    kNewReferenceIfLockGranted,
    kShowOutlineTab,
    kShowSearchTab,
    kSaveAll,
    kDeleteToTrash,
    // Main page, search tab, the query field focused.
    kFocusSearch,
};

// Which modifiers a row asks for: any at all, or exactly these (the keypad flag aside).
enum class ShortcutModifiers { kAny, kCtrl, kCtrlShift };

// When a row applies. The Escape rows form a chain: each applies only when the ones before it
// did not.
enum class ShortcutCondition {
    kAlways,
    kNewNoteDialogVisible,
    kElseCrossReferenceDialogVisible,
    kElseKeywordPickerVisible,
    kElseMainPageShown,
    kListActive,
    kMainPageShown,
    kSearchTabShown,
    kSearchTabNotShown,
};

// Whether a row keeps the key from the focused control.
enum class KeyConsumption {
    kPassedOn,
    kConsumed,
    // Only when its operation got the session lock.
    kConsumedWhenGranted,
};

struct ShortcutRow {
    int key = 0;
    ShortcutModifiers modifiers = ShortcutModifiers::kAny;
    ShortcutCondition condition = ShortcutCondition::kAlways;
    // None: the row only consumes the key.
    std::optional<ShortcutOperation> operation;
    KeyConsumption consumption = KeyConsumption::kPassedOn;
};

// The rows in the order they are tested; several may apply to one key press.
std::span<const ShortcutRow> ShortcutTable();

// The state of the main window at the moment of the key press.
struct ShortcutContext {
    bool newNoteDialogVisible = false;
    bool crossReferenceDialogVisible = false;
    bool keywordPickerVisible = false;
    bool mainPageShown = false;
    bool searchTabShown = false;
    bool listActive = false;
};

struct ShortcutPlan {
    // To run in this order.
    std::vector<ShortcutOperation> operations;
    bool consumed = false;
    // The key is consumed as well once the session lock was granted to an operation.
    bool consumedWhenGranted = false;

    bool ConsumedAfterRun(bool lockGranted) const {
        return consumed || (consumedWhenGranted && lockGranted);
    }
};

// The operations a key press sets off. All conditions are judged on the context as it was before
// any operation runs. A letter may come as either case of its character.
ShortcutPlan PlanShortcuts(int key, Qt::KeyboardModifiers modifiers,
                           const ShortcutContext& context);

}  // namespace tq
