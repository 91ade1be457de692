#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "storage/notes_database.h"
#include "storage/record_accessors.h"
#include "storage/reference_database.h"
#include "storage/reference_fields.h"
#include "storage/stored_record_count.h"
#include "storage/stored_text_escape.h"
#include "support/escape_marker.h"
#include "support/fake_seams.h"
#include "support/temp_folder.h"

namespace tq {
namespace {

using test::M;

// The three ways the program reads these files: the notes, the references, a pasted snippet.
enum class Reader { kNotes, kReferences, kSnippet };
constexpr Reader kReaders[] = {Reader::kNotes, Reader::kReferences, Reader::kSnippet};

const char* NameOf(Reader reader) {
    switch (reader) {
        case Reader::kNotes:
            return "notes";
        case Reader::kReferences:
            return "references";
        case Reader::kSnippet:
            return "snippet";
    }
    return "";
}

struct Read {
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    test::FakeSeams seams;
    DatabaseLoad load = DatabaseLoad::kLoaded;
};

Read ReadBytes(Reader reader, std::string_view bytes, int capacity) {
    Read read;
    read.state->AllocateTables(capacity);
    try {
        switch (reader) {
            case Reader::kNotes:
                read.load = LoadNotesDatabaseFromBytes(*read.state, read.seams, bytes);
                break;
            case Reader::kReferences:
                read.load = LoadReferenceDatabaseFromBytes(
                    *read.state, read.seams, ReferenceLoadTarget::kReferenceTable, bytes);
                break;
            case Reader::kSnippet:
                read.load = LoadReferenceDatabaseFromBytes(
                    *read.state, read.seams, ReferenceLoadTarget::kImportTable, bytes);
                break;
        }
    } catch (const std::exception& error) {
        ADD_FAILURE() << NameOf(reader) << " reader threw: " << error.what();
    }
    return read;
}

const RecordTable& TableOf(const Read& read, Reader reader) {
    switch (reader) {
        case Reader::kNotes:
            return read.state->NoteTable;
        case Reader::kReferences:
            return read.state->ReferenceTable;
        case Reader::kSnippet:
            break;
    }
    return read.state->ImportTable;
}

int FirstRowOf(Reader reader) {
    return reader == Reader::kNotes ? kRowsKeptFreeForNewNotes + 1 : 1;
}

// Room for a few records without growing the tables, which keeps the many reads below fast.
int SmallCapacityFor(Reader reader) {
    return FirstRowOf(reader) + 8;
}

// The lines as the readers see them: split at LF with one CR before it dropped; a last line
// without a line break counts, the empty rest after a final one does not.
std::vector<std::string_view> LinesOf(std::string_view bytes) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        std::string_view line = bytes.substr(start, end - start);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// When a file is damaged, stated apart from the readers: a references file lacks its
// "</Daten>" line; a notes file lacks its "</daten>" line or ends inside a card, its last
// "<karte>" line coming after its last "</karte>" line; a snippet never is.
bool IsDamaged(Reader reader, const std::vector<std::string_view>& lines) {
    if (reader == Reader::kSnippet) {
        return false;
    }
    const std::string_view closingLine = reader == Reader::kNotes ? "</daten>" : "</Daten>";
    if (std::find(lines.begin(), lines.end(), closingLine) == lines.end()) {
        return true;
    }
    if (reader == Reader::kReferences) {
        return false;
    }
    std::optional<size_t> lastStart;
    std::optional<size_t> lastEnd;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].starts_with("<karte>")) {
            lastStart = i;
        }
        if (lines[i] == "</karte>") {
            lastEnd = i;
        }
    }
    return lastStart && (!lastEnd || *lastEnd < *lastStart);
}

