#include <algorithm>
#include <array>

#include "exchange/format_importers.h"
#include "exchange/tag_lines.h"
#include "storage/pascal_strings.h"
#include "storage/words.h"

namespace tq {
namespace {

constexpr std::array kPubMedRows = {
    TagRow{"PMID", kRefType, TagRule::kSpecial},
    TagRow{"FAU", kRefAuthors, TagRule::kJoin},
    TagRow{"DP", kRefYear, TagRule::kSpecial},
    TagRow{"TI", kRefTitle},
    TagRow{"JT", kRefJournal},
    TagRow{"VI", kRefVolume},
    TagRow{"IP", kRefIssue},
    TagRow{"PG", kRefPages},
    // Books and chapters of the NCBI bookshelf name their editors and publisher.
    TagRow{"FED", kRefEditors, TagRule::kJoin},
    TagRow{"PB", kRefPublisher},
};

// A tag line holds its tag in its first four bytes, padded with blanks, and a dash as the fifth
// ("TI  - ", "PMID-22664238"); a line that starts with a blank carries on the value above it.
TaggedLine ClassifyPubMedLine(std::string_view line, std::span<const TagRow> rows) {
    TaggedLine tagged;
    if (line.empty()) {
        return tagged;
    }
    if (line.size() >= 5 && line[4] == '-' && line.front() != ' ') {
        tagged.kind = TaggedLine::Kind::kTag;
        tagged.row = RowOfTag(rows, TrimView(line.substr(0, 4)));
        tagged.value = ValueAfterDash(line);
        return tagged;
    }
    const std::string_view rest = TrimView(line);
    if (line.front() == ' ' && !rest.empty()) {
        tagged.kind = TaggedLine::Kind::kContinuation;
        tagged.value = LimitedValue(rest);
    }
    return tagged;
}

// The year of a publication date such as "2009 Mar 12": its first four digits; a date without
// digits has no year.
std::string PubMedYear(std::string_view date) {
    if (std::none_of(date.begin(), date.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return {};
    }
    return Copy(DigitsOnly(date), 1, 4);
}

void PubMedSpecial(const TagRow& row, std::string_view /*line*/, std::string_view value,
                   ImportedRecords& records) {
    if (row.column == kRefType) {
        records.BeginRecord("Artikel");
    } else if (row.column == kRefYear) {
        records.Set(kRefYear, PubMedYear(value));
    }
}

}  // namespace

void ImportPubMed(std::string_view text, ImportedRecords& records) {
    ImportTaggedLines(text, {kPubMedRows, ClassifyPubMedLine, PubMedSpecial}, records);
}

}  // namespace tq
