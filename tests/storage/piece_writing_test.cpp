/*
 * Checks how databases are written in pieces: WriteDatabasePieces writes a header, the used rows
 * of a table built into pieces by a given row function, and a footer, and the notes and reference
 * savers build on it. WriteFileAtomically, given a callback, lets that callback write through a
 * PieceWriter. The tests compare the bytes written with header, used rows and footer joined by
 * hand, and count builders running side by side to see that the number of threads follows the size
 * of the records. A file size limit or a throwing builder checks that a failed write keeps the old
 * file and leaves no temporary file beside it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/program_error.h"
#include "storage/database_format.h"
#include "storage/file_signature.h"
#include "storage/notes_database.h"
#include "storage/reference_database.h"
#include "storage/stored_text_escape.h"
#include "storage/text_file.h"
#include "support/escape_marker.h"
#include "support/fake_seams.h"
#include "support/temp_folder.h"
#include "support/unwritable_files.h"

namespace tq {
namespace {

using test::M;

// A record line of its own making, so that the order and completeness of the pieces show.
void AppendRowLine(std::string& out, const RecordRow& row) {
    // Joins columns 1 and 2 of the row, in the shape WriteDatabasePieces expects of a row
    // function.
    out += row[1] + "|" + row[2] + "\r\n";
}

// Used rows with gaps between them, at the borders of pieces and batches as well.
RecordTable SparseTable(int rows) {
    // One row more than asked for, so rows 1 to rows exist beside row 0; only columns 1 and 2 are
    // filled.
    RecordTable table(rows + 1, 3);
    for (int row = 1; row <= rows; ++row) {
        // Rows 3, 8, 13, … and every eleventh row stay empty, so gaps fall inside and at the
        // borders of pieces and batches.
        if (row % 5 != 3 && row % 11 != 0) {
            table.Cell(row, 1) = "r" + std::to_string(row);
            // The second field is 0 to 16 bytes long, so every row line has a known upper length.
            table.Cell(row, 2) = std::string(static_cast<size_t>(row % 17), 'x');
        }
    }
    return table;
}

TEST(PieceWriting, EveryPlanWritesTheUsedRowsInOrderAndNoPieceHoldsMoreThanItsRows) {
    struct Case {
        const char* name;
        int rows;
        PiecePlan plan;
    };
    // A default plan is the one the savers use; zero rows must still give header and footer.
    const Case cases[] = {
        {"one row per piece, many threads", 300, {1, 1, {1, 64}}},
        {"uneven pieces and batches", 300, {7, 3, {1, 3}}},
        {"the writers' plan on a small table", 1000, {}},
        {"one piece for the whole table", 300, {1000, 1, {}}},
        {"no rows", 0, {5, 2, {1, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordTable table = SparseTable(c.rows);
        // Header and footer are built with the same count and element as the call below.
        std::string expected = DatabaseHeader(7, "daten");
        for (int row = 1; row <= c.rows; ++row) {
            if (table.IsUsed(row)) {
                AppendRowLine(expected, table.Row(row));
            }
        }
        expected += DatabaseFooter("daten");

        std::string written;
        size_t largestBody = 0;
        int writes = 0;
        WriteDatabasePieces(
            [&](std::string_view piece) {
                written += piece;
                ++writes;
                // Row lines begin with 'r', so this takes the size of pieces made of rows.
                if (piece.starts_with('r')) {
                    largestBody = std::max(largestBody, piece.size());
                }
            },
            table, c.rows, 7, "daten", 8, AppendRowLine, c.plan);

        EXPECT_EQ(written, expected);
        // The count rounds up and takes in the empty rows too: 300 rows at 7 per piece give 43
        // pieces, 45 writes in all.
        const int pieces = (c.rows + c.plan.rowsPerPiece - 1) / c.plan.rowsPerPiece;
        EXPECT_EQ(writes, pieces + 2) << "header, one write per piece, footer";
        // A row line is at most "r300|" + 16 "x" + CR LF long.
        EXPECT_LE(largestBody, static_cast<size_t>(c.plan.rowsPerPiece) * 23);
    }
}

// The threads follow the bytes of the records, not their count: long texts are built on several
// threads side by side, short ones in as many rows by one thread at a time.
TEST(PieceWriting, ATableOfLongTextsIsBuiltOnSeveralThreadsAndOneOfShortTextsOnOne) {
    // On a single core at most one thread can build at a time, so the long-text case could not
    // pass.
    if (std::thread::hardware_concurrency() < 2) {
        GTEST_SKIP() << "one core only";
    }
    for (const size_t textBytes : {size_t{8192}, size_t{4}}) {
        SCOPED_TRACE(textBytes);
        // Rows of the gaps stay unused even though column 2 is filled below, leaving 2182 used
        // rows of the 3000, more than the 2000 texts the byte check counts on.
        RecordTable table = SparseTable(3000);
        const std::string text(textBytes, 'x');
        for (int row = 1; row <= 3000; ++row) {
            table.Cell(row, 2) = text;
        }
        std::atomic<int> building = 0;
        std::atomic<int> mostAtOnce = 0;
        size_t written = 0;
        WriteDatabasePieces([&](std::string_view piece) { written += piece.size(); }, table, 3000,
                            3000, "daten", 8,
                            [&](std::string& out, const RecordRow& row) {
                                // The compare-exchange loop raises mostAtOnce to now unless
                                // another thread has already stored a larger value; on failure
                                // most is reloaded, so the loop ends once most is at least now.
                                const int now = ++building;
                                int most = mostAtOnce;
                                while (now > most && !mostAtOnce.compare_exchange_weak(most, now)) {
                                }
                                // The first rows of the threads of one batch: long enough for them
                                // to meet.
                                if (row[1] == "r1" || row[1] == "r1025" || row[1] == "r2049") {
                                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                                }
                                AppendRowLine(out, row);
                                --building;
                            });
        EXPECT_GT(written, 2000 * textBytes);
        // Rows of 8192 bytes must be built by more than one thread at once; rows of 4 bytes by
        // exactly one.
        if (textBytes > 4) {
            EXPECT_GT(mostAtOnce, 1);
        } else {
            EXPECT_EQ(mostAtOnce, 1);
        }
    }
}

// What a file of many records held before it was written in pieces: the records one after the
// other, each as the file of that record alone holds it, between the header and the footer.
std::string RecordsOneAfterTheOther(ProgramState& state, bool notes) {
    // The element is "daten" for notes and "Daten" for references; the case matters, since the
    // header and footer lengths cut below must match.
    RecordTable& table = notes ? state.NoteTable : state.ReferenceTable;
    const std::string element = notes ? "daten" : "Daten";
    const auto fileOf = [notes](ProgramState& one) {
        return notes ? NotesDatabaseBytes(one) : ReferenceDatabaseBytes(one);
    };
    int count = 0;
    std::string body;
    for (int row = 1; row <= state.TableCapacity; ++row) {
        if (!table.IsUsed(row)) {
            continue;
        }
        ++count;
        // A state of its own with the one record in row 1, so its file holds just that record's
        // bytes.
        ProgramState one;
        one.AllocateTables(2);
        (notes ? one.NoteTable : one.ReferenceTable).Row(1) = table.Row(row);
        const std::string file = fileOf(one);
        const size_t header = DatabaseHeader(1, element).size();
        // Cutting off a count-1 header and the footer leaves the bytes of that record alone.
        body += file.substr(header, file.size() - header - DatabaseFooter(element).size());
    }
    // The header carries the full count, since the pieced file is one database of all the records.
    return DatabaseHeader(count, element) + body + DatabaseFooter(element);
}

// Notes and references with escapes, line breaks, short and missing stamps and empty fields,
// spread over the rows with gaps, more than fit into one batch of pieces.
void FillMixedDatabase(ProgramState& state, int rows) {
    // Rows with row % 7 == 2 stay empty; texts cycle with row % 6, so every kind of text is spread
    // over the whole table.
    state.AllocateTables(rows);
    const std::string texts[] = {
        "Zeile eins\r\nZeile zwei", "<b>fett</b> und </karte>\r\n" + M + "<i>", "  umrahmt  ", "",
        "ein Text\r\n" + M,         std::string(3000, 'l') + "\r\n</inhalt>"};
    for (int row = 1; row <= rows; ++row) {
        if (row % 7 == 2) {
            continue;
        }
        const std::string n = std::to_string(row);
        const std::string& text = texts[static_cast<size_t>(row) % std::size(texts)];
        RecordRow& note = state.NoteTable.Row(row);
        note[kNoteNumber] = n;
        note[kNoteTitle] = "Notiz " + n + (row % 3 == 0 ? "\r\n<zweite Zeile>" : "");
        // Every fourth row gets a short stamp instead of the full length.
        note[kNoteChanged] = row % 4 == 0 ? "2026" : "2026121410" + n;
        note[kNoteText] = text;
        note[kNoteEditSessions] = row % 2 == 0 ? n : "";
        note[kNoteCreated] = row % 5 == 0 ? "" : "202601011200";
        RecordRow& reference = state.ReferenceTable.Row(row);
        reference[kRefId] = n;
        reference[kRefType] = row % 3 == 0 ? "" : "Aufsatz";
        reference[kRefTitle] = "Titel " + n;
        reference[kRefAnnotation] = text;
        reference[kRefChanged] = "202612141030";
    }
}

TEST(PieceWriting, SavedFilesHoldTheBytesOfTheirRecordsOneAfterTheOther) {
    for (const bool notes : {true, false}) {
        SCOPED_TRACE(notes ? "notes" : "references");
        test::TempFolder folder;
        test::FakeSeams seams;
        ProgramState state;
        state.DataFolder = folder.Path();
        state.ComputerId = "1";
        FillMixedDatabase(state, 3000);
        // Worked out before the save, record by record, so the pieced output is compared with
        // joined single-record files.
        const std::string expected = RecordsOneAfterTheOther(state, notes);

        ASSERT_TRUE(notes ? SaveNotesDatabase(state, seams) : SaveReferenceDatabase(state, seams));
        EXPECT_EQ(ReadWholeFile(notes ? state.NotesFilePath() : state.ReferenceFilePath()),
                  expected);
        // The bytes function must agree with the file that was saved.
        EXPECT_EQ(notes ? NotesDatabaseBytes(state) : ReferenceDatabaseBytes(state), expected);
    }
}

std::vector<QString> FilesIn(const test::TempFolder& folder) {
    // Only plain files are listed, so a temporary file left behind would show as a second name.
    const QStringList names = QDir(QString::fromStdString(folder.Path())).entryList(QDir::Files);
    return {names.begin(), names.end()};
}

TEST(PieceWriting, AFailureAfterSomePiecesWereWrittenLeavesTheOldFile) {
    const std::string original = "<daten>\r\nalt\r\n</daten>\r\n";
    // A table that needs several batches, so that the failures come after pieces were written.
    RecordTable table = SparseTable(5000);
    // With 10 rows per piece the 5000 rows make 500 pieces, enough batches that failures come
    // after pieces were already written.
    const PiecePlan plan{10, 2, {1, 4}};
    const auto writeTable = [&](const PieceWriter& write) {
        WriteDatabasePieces(write, table, 5000, 1, "daten", 8, AppendRowLine, plan);
    };
    const auto failingBuild = [&](const PieceWriter& write) {
        WriteDatabasePieces(
            write, table, 5000, 1, "daten", 8,
            [](std::string& out, const RecordRow& row) {
                // Row 4001 is a used row far into the table, so the build fails after many pieces
                // were written.
                if (row[1] == "r4001") {
                    throw std::runtime_error("kein Speicher");
                }
                AppendRowLine(out, row);
            },
            plan);
    };
    struct Case {
        const char* name;
        std::function<void(const PieceWriter&)> writePieces;
        std::optional<rlim_t> sizeLimit;
        std::string thrown;
    };
    const Case cases[] = {
        {"the disk fills up", writeTable, 4096, "konnte nicht gespeichert werden"},
        {"building a later piece fails", failingBuild, std::nullopt, "kein Speicher"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const std::string path = folder.File("ideen.xml");
        WriteFileAtomically(path, original);
        std::string thrown;
        {
            // The limit lives only inside this block, so reading the file back afterwards is not
            // limited.
            std::optional<test::FileSizeLimit> limit;
            if (c.sizeLimit) {
                limit.emplace(*c.sizeLimit);
            }
            try {
                WriteFileAtomically(path, c.writePieces);
            } catch (const std::exception& error) {
                thrown = error.what();
            }
        }
        // The caught text is only searched, since it may hold more than the given words.
        EXPECT_NE(thrown.find(c.thrown), std::string::npos) << thrown;
        EXPECT_EQ(ReadWholeFile(path), original);
        EXPECT_EQ(FilesIn(folder), std::vector<QString>{"ideen.xml"})
            << "no temporary file is left behind";
    }
}

// A large file is replaced along another way than a small one: its cached pages are dropped on
// a thread while the new file is written.
TEST(PieceWriting, ALargeFileStaysWholeUntilItsReplacementIsWrittenAndThenHoldsIt) {
    std::string original;
    // The old file grows until it holds at least 3 MiB of numbered lines; the new one holds 2 MiB.
    for (int line = 0; original.size() < (size_t{3} << 20); ++line) {
        original += "<zeile>" + std::to_string(line) + "</zeile>\r\n";
    }
    const std::string replacement(size_t{2} << 20, 'n');
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "the write fails" : "the write succeeds");
        test::TempFolder folder;
        const std::string path = folder.File("ideen.xml");
        WriteFileAtomically(path, original);
        // Read once, so that the file's pages are in the cache when it is replaced.
        ASSERT_EQ(ReadWholeFile(path), original);
        try {
            WriteFileAtomically(path, [&](const PieceWriter& write) {
                // After half the new bytes are out, the path must still give the old file whole:
                // the new bytes go elsewhere until the write ends.
                write(replacement.substr(0, replacement.size() / 2));
                EXPECT_EQ(ReadWholeFile(path), original) << "the old file while the new is written";
                if (fails) {
                    throw std::runtime_error("kein Speicher");
                }
                write(replacement.substr(replacement.size() / 2));
            });
        } catch (const std::runtime_error&) {
        }
        // A failed write leaves the old file; a finished one leaves exactly the new bytes, with no
        // other file in the folder.
        EXPECT_EQ(ReadWholeFile(path), fails ? original : replacement);
        EXPECT_EQ(FilesIn(folder), std::vector<QString>{"ideen.xml"});
    }
}

TEST(PieceWriting, ASaveThatFillsTheDiskKeepsTheOldNotesFile) {
    test::TempFolder folder;
    test::FakeSeams seams;
    ProgramState state;
    state.DataFolder = folder.Path();
    // About one row in six holds a 3000-byte text, so some 500 such rows far exceed the 64 KiB
    // limit below.
    FillMixedDatabase(state, 3000);
    const std::string original = "<daten>\r\nalt\r\n</daten>\r\n";
    WriteFileAtomically(state.NotesFilePath(), original);
    // Records the file now on disk as the one loaded, so the save does not see it as changed by
    // others and goes on to write it.
    state.NotesFileSignature = SignatureOf(state.NotesFilePath());
    {
        const test::FileSizeLimit limit(64 * 1024);
        // The full disk shows as a FileError out of the save, and the old notes file must survive
        // it.
        EXPECT_THROW(SaveNotesDatabase(state, seams), FileError);
    }
    EXPECT_EQ(ReadWholeFile(state.NotesFilePath()), original);
    EXPECT_EQ(FilesIn(folder), std::vector<QString>{"ideen.xml"});
}

}  // namespace
}  // namespace tq
