#pragma once

#include <string>
#include <string_view>

namespace tq {

// The database files are read line by line: a line that begins with "<" is an element, and a
// value ends at its first "</". Texts are therefore written with an escape that keeps both out
// of them while a reader that knows nothing of it still shows the text, with at most an
// invisible WORD JOINER (U+2060) here and there:
//
//  1. A line of the text that begins with "<", after any number of markers, gets one marker more
//     in front, so it never begins with "<".
//  2. Every "<" that is followed by any number of markers and then "/" gets one marker more
//     after it, so "</" never occurs.
//  3. Where the end tag follows the text directly, a text of several lines whose last line is
//     empty or only markers gets one marker more at its end, so the end tag never begins a line.
//
// Each rule only ever adds one marker to a run that the reader takes one away from, so any text,
// markers included, comes back byte for byte.
inline constexpr std::string_view kEscapeMarker = "\xE2\x81\xA0";

// How a value meets its end tag in the file.
enum class EndTag {
    kDirectly,     // "<Titel>text</Titel>"
    kAfterABlank,  // "<inhalt>text </inhalt>": the blank already keeps the end tag off a new line
};

void AppendEscapedText(std::string& out, std::string_view text, EndTag endTag);
std::string EscapeStoredText(std::string_view text, EndTag endTag);

// Undoes the escape for one line of a value. `lastOfSeveralLines` is set for the line that the
// end tag closed directly when the value began on an earlier line.
void AppendUnescapedLine(std::string& out, std::string_view line, bool lastOfSeveralLines);
std::string UnescapeStoredLine(std::string_view line, bool lastOfSeveralLines);

}  // namespace tq
