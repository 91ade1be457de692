#include <algorithm>
#include <array>

#include "exchange/format_importers.h"
#include "exchange/tag_lines.h"
#include "storage/pascal_strings.h"

namespace tq {
namespace {

// "ER  -" ends a record, but authors are joined into their record as they come, so it has
// nothing left to do and stands here with the tags that are not kept.
constexpr std::array kRisRows = {
    TagRow{"TY  ", kRefType, TagRule::kSpecial},
    TagRow{"AU  - ", kRefAuthors, TagRule::kJoin},
    TagRow{"A1  - ", kRefAuthors, TagRule::kJoin},
    TagRow{"A2  - ", kRefAuthors, TagRule::kJoin},
    TagRow{"PY  - ", kRefYear, TagRule::kSpecial},
    TagRow{"TI  - ", kRefTitle},
    TagRow{"T1  - ", kRefTitle},
    TagRow{"SP  - ", kRefPages},
    TagRow{"EP  - ", kRefPages, TagRule::kSpecial},
    // Joined, so a second editor is not lost.
    TagRow{"ED  - ", kRefEditors, TagRule::kJoin},
    // The edited volume, but a periodical's journal (see RisColumn).
    TagRow{"T2  - ", kRefEditedVolume},
    TagRow{"PB  - ", kRefPublisher},
    TagRow{"CY  - ", kRefPlace},
    TagRow{"JO  - ", kRefJournal},
    TagRow{"JF  - ", kRefJournal},
    TagRow{"JA  - ", kRefJournal},
    TagRow{"Y1  - ", kRefYear, TagRule::kSpecial},
    TagRow{"SN  - ", kRefIsbn},
    TagRow{"IS  - ", kRefIssue},
    TagRow{"VL  - ", kRefVolume},
    TagRow{"ET  - ", kRefEdition},
};

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A RIS tag line: two tag characters, two blanks and a dash ("AU  -").
bool IsRisTagLine(std::string_view line) {
    return line.size() >= 5 && IsUpper(line[0]) && (IsUpper(line[1]) || IsDigit(line[1])) &&
           line.substr(2, 3) == "  -";
}

TaggedLine ClassifyRisLine(std::string_view line, std::span<const TagRow> rows) {
    TaggedLine tagged;
    // The record opening is recognised even without its dash ("TY  JOUR").
    if (IsRisTagLine(line) || line.starts_with("TY  ")) {
        tagged.kind = TaggedLine::Kind::kTag;
        tagged.row = RowStartingLine(rows, line);
        tagged.value = ValueAfterDash(line);
        return tagged;
    }
    const std::string_view rest = TrimView(line);
    if (!rest.empty()) {
        tagged.kind = TaggedLine::Kind::kContinuation;
        tagged.value = LimitedValue(rest);
    }
    return tagged;
}

std::string_view RisType(std::string_view code) {
    if (code.empty() || code == "BOOK") {
        return "Buch";
    }
    if (code == "JOUR") {
        return "Artikel";
    }
    if (code == "CHAP") {
        return "Kapitel";
    }
    if (code == "ELEC") {
        return "Webseite";
    }
    return code;
}

void RisSpecial(const TagRow& row, std::string_view /*line*/, std::string_view value,
                ImportedRecords& records) {
    switch (row.column) {
        case kRefType:
            records.BeginRecord(RisType(value));
            break;
        case kRefYear:
            // "PY" is the year and wins; a "Y1" date gives it only while the record has none,
            // so the date that our own export writes there does not replace the year.
            if (row.tag == "PY  - " || records.Get(kRefYear).empty()) {
                // Dates are "YYYY/MM/DD/other"; the year is what stands before the first "/".
                records.Set(kRefYear, TrimView(value.substr(0, value.find('/'))));
            }
            break;
        case kRefPages:
            // An end page: after a dash, also when no start page came first.
            records.Set(kRefPages, records.Get(kRefPages) + "-" + std::string(value));
            break;
        default:
            break;
    }
}

// Types whose "T2" names the journal, as common reference managers write an article.
bool IsPeriodicalType(std::string_view type) {
    constexpr std::array<std::string_view, 5> kPeriodicals = {"Artikel", "EJOUR", "JFULL", "MGZN",
                                                              "NEWS"};
    return std::find(kPeriodicals.begin(), kPeriodicals.end(), type) != kPeriodicals.end();
}

int RisColumn(const TagRow& row, const ImportedRecords& records) {
    // A journal named already leaves "T2" the edited volume, as this program's export writes it.
    if (row.column == kRefEditedVolume && IsPeriodicalType(records.Get(kRefType)) &&
        records.Get(kRefJournal).empty()) {
        return kRefJournal;
    }
    return row.column;
}

}  // namespace

void ImportRis(std::string_view text, ImportedRecords& records) {
    ImportTaggedLines(text, {kRisRows, ClassifyRisLine, RisSpecial, RisColumn}, records);
}

}  // namespace tq