// The promise for any input: a clean load, or the damaged outcome (one plain message naming the
// file, the program stopped at once). Tables grow no further than the lines could hold records.
void ExpectCleanOrDamaged(const Read& read, Reader reader, size_t lineCount, int capacity) {
    const test::FakeSeams& seams = read.seams;
    if (read.load == DatabaseLoad::kLoaded) {
        EXPECT_TRUE(seams.plainMessages.empty());
        EXPECT_EQ(seams.stoppedAtOnce, 0);
    } else {
        ASSERT_EQ(seams.plainMessages.size(), 1U);
        EXPECT_NE(
            seams.plainMessages[0].find(reader == Reader::kNotes ? "ideen.xml" : "literatur.xml"),
            std::string::npos)
            << seams.plainMessages[0];
        EXPECT_EQ(seams.stoppedAtOnce, 1);
    }
    EXPECT_LE(read.state->TableCapacity,
              capacity + kRowsKeptFreeForNewNotes + static_cast<int>(lineCount) + kTableGrowth);
}

// The pre-count only sizes the tables: never more than the bytes could hold.
void ExpectCountFitsTheBytes(std::string_view bytes) {
    for (const std::string_view keyLine : {"<nummer>", "<Id>"}) {
        try {
            const int count = CountStoredRecordsInBytes(bytes, keyLine);
            EXPECT_GE(count, 0) << keyLine;
            EXPECT_LE(static_cast<size_t>(count), bytes.size()) << keyLine;
        } catch (const std::exception& error) {
            ADD_FAILURE() << "counting " << keyLine << " threw: " << error.what();
        }
    }
}

// Reads the bytes with the reader and checks the outcome against IsDamaged.
// The same bytes as a file, read as the start-up reads it, in pieces of a few lines each: it must
// read exactly as the bytes read in one piece.
void ExpectTheFileReadsAsTheBytes(Reader reader, std::string_view bytes, const Read& fromBytes,
                                  int capacity) {
    static const test::TempFolder folder;
    const std::string path = folder.File("daten.xml");
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    Read fromFile;
    fromFile.state->AllocateTables(capacity);
    constexpr ChunkPlan kFewLinesAPiece{64, 4, 16};
    fromFile.load =
        reader == Reader::kNotes
            ? LoadNotesFile(*fromFile.state, fromFile.seams, path, kFewLinesAPiece)
            : LoadReferenceDatabase(*fromFile.state, fromFile.seams,
                                    ReferenceLoadTarget::kReferenceTable, path, kFewLinesAPiece);
    EXPECT_EQ(fromFile.load, fromBytes.load);
    EXPECT_EQ(fromFile.seams.messages, fromBytes.seams.messages);
    EXPECT_EQ(fromFile.seams.plainMessages, fromBytes.seams.plainMessages);
    const RecordTable& expected = TableOf(fromBytes, reader);
    const RecordTable& table = TableOf(fromFile, reader);
    ASSERT_EQ(table.RowCount(), expected.RowCount());
    for (int row = 0; row < expected.RowCount(); ++row) {
        ASSERT_EQ(table.Row(row), expected.Row(row)) << "row " << row;
    }
}

Read ReadAndCheck(Reader reader, std::string_view bytes, int capacity) {
    const std::vector<std::string_view> lines = LinesOf(bytes);
    Read read = ReadBytes(reader, bytes, capacity);
    ExpectCleanOrDamaged(read, reader, lines.size(), capacity);
    EXPECT_EQ(read.load == DatabaseLoad::kDamaged, IsDamaged(reader, lines)) << NameOf(reader);
    ExpectCountFitsTheBytes(bytes);
    return read;
}

// Small valid files with what is hard to read back: values over several lines, structure lines
// and markers inside values, defaults, a field left empty.
std::string SmallNotesFile() {
    ProgramState state;
    state.AllocateTables(10);
    const std::vector<std::vector<std::pair<int, std::string>>> notes = {
        {{kNoteNumber, "12"},
         {kNoteTitle, " Titel über\r\nzwei Zeilen "},
         {kNoteText, "Erste Zeile\r\n</karte>\r\n" + M + "<b>\r\n\r\nEnde</inhalt>"},
         {kNoteCreated, "erstellt"},
         {kNoteChanged, "202612141030"},
         {kNoteEditSessions, "3\r\n"}},
        {{kNoteNumber, "7"}, {kNoteTitle, "<Id>7"}},
        {{kNoteNumber, "99"},
         {kNoteTitle, M},
         {kNoteText, "x <" + M + "/b> y\r\n" + M + M},
         {kNoteCreated, "\r\n<Quelle>"},
         {kNoteChanged, "202601010000"},
         {kNoteEditSessions, M}},
    };
    int row = 2;
    for (const auto& note : notes) {
        for (const auto& [column, text] : note) {
            state.NoteTable.Cell(row, column) = text;
        }
        row += 3;
    }
    return NotesDatabaseBytes(state);
}

