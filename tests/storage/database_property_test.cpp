#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "storage/notes_database.h"
#include "storage/pascal_strings.h"
#include "storage/reference_database.h"
#include "storage/reference_fields.h"
#include "storage/stored_text_escape.h"
#include "support/escape_marker.h"
#include "support/fake_seams.h"
#include "support/read_back_escaped.h"

namespace tq {
namespace {

using test::M;

// Pieces that the line-oriented files must carry through unchanged.
const std::string kPieces[] = {
    // text, blanks, line breaks, a lone CR, bytes below the blank
    "a", "Wort", " ", "\t", "\r\n", "\r\n", "\r", "\r\n\r\n", "\x01", "\x1F",
    // element starts and end tags, also at the start of a line
    "<", ">", "/", "</", "<b>", "</i>", "\r\n<", "</inhalt>", " </inhalt>", "</Titel>", "<nummer>",
    // the files' own structure lines
    "\r\n</karte>\r\n", "\r\n</Daten>\r\n", "\r\n<Quelle>\r\n", "\r\n<Id>7", "\r\n<karte>",
    "<version>99",
    // markers, in runs and next to "<" and "/"
    M, M + M + M, "<" + M, M + "<", "<" + M + "/", "<" + M + M + "/", M + "/", "\r\n" + M + "<",
    "\r\n" + M + M + "\r\n",
    // umlauts, other characters, invalid UTF-8 (a cut marker among it)
    "ä", "Ö", "ß", "€", "日本", "\xC3", "\xFF", "\x80", "\xC3(", "\xE2\x81"};

// A text of any bytes but NUL and a lone LF, biased towards what the escape has to handle.
std::string RandomText(std::mt19937& random) {
    const auto chance = [&random](int outOf) {
        return std::uniform_int_distribution<int>(1, outOf)(random) == 1;
    };
    if (chance(10)) {
        return "";
    }
    if (chance(12)) {
        std::string markers;
        for (int i = std::uniform_int_distribution<int>(1, 3)(random); i > 0; --i) {
            markers += M;
        }
        return markers;
    }
    std::uniform_int_distribution<size_t> piece(0, std::size(kPieces) - 1);
    std::string text;
    for (int i = std::uniform_int_distribution<int>(1, 12)(random); i > 0; --i) {
        text += kPieces[piece(random)];
    }
    if (chance(6)) {
        text = (chance(2) ? "\r\n " : " ") + text;
    }
    if (chance(5)) {
        text += chance(2) ? "\r\n" : " \r\n\r\n ";
    }
    return text;
}

std::string UniqueNumber(std::mt19937& random, std::vector<int>& taken) {
    std::uniform_int_distribution<int> number(1, 99999);
    int n = number(random);
    while (std::find(taken.begin(), taken.end(), n) != taken.end()) {
        n = number(random);
    }
    taken.push_back(n);
    return std::to_string(n);
}

// `count` distinct rows of 1..capacity in ascending order, so the tables have gaps.
std::vector<int> RandomRows(std::mt19937& random, int capacity, int count) {
    std::vector<int> rows(static_cast<size_t>(capacity));
    std::iota(rows.begin(), rows.end(), 1);
    std::shuffle(rows.begin(), rows.end(), random);
    rows.resize(static_cast<size_t>(count));
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::string RandomStamp(std::mt19937& random) {
    std::uniform_int_distribution<int> digit(0, 9);
    std::string stamp = "20";
    while (stamp.size() < 12) {
        stamp += static_cast<char>('0' + digit(random));
    }
    return stamp;
}

// Every row of the table holds the expected row at `firstRow` + i and is empty elsewhere.
// Reports the first differing row only, with its column, so one bad record does not flood.
void ExpectTableHolds(const RecordTable& table, int firstRow,
                      const std::vector<RecordRow>& expected) {
    for (int row = 1; row < table.RowCount(); ++row) {
        const int index = row - firstRow;
        const bool expectedUsed = index >= 0 && index < static_cast<int>(expected.size());
        for (int column = 1; column < table.ColumnCount(); ++column) {
            const std::string want =
                expectedUsed ? expected[static_cast<size_t>(index)][static_cast<size_t>(column)]
                             : std::string();
            if (table.Cell(row, column) != want) {
                ADD_FAILURE() << "row " << row << ", column " << column << ":\n  read back "
                              << ::testing::PrintToString(table.Cell(row, column))
                              << "\n  expected  " << ::testing::PrintToString(want);
                return;
            }
        }
    }
}

constexpr unsigned kSeeds[] = {1, 2, 3, 77, 4242, 20261214};
constexpr int kCapacity = 90;

// Fills 25 to 60 random rows of the table with random texts and a unique number as the key,
// and returns them in row order. Sometimes more than fit above row 50, so reading the notes has
// to grow the tables.
std::vector<RecordRow*> FillRandomRows(std::mt19937& random, RecordTable& table) {
    const int count = std::uniform_int_distribution<int>(25, 60)(random);
    std::vector<int> keys;
    std::vector<RecordRow*> filled;
    for (const int row : RandomRows(random, kCapacity, count)) {
        RecordRow& record = table.Row(row);
        for (std::string& cell : record) {
            cell = RandomText(random);
        }
        record[0].clear();
        record[1] = UniqueNumber(random, keys);
        filled.push_back(&record);
    }
    return filled;
}

TEST(DatabaseFilesOnRandomTables, NotesReadBackFromRow51AsWrittenAndWriteAgainUnchanged) {
    for (const unsigned seed : kSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        ProgramState written;
        written.AllocateTables(kCapacity);
        std::vector<RecordRow> expected;
        for (RecordRow* filled : FillRandomRows(random, written.NoteTable)) {
            RecordRow& note = *filled;
            const bool shortStamp = std::uniform_int_distribution<int>(1, 10)(random) == 1;
            note[kNoteChanged] = shortStamp ? "2026" : RandomStamp(random);

            RecordRow want(note.size());
            want[kNoteNumber] = note[kNoteNumber];
            want[kNoteTitle] = Trim(note[kNoteTitle]);
            want[kNoteText] = Trim(note[kNoteText]) + " ";
            want[kNoteCreated] = note[kNoteCreated];
            want[kNoteChanged] = shortStamp ? kMissingStamp : note[kNoteChanged];
            want[kNoteEditSessions] = note[kNoteEditSessions];
            expected.push_back(want);
        }

        const std::string bytes = NotesDatabaseBytes(written);
        ProgramState read;
        read.AllocateTables(kCapacity);
        test::FakeSeams seams;
        ASSERT_EQ(LoadNotesDatabaseFromBytes(read, seams, bytes), DatabaseLoad::kLoaded);
        EXPECT_TRUE(seams.plainMessages.empty());
        EXPECT_TRUE(seams.messages.empty());

        ExpectTableHolds(read.NoteTable, kRowsKeptFreeForNewNotes + 1, expected);
        EXPECT_EQ(NotesDatabaseBytes(read), bytes);
    }
}

TEST(DatabaseFilesOnRandomTables, ReferencesReadBackFromRow1AsWrittenAndWriteAgainUnchanged) {
    for (const unsigned seed : kSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        ProgramState written;
        written.AllocateTables(kCapacity);
        std::vector<RecordRow> expected;
        for (RecordRow* filled : FillRandomRows(random, written.ReferenceTable)) {
            const RecordRow& record = *filled;
            RecordRow want(record.size());
            for (const ReferenceField& field : kReferenceFields) {
                want[static_cast<size_t>(field.column)] = record[static_cast<size_t>(field.column)];
            }
            if (want[kRefType].empty()) {
                want[kRefType] = kDefaultReferenceType;
            }
            if (want[kRefChanged].empty()) {
                want[kRefChanged] = kMissingStamp;
            }
            expected.push_back(want);
        }

        const std::string bytes = ReferenceDatabaseBytes(written);
        ProgramState read;
        read.AllocateTables(kCapacity);
        test::FakeSeams seams;
        ASSERT_EQ(LoadReferenceDatabaseFromBytes(read, seams, ReferenceLoadTarget::kReferenceTable,
                                                 bytes),
                  DatabaseLoad::kLoaded);
        EXPECT_TRUE(seams.plainMessages.empty());
        EXPECT_TRUE(seams.messages.empty());

        ExpectTableHolds(read.ReferenceTable, 1, expected);
        // A record written without a change stamp reads back with the missing-time stamp, and
        // from then on the file carries it; apart from that the second write is the first.
        for (int row = 1; row <= kCapacity; ++row) {
            std::string& changed = written.ReferenceTable.Cell(row, kRefChanged);
            if (written.ReferenceTable.IsUsed(row) && changed.empty()) {
                changed = kMissingStamp;
            }
        }
        EXPECT_EQ(ReferenceDatabaseBytes(read), ReferenceDatabaseBytes(written));
    }
}

// What the readers rely on: no "</" in a value, no line of it beginning with "<", and no empty
// last line of several that would put a direct end tag at the start of a line.
void ExpectReadableAsOneValue(const std::string& escaped, EndTag endTag) {
    EXPECT_EQ(escaped.find("</"), std::string::npos);
    EXPECT_FALSE(escaped.starts_with('<'));
    EXPECT_EQ(escaped.find("\r\n<"), std::string::npos);
    if (endTag == EndTag::kDirectly) {
        EXPECT_FALSE(escaped.ends_with("\r\n")) << "the end tag would begin a line";
    }
}

TEST(StoredTextEscapeOnRandomTexts, ReadsBackLineByLineAndKeepsTheFileStructureOutOfValues) {
    std::mt19937 random(9);
    for (int round = 0; round < 3000; ++round) {
        const std::string text = RandomText(random);
        for (const EndTag endTag : {EndTag::kDirectly, EndTag::kAfterABlank}) {
            SCOPED_TRACE("round " + std::to_string(round) + ", text " +
                         ::testing::PrintToString(text));
            const std::string escaped = EscapeStoredText(text, endTag);
            ExpectReadableAsOneValue(escaped, endTag);
            EXPECT_EQ(test::ReadBackLineByLine(escaped, endTag), text);
        }
    }
}

}  // namespace
}  // namespace tq
