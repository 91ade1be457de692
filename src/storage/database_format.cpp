/*
 * Reads and writes the line-per-element database format. Reading takes a line's value after its
 * start tag and before the first "</", and a single scan for "<" decides whether the value needs
 * unescaping. Values that run over several lines are sized ahead by RoomForValue. Writing builds
 * element lines, the header with version and record count, and the footer. The version and damage
 * helpers report only through the seams, where the program is asked to end or stopped.
 */
#include "storage/database_format.h"

#include <limits>

#include "base/program_error.h"
#include "storage/safe_str_to_int.h"
#include "storage/utf8.h"

namespace tq {

namespace {

constexpr std::string_view kEndTagStart = "</";

std::string_view CutBeforeEndTag(std::string_view text, bool* endTagSeen) {
    const size_t endTag = text.find(kEndTagStart);
    if (endTagSeen != nullptr) {
        *endTagSeen = endTag != std::string_view::npos;
    }
    // Without any "</" the text is kept whole, as for a value that goes on over the following
    // lines.
    return endTag == std::string_view::npos ? text : text.substr(0, endTag);
}

// The text after the first ">" of an element line; the whole line when it is no element line
// or has no ">".
std::string_view AfterStartTag(std::string_view line) {
    if (!line.starts_with('<')) {
        return line;
    }
    const size_t greaterThan = line.find('>');
    // A "<" line with no ">" is taken whole, as if it were no element line.
    return greaterThan == std::string_view::npos ? line : line.substr(greaterThan + 1);
}

}  // namespace

std::string XmlLineValue(std::string_view line) {
    std::string_view value = AfterStartTag(line);
    // Only element lines are cut to the limit, and before the cut at "</", so a 30000-byte value
    // keeps its first 20000 bytes even when its end tag lies beyond them.
    if (line.starts_with('<')) {
        value = Utf8SafePrefix(value, kXmlLineValueLimit);
    }
    return std::string(CutBeforeEndTag(value, nullptr));
}

ElementValue ValueOfLine(std::string_view line) {
    return ValueAfterStartTag(AfterStartTag(line));
}

ElementValue ValueAfterStartTag(std::string_view rest) {
    // One scan for "<" finds the end tag, and in the usual value also shows that none is left.
    ElementValue value;
    const size_t lessThan = rest.find('<');
    if (lessThan == std::string_view::npos) {
        value.text = rest;
    } else if (lessThan + 1 < rest.size() && rest[lessThan + 1] == '/') {
        value.text = rest.substr(0, lessThan);
        value.endTagSeen = true;
    } else {
        // The first "<" starts no end tag, so the value keeps a "<" and must be unescaped; any end
        // tag lies further on and is searched from the start again.
        value.text = CutBeforeEndTag(rest, &value.endTagSeen);
        value.holdsLessThan = true;
    }
    return value;
}

void AppendValue(std::string& out, const ElementValue& value, bool lastOfSeveralLines) {
    // A single-line value without "<" is copied as it stands. The last line of a multi-line value
    // always goes through AppendUnescapedLine.
    if (value.holdsLessThan || lastOfSeveralLines) {
        AppendUnescapedLine(out, value.text, lastOfSeveralLines);
    } else {
        out.append(value.text);
    }
}

size_t RoomForValue(const ElementValue& firstLine, std::string_view rest) {
    // The value closes on its first line, so no following line belongs to it.
    if (firstLine.endTagSeen) {
        return firstLine.text.size();
    }
    size_t further = 0;
    if (!rest.starts_with('<')) {
        const size_t nextElement = rest.find("\n<");
        // Up to and including the "\n" before the next "<" line. For example, rest
        // "ab\r\ncd\r\n<x>" finds "\n<" at 7, giving 8; with no later element, all of rest counts.
        further = nextElement == std::string_view::npos ? rest.size() : nextElement + 1;
    }
    return firstLine.text.size() + further;
}

void AppendElementLine(std::string& out, std::string_view tag, std::string_view text) {
    out += '<';
    out += tag;
    out += '>';
    AppendEscapedText(out, text, EndTag::kDirectly);
    out += "</";
    out += tag;
    out += ">\r\n";
}

std::string DatabaseHeader(int recordCount, std::string_view recordsElement) {
    std::string header = "<?xml version=\"1.0\"?>\r\n<version>";
    header += std::to_string(kDatabaseVersion);
    header += "</version>\r\n<datensatzzahl>";
    header += std::to_string(recordCount);
    header += "</datensatzzahl>\r\n<";
    header += recordsElement;
    header += ">\r\n";
    return header;
}

std::string DatabaseFooter(std::string_view recordsElement) {
    std::string footer = "</";
    footer += recordsElement;
    footer += ">\r\n";
    return footer;
}

bool ClosesRecords(std::string_view line, std::string_view recordsElement) {
    // "</" + name + ">" is exactly name plus 3 bytes, e.g. "</Daten>" is 8 bytes long for "Daten".
    return line.size() == recordsElement.size() + 3 && line.starts_with(kEndTagStart) &&
           line.substr(kEndTagStart.size(), recordsElement.size()) == recordsElement &&
           line.back() == '>';
}

int StoredVersion(std::string_view versionLine) {
    try {
        // A version line whose value is no number yields the largest int, so WarnIfNewerVersion
        // treats it as newer than this program.
        return SafeStrToInt(XmlLineValue(versionLine));
    } catch (const ConversionError&) {
        return std::numeric_limits<int>::max();
    }
}

void WarnIfNewerVersion(Seams& seams, int version) {
    // An equal or older version passes silently.
    if (version <= kDatabaseVersion) {
        return;
    }
    seams.ShowMessageBubble(std::string(kNewerVersionMessage));
    seams.AskToEnd();
}

void StopForDamagedFile(Seams& seams, const std::string& first, const std::string& second,
                        const std::string& third) {
    // The three parts are joined with MessageLineBreak into a single message shown before the
    // stop.
    seams.ShowPlainMessage(first + MessageLineBreak + second + MessageLineBreak + third);
    seams.StopAtOnce();
}

}  // namespace tq