std::string SmallReferenceFile() {
    ProgramState state;
    state.AllocateTables(10);
    const std::vector<std::vector<std::pair<int, std::string>>> records = {
        {{kRefId, "3"},
         {kRefTitle, "Ein Titel\r\n"},
         {kRefAuthors, "<Autor>\r\n</Daten>"},
         {kRefAnnotation, "\r\nZeile\r\n\r\n" + M},
         {kRefYear, "2026"}},
        {{kRefId, "10"},
         {kRefType, "Aufsatz"},
         {kRefTitle, M + "<" + M + "/"},
         {kRefPlace, "ä\xFF"},
         {kRefChanged, "202612141030"},
         {kRefCreated, "heute\r\n"},
         {kRefEditSessions, "2"}},
        {{kRefId, "11"}, {kRefShortCitation, "</Quelle>"}, {kRefIsbn, " 978 "}},
    };
    int row = 1;
    for (const auto& record : records) {
        for (const auto& [column, text] : record) {
            state.ReferenceTable.Cell(row, column) = text;
        }
        row += 2;
    }
    return ReferenceDatabaseBytes(state);
}

std::string SmallFileFor(Reader reader) {
    return reader == Reader::kNotes ? SmallNotesFile() : SmallReferenceFile();
}

// The records a clean read of the bytes put into the table, in order.
std::vector<RecordRow> RecordsRead(Reader reader, std::string_view bytes) {
    const Read read = ReadBytes(reader, bytes, SmallCapacityFor(reader));
    EXPECT_EQ(read.load, DatabaseLoad::kLoaded);
    const RecordTable& table = TableOf(read, reader);
    std::vector<RecordRow> records;
    for (int row = FirstRowOf(reader); row < table.RowCount() && table.IsUsed(row); ++row) {
        records.push_back(table.Row(row));
    }
    return records;
}

// One element of a file the writers made: the reader knows which element it is once `tagRead`
// bytes are there, and has its whole value once `end` bytes are there.
struct Element {
    std::string tag;
    size_t tagRead;
    size_t end;
};

// A value never holds a line that begins with "<", so each such line begins an element and the
// lines up to the next one continue its value.
std::vector<Element> ElementsOf(std::string_view bytes) {
    std::vector<Element> elements;
    for (size_t start = 0; start < bytes.size();) {
        const size_t lineEnd = bytes.find("\r\n", start);
        if (bytes[start] == '<') {
            const size_t greaterThan = bytes.find('>', start);
            elements.push_back({std::string(bytes.substr(start + 1, greaterThan - start - 1)),
                                greaterThan + 1, lineEnd});
        } else if (!elements.empty()) {
            elements.back().end = lineEnd;
        }
        start = lineEnd + 2;
    }
    return elements;
}

int ColumnOf(Reader reader, std::string_view tag) {
    if (reader == Reader::kNotes) {
        const std::pair<std::string_view, int> noteFields[] = {
            {"nummer", kNoteNumber}, {"titel", kNoteTitle},
            {"inhalt", kNoteText},   {"erstellt", kNoteCreated},
            {"datum", kNoteChanged}, {"bearbeitungen", kNoteEditSessions},
        };
        for (const auto& [name, column] : noteFields) {
            if (name == tag) {
                return column;
            }
        }
        return 0;
    }
    for (const ReferenceField& field : kReferenceFields) {
        if (field.tag == tag) {
            return field.column;
        }
    }
    return 0;
}

// A record as expected in the table; nullopt for a cell whose value the cut went through.
using ExpectedRow = std::vector<std::optional<std::string>>;

