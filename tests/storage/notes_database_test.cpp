/*
 * Tests reading and writing the notes database, a line-based file of <karte> cards closed by a
 * "</daten>" line. NotesDatabaseBytes turns the used rows of state.NoteTable into file bytes.
 * LoadNotesDatabaseFromBytes parses bytes into the table from row 51 on, and it reports to
 * FakeSeams, which record messages, pauses and requests to end or stop. SaveNotesDatabase and
 * LoadNotesDatabase go through the real file under the temp folder. Most tests check that a note
 * written and read back keeps its bytes.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "base/program_error.h"
#include "storage/notes_database.h"
#include "storage/stored_text_escape.h"
#include "storage/text_file.h"
#include "support/escape_marker.h"
#include "support/fake_seams.h"
#include "support/sample_databases.h"
#include "support/temp_folder.h"
#include "support/tiny_chunks.h"

namespace tq {
namespace {

using test::M;

using test::kTinyChunks;

// Two notes in rows 3 and 7: the first shows trimming and every escape, the second the defaults.
const std::string kNotesFile =
    "<?xml version=\"1.0\"?>\r\n"
    "<version>6</version>\r\n"
    "<datensatzzahl>2</datensatzzahl>\r\n"
    "<daten>\r\n"
    "<karte>\r\n"
    "<nummer>12</nummer>\r\n"
    "<datum>202612141030</datum>\r\n"
    "<titel>Erste Notiz</titel>\r\n"
    "<inhalt>Zeile eins\r\n"
    "\r\n" +
    M + "<b>fett<" + M + "/b> und <" + M +
    "/karte> </inhalt>\r\n"
    "<bearbeitungen>3</bearbeitungen>\r\n"
    "<erstellt>202601011200</erstellt>\r\n"
    "</karte>\r\n"
    "<karte>\r\n"
    "<nummer>15</nummer>\r\n"
    "<datum>190001010101</datum>\r\n"
    "<titel>Zweite</titel>\r\n"
    "<inhalt> </inhalt>\r\n"
    "</karte>\r\n"
    "</daten>\r\n";

class NotesDatabaseTest : public ::testing::Test {
  protected:
    // DataFolder is set to the temp folder so that NotesFilePath, used by the save and load tests,
    // points inside it.
    void SetUp() override {
        state.DataFolder = folder.Path();
        state.AllocateTables(100);
    }

    // Writes straight into the table cells; columns not given keep whatever the row already held,
    // which is empty in a freshly allocated table.
    void SetNote(int row, std::vector<std::pair<int, std::string>> cells) {
        for (auto& [column, text] : cells) {
            state.NoteTable.Cell(row, column) = text;
        }
    }

    // Loads the lines, each followed by CR LF, into a fresh table, closed as the writer closes
    // every file.
    DatabaseLoad Load(const std::vector<std::string>& lines) {
        std::string bytes;
        for (const std::string& line : lines) {
            bytes += line + "\r\n";
        }
        // The closing line is added so that the file counts as whole. The cards go into the
        // fixture's own state, so a second Load in one test reads into the same table.
        return LoadNotesDatabaseFromBytes(state, seams, bytes + "</daten>\r\n");
    }
    const std::string& Cell(int row, int column) { return state.NoteTable.Cell(row, column); }

    test::TempFolder folder;
    test::FakeSeams seams;
    ProgramState state;
};

TEST_F(NotesDatabaseTest, WritesUsedRowsInOrderWithTrimmingEscapesAndDefaults) {
    // The title loses its outer blanks and tab. The text loses its leading CR LF and trailing "
    // \r\n" and gets one blank before its end tag. Every "<" in the text gets the marker M, while
    // search text and caret never reach the file.
    SetNote(3, {{kNoteNumber, "12"},
                {kNoteTitle, "  Erste Notiz \t"},
                {kNoteText, "\r\nZeile eins\r\n\r\n<b>fett</b> und </karte>  \r\n"},
                {kNoteSearchText, "nie gespeichert"},
                {kNoteCreated, "202601011200"},
                {kNoteChanged, "202612141030"},
                {kNoteEditSessions, "3"},
                {kNoteCaret, "17"}});
    // "1234" is too short for a change stamp, so the writer puts 190001010101 in its place.
    SetNote(7, {{kNoteNumber, "15"}, {kNoteTitle, "Zweite"}, {kNoteChanged, "1234"}});
    // Row 5 holds a title but no number, and kNotesFile has no card for it, so only rows 3 and 7
    // are written and the file announces 2 records.
    state.NoteTable.Cell(5, kNoteTitle) = "Rest einer gelöschten Notiz";

    EXPECT_EQ(NotesDatabaseBytes(state), kNotesFile);
    EXPECT_EQ(Cell(7, kNoteChanged), "190001010101") << "a short stamp is replaced in the table";
    EXPECT_EQ(state.NoteCount, 2);
}

// The cards land in rows 51 and 52 in file order. The trailing blank read back with the text is
// the one the writer adds, so writing again gives kNotesFile unchanged.
TEST_F(NotesDatabaseTest, ReadsCardsFromRow51AndWritesThemBackByteForByte) {
    ASSERT_EQ(LoadNotesDatabaseFromBytes(state, seams, kNotesFile), DatabaseLoad::kLoaded);

    for (int row = 1; row <= 50; ++row) {
        ASSERT_FALSE(state.NoteTable.IsUsed(row)) << row;
    }
    // Columns here run: an empty first cell, number, title, text, search text, created, changed,
    // edit sessions, caret. Escapes are undone, so the text holds plain "</karte>" again.
    EXPECT_EQ(state.NoteTable.Row(51),
              (RecordRow{"", "12", "Erste Notiz", "Zeile eins\r\n\r\n<b>fett</b> und </karte> ", "",
                         "202601011200", "202612141030", "3", ""}));
    EXPECT_EQ(state.NoteTable.Row(52),
              (RecordRow{"", "15", "Zweite", " ", "", "", "190001010101", "", ""}));
    EXPECT_FALSE(state.NoteTable.IsUsed(53));
    // MaxNoteNumber is the largest number read: 15 beats 12.
    EXPECT_EQ(state.MaxNoteNumber, 15);
    EXPECT_TRUE(seams.messages.empty());

    EXPECT_EQ(NotesDatabaseBytes(state), kNotesFile);
}

TEST_F(NotesDatabaseTest, ReadsTheOlderElementsAndFormsOfTheFile) {
    struct Case {
        const char* name;
        std::vector<std::string> cardLines;
        int column;
        std::string expected;
    };
    // An old <tag> element adds " #tag#" to the text wherever it stands. Only the change stamps of
    // four digits in all are replaced by 190001010101, while the 14-digit stamp over two lines is
    // kept with its CR LF.
    const Case cases[] = {
        {"old marker before the text",
         {"<tag>1</tag>", "<inhalt>Text </inhalt>"},
         kNoteText,
         "Text  #tag#"},
        {"old marker after the text",
         {"<inhalt>Text </inhalt>", "<tag>1</tag>"},
         kNoteText,
         "Text  #tag#"},
        {"links and files folded into the text",
         {"<inhalt>Text</inhalt>", "<verweise>a</verweise>", "<datei>b.pdf</datei>"},
         kNoteText,
         "  Texta b.pdf "},
        {"end tag after a blank on the last line",
         {"<inhalt>eins", "zwei </inhalt>"},
         kNoteText,
         "eins\r\nzwei "},
        {"empty lines inside the text",
         {"<inhalt>eins", "", "", "zwei </inhalt>"},
         kNoteText,
         "eins\r\n\r\n\r\nzwei "},
        {"a text without its end tag on the first line",
         {"<inhalt>eins", "zwei"},
         kNoteText,
         "eins\r\nzwei"},
        {"a short change stamp", {"<datum>2023</datum>"}, kNoteChanged, "190001010101"},
        {"a short change stamp over two lines",
         {"<datum>20", "23</datum>"},
         kNoteChanged,
         "190001010101"},
        {"a change stamp whose first line is short",
         {"<datum>2024", "0101120000</datum>"},
         kNoteChanged,
         "2024\r\n0101120000"},
        {"an unknown element is skipped",
         {"<farbe>rot</farbe>", "<inhalt>x </inhalt>"},
         kNoteText,
         "x "},
        {"a title of two lines stays the title",
         {"<titel>Zwei", "Zeilen</titel>", "<inhalt>x </inhalt>"},
         kNoteTitle,
         "Zwei\r\nZeilen"},
        {"a text line after a closed title is text",
         {"<inhalt>x </inhalt>", "<titel>T</titel>", "weiter"},
         kNoteText,
         "x \r\nweiter"},
    };
    // Each case reads into its own fresh state, but all cases share the fixture's seams, so the
    // check after the loop covers every case at once.
    for (const Case& c : cases) {
        ProgramState fresh;
        fresh.AllocateTables(100);
        std::string bytes = "<karte>\r\n<nummer>1</nummer>\r\n";
        for (const std::string& line : c.cardLines) {
            bytes += line + "\r\n";
        }
        bytes += "</karte>\r\n</daten>\r\n";
        ASSERT_EQ(LoadNotesDatabaseFromBytes(fresh, seams, bytes), DatabaseLoad::kLoaded) << c.name;
        EXPECT_EQ(fresh.NoteTable.Cell(51, c.column), c.expected) << c.name;
    }
    EXPECT_TRUE(seams.plainMessages.empty());
}

// The lines of a text are joined with CR LF whatever ended them in the file, and lines that hold
// "<" are read with their escapes undone, wherever they stand among lines that hold none.
TEST_F(NotesDatabaseTest, TextLinesAreJoinedWithCrLfWhateverEndsThemInTheFile) {
    struct Case {
        const char* name;
        std::string textLines;
        std::string expected;
    };
    const Case cases[] = {
        {"CR LF", "<inhalt>eins\r\nzwei\r\ndrei </inhalt>\r\n", "eins\r\nzwei\r\ndrei "},
        {"LF alone", "<inhalt>eins\nzwei\ndrei </inhalt>\n", "eins\r\nzwei\r\ndrei "},
        {"LF alone between lines with CR LF", "<inhalt>eins\r\nzwei\nd\r\nvier </inhalt>\r\n",
         "eins\r\nzwei\r\nd\r\nvier "},
        {"a CR kept before CR LF", "<inhalt>eins\r\nzwei\r\r\ndrei </inhalt>\r\n",
         "eins\r\nzwei\r\r\ndrei "},
        {"empty lines first", "<inhalt>\r\n\r\neins </inhalt>\r\n", "\r\n\r\neins "},
        {"an escaped line between plain ones",
         "<inhalt>eins\r\n" + M + "<b>\r\nx <" + M + "/b>\r\nvier </inhalt>\r\n",
         "eins\r\n<b>\r\nx </b>\r\nvier "},
        {"the end tag on a line of its own", "<inhalt>eins\r\nzwei\r\n</inhalt>\r\n",
         "eins\r\nzwei"},
    };
    for (const Case& c : cases) {
        ProgramState fresh;
        fresh.AllocateTables(100);
        const std::string bytes =
            "<karte>\r\n<nummer>1</nummer>\r\n" + c.textLines + "</karte>\r\n</daten>\r\n";
        // Each case is read twice, whole and in tiny chunks, so a line end or a CR LF split across
        // a chunk border must give the same text.
        for (const ChunkPlan& plan : {ChunkPlan{}, kTinyChunks}) {
            ASSERT_EQ(LoadNotesDatabaseFromBytes(fresh, seams, bytes, plan), DatabaseLoad::kLoaded)
                << c.name;
            EXPECT_EQ(fresh.NoteTable.Cell(51, kNoteText), c.expected) << c.name;
        }
    }
}

TEST_F(NotesDatabaseTest, AFileOlderThanVersion6GetsCreationTextsFromTheLastChange) {
    // Card 1 has a change stamp but no creation time, card 2 has neither, and card 3 has both.
    ASSERT_EQ(Load({"<version>5</version>", "<karte>", "<nummer>1</nummer>",
                    "<datum>202301150930</datum>", "</karte>", "<karte>", "<nummer>2</nummer>",
                    "</karte>", "<karte>", "<nummer>3</nummer>", "<datum>202301150930</datum>",
                    "<erstellt>202201010000</erstellt>", "</karte>"}),
              DatabaseLoad::kLoaded);
    // In a version 5 file the stamp 202301150930 is turned into day, month and year: "vor/am
    // 15.01.2023". Without a stamp the text is "-", and a given <erstellt> is kept.
    EXPECT_EQ(Cell(51, kNoteCreated), "vor/am 15.01.2023");
    EXPECT_EQ(Cell(52, kNoteCreated), "-");
    EXPECT_EQ(Cell(53, kNoteCreated), "202201010000");
    EXPECT_EQ(Cell(1, kNoteCreated), "-") << "free rows are filled as well";

    // A current file, and one without a version line, keep an empty creation text.
    for (const char* versionLine : {"<version>6</version>\r\n", ""}) {
        ProgramState current;
        current.AllocateTables(100);
        ASSERT_EQ(LoadNotesDatabaseFromBytes(
                      current, seams,
                      std::string(versionLine) +
                          "<karte>\r\n<nummer>1</nummer>\r\n</karte>\r\n</daten>\r\n"),
                  DatabaseLoad::kLoaded);
        EXPECT_EQ(current.NoteTable.Cell(51, kNoteCreated), "") << versionLine;
    }
}

TEST_F(NotesDatabaseTest, ANewerVersionAsksToEndButKeepsWhatWasRead) {
    // Version 7 is newer than this program: the load still counts as kLoaded and keeps the card,
    // but it shows one message and asks once to end.
    ASSERT_EQ(Load({"<version>7</version>", "<karte>", "<nummer>4</nummer>", "</karte>"}),
              DatabaseLoad::kLoaded);
    ASSERT_EQ(seams.messages.size(), 1U);
    EXPECT_EQ(seams.messages[0],
              "Diese Datenbank ist mit einer neueren Version von Tarvelinquist erstellt worden "
              "und enthält Informationen, die mit dieser (älteren) Version verloren gehen würden. "
              "Bitte aktualisieren Sie die Installation");
    EXPECT_EQ(seams.askedToEnd, 1);
    EXPECT_EQ(Cell(51, kNoteNumber), "4");
}

TEST_F(NotesDatabaseTest, OnlyAFileThatEndsInsideACardIsDamaged) {
    std::vector<std::string> longCard = {"<karte>", "<nummer>1</nummer>", "<inhalt>Anfang"};
    // Three head lines plus filler to 12000 lines give 11997 "Zeile" lines. With "Anfang" and
    // "Ende " the text has 11999 lines, hence 11998 line feeds.
    longCard.resize(12000, "Zeile");
    longCard.push_back("Ende </inhalt>");
    longCard.push_back("</karte>");
    ASSERT_EQ(Load(longCard), DatabaseLoad::kLoaded) << "a long note is no damage";
    EXPECT_EQ(std::count(Cell(51, kNoteText).begin(), Cell(51, kNoteText).end(), '\n'),
              12000 - 3 + 1);
    EXPECT_TRUE(seams.plainMessages.empty());

    // This card has no "</karte>" before the closing line that Load adds, so the file ends inside
    // a card and counts as damaged. The program is stopped at once with the plain message.
    ASSERT_EQ(Load({"<karte>", "<nummer>1</nummer>", "<inhalt>Text </inhalt>"}),
              DatabaseLoad::kDamaged);
    ASSERT_EQ(seams.plainMessages.size(), 1U);
    EXPECT_EQ(seams.plainMessages[0],
              "Die Datenbank ideen.xml ist beschädigt.\n\rDas Programm wird beendet.\n\r"
              "Bitte verwenden Sie eine intakte Sicherungskopie");
    EXPECT_EQ(seams.stoppedAtOnce, 1);
}

TEST_F(NotesDatabaseTest, AChangeStampOverSeveralLinesComesBackAsWritten) {
    // A change stamp over two lines must survive a write and a read as the same two lines and the
    // same bytes.
    SetNote(2, {{kNoteNumber, "1"}, {kNoteTitle, "T"}, {kNoteChanged, "2024\r\n0101120000"}});
    const std::string written = NotesDatabaseBytes(state);

    ProgramState reloaded;
    reloaded.AllocateTables(100);
    ASSERT_EQ(LoadNotesDatabaseFromBytes(reloaded, seams, written), DatabaseLoad::kLoaded);
    EXPECT_EQ(reloaded.NoteTable.Cell(51, kNoteChanged), "2024\r\n0101120000");
    EXPECT_EQ(NotesDatabaseBytes(reloaded), written);
}

// Every file the writer makes ends with the line "</daten>": without it the file was cut short,
// also between two cards, where no card shows the cut.
TEST_F(NotesDatabaseTest, AFileWithoutItsClosingLineIsDamaged) {
    const std::string whole = test::NotesFileWithNotes(3);
    const size_t closingLine = whole.rfind("</daten>");
    struct Case {
        const char* name;
        std::string bytes;
        bool damaged;
    };
    // Only an exact "</daten>" as the last line counts. A missing final CR LF is accepted, but a
    // trailing blank, the capitalised "</Daten>" or nothing at all marks the file as damaged.
    const Case cases[] = {
        {"whole", whole, false},
        {"closing line without its line break", whole.substr(0, whole.size() - 2), false},
        {"cut between two cards", whole.substr(0, whole.find("<karte>", whole.find("</karte>"))),
         true},
        {"cut before the closing line", whole.substr(0, closingLine), true},
        {"empty", "", true},
        {"closing line with a trailing blank", whole.substr(0, closingLine) + "</daten> \r\n",
         true},
        {"the references' closing line", whole.substr(0, closingLine) + "</Daten>\r\n", true},
    };
    for (const Case& c : cases) {
        for (const ChunkPlan& plan : {ChunkPlan{}, kTinyChunks}) {
            SCOPED_TRACE(std::string(c.name) + (plan.maximumChunks == 0 ? "" : ", in chunks"));
            ProgramState fresh;
            fresh.AllocateTables(100);
            // Fresh seams for every run keep the message and stop counts to that single load.
            test::FakeSeams fakeSeams;
            EXPECT_EQ(LoadNotesDatabaseFromBytes(fresh, fakeSeams, c.bytes, plan),
                      c.damaged ? DatabaseLoad::kDamaged : DatabaseLoad::kLoaded);
            EXPECT_EQ(fakeSeams.stoppedAtOnce, c.damaged ? 1 : 0);
            EXPECT_EQ(fakeSeams.plainMessages,
                      c.damaged ? std::vector<std::string>{"Die Datenbank ideen.xml ist beschädigt."
                                                           "\n\rDas Programm wird beendet.\n\r"
                                                           "Bitte verwenden Sie eine intakte "
                                                           "Sicherungskopie"}
                                : std::vector<std::string>{});
            EXPECT_EQ(fresh.NoteTable.IsUsed(51), !c.damaged)
                << "nothing of a damaged file reaches the table";
            if (!c.damaged) {
                EXPECT_EQ(fresh.NoteTable.Cell(53, kNoteTitle), "Notiz 3");
                EXPECT_EQ(fresh.NoteCount, 3);
            }
        }
    }
}

TEST_F(NotesDatabaseTest, MoreCardsThanAnnouncedGrowTheTables) {
    std::vector<std::string> lines = {"<datensatzzahl>0</datensatzzahl>"};
    // The file announces 0 records but holds 120 cards.
    for (int number = 1; number <= 120; ++number) {
        lines.insert(lines.end(),
                     {"<karte>", "<nummer>" + std::to_string(number) + "</nummer>", "</karte>"});
    }
    ASSERT_EQ(Load(lines), DatabaseLoad::kLoaded);
    // Cards start at row 51, so card 120 lands in row 170, and the tables must have grown at least
    // that far. The reference table keeps two rows more than the capacity.
    EXPECT_GE(state.TableCapacity, 170);
    EXPECT_EQ(state.ReferenceTable.RowCount(), state.TableCapacity + 2);
    EXPECT_EQ(Cell(170, kNoteNumber), "120");
    EXPECT_EQ(state.MaxNoteNumber, 120);
    EXPECT_EQ(state.NoteCount, 120) << "the cards read, not the count announced";
}

TEST_F(NotesDatabaseTest, ANumberBeyond32BitsIsKeptWithoutRaisingTheLargestNumber) {
    // 99999999999 is beyond the range of a 32-bit int. It stays in the table as text, while
    // MaxNoteNumber takes 8 from the other card.
    ASSERT_EQ(Load({"<karte>", "<nummer>99999999999</nummer>", "</karte>", "<karte>",
                    "<nummer>8</nummer>", "</karte>"}),
              DatabaseLoad::kLoaded);
    EXPECT_EQ(Cell(51, kNoteNumber), "99999999999");
    EXPECT_EQ(state.MaxNoteNumber, 8);
}

TEST_F(NotesDatabaseTest, SavesTheFileWholeAndReadsItBack) {
    SetNote(2, {{kNoteNumber, "1"}, {kNoteTitle, "T"}, {kNoteChanged, "202612141030"}});
    // The saved file must hold exactly the bytes NotesDatabaseBytes gives for the same state.
    ASSERT_TRUE(SaveNotesDatabase(state, seams));
    const std::string saved = ReadWholeFile(state.NotesFilePath());
    EXPECT_EQ(saved, NotesDatabaseBytes(state));

    ProgramState reloaded;
    // The same data folder makes LoadNotesDatabase read the file just saved. A successful read
    // records no pause.
    reloaded.DataFolder = folder.Path();
    reloaded.AllocateTables(100);
    ASSERT_EQ(LoadNotesDatabase(reloaded, seams), DatabaseLoad::kLoaded);
    EXPECT_EQ(reloaded.NoteTable.Cell(51, kNoteTitle), "T");
    EXPECT_TRUE(seams.pauses.empty());
}

TEST_F(NotesDatabaseTest, AFileThatCannotBeReadIsTriedAgainAfterThePauseThenReported) {
    // Missing here, where the start-up has put a file: it may be on a share that is gone for a
    // moment, and reading it as empty would let the next save overwrite it.
    EXPECT_THROW(LoadNotesDatabase(state, seams), FileError);
    // The folder is fresh and holds no notes file, so every try fails. Six pauses are recorded
    // before the FileError reaches the caller.
    EXPECT_EQ(seams.pauses.size(), 6U);
}

TEST_F(NotesDatabaseTest, AWriteThatKeepsFailingReachesTheCallerWithoutAPause) {
    // A folder made at the notes file's path keeps the write from succeeding. Unlike a failing
    // read, the failing write throws without any pause.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(state.NotesFilePath())));
    SetNote(2, {{kNoteNumber, "1"}});
    EXPECT_THROW(SaveNotesDatabase(state, seams), FileError);
    EXPECT_TRUE(seams.pauses.empty());
}

}  // namespace
}  // namespace tq
