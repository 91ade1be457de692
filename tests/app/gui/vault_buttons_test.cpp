/*
 * Tests the vault buttons of the settings page in a started window on empty databases. Export
 * writes a note as a Markdown file in the data folder's obsidian folder. Import asks for a folder
 * starting at the data folder, reads its Markdown files into the notes, says to restart and asks
 * to end. A cancelled dialog changes nothing, and without the session lock no folder is asked for.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "app/gui/fenster_fixture.h"
#include "app/gui/settings_page.h"
#include "storage/record_accessors.h"

namespace tq {
namespace {

// The vault buttons of the settings page in a started window on empty databases.
class VaultButtonsTest : public test::FensterFixture {
  protected:
    void Click(TFenster& f, const char* name) {
        QPushButton* button = test::FindNamed<QPushButton>(*f.SettingsPart(), name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // A second temporary folder plays the vault chosen in the folder dialog.
    test::TempFolder vault_;
};

TEST_F(VaultButtonsTest, ExportWritesTheNotesIntoTheVaultFolder) {
    TFenster& f = StartEmpty();
    AddNote(51, "Gelesen", "Wort file://doc.pdf Ende", "202001011200");

    Click(f, "ExportObsidian");

    EXPECT_EQ(ReadWholeFile(folder_.File("obsidian/Gelesen.md")), "Wort ![[doc.pdf]] Ende\r\n");
    EXPECT_TRUE(seams_.messages.empty());
    EXPECT_EQ(seams_.askedToEnd, 0);
}

TEST_F(VaultButtonsTest, ImportReadsTheChosenFolderThenSavesAndEnds) {
    TFenster& f = StartEmpty();
    WriteFileAtomically(vault_.File("Aus dem Vault.md"), "Text mit ![[bild.jpg]] darin\n");
    seams_.pickedFolder = vault_.Path();

    Click(f, "Button8");

    ASSERT_EQ(seams_.folderDialogs.size(), 1U);
    EXPECT_EQ(seams_.folderDialogs[0].second, folder_.Path());
    EXPECT_EQ(seams_.messages.back(), "Fertig. Bitte neu starten...");
    EXPECT_NE(ReadWholeFile(folder_.File("ideen.xml")).find("Aus dem Vault"), std::string::npos);
    EXPECT_EQ(seams_.askedToEnd, 1);
}

TEST_F(VaultButtonsTest, ACancelledFolderDialogImportsNothingAndTheProgramGoesOn) {
    TFenster& f = StartEmpty();
    // The note count is taken before the click so the check can show that nothing was added.
    const int notesBefore = state_.NoteCount;

    Click(f, "Button8");

    EXPECT_EQ(seams_.folderDialogs.size(), 1U);
    EXPECT_TRUE(seams_.messages.empty());
    EXPECT_EQ(state_.NoteCount, notesBefore);
    EXPECT_FALSE(state_.NotesModified);
    EXPECT_EQ(seams_.askedToEnd, 0);
}

TEST_F(VaultButtonsTest, WithoutTheSessionLockNoFolderIsAskedFor) {
    seams_.clock = QDateTime::currentDateTime();
    TFenster& f = StartEmpty();
    // Another computer took the lock meanwhile, and the user does not take it back.
    WriteTextLines(folder_.File("sessionid.lock"), {"123456789"});
    WriteFileAtomically(vault_.File("Verloren.md"), "wäre nie gespeichert worden");
    seams_.pickedFolder = vault_.Path();

    Click(f, "Button8");

    // The single question is about the lock; as it is declined, no folder dialog opens and the
    // vault's note never reaches the note table.
    EXPECT_EQ(seams_.questions.size(), 1U);
    EXPECT_TRUE(seams_.folderDialogs.empty());
    EXPECT_EQ(FindNoteRowByTitle(state_, "Verloren"), 0);
}

}  // namespace
}  // namespace tq