// What a reader holds after the first `cut` bytes: each record it began, with the cells of the
// elements it read completely as in the whole file and the cells of elements it never reached
// as a fresh record has them.
std::vector<ExpectedRow> RecordsAfterCut(Reader reader, const std::vector<Element>& elements,
                                         const std::vector<RecordRow>& whole, size_t cut) {
    const bool notes = reader == Reader::kNotes;
    std::vector<ExpectedRow> records;
    for (const Element& element : elements) {
        if (cut < element.tagRead) {
            break;
        }
        if (element.tag == (notes ? "karte" : "Quelle")) {
            ExpectedRow fresh(whole.front().size(), std::string());
            if (!notes) {
                fresh[kRefChanged] = kMissingStamp;
            }
            records.push_back(fresh);
            continue;
        }
        const int column = ColumnOf(reader, element.tag);
        if (records.empty() || column == 0) {
            continue;
        }
        const RecordRow& original = whole[records.size() - 1];
        records.back()[static_cast<size_t>(column)] =
            cut >= element.end ? std::optional(original[static_cast<size_t>(column)])
                               : std::nullopt;
    }
    if (reader != Reader::kSnippet) {
        return records;
    }
    // A snippet's records with an Id, numbered from 1, with the columns the import keeps.
    std::vector<ExpectedRow> imported;
    for (const ExpectedRow& record : records) {
        if (!record[kRefId]) {
            // Cut inside its Id: the record may or may not be taken.
            imported.emplace_back(record.size(), std::nullopt);
            continue;
        }
        if (record[kRefId]->empty()) {
            continue;
        }
        ExpectedRow row(record.size(), std::string());
        row[kRefId] = std::to_string(imported.size() + 1);
        for (int column = kRefTitle; column <= kRefFirstAuthorLabel; ++column) {
            row[static_cast<size_t>(column)] = record[static_cast<size_t>(column)];
        }
        imported.push_back(row);
    }
    return imported;
}

enum class Damage { kNo, kYes, kEither };

// A cut before the line that closes the records, the file's last, damages the file. A cut right
// after that line's CR leaves a line that is no longer exactly the closing line: a reader may
// take it either way.
Damage DamageAfterCut(Reader reader, const std::vector<Element>& elements, size_t cut) {
    if (reader == Reader::kSnippet) {
        return Damage::kNo;
    }
    const Element* closing = &elements.back();
    if (cut < closing->end) {
        return Damage::kYes;
    }
    return cut == closing->end + 1 ? Damage::kEither : Damage::kNo;
}

// Rows 1..lastRow hold the expected rows from `firstRow` on and `freeRow` elsewhere; reports the
// first differing cell only.
void ExpectRows(const RecordTable& table, int lastRow, int firstRow,
                const std::vector<ExpectedRow>& rows, const RecordRow& freeRow) {
    ASSERT_LT(lastRow, table.RowCount());
    for (int row = 1; row <= lastRow; ++row) {
        const int index = row - firstRow;
        const bool expectedRow = index >= 0 && index < static_cast<int>(rows.size());
        for (int column = 1; column < table.ColumnCount(); ++column) {
            const auto c = static_cast<size_t>(column);
            const std::optional<std::string>* expected =
                expectedRow ? &rows[static_cast<size_t>(index)][c] : nullptr;
            const std::string* want = expected == nullptr     ? &freeRow[c]
                                      : expected->has_value() ? &expected->value()
                                                              : nullptr;
            if (want != nullptr && table.Cell(row, column) != *want) {
                ADD_FAILURE() << "row " << row << ", column " << column << ":\n  read "
                              << ::testing::PrintToString(table.Cell(row, column))
                              << "\n  expected " << ::testing::PrintToString(*want);
                return;
            }
        }
    }
}

