#pragma once

#include <string>
#include <string_view>

namespace tq {

// Lines of the tagged exchange formats (Refer, RIS): a tag, the value on one line, CR LF.

void AppendTaggedLine(std::string& out, std::string_view tag, std::string_view value);
// The same, but nothing when the value is empty.
void AppendTaggedValue(std::string& out, std::string_view tag, std::string_view value);
// A value of several lines: its first line after the tag, each further line after six blanks;
// empty lines are left out, and an empty value gives nothing.
void AppendTaggedLines(std::string& out, std::string_view tag, std::string_view value);
// One tagged line per person of an authors or editors list; how many were written.
size_t AppendPersonLines(std::string& out, std::string_view tag, std::string_view list);

}  // namespace tq
