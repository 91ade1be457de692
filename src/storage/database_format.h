#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/seams.h"
#include "storage/file_chunks.h"
#include "storage/piece_pipeline.h"
#include "storage/program_state.h"
#include "storage/stored_text_escape.h"
#include "storage/text_file.h"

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
// The same for the part of a line after its start tag's ">", found already.
ElementValue ValueAfterStartTag(std::string_view rest);

// Appends the value as the text it stands for (see AppendUnescapedLine).
void AppendValue(std::string& out, const ElementValue& value, bool lastOfSeveralLines);

// Room for a value that begins on the line read last and may go on over the lines in `rest`,
// the bytes after it: its lines reach up to the next line that begins with "<". Exact for the
// writers' CR LF lines, so a long text is built in one allocation of its own size instead of
// growing line by line into up to twice that.
size_t RoomForValue(const ElementValue& firstLine, std::string_view rest);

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

// How the writers cut a file into pieces. Each piece holds the records of a range of rows and
// is written as soon as it is built, so that a save holds a few pieces in memory, not the file.
struct PiecePlan {
    int rowsPerPiece = 256;
    // Up to this many pieces per thread are built ahead of the one being written, each into a
    // buffer that the piece after the next few uses again.
    int piecesPerThread = 4;
    // Sizes the threads like reading: a small table is built by one thread alone.
    ChunkPlan threads;
};

// Every used row of the table from 1 to lastRow, in ascending order as `appendRecord` writes it,
// between the header and the footer, handed to `write` piece by piece. Each piece is reserved
// from its cells' sizes and the room each record's tags take, so it is built without growing.
template <typename AppendRecord>
void WriteDatabasePieces(const PieceWriter& write, RecordTable& table, int lastRow, int recordCount,
                         std::string_view recordsElement, size_t tagBytesPerRecord,
                         AppendRecord appendRecord, const PiecePlan& plan = {}) {
    const int rows = std::max(lastRow, 0);
    const int rowsPerPiece = std::max(plan.rowsPerPiece, 1);
    const int pieceCount = (rows + rowsPerPiece - 1) / rowsPerPiece;
    // The bytes the records of rows first..last take in the file, at most: their cells and tags.
    const auto recordBytes = [&](int first, int last) {
        size_t size = 0;
        for (int row = first; row <= last; ++row) {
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
    };
    // The threads are sized by the file's bytes, for which the first piece's rows stand: counted
    // by their tags alone, a database of long texts looked small and was built on two threads.
    const size_t firstPieceBytes = recordBytes(1, std::min(rowsPerPiece, rows));
    const auto threads = static_cast<int>(
        ChunkCountFor(firstPieceBytes * static_cast<size_t>(pieceCount), plan.threads));
    const auto buildPiece = [&](std::string& piece, int index) {
        const int firstRow = index * rowsPerPiece + 1;
        const int last = std::min(firstRow + rowsPerPiece - 1, rows);
        piece.clear();
        piece.reserve(recordBytes(firstRow, last));
        for (int row = firstRow; row <= last; ++row) {
            if (table.IsUsed(row)) {
                appendRecord(piece, table.Row(row));
            }
        }
    };

    write(DatabaseHeader(recordCount, recordsElement));
    BuildAndWriteInOrder(pieceCount, threads, threads * std::max(plan.piecesPerThread, 1),
                         buildPiece, write);
    write(DatabaseFooter(recordsElement));
}

// The version named by a "<version>" line. A number beyond 32 bits counts as newer than any.
int StoredVersion(std::string_view versionLine);
// What a file or snippet of a newer program version is told with.
inline constexpr std::string_view kNewerVersionMessage =
    "Diese Datenbank ist mit einer neueren Version von Tarvelinquist erstellt worden und "
    "enthält Informationen, die mit dieser (älteren) Version verloren gehen würden. Bitte "
    "aktualisieren Sie die Installation";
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