TEST(DatabaseReadersOnCutFiles, KeepEveryRecordReadBeforeTheCutOrReportTheCutAsDamage) {
    for (const Reader reader : kReaders) {
        const std::string file = SmallFileFor(reader);
        const std::vector<Element> elements = ElementsOf(file);
        const std::vector<RecordRow> whole =
            RecordsRead(reader == Reader::kSnippet ? Reader::kReferences : reader, file);
        ASSERT_EQ(whole.size(), 3U) << NameOf(reader);
        for (size_t cut = 0; cut <= file.size(); ++cut) {
            SCOPED_TRACE(std::string(NameOf(reader)) + " cut after " + std::to_string(cut) +
                         " bytes: ..." +
                         ::testing::PrintToString(
                             file.substr(cut < 24 ? 0 : cut - 24, std::min<size_t>(cut, 24))));
            const std::string_view prefix = std::string_view(file).substr(0, cut);
            const int capacity = SmallCapacityFor(reader);
            const Read read = ReadBytes(reader, prefix, capacity);
            ExpectCleanOrDamaged(read, reader, LinesOf(prefix).size(), capacity);
            const Damage damage = DamageAfterCut(reader, elements, cut);
            if (damage != Damage::kEither) {
                EXPECT_EQ(read.load == DatabaseLoad::kDamaged, damage == Damage::kYes);
            }
            const RecordRow freeRow(whole.front().size());
            // A damaged file has stopped the program: nothing of it may reach the table, so
            // that nothing half read could ever be saved.
            const std::vector<ExpectedRow> expected =
                read.load == DatabaseLoad::kDamaged ? std::vector<ExpectedRow>()
                                                    : RecordsAfterCut(reader, elements, whole, cut);
            ExpectRows(TableOf(read, reader), read.state->TableCapacity, FirstRowOf(reader),
                       expected, freeRow);
            ExpectCountFitsTheBytes(prefix);
        }
    }
}

// Line soup: the files' own lines and pieces of them, glued by every kind of line break.
std::string RandomSoup(std::mt19937& random, const std::string&) {
    static constexpr std::string_view kTokens[] = {
        "<karte>",     "</karte>",   "<Quelle>",   "</Quelle>",    "<Daten>",
        "</Daten>",    "<daten>",    "</daten>",   "<Id>5</Id>",   "<Id>",
        "<nummer>1",   "</nummer>",  "<titel>",    "<inhalt>",     " </inhalt>",
        "<Anmerkung>", "<Tag>",      "<verweise>", "<datum>",      "<Bearbeitung>2",
        "</",          "<",          ">",          "\xE2\x81\xA0", "<\xE2\x81\xA0/",
        "<version>7",  "<version>x", "\r\n",       "\r\n",         "\n",
        "\r",          "Text",       "Wort",       "\xFF",         "<datensatzzahl>99999999999"};
    std::uniform_int_distribution<size_t> token(0, std::size(kTokens) - 1);
    std::string bytes;
    for (int i = std::uniform_int_distribution<int>(0, 80)(random); i > 0; --i) {
        bytes += kTokens[token(random)];
    }
    return bytes;
}

std::string RandomBytes(std::mt19937& random, const std::string&) {
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(std::uniform_int_distribution<size_t>(0, 400)(random), '\0');
    for (char& c : bytes) {
        const int b = byte(random);
        c = static_cast<char>(b < 16 ? "<\n\r/>"[b % 5] : b);
    }
    return bytes;
}

// A valid file with a few bytes put in at random places.
std::string Inserted(std::mt19937& random, const std::string& valid,
                     const std::vector<std::string>& insertions) {
    std::string bytes = valid;
    for (int i = std::uniform_int_distribution<int>(1, 5)(random); i > 0; --i) {
        const size_t at = std::uniform_int_distribution<size_t>(0, bytes.size())(random);
        bytes.insert(
            at,
            insertions[std::uniform_int_distribution<size_t>(0, insertions.size() - 1)(random)]);
    }
    return bytes;
}

std::string WithNulBytes(std::mt19937& random, const std::string& valid) {
    return Inserted(random, valid, {std::string(1, '\0'), std::string(3, '\0')});
}

std::string WithInvalidUtf8(std::mt19937& random, const std::string& valid) {
    return Inserted(random, valid, {"\xFF", "\xC3", "\x80", "\xE2\x81", "\xF4\x90\x80\x80"});
}

