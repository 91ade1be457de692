#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "notes/gui/note_editor_fixture.h"
#include "notes/gui/note_editor_panel.h"
#include "platform/rich_text_memo.h"
#include "support/made_file.h"

namespace tq {
namespace {

using test::MakeFile;

// The shown panel with note "Kant" in the editor, and a folder outside the data folder that
// documents come from.
class NoteEditorFileLinksTest : public test::NoteEditorFixture {
  protected:
    void StartWithNote(const std::string& text) {
        AddNote(1, "Kant", text, "202401010101");
        ShowPanel();
        panel_.ShowNote("Kant");
    }

    // The data folder's path joined with "files/", which is the folder that links are relative to.
    QString FilesFolder() const { return QString::fromStdString(state_.DataFolder) + "files/"; }

    // A temporary folder outside the data folder; it is removed together with the fixture.
    QTemporaryDir elsewhere_;
};

TEST_F(NoteEditorFileLinksTest, APickedFileFromElsewhereIsCopiedAndLinkedWithABlank) {
    StartWithNote("Siehe ");
    const QString source = MakeFile(elsewhere_.path() + "/Aufsatz.pdf");
    // The fake dialog's answer: the chosen file and the folder the dialog ended in.
    seams_.pickedFile = {source.toStdString(), elsewhere_.path().toStdString()};
    seams_.buttonAnswers = {0};  // "Kopie anlegen"
    seams_.clock = QDateTime(QDate(2026, 12, 14), QTime(12, 0));
    Editor()->SetCaretPosition(6);

    panel_.DateiverweisClick();

    ASSERT_EQ(seams_.fileDialogs.size(), 1u);
    EXPECT_EQ(seams_.fileDialogs[0].first, "Dateiverweis");
    // The dialog opens in the files folder.
    EXPECT_EQ(seams_.fileDialogs[0].second, FilesFolder().toStdString());
    ASSERT_EQ(seams_.buttonQuestions.size(), 1u);
    EXPECT_EQ(seams_.buttonQuestions[0].caption, "Achtung");
    EXPECT_EQ(seams_.buttonQuestions[0].text,
              "Die Datei befindet sich nicht im /files - Unterverzeichnis\r");
    EXPECT_EQ(seams_.buttonQuestions[0].buttons,
              (std::vector<std::string>{"Kopie anlegen", "verschieben", "abbrechen"}));
    // The copy exists and the source stays where it was.
    EXPECT_TRUE(QFileInfo::exists(FilesFolder() + "Aufsatz.pdf"));
    EXPECT_TRUE(QFileInfo::exists(source));
    EXPECT_EQ(Editor()->Text(), "Siehe file://Aufsatz.pdf ");
    EXPECT_EQ(state_.NoteTable.Cell(1, kNoteText), "Siehe file://Aufsatz.pdf ");
    EXPECT_EQ(state_.NoteTable.Cell(1, kNoteChanged), "202612141200");
    EXPECT_EQ(state_.NoteTable.Cell(1, kNoteCaret), "25");
    EXPECT_TRUE(state_.NotesModified);
    EXPECT_TRUE(state_.NotesNeedSort);
    // The link is shown by the next refresh, which a running countdown is left to.
    EXPECT_EQ(window_.enables, 1);
    // The refresh is enabled, not restarted.
    EXPECT_EQ(window_.restarts, 0);
    EXPECT_EQ(state_.Settings.GetSetting("letztesverzeichnis", ""),
              elsewhere_.path().toStdString());
}

TEST_F(NoteEditorFileLinksTest, AFileInASubfolderIsLinkedWithItsSubfolderAndNoBlank) {
    StartWithNote("Bild: ");
    // MakeFile creates the Kapitel subfolder together with the file.
    const QString picture = MakeFile(FilesFolder() + "Kapitel/Bild.png");
    seams_.pickedFile = {picture.toStdString(), (FilesFolder() + "Kapitel").toStdString()};
    Editor()->SetCaretPosition(6);

    panel_.DateiverweisClick();

    EXPECT_TRUE(seams_.buttonQuestions.empty());
    EXPECT_EQ(Editor()->Text(), "Bild: file://Kapitel/Bild.png");
    EXPECT_EQ(state_.NoteTable.Cell(1, kNoteText), "Bild: file://Kapitel/Bild.png");
    // Nothing is copied: the top level of the files folder holds no files, only the Kapitel
    // folder.
    EXPECT_EQ(QDir(FilesFolder()).entryList(QDir::Files).size(), 0);
}

TEST_F(NoteEditorFileLinksTest, ACancelledDialogInsertsNothingButKeepsItsFolder) {
    StartWithNote("Text");
    seams_.pickedFile = {std::nullopt, elsewhere_.path().toStdString()};
    panel_.DateiverweisClick();
    // The files folder is created even though the dialog was cancelled.
    EXPECT_TRUE(QFileInfo(FilesFolder()).isDir());
    EXPECT_EQ(Editor()->Text(), "Text");
    EXPECT_FALSE(state_.NotesModified);
    EXPECT_EQ(state_.Settings.GetSetting("letztesverzeichnis", ""),
              elsewhere_.path().toStdString());
}

}  // namespace
}  // namespace tq
