#pragma once

#include <string>
#include <string_view>

#include "app/seams.h"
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
// limit, so no text of the user is cut. `endTagSeen` tells whether a "</" closed the value.
struct ElementValue {
    std::string_view text;
    bool endTagSeen = false;
};
ElementValue ValueOfLine(std::string_view line);

// "<tag>" + escaped text + "</tag>" + CR LF.
void AppendElementLine(std::string& out, std::string_view tag, std::string_view text);

// The file's first lines up to the opening of the records ("daten" for the notes, "Daten" for
// the references), and the line that closes them.
std::string DatabaseHeader(int recordCount, std::string_view recordsElement);
std::string DatabaseFooter(std::string_view recordsElement);

// The version named by a "<version>" line. A number beyond 32 bits counts as newer than any.
int StoredVersion(std::string_view versionLine);
// For a version newer than this program's: the message, and the program is asked to end.
void WarnIfNewerVersion(Seams& seams, int version);

// How a database file was read. A damaged file has already stopped the program through the
// seams; the caller must not go on with what was read.
enum class DatabaseLoad { kLoaded, kDamaged };

}  // namespace tq