// The valid file's lines shuffled, some left out, some twice, with CR LF or LF between.
std::string ShuffledLines(std::mt19937& random, const std::string& valid) {
    std::vector<std::string_view> lines = LinesOf(valid);
    std::shuffle(lines.begin(), lines.end(), random);
    std::uniform_int_distribution<int> fate(0, 9);
    std::string bytes;
    for (const std::string_view line : lines) {
        const int f = fate(random);
        for (int copies = f == 0 ? 0 : (f == 1 ? 2 : 1); copies > 0; --copies) {
            bytes += line;
            bytes += f == 2 ? "\n" : "\r\n";
        }
    }
    return bytes;
}

TEST(DatabaseReadersOnDamagedInput, LoadCleanlyOrReportTheDamageAndNeverFailOtherwise) {
    struct Input {
        const char* name;
        std::string (*make)(std::mt19937&, const std::string&);
    };
    const Input inputs[] = {
        {"line soup", RandomSoup},         {"random bytes", RandomBytes},
        {"NUL bytes", WithNulBytes},       {"invalid UTF-8", WithInvalidUtf8},
        {"shuffled lines", ShuffledLines},
    };
    for (const Reader reader : kReaders) {
        const std::string valid = SmallFileFor(reader);
        int damaged = 0;
        int loaded = 0;
        for (const Input& input : inputs) {
            const unsigned seed = 5000 + static_cast<unsigned>(&input - inputs);
            std::mt19937 random(seed);
            for (int round = 0; round < 150; ++round) {
                const std::string bytes = input.make(random, valid);
                SCOPED_TRACE(std::string(NameOf(reader)) + ", " + input.name + ", seed " +
                             std::to_string(seed) + ", round " + std::to_string(round));
                const Read read = ReadAndCheck(reader, bytes, SmallCapacityFor(reader));
                if (reader != Reader::kSnippet) {
                    ExpectTheFileReadsAsTheBytes(reader, bytes, read, SmallCapacityFor(reader));
                }
                (read.load == DatabaseLoad::kDamaged ? damaged : loaded) += 1;
                if (::testing::Test::HasFailure()) {
                    FAIL() << "input " << ::testing::PrintToString(bytes);
                }
            }
        }
        // Both outcomes occur, so the damage rule above was put to the test.
        if (reader != Reader::kSnippet) {
            EXPECT_GT(damaged, 50) << NameOf(reader);
            EXPECT_GT(loaded, 50) << NameOf(reader);
        }
    }
}

TEST(DatabaseReadersOnDamagedInput, TakeLinesOfAMegabyteWhole) {
    std::string megabyte;
    std::mt19937 random(31);
    const std::string pieces[] = {"a", "ä", "<", "/", M, " ", "\r", ">"};
    while (megabyte.size() < (1U << 20)) {
        megabyte += pieces[std::uniform_int_distribution<size_t>(0, std::size(pieces) - 1)(random)];
    }
    // Written by the writers: the value comes back whole.
    ProgramState state;
    state.AllocateTables(4);
    state.NoteTable.Cell(1, kNoteNumber) = "1";
    state.NoteTable.Cell(1, kNoteText) = "x" + megabyte + "x";
    state.ReferenceTable.Cell(1, kRefId) = "1";
    state.ReferenceTable.Cell(1, kRefTitle) = megabyte;
    state.ReferenceTable.Cell(1, kRefAnnotation) = megabyte + "\r\n" + megabyte;
    {
        const Read read = ReadAndCheck(Reader::kNotes, NotesDatabaseBytes(state), 4);
        ASSERT_GT(read.state->NoteTable.RowCount(), 51);
        EXPECT_TRUE(read.state->NoteTable.Cell(51, kNoteText) == "x" + megabyte + "x ");
    }
    for (const Reader reader : {Reader::kReferences, Reader::kSnippet}) {
        const Read read = ReadAndCheck(reader, ReferenceDatabaseBytes(state), 4);
        const RecordTable& table = TableOf(read, reader);
        EXPECT_TRUE(table.Cell(1, kRefTitle) == megabyte) << NameOf(reader);
        EXPECT_TRUE(table.Cell(1, kRefAnnotation) == megabyte + "\r\n" + megabyte)
            << NameOf(reader);
    }
    // Hand-made files with such lines: an open value inside a record, and no line break at all.
    const std::string damagedFiles[] = {
        "<daten>\r\n<karte>\r\n<titel>" + megabyte + "\r\n</karte>\r\n</daten>\r\n",
        "<Daten>\r\n<Quelle>\r\n<Id>1</Id>\r\n<Titel>" + megabyte + "\r\n</Quelle>\r\n",
        "<karte><Quelle>" + megabyte,
        "<" + megabyte + "\r\n</Daten>",
    };
    for (const std::string& bytes : damagedFiles) {
        SCOPED_TRACE(::testing::PrintToString(bytes.substr(0, 40)));
        for (const Reader reader : kReaders) {
            ReadAndCheck(reader, bytes, 4);
        }
    }
}

