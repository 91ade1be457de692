#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/seams.h"
#include "storage/file_chunks.h"
#include "storage/program_state.h"
#include "storage/stored_text_escape.h"

namespace tq {

// What the two database files share: one element per line, "<tag>value</tag>", written whole and
// read line by line without an XML parser.

inline constexpr int kDatabaseVersion = 6;

// The value of one file line as the exporters read it: after the first ">" of a line that begins
// with "<" (at most 20000 bytes, never splitting a character), the whole line otherwise; then cut
// before the first "</". No decoding.
inline constexpr size_t kXmlLineValueLimit = 20000;
std::string XmlLineValue(std::string_view line);

// The value of a line as the database readers take it: as XmlLineValue but without the length
// limit, so no text of the user is cut. `endTagSeen` tells whether a "</" closed the value, and
// `holdsLessThan` whether a "<" is left in it, without which it needs no unescaping.
struct ElementValue {
    std::string_view text;
    bool endTagSeen = false;
    bool holdsLessThan = false;
};
ElementValue ValueOfLine(std::string_view line);

// Appends the value as the text it stands for (see AppendUnescapedLine).
void AppendValue(std::string& out, const ElementValue& value, bool lastOfSeveralLines);

// "<tag>" + escaped text + "</tag>" + CR LF.
void AppendElementLine(std::string& out, std::string_view tag, std::string_view text);

// The file's first lines up to the opening of the records ("daten" for the notes, "Daten" for
// the references), and the line that closes them.
std::string DatabaseHeader(int recordCount, std::string_view recordsElement);
std::string DatabaseFooter(std::string_view recordsElement);
// Whether the line is the footer's closing line. The writers end every file with it, so a file
// without it was cut short and is damaged.
bool ClosesRecords(std::string_view line, std::string_view recordsElement);

// Both tables keep the search text in one column.
static_assert(static_cast<int>(kNoteSearchText) == static_cast<int>(kRefSearchText));

// The whole file in pieces, to be written one after the other: the header, every used row of
// the table in ascending order as `appendRecord` writes it, and the footer. Large tables are cut
// into ranges of rows that are written out on all cores; each piece is reserved up front from
// its cells' sizes and the room each record's tags take, so it is built without growing.
using FilePieces = std::vector<std::string>;

template <typename AppendRecord>
FilePieces DatabasePieces(RecordTable& table, int lastRow, int recordCount,
                          std::string_view recordsElement, size_t tagBytesPerRecord,
                          AppendRecord appendRecord) {
    struct RowRange {
        int first;
        int last;
        size_t piece;
    };
    const auto rows = static_cast<size_t>(std::max(lastRow, 0));
    const size_t count = ChunkCountFor(rows * tagBytesPerRecord, {});
    std::vector<RowRange> ranges;
    for (size_t index = 0; index < count; ++index) {
        ranges.push_back({static_cast<int>(rows * index / count) + 1,
                          static_cast<int>(rows * (index + 1) / count), index + 1});
    }
    const std::vector<size_t> sizes =
        ProcessChunks<size_t>(ranges, [&table, tagBytesPerRecord](const RowRange& range) {
            size_t size = 0;
            for (int row = range.first; row <= range.last; ++row) {
                if (table.IsUsed(row)) {
                    size += tagBytesPerRecord;
                    const RecordRow& record = table.Row(row);
                    for (size_t column = 0; column < record.size(); ++column) {
                        // The search text, as large as the rest together, is never stored.
                        size += column == kNoteSearchText ? 0 : record[column].size();
                    }
                }
            }
            return size;
        });
    // The pieces are reserved here and only filled on the other threads, so that all of this
    // memory comes from one place and is found again by the next save.
    FilePieces pieces(count + 2);
    pieces.front() = DatabaseHeader(recordCount, recordsElement);
    for (size_t index = 0; index < count; ++index) {
        pieces[index + 1].reserve(sizes[index]);
    }
    ProcessChunks<char>(ranges, [&](const RowRange& range) {
        for (int row = range.first; row <= range.last; ++row) {
            if (table.IsUsed(row)) {
                appendRecord(pieces[range.piece], table.Row(row));
            }
        }
        return '\0';
    });
    pieces.back() = DatabaseFooter(recordsElement);
    return pieces;
}

std::string JoinPieces(const FilePieces& pieces);

// The version named by a "<version>" line. A number beyond 32 bits counts as newer than any.
int StoredVersion(std::string_view versionLine);
// For a version newer than this program's: the message, and the program is asked to end.
void WarnIfNewerVersion(Seams& seams, int version);

// For a damaged file: its three message lines in the toolkit's own message box, then the program
// stops at once, since saving what was read would overwrite the user's file with less.
void StopForDamagedFile(Seams& seams, const std::string& first, const std::string& second,
                        const std::string& third);

// How a database file was read. A damaged file has already stopped the program through the
// seams; the caller must not go on with what was read.
enum class DatabaseLoad { kLoaded, kDamaged };

}  // namespace tq
