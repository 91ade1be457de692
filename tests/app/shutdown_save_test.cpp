/*
 * Checks what is written at shutdown. StoreShutdownSettings puts window, panel, appendix, icon
 * bar, font and menu values into a SettingsStore under fixed keys. SortChangedTables reorders the
 * note and reference tables marked for sorting, keeping the current rows on their records. The
 * settings tests read the store back slot by slot, so they also pin the order in which keys are
 * first stored.
 */
#include "app/shutdown_save.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

// Lists "key=value" for the filled slots from slot 1, stopping at the first empty key or after
// kSlotCount slots; it relies on the store filling slots without gaps.
std::vector<std::string> Keys(const SettingsStore& settings) {
    std::vector<std::string> keys;
    for (int slot = 1; slot <= SettingsStore::kSlotCount && !settings.SlotAt(slot).key.empty();
         ++slot) {
        keys.push_back(settings.SlotAt(slot).key + "=" + settings.SlotAt(slot).value);
    }
    return keys;
}

TEST(ShutdownSaveTest, SettingsGoIntoANewStoreInTheirOrder) {
    SettingsStore settings;
    ShutdownSettings values;
    values.geometry = QRect(10, 20, 1000, 700);
    values.appendix = AppendixFormat::kBibTeX;
    values.leftPanelWidth = 340;
    values.iconBar = IconBarSide::kLeft;
    values.longCitationMark = true;
    values.listFontSize = 11;
    values.editorFontSize = 14;
    values.showMenu = false;
    StoreShutdownSettings(settings, values);
    // With normalWindow left unset the window counts as normal, the geometry is split into four
    // keys, and false is written as "false".
    EXPECT_EQ(Keys(settings), (std::vector<std::string>{
                                  "windowstate=normal", "fensterlinks=10", "fensteroben=20",
                                  "fensterbreite=1000", "fensterhoehe=700", "optionanhang=bibtex",
                                  "notizlistebreite=340", "iconleiste=links", "langestmpzitat=true",
                                  "listfontsize=11", "fontsize=14", "optionmenu=false"}));
}

TEST(ShutdownSaveTest, AMaximisedWindowKeepsTheStoredGeometry) {
    SettingsStore settings;
    settings.SetSetting("fensterlinks", "5");
    settings.SetSetting("fensterbreite", "900");
    ShutdownSettings values;
    // A maximised window writes only its state: the stored position and width stay, and the absent
    // top stays absent.
    values.normalWindow = false;
    values.geometry = QRect(0, 0, 1920, 1080);
    StoreShutdownSettings(settings, values);
    EXPECT_EQ(settings.GetSetting("windowstate", ""), "maximized");
    EXPECT_EQ(settings.GetSetting("fensterlinks", ""), "5");
    EXPECT_EQ(settings.GetSetting("fensterbreite", ""), "900");
    // "nie" is the fallback, so getting it back means the key was never written.
    EXPECT_EQ(settings.GetSetting("fensteroben", "nie"), "nie");
    // Neither option chosen: the keys are left as they were.
    EXPECT_EQ(settings.GetSetting("optionanhang", "nie"), "nie");
    EXPECT_EQ(settings.GetSetting("iconleiste", "nie"), "nie");
}

TEST(ShutdownSaveTest, SortingKeepsTheCurrentRecordsByKey) {
    ProgramState state;
    state.AllocateTables(10);
    // Three notes, newest first; the current note is the newest one.
    const char* stamps[] = {"202612141000", "202612130900", "202612120800"};
    for (int i = 0; i < 3; ++i) {
        state.NoteTable.Cell(i + 1, kNoteNumber) = std::to_string(i + 1);
        state.NoteTable.Cell(i + 1, kNoteChanged) = stamps[i];
        state.ReferenceTable.Cell(i + 1, kRefId) = std::to_string(i + 1);
        state.ReferenceTable.Cell(i + 1, kRefChanged) = stamps[i];
    }
    state.CurrentNoteRow = 1;
    state.CurrentReferenceRow = 2;
    state.NotesNeedSort = true;
    state.ReferencesNeedSort = true;
    state.LowestChangedNoteRow = 1;
    state.LowestChangedReferenceRow = 1;

    // Sorting puts the oldest stamp first. Note 1, the newest, moves from row 1 to row 3 and
    // CurrentNoteRow follows it. Reference 2, in the middle, stays at row 2.
    SortChangedTables(state);

    EXPECT_EQ(state.NoteTable.Cell(3, kNoteNumber), "1");
    EXPECT_EQ(state.CurrentNoteRow, 3);
    EXPECT_EQ(state.ReferenceTable.Cell(2, kRefId), "2");
    EXPECT_EQ(state.CurrentReferenceRow, 2);
    // Sorting the references marks them as modified.
    EXPECT_TRUE(state.ReferencesModified);
}

TEST(ShutdownSaveTest, SortingLeavesARowWithoutRecordAlone) {
    ProgramState state;
    state.AllocateTables(10);
    state.NoteTable.Cell(1, kNoteNumber) = '1';
    state.NoteTable.Cell(1, kNoteChanged) = "202612141000";
    state.NoteTable.Cell(2, kNoteNumber) = '2';
    state.NoteTable.Cell(2, kNoteChanged) = "202612120800";
    // Row 0 stands for no current note and stays 0 through the sort.
    state.CurrentNoteRow = 0;
    state.NotesNeedSort = true;
    state.LowestChangedNoteRow = 1;
    SortChangedTables(state);
    EXPECT_EQ(state.NoteTable.Cell(1, kNoteNumber), "2");
    EXPECT_EQ(state.CurrentNoteRow, 0);
    // The references were not marked for sorting, so they are not marked modified.
    EXPECT_FALSE(state.ReferencesModified);
}

}  // namespace
}  // namespace tq