// The small valid file with the first line that begins with "<tag>" made to hold `value`.
std::string WithLine(Reader reader, const std::string& tag, const std::string& value) {
    std::string bytes = SmallFileFor(reader);
    const size_t start = bytes.find("\r\n<" + tag + ">") + 2;
    const size_t end = bytes.find("\r\n", start);
    bytes.replace(start, end - start, "<" + tag + ">" + value + "</" + tag + ">");
    return bytes;
}

TEST(DatabaseReadersOnDamagedInput, NumbersBeyondTheirRangeLoadEveryRecordAndFitTheTables) {
    struct Case {
        std::string tag;
        std::string value;
        std::vector<Reader> readers;
        int changedColumn;  // the cell that holds the value; 0 when none does
    };
    const std::vector<Reader> all(std::begin(kReaders), std::end(kReaders));
    const Case cases[] = {
        {"datensatzzahl", "0", all, 0},
        {"datensatzzahl", "1", all, 0},
        {"datensatzzahl", "2147483647", all, 0},
        {"datensatzzahl", "2147483648", all, 0},
        {"datensatzzahl", "99999999999", all, 0},
        {"datensatzzahl", "-5", all, 0},
        {"version", "99999999999", all, 0},
        {"nummer", "99999999999", {Reader::kNotes}, kNoteNumber},
        {"Id", "99999999999", {Reader::kReferences}, kRefId},
        {"Id", "99999999999", {Reader::kSnippet}, 0},
    };
    for (const Case& c : cases) {
        for (const Reader reader : c.readers) {
            const std::string bytes = WithLine(reader, c.tag, c.value);
            SCOPED_TRACE(std::string(NameOf(reader)) + ": <" + c.tag + ">" + c.value);
            // Sized as the start-up sizes the tables from the count, without the room for new
            // records: the readers have to grow the tables for what the count left out.
            const int count =
                CountStoredRecordsInBytes(bytes, reader == Reader::kNotes ? "<nummer>" : "<Id>");
            EXPECT_LE(static_cast<size_t>(count), bytes.size());
            const Read read = ReadAndCheck(reader, bytes, count);
            ASSERT_EQ(read.load, DatabaseLoad::kLoaded);

            const bool newer = c.tag == "version";
            EXPECT_EQ(read.seams.messages.size(), newer ? 1U : 0U);
            EXPECT_EQ(read.seams.askedToEnd, newer ? 1 : 0);

            std::vector<RecordRow> expected = RecordsRead(reader, SmallFileFor(reader));
            if (c.changedColumn != 0) {
                expected[0][static_cast<size_t>(c.changedColumn)] = c.value;
            }
            const RecordTable& table = TableOf(read, reader);
            for (size_t i = 0; i < expected.size(); ++i) {
                const int row = FirstRowOf(reader) + static_cast<int>(i);
                ASSERT_LT(row, table.RowCount());
                EXPECT_EQ(table.Row(row), expected[i]) << "record " << i + 1;
            }
        }
    }
    EXPECT_EQ(CountStoredRecordsInBytes(WithLine(Reader::kNotes, "datensatzzahl", "1"), "<nummer>"),
              1);
    EXPECT_EQ(
        CountStoredRecordsInBytes(WithLine(Reader::kReferences, "datensatzzahl", "0"), "<Id>"), 0);
}

}  // namespace
}  // namespace tq
