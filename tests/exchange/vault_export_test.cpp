#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>

#include "base/program_error.h"
#include "exchange/bibtex_export.h"
#include "exchange/vault_export.h"
#include "storage/text_file.h"
#include "support/fake_seams.h"
#include "support/temp_folder.h"

namespace tq {
namespace {

// A data folder whose notes lie where a read database puts them, from row 51 on.
class VaultExportTest : public testing::Test {
  protected:
    VaultExportTest() {
        state_.DataFolder = folder_.Path();
        state_.HostPlatform = Platform::kOther;
        state_.AllocateTables(80);
    }

    // The note's number is its row, so each note here is identified by where it stands.
    void AddNote(int row, const std::string& title, const std::string& text) {
        RecordRow& note = state_.NoteTable.Row(row);
        note[kNoteNumber] = std::to_string(row);
        note[kNoteTitle] = title;
        note[kNoteText] = text;
    }

    // Path of a file inside the vault folder; Vault("") is the folder itself.
    std::string Vault(const std::string& name) const {
        return folder_.File(std::string("obsidian/") + name);
    }

    std::string Read(const std::string& name) const { return ReadWholeFile(Vault(name)); }

    // Creates the parent folders first, since only the file itself is written. section(..., 0, -2)
    // drops the path's last element.
    void PutDocument(const std::string& path, const std::string& bytes) {
        QDir().mkpath(QString::fromStdString(folder_.File(path)).section('/', 0, -2));
        WriteFileAtomically(folder_.File(path), bytes);
    }

    test::TempFolder folder_;
    ProgramState state_;
    test::FakeSeams seams_;
};

// A note below row 51 is written too. A title used twice gets " (2)", and a note without a title
// gives no file, so four files result. The leading dot, the colon and the question mark are gone,
// leaving two blanks where ": " stood.
TEST_F(VaultExportTest, WritesEveryNoteUnderAFileNameOfItsOwn) {
    AddNote(3, "Neu", "Wort file://doc.pdf Ende");
    AddNote(51, "Gelesen", "aus der Datei");
    AddNote(80, "Gelesen", "gleicher Titel");
    AddNote(60, ".Was ist: Wissen?", "Frage");
    AddNote(61, "", "ohne Titel wird nichts geschrieben");

    ExportVault(state_, seams_);

    EXPECT_EQ(Read("Neu.md"), "Wort ![[doc.pdf]] Ende\r\n");
    EXPECT_EQ(Read("Gelesen.md"), "aus der Datei\r\n");
    EXPECT_EQ(Read("Gelesen (2).md"), "gleicher Titel\r\n");
    EXPECT_EQ(Read("Was ist  Wissen.md"), "Frage\r\n");
    EXPECT_EQ(QDir(QString::fromStdString(Vault(""))).entryList(QDir::Files).size(), 4);
    // The busy cursor is switched on once and off once, in that order.
    EXPECT_EQ(seams_.busyCursor, (std::vector<bool>{true, false}));
}

// The file name is made from the first author label, the year in parentheses and the first three
// words of the title. The content is the BibTeX entry, a line break, and the annotation with its
// link rewritten.
TEST_F(VaultExportTest, WritesReferencesAsTheirBibTeXEntryAndAnnotation) {
    RecordRow& reference = state_.ReferenceTable.Row(70);
    reference[kRefId] = "4";
    reference[kRefFirstAuthorLabel] = "Kestrin";
    reference[kRefAuthors] = "Kestrin, Ada";
    reference[kRefYear] = "1970";
    reference[kRefTitle] = "first three words fourth";
    reference[kRefType] = "Buch";
    reference[kRefAnnotation] = "siehe file://scan.pdf und mehr";

    ExportVault(state_, seams_);

    const std::string expected = BibTeXEntry(reference) + "\r\nsiehe ![[scan.pdf]] und mehr\r\n";
    EXPECT_EQ(Read("Kestrin (1970) first three words.md"), expected);
    // The entry itself begins with "\r\n", so each reference file opens with an empty line.
    EXPECT_TRUE(expected.starts_with("\r\n@")) << expected;
}

// Documents are copied flat from the files folder, replacing an earlier copy in the vault;
// documents in subfolders are not copied. A document named like a note's file does not replace the
// note.
TEST_F(VaultExportTest, CopiesDocumentsOverAnEarlierCopyButNeverOverAFileOfThisExport) {
    AddNote(51, "Scan", "eine Notiz");
    PutDocument("files/neu.pdf", "neu");
    PutDocument("files/alt.pdf", "aus files");
    PutDocument("files/Scan.md", "ein Dokument, das wie eine Notiz heißt");
    PutDocument("files/unter/tief.pdf", "nicht flach");
    PutDocument("obsidian/alt.pdf", "schon im Vault");

    ExportVault(state_, seams_);

    EXPECT_EQ(Read("neu.pdf"), "neu");
    EXPECT_EQ(Read("alt.pdf"), "aus files");
    EXPECT_EQ(Read("Scan.md"), "eine Notiz\r\n");
    EXPECT_FALSE(FileExists(Vault("tief.pdf")));
}

TEST_F(VaultExportTest, ASecondExportCarriesADocumentChangedSinceTheFirst) {
    PutDocument("files/bericht.pdf", "erste Fassung");
    ExportVault(state_, seams_);
    ASSERT_EQ(Read("bericht.pdf"), "erste Fassung");

    PutDocument("files/bericht.pdf", "zweite, längere Fassung");
    ExportVault(state_, seams_);

    EXPECT_EQ(Read("bericht.pdf"), "zweite, längere Fassung");
    // Replaced in one step: no temporary file stays beside it.
    EXPECT_EQ(QDir(QString::fromStdString(Vault(""))).entryList(QDir::Files),
              QStringList{"bericht.pdf"});
}

// A link whose target lies outside the files folder is not copied. A link to a file inside it,
// even in a subfolder, is copied under the link's name with the target's content.
TEST_F(VaultExportTest, ALinkInTheFilesFolderIsCopiedOnlyWhenItStaysInside) {
    test::TempFolder elsewhere;
    WriteFileAtomically(elsewhere.File("geheim.pdf"), "geheim");
    PutDocument("files/unten/echt.pdf", "echt");
    ASSERT_TRUE(QFile::link(QString::fromStdString(elsewhere.File("geheim.pdf")),
                            QString::fromStdString(folder_.File("files/aussen.pdf"))));
    ASSERT_TRUE(QFile::link(QString::fromStdString(folder_.File("files/unten/echt.pdf")),
                            QString::fromStdString(folder_.File("files/innen.pdf"))));

    ExportVault(state_, seams_);

    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Vault("aussen.pdf"))));
    EXPECT_EQ(Read("innen.pdf"), "echt");
}

// A folder at the note's file path makes that one write fail. The other note and the document are
// still written, and a FileError naming the file comes after all of them.
TEST_F(VaultExportTest, AFileThatCannotBeWrittenStopsNoOtherAndIsToldAtTheEnd) {
    AddNote(51, "Blockiert", "geht nicht");
    AddNote(52, "Frei", "geht");
    PutDocument("files/doc.pdf", "Dokument");
    // A folder where the note's file would go.
    QDir().mkpath(QString::fromStdString(Vault("Blockiert.md")));

    try {
        ExportVault(state_, seams_);
        // Reached only if ExportVault returned without throwing.
        ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("Blockiert.md"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(Read("Frei.md"), "geht\r\n");
    EXPECT_EQ(Read("doc.pdf"), "Dokument");
    // The busy cursor is switched off again even though the export ended in an error.
    EXPECT_EQ(seams_.busyCursor, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace tq
