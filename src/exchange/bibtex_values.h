#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tq {

// What the BibTeX reader finds, in the order of the text.
struct BibTeXEvents {
    // An entry that holds a reference ("@article{..."), with its type as written. "@string",
    // "@comment" and "@preamble" are no such entry.
    std::function<void(std::string_view type)> entry;
    // A field "name = value" of the current entry, or before the first entry. The raw value has
    // its parts joined ("#"), its macros replaced and every run of white space made one blank;
    // LaTeX and inner braces are still in it.
    std::function<void(std::string_view name, std::string_view rawValue)> field;
};

// Reads BibTeX as people paste it: fields with any spacing, values in braces, in quotes, bare
// numbers and "@string" macros, wrapped over lines, several fields on a line. A value whose
// braces never close ends at a line that begins with "@", so it cannot swallow the next entry.
void ReadBibTeX(std::string_view text, const BibTeXEvents& events);

// A raw value as the reader gives it, made plain text: LaTeX to UTF-8, protective braces gone,
// umlauts that were stored twice encoded repaired, trimmed.
std::string CleanBibTeXValue(std::string_view rawValue);

}  // namespace tq
