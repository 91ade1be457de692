#include "exchange/import_format.h"

#include "exchange/import_lines.h"

namespace tq {

namespace {

struct FormatMarker {
    std::string_view text;
    ImportFormat format;
    bool atLineStart = false;  // else anywhere in the line
};

// Tested in this order on one line; when a line holds several markers, the last one tested wins.
constexpr FormatMarker kFormatMarkers[] = {
    {"TY  ", ImportFormat::kRis},
    {"%A ", ImportFormat::kRefer},
    {"<Quelle>", ImportFormat::kOwn},
    {"FAU -", ImportFormat::kPubMed},
    // A MEDLINE record without authors has no "FAU -" line, but always its "PMID-" line.
    {"PMID-", ImportFormat::kPubMed, true},
    {"= {", ImportFormat::kBibTeX},
    {" $a", ImportFormat::kCatalogue},
    {"### ", ImportFormat::kCatalogue},
};

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "@article{" or "@Book (": many BibTeX sources write "title={...}" without the blanks that the
// "= {" marker needs, but every entry opens with such a line.
bool IsBibTeXEntryHeader(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
        ++i;
    }
    if (i >= line.size() || line[i] != '@') {
        return false;
    }
    const size_t typeStart = ++i;
    while (i < line.size() && IsLetter(line[i])) {
        ++i;
    }
    if (i == typeStart) {
        return false;
    }
    while (i < line.size() && line[i] == ' ') {
        ++i;
    }
    return i < line.size() && (line[i] == '{' || line[i] == '(');
}

}  // namespace

ImportFormat DetectImportFormat(std::string_view text) {
    ImportFormat format = ImportFormat::kNone;
    ForEachImportLine(text, [&format](std::string_view line) {
        for (const FormatMarker& marker : kFormatMarkers) {
            const bool holds = marker.atLineStart
                                   ? line.starts_with(marker.text)
                                   : line.find(marker.text) != std::string_view::npos;
            if (holds) {
                format = marker.format;
            }
        }
        if (IsBibTeXEntryHeader(line)) {
            format = ImportFormat::kBibTeX;
        }
        return format == ImportFormat::kNone;
    });
    return format;
}

}  // namespace tq
