/*
 * Runs the vault import against a fixture database. ImportVaultNotes turns each Markdown file of a
 * folder into a new note numbered after MaxNoteNumber, and CopyVaultDocuments copies pictures and
 * PDF files into the files folder. ImportVault chains both with the later steps and reports
 * through the fake seams. The tests cover which files count, how embeds, line ends and encodings
 * are rewritten, how the tables grow, and a round trip through ExportVault.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "exchange/vault_export.h"
#include "exchange/vault_import.h"
#include "notes/search_text.h"
#include "storage/record_accessors.h"
#include "storage/text_file.h"
#include "support/fake_seams.h"
#include "support/temp_folder.h"

namespace tq {
namespace {

// A database with two notes, numbered up to 7, and a vault folder beside it.
class VaultImportTest : public testing::Test {
  protected:
    // Note numbers need not follow rows: rows 1 and 2 hold 7 and 3, and a MaxNoteNumber of 7 makes
    // 8 the first number an import hands out.
    VaultImportTest() {
        state_.DataFolder = data_.Path();
        state_.HostPlatform = Platform::kOther;
        state_.AllocateTables(300);
        AddNote(1, "7", "Alt", "202001011200");
        AddNote(2, "3", "Älter", "201901011200");
        state_.MaxNoteNumber = 7;
        state_.NoteCount = 2;
    }

    void AddNote(int row, const std::string& number, const std::string& title,
                 const std::string& stamp) {
        RecordRow& note = state_.NoteTable.Row(row);
        note[kNoteNumber] = number;
        note[kNoteTitle] = title;
        note[kNoteChanged] = stamp;
    }

    // Written plainly: the atomic writer's wait for the disk made a vault of many notes slow.
    void PutVaultFile(const std::string& name, const std::string& bytes) {
        QFile file(QString::fromStdString(vault_.File(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
                  static_cast<qint64>(bytes.size()));
    }

    // FindNoteRowByTitle gives 0 for no match, as used below; the check then names the missing
    // title, and row 0 is still returned.
    const RecordRow& NoteTitled(const std::string& title) {
        const int row = FindNoteRowByTitle(state_, title);
        EXPECT_GT(row, 0) << title;
        return state_.NoteTable.Row(row);
    }

    test::TempFolder data_;
    test::TempFolder vault_;
    ProgramState state_;
    test::FakeSeams seams_;
    const QDateTime now_ = QDateTime(QDate(2026, 12, 14), QTime(10, 30));
};

// Only regular files ending in .md, in any case, become notes: the .txt file, the folder and the
// symbolic link are passed over.
TEST_F(VaultImportTest, EveryMarkdownFileBecomesANewNote) {
    PutVaultFile("Beta.md", "Wort ![[doc.pdf]] Ende\n[[Notiz]] weiter");
    PutVaultFile("Alpha.MD", "");
    PutVaultFile("keine Notiz.txt", "x");
    QDir().mkpath(QString::fromStdString(vault_.File("Ordner.md")));
    const std::string outside = data_.File("draussen.md");
    WriteFileAtomically(outside, "von außerhalb");
    ASSERT_TRUE(QFile::link(QString::fromStdString(outside),
                            QString::fromStdString(vault_.File("Verweis.md"))));

    EXPECT_EQ(ImportVaultNotes(state_, vault_.Path(), now_), 2);

    const RecordRow& alpha = NoteTitled("Alpha");
    // Alpha gets 8 before Beta's 9, so files are taken in name order.
    EXPECT_EQ(alpha[kNoteNumber], "8");
    // An empty file stays empty, while text gets its line ends as \r\n plus one more at the end.
    EXPECT_EQ(alpha[kNoteText], "");
    const RecordRow& beta = NoteTitled("Beta");
    EXPECT_EQ(beta[kNoteNumber], "9");
    EXPECT_EQ(beta[kNoteText], "Wort file://doc.pdf  Ende\r\n[[Notiz  weiter\r\n");
    // Both stamps are now_ written as year, month, day, hour and minute, not the file's own times.
    EXPECT_EQ(beta[kNoteCreated], "202612141030");
    EXPECT_EQ(beta[kNoteChanged], "202612141030");
    EXPECT_TRUE(beta[kNoteEditSessions].empty());
    EXPECT_TRUE(beta[kNoteSearchText].empty());
    EXPECT_EQ(FindNoteRowByTitle(state_, "Verweis"), 0);
    EXPECT_EQ(FindNoteRowByTitle(state_, "Ordner"), 0);
    EXPECT_EQ(state_.NoteCount, 4);
    EXPECT_EQ(state_.MaxNoteNumber, 9);
    // The first imported note sits in row 3, after the two fixture rows.
    EXPECT_EQ(state_.LowestChangedNoteRow, 3);
}

TEST_F(VaultImportTest, TheTablesGrowWhileFewRowsAreLeft) {
    // 120 rows left free, 150 notes to come.
    state_.ResizeTables(122);
    for (int i = 0; i < 150; ++i) {
        PutVaultFile("Notiz " + std::to_string(1000 + i) + ".md", "Text");
    }

    EXPECT_EQ(ImportVaultNotes(state_, vault_.Path(), now_), 150);

    // TableCapacity ends 1000 above the 122 set here and the row counts two above it; each of the
    // 150 notes gets its own number from 8 to 157, and "Notiz 1149", last in name order, takes
    // 157.
    EXPECT_EQ(state_.TableCapacity, 1122);
    EXPECT_EQ(state_.NoteTable.RowCount(), 1124);
    EXPECT_EQ(state_.ReferenceTable.RowCount(), 1124);
    std::set<std::string> numbers;
    for (int row = 1; row <= state_.TableCapacity; ++row) {
        if (state_.NoteTable.IsUsed(row)) {
            numbers.insert(state_.NoteTable.Cell(row, kNoteNumber));
        }
    }
    EXPECT_EQ(numbers.size(), 152U);
    EXPECT_TRUE(numbers.contains("157"));
    EXPECT_EQ(NoteTitled("Notiz 1149")[kNoteNumber], "157");
}

TEST_F(VaultImportTest, PicturesAndPdfFilesAreCopiedIntoTheFilesFolder) {
    const std::string files = data_.File("files/");
    QDir().mkpath(QString::fromStdString(files));
    WriteFileAtomically(files + "scan.pdf", "alt");
    PutVaultFile("scan.pdf", "neu");
    PutVaultFile("bild.JPG", "Bild");
    PutVaultFile("notiz.txt", "bleibt");
    const std::string outside = data_.File("geheim.pdf");
    WriteFileAtomically(outside, "nicht kopieren");
    ASSERT_TRUE(QFile::link(QString::fromStdString(outside),
                            QString::fromStdString(vault_.File("verweis.pdf"))));

    // The existing scan.pdf is overwritten, the name keeps its upper-case extension, and neither
    // the text file nor the link leading out of the vault is copied.
    CopyVaultDocuments(vault_.Path(), files);

    EXPECT_EQ(ReadWholeFile(files + "scan.pdf"), "neu");
    EXPECT_EQ(ReadWholeFile(files + "bild.JPG"), "Bild");
    EXPECT_FALSE(FileExists(files + "notiz.txt"));
    EXPECT_FALSE(FileExists(files + "verweis.pdf"));
}

TEST_F(VaultImportTest, TheImportTellsEachStepAndLeavesTheNotesToBeSavedAndSearchable) {
    PutVaultFile("Neu.md", "Inhalt");
    PutVaultFile("bild.jpg", "Bild");

    // Unlike ImportVaultNotes alone, which leaves the search text empty, the whole run builds it,
    // marks the notes modified so they are saved, and copies the picture.
    ImportVault(state_, seams_, vault_.Path());

    EXPECT_EQ(seams_.messages,
              (std::vector<std::string>{"Vault öffnen...", "Datensätze einlesen...",
                                        "Dateiverweise verarbeiten", "Datenbank sortieren..",
                                        "Volltext erstellen...", "Fertig. Bitte neu starten..."}));
    EXPECT_TRUE(state_.NotesModified);
    EXPECT_EQ(state_.NoteTable.Cell(3, kNoteTitle), "Neu");
    EXPECT_NE(SearchTextOf(state_, false, 3).find("inhalt"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(data_.File("files/bild.jpg")), "Bild");
}

TEST_F(VaultImportTest, FilesThatAreNotUtf8AreReadAsWindows1252) {
    // A byte order mark is dropped, valid UTF-8 is kept as it is, and other bytes are decoded as
    // Windows-1252; each text gains a closing \r\n.
    const std::pair<std::string, std::string> cases[] = {
        {"Gr\xF6\xDF"
         "e \x80 \x84Zitat\x93",
         "Gr\u00F6\u00DF"
         "e \u20AC \u201EZitat\u201C\r\n"},
        {"Gr\u00F6\u00DF"
         "e",
         "Gr\u00F6\u00DF"
         "e\r\n"},
        {"\xEF\xBB\xBFmit Marke", "mit Marke\r\n"},
    };
    // The counter restarts so the second loop names the same files n1 to n3.
    int file = 0;
    for (const auto& [bytes, text] : cases) {
        PutVaultFile("n" + std::to_string(++file) + ".md", bytes);
    }
    EXPECT_EQ(ImportVaultNotes(state_, vault_.Path(), now_), 3);
    file = 0;
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(NoteTitled("n" + std::to_string(++file))[kNoteText], text) << bytes;
    }
}

TEST_F(VaultImportTest, DamagedFilesBecomeNotesAndNothingElse) {
    // A fixed seed makes every run build the same 40 files from pieces of embeds, stray UTF-8
    // bytes and line ends, each closed by a NUL byte.
    std::mt19937 random(20261214);
    const std::string pieces[] = {"![[",  "]]",   "[[",   "!", "\r", "\n",
                                  "\xc3", "\xa4", "\xff", "a", " "};
    for (int file = 0; file < 40; ++file) {
        std::string bytes;
        for (int i = 0; i < 200; ++i) {
            bytes += pieces[random() % std::size(pieces)];
        }
        bytes.push_back('\0');
        PutVaultFile(QStringLiteral("z%1.md").arg(file).toStdString(), bytes);
    }

    EXPECT_EQ(ImportVaultNotes(state_, vault_.Path(), now_), 40);

    std::set<std::string> numbers;
    // The 40 notes fill rows 3 to 42 with distinct numbers, no embed syntax survives, and row 43
    // stays free, so no file gives more than one note.
    for (int row = 3; row <= 42; ++row) {
        const RecordRow& note = state_.NoteTable.Row(row);
        numbers.insert(note[kNoteNumber]);
        EXPECT_EQ(note[kNoteText].find("![["), std::string::npos) << row;
        EXPECT_EQ(note[kNoteText].find("]]"), std::string::npos) << row;
        EXPECT_TRUE(note[kNoteText].ends_with("\r\n")) << row;
    }
    EXPECT_EQ(numbers.size(), 40U);
    EXPECT_FALSE(state_.NoteTable.IsUsed(43));
}

TEST_F(VaultImportTest, AnExportedNoteComesBackWithItsLink) {
    // Row 51 is written and exported, then released so the import cannot find the first note by
    // its title; the note read back has one more blank after its link and a closing line end.
    AddNote(51, "10", "Hin und zurück", "202001011200");
    state_.NoteTable.Cell(51, kNoteText) = "Wort file://doc.pdf Ende";
    ExportVault(state_, seams_);
    state_.NoteTable.ReleaseRow(51);

    ImportVaultNotes(state_, VaultExportFolder(state_), now_);

    EXPECT_EQ(NoteTitled("Hin und zurück")[kNoteText], "Wort file://doc.pdf  Ende\r\n");
}

}  // namespace
}  // namespace tq
