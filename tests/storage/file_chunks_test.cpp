/*
 * Checks that several chunked paths give what a single pass over the whole gives: cutting bytes at
 * accepted record-start lines, reading files in ranges, writing large tables in ranges, and
 * loading the notes and reference databases in chunks. NotesFile and ReferenceFile build sample
 * databases with deliberate irregularities. Loaded bundles one load's state, fake seams and
 * result, and ExpectSameLoad compares two loads field by field and row by row. kTinyChunks and
 * other plans make borders fall at many places.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/program_error.h"
#include "storage/file_bytes.h"
#include "storage/file_chunks.h"
#include "storage/file_in_pieces.h"
#include "storage/notes_database.h"
#include "storage/reference_database.h"
#include "storage/text_file.h"
#include "support/fake_seams.h"
#include "support/temp_folder.h"
#include "support/tiny_chunks.h"

namespace tq {
namespace {

// Every chunk as small as the file allows, so that every record boundary is tried.
using test::kTinyChunks;

TEST(FileChunks, CutOnlyBeforeAcceptedLinesAndJoinToTheWhole) {
    const std::string bytes = "kopf\r\n<a>\r\n1\r\n<a>\n2\r\n<b>\r\n<a>\r\n3";
    // The predicate gets each line without its line end, so "<a>\r\n" and "<a>\n" both match. The
    // first chunk holds whatever precedes the first accepted line.
    const auto startsAtA = [](std::string_view line, std::string_view) { return line == "<a>"; };
    const std::vector<std::string_view> chunks = CutIntoChunks(bytes, kTinyChunks, startsAtA);
    EXPECT_EQ(chunks, (std::vector<std::string_view>{"kopf\r\n", "<a>\r\n1\r\n",
                                                     "<a>\n2\r\n<b>\r\n", "<a>\r\n3"}));
    EXPECT_EQ(CutIntoChunks(bytes, {}, startsAtA).size(), 1U) << "a small file is read whole";

    // Only the last <a> follows a <b>, so the two earlier ones stay inside the first chunk.
    const auto afterB = [](std::string_view line, std::string_view previous) {
        return line == "<a>" && previous == "<b>";
    };
    EXPECT_EQ(CutIntoChunks(bytes, kTinyChunks, afterB),
              (std::vector<std::string_view>{"kopf\r\n<a>\r\n1\r\n<a>\n2\r\n<b>\r\n", "<a>\r\n3"}));
}

TEST(FileBytes, ReadInRangesAsInOnePiece) {
    test::TempFolder folder;
    const std::string path = folder.File("daten.xml");
    std::string content;
    for (int i = 0; i < 5000; ++i) {
        content += "Zeile " + std::to_string(i) + " äöü\r\n";
    }
    WriteFileAtomically(path, content);
    // The same file read with three different plans must come back byte for byte.
    for (const ChunkPlan& plan : {kTinyChunks, ChunkPlan{1000, 7}, ChunkPlan{}}) {
        EXPECT_EQ(ReadFileOnAllCores(path, plan).View(), content) << plan.maximumChunks;
    }
    // A database-sized file goes into memory of its own, and is read in ranges by default.
    std::string large;
    // Lines are added until the file holds at least 9437201 bytes, just over 9 MiB.
    for (int i = 0; large.size() < (size_t{9} << 20) + 17; ++i) {
        large += "Zeile " + std::to_string(i) + " äöü\r\n";
    }
    WriteFileAtomically(path, large);
    for (const ChunkPlan& plan : {ChunkPlan{1, 1}, ChunkPlan{}}) {
        const FileBytes bytes = ReadFileOnAllCores(path, plan);
        EXPECT_EQ(bytes.Size(), large.size());
        // EXPECT_TRUE on the comparison keeps a failure from printing both multi-megabyte strings.
        EXPECT_TRUE(bytes.View() == large) << plan.maximumChunks;
    }
    // An empty file reads as empty bytes, and a missing file throws FileError instead of reading
    // as empty.
    WriteFileAtomically(path, "");
    EXPECT_EQ(ReadFileOnAllCores(path, kTinyChunks).View(), "");
    EXPECT_THROW(ReadFileOnAllCores(folder.File("fehlt.xml")), FileError);
}

// The file handed on in chunks: joined, they are the file, and each but the first begins at an
// accepted line. A line before a border longer than a first look around it, a record longer than
// a region and than the memory of a piece, and LF alone between CR LF lines are among them.
TEST(ChunkedReading, AFileIsHandedOnInChunksThatBeginAtAcceptedLinesAndJoinToTheFile) {
    // Each record is "<b>", "<a>" and a value line. The value lines of records 0, 7, 14 and so on
    // end in LF alone. Record 100 is followed by a 20000-byte line, and record 200 by a <b> with
    // no <a> after it and then a 300000-byte line. The file ends in a record with no line end.
    std::string content = "kopf\r\n";
    for (int i = 0; i < 300; ++i) {
        content += "<b>\r\n<a>\r\nWert " + std::to_string(i) + (i % 7 == 0 ? "\n" : "\r\n");
        if (i == 100) {
            content += std::string(20000, 'x') + "\r\n";  // longer than a first look back
        }
        if (i == 200) {
            content += "<b>\r\n" + std::string(300000, 'y') + "\r\n";
        }
    }
    content += "<b>\r\n<a>\r\nohne Zeilenende";
    test::TempFolder folder;
    const std::string path = folder.File("daten.xml");
    WriteFileAtomically(path, content);
    const auto afterB = [](std::string_view line, std::string_view previous) {
        return line == "<a>" && previous == "<b>";
    };
    for (const ChunkPlan& plan :
         {ChunkPlan{}, kTinyChunks, ChunkPlan{1000, 7, 100}, ChunkPlan{1, 3, 1}}) {
        SCOPED_TRACE(std::to_string(plan.maximumChunks) + "/" + std::to_string(plan.pieceBytes));
        const std::vector<std::string> chunks = ProcessFileInChunks<std::string>(
            path, plan, afterB, [](std::string_view chunk) { return std::string(chunk); });
        std::string joined;
        for (size_t index = 0; index < chunks.size(); ++index) {
            // Each later chunk must open with an accepted <a>, and the text before it must end
            // with the <b> the predicate demands. The <b> at record 200 is followed by the long y
            // line, so it must not start a chunk.
            if (index > 0) {
                EXPECT_TRUE(chunks[index].starts_with("<a>\r\n")) << index;
                EXPECT_TRUE(joined.ends_with("<b>\r\n")) << index;
            }
            joined += chunks[index];
        }
        EXPECT_TRUE(joined == content);
        // The file splits exactly when a piece holds less than the whole file.
        EXPECT_EQ(chunks.size() > 1, plan.pieceBytes < content.size());
    }
    WriteFileAtomically(path, "");
    // An empty file is handed on as one empty chunk, so the callback still runs once.
    EXPECT_EQ(
        ProcessFileInChunks<std::string>(path, kTinyChunks, afterB,
                                         [](std::string_view chunk) { return std::string(chunk); }),
        std::vector<std::string>{""});
    EXPECT_THROW(ProcessFileInChunks<std::string>(folder.File("fehlt.xml"), {}, afterB,
                                                  [](std::string_view) { return std::string(); }),
                 FileError);
}

// Large tables are written in ranges of rows on all cores; records on both sides of every range
// border must come out in order, as from a small table that holds them one after the other.
TEST(ChunkedWriting, LargeTablesWriteTheirRecordsInOrderAcrossRanges) {
    // The rows sit just before, on and after multiples of 10000 in an 80000-row table. The small
    // table holds the same nine records in rows 1 to 9, so equal bytes require empty rows to add
    // nothing and ranges to be joined in row order.
    const std::vector<int> spread = {1, 9999, 10000, 10001, 29999, 30000, 59999, 60000, 79998};
    ProgramState large;
    large.AllocateTables(80000);
    ProgramState small;
    small.AllocateTables(100);
    int position = 0;
    for (const int row : spread) {
        ++position;
        for (ProgramState* state : {&large, &small}) {
            const int target = state == &large ? row : position;
            const std::string n = std::to_string(position);
            state->NoteTable.Cell(target, kNoteNumber) = n;
            state->NoteTable.Cell(target, kNoteTitle) = "Notiz " + n;
            state->NoteTable.Cell(target, kNoteChanged) = "2026121410" + n;
            // The note text carries a CR LF and a "<", so both pass through the writer on either
            // side of a border.
            state->NoteTable.Cell(target, kNoteText) = "Text\r\n<" + n;
            state->ReferenceTable.Cell(target, kRefId) = n;
            state->ReferenceTable.Cell(target, kRefTitle) = "Titel " + n;
        }
    }
    EXPECT_EQ(NotesDatabaseBytes(large), NotesDatabaseBytes(small));
    EXPECT_EQ(ReferenceDatabaseBytes(large), ReferenceDatabaseBytes(small));
}

// Forty cards between a version 5 header and a version 7 tag placed before the closing tag. Their
// dates cycle through ten values.
std::string NotesFile() {
    std::string bytes = "<?xml version=\"1.0\"?>\r\n<version>5</version>\r\n<daten>\r\n";
    for (int number = 1; number <= 40; ++number) {
        const std::string n = std::to_string(number);
        bytes += "<karte>\r\n<nummer>" + n + "</nummer>\r\n<datum>20260101120" +
                 std::to_string(number % 10) + "</datum>\r\n<titel>Notiz " + n +
                 "</titel>\r\n<inhalt>Zeile " + n + "\r\n\r\nnoch eine </inhalt>\r\n";
        // Card 20 lacks its end: a single pass reads card 21 into it.
        if (number != 20) {
            bytes += "</karte>\r\n";
        }
    }
    return bytes + "<version>7</version>\r\n</daten>\r\n";
}

// Forty sources, each after a blank line. Source 13 has no Id, and a stray version 8 tag follows
// source 30, so every load path meets the same irregularities.
std::string ReferenceFile() {
    std::string bytes = "<version>6</version>\r\n<Daten>\r\n";
    for (int id = 1; id <= 40; ++id) {
        const std::string n = std::to_string(id);
        bytes += "\r\n<Quelle>\r\n" + (id == 13 ? "" : "<Id>" + n + "</Id>\r\n") + "<Titel>Titel " +
                 n + "</Titel>\r\n<Anmerkung>a\r\nb " + n + "</Anmerkung>\r\n</Quelle>\r\n";
        if (id == 30) {
            bytes += "<version>8</version>\r\n";
        }
    }
    return bytes + "</Daten>\r\n";
}

// The outcome of one load: table state, messages and end questions recorded by the fake seams, and
// the result code.
struct Loaded {
    ProgramState state;
    test::FakeSeams seams;
    DatabaseLoad load = DatabaseLoad::kLoaded;
};

// TableCapacity is compared because every load starts from ten-row tables and must grow them
// alike. ASSERT in the row loops stops at the first differing row.
void ExpectSameLoad(const Loaded& whole, const Loaded& chunked) {
    EXPECT_EQ(chunked.load, whole.load);
    EXPECT_EQ(chunked.seams.messages, whole.seams.messages);
    EXPECT_EQ(chunked.seams.plainMessages, whole.seams.plainMessages);
    EXPECT_EQ(chunked.seams.askedToEnd, whole.seams.askedToEnd);
    EXPECT_EQ(chunked.state.TableCapacity, whole.state.TableCapacity);
    EXPECT_EQ(chunked.state.MaxNoteNumber, whole.state.MaxNoteNumber);
    EXPECT_EQ(chunked.state.MaxReferenceId, whole.state.MaxReferenceId);
    EXPECT_EQ(chunked.state.ReferenceCount, whole.state.ReferenceCount);
    for (int row = 0; row < whole.state.NoteTable.RowCount(); ++row) {
        ASSERT_EQ(chunked.state.NoteTable.Row(row), whole.state.NoteTable.Row(row)) << row;
    }
    for (int row = 0; row < whole.state.ReferenceTable.RowCount(); ++row) {
        ASSERT_EQ(chunked.state.ReferenceTable.Row(row), whole.state.ReferenceTable.Row(row))
            << row;
    }
}

TEST(ChunkedReading, NotesReadInChunksAsInOnePass) {
    test::TempFolder folder;
    const std::string path = folder.File("ideen.xml");
    for (const bool damaged : {false, true}) {
        std::string bytes = NotesFile();
        // The damaged variant cuts the file before card 40's closing tag, so it ends inside that
        // card.
        if (damaged) {
            bytes.resize(bytes.rfind("</karte>"));
        }
        WriteFileAtomically(path, bytes);
        Loaded whole;
        Loaded chunked;
        Loaded fromFile;
        Loaded fromFileInPieces;
        for (Loaded* loaded : {&whole, &chunked, &fromFile, &fromFileInPieces}) {
            loaded->state.AllocateTables(10);
        }
        // The same bytes go through the one-pass and tiny-chunk readers, and the same file through
        // the file loader with both plans. All four must agree, messages and questions included.
        whole.load = LoadNotesDatabaseFromBytes(whole.state, whole.seams, bytes, {});
        chunked.load = LoadNotesDatabaseFromBytes(chunked.state, chunked.seams, bytes, kTinyChunks);
        fromFile.load = LoadNotesFile(fromFile.state, fromFile.seams, path, {});
        fromFileInPieces.load =
            LoadNotesFile(fromFileInPieces.state, fromFileInPieces.seams, path, kTinyChunks);
        ExpectSameLoad(whole, chunked);
        ExpectSameLoad(whole, fromFile);
        ExpectSameLoad(whole, fromFileInPieces);
        if (!damaged) {
            ASSERT_EQ(whole.load, DatabaseLoad::kLoaded);
            // Card 20 has no end, so card 21 lands in card 20's row and card 22 in the next one.
            // The fake seams record one question to end.
            EXPECT_EQ(whole.state.NoteTable.Cell(70, kNoteNumber), "21") << "card 21 read into 20";
            EXPECT_EQ(whole.state.NoteTable.Cell(71, kNoteNumber), "22");
            EXPECT_EQ(whole.seams.askedToEnd, 1);
        }
    }
}

TEST(ChunkedReading, ReferencesReadInChunksAsInOnePass) {
    test::TempFolder folder;
    const std::string path = folder.File("literatur.xml");
    for (const bool damaged : {false, true}) {
        std::string bytes = ReferenceFile();
        // The damaged variant drops the closing Daten tag and the line end after it.
        if (damaged) {
            bytes.resize(bytes.rfind("</Daten>"));
        }
        WriteFileAtomically(path, bytes);
        Loaded whole;
        Loaded chunked;
        Loaded fromFile;
        Loaded fromFileInPieces;
        for (Loaded* loaded : {&whole, &chunked, &fromFile, &fromFileInPieces}) {
            loaded->state.AllocateTables(10);
        }
        whole.load = LoadReferenceDatabaseFromBytes(
            whole.state, whole.seams, ReferenceLoadTarget::kReferenceTable, bytes, {});
        chunked.load = LoadReferenceDatabaseFromBytes(
            chunked.state, chunked.seams, ReferenceLoadTarget::kReferenceTable, bytes, kTinyChunks);
        fromFile.load = LoadReferenceDatabase(fromFile.state, fromFile.seams,
                                              ReferenceLoadTarget::kReferenceTable, path);
        fromFileInPieces.load =
            LoadReferenceDatabase(fromFileInPieces.state, fromFileInPieces.seams,
                                  ReferenceLoadTarget::kReferenceTable, path, kTinyChunks);
        ExpectSameLoad(whole, chunked);
        ExpectSameLoad(whole, fromFile);
        ExpectSameLoad(whole, fromFileInPieces);
        if (!damaged) {
            ASSERT_EQ(whole.load, DatabaseLoad::kLoaded);
            // The CR LF inside source 40's annotation survives in row 40. Row 13 stays unused
            // because source 13 has no Id, leaving 39 counted sources.
            EXPECT_EQ(whole.state.ReferenceTable.Cell(40, kRefAnnotation), "a\r\nb 40");
            EXPECT_FALSE(whole.state.ReferenceTable.IsUsed(13));
            EXPECT_EQ(whole.state.ReferenceCount, 39);
        }
    }
}

// The readers read each record straight into its row: a row that held something before, the
// search text too, ends as it would in a new table.
TEST(ChunkedReading, RowsThatHeldRecordsBeforeEndAsInANewTable) {
    struct Case {
        const char* name;
        std::string bytes;
        bool notes;
    };
    const Case cases[] = {{"notes", NotesFile(), true}, {"references", ReferenceFile(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loaded fresh;
        Loaded used;
        for (Loaded* loaded : {&fresh, &used}) {
            loaded->state.AllocateTables(100);
        }
        // Every cell of the used table starts filled, with a length that varies by row. A reader
        // that left a row alone or overwrote only part of it would then differ from the fresh
        // table.
        RecordTable& usedTable = c.notes ? used.state.NoteTable : used.state.ReferenceTable;
        for (int row = 0; row < usedTable.RowCount(); ++row) {
            for (std::string& cell : usedTable.Row(row)) {
                cell = "vorher " + std::string(static_cast<size_t>(row % 40), 'x');
            }
        }
        for (Loaded* loaded : {&fresh, &used}) {
            loaded->load =
                c.notes
                    ? LoadNotesDatabaseFromBytes(loaded->state, loaded->seams, c.bytes, kTinyChunks)
                    : LoadReferenceDatabaseFromBytes(loaded->state, loaded->seams,
                                                     ReferenceLoadTarget::kReferenceTable, c.bytes,
                                                     kTinyChunks);
            ASSERT_EQ(loaded->load, DatabaseLoad::kLoaded);
        }
        const RecordTable& freshTable =
            c.notes ? fresh.state.NoteTable : fresh.state.ReferenceTable;
        // The notes go to the rows after those kept free; every reference row is read or cleared.
        const int first = c.notes ? kRowsKeptFreeForNewNotes + 1 : 1;
        // For notes this covers 39 rows: forty cards, less card 21 read into card 20's row.
        const int last = c.notes ? kRowsKeptFreeForNewNotes + 39 : 100;
        for (int row = first; row <= last; ++row) {
            ASSERT_EQ(usedTable.Row(row), freshTable.Row(row)) << row;
        }
        // The maximum note number and the reference count must come from the file alone, not from
        // the earlier contents.
        EXPECT_EQ(used.state.MaxNoteNumber, fresh.state.MaxNoteNumber);
        EXPECT_EQ(used.state.ReferenceCount, fresh.state.ReferenceCount);
    }
}

}  // namespace
}  // namespace tq
