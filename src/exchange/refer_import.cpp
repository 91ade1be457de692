#include <array>

#include "exchange/format_importers.h"
#include "exchange/tag_lines.h"

namespace tq {
namespace {

constexpr std::array kReferRows = {
    TagRow{"%0 ", kRefType, TagRule::kSpecial},
    TagRow{"%A ", kRefAuthors, TagRule::kJoin},
    TagRow{"%D ", kRefYear},
    TagRow{"Y1  - ", kRefYear},
    TagRow{"%T ", kRefTitle},
    TagRow{"%J ", kRefJournal},
    TagRow{"%V ", kRefVolume},
    // Without a blank: the value still starts at the fourth byte.
    TagRow{"%N", kRefIssue},
    TagRow{"%P ", kRefPages},
    // Joined, so a second editor is not lost.
    TagRow{"%E ", kRefEditors, TagRule::kJoin},
    TagRow{"%B ", kRefEditedVolume},
    TagRow{"%I ", kRefPublisher},
    TagRow{"%C ", kRefPlace},
    TagRow{"%7 ", kRefEdition},
    TagRow{"%@ ", kRefIsbn},
};

// The type of a record from its "%0 " line, as the Refer export writes it ("%0 Book Section").
std::string_view ReferType(std::string_view line) {
    std::string_view type = "Buch";
    if (line.find("ection") != std::string_view::npos) {
        type = "Kapitel";
    }
    if (line.find("age") != std::string_view::npos) {
        type = "Webseite";
    }
    if (line.find("ournal") != std::string_view::npos) {
        type = "Artikel";
    }
    return type;
}

TaggedLine ClassifyReferLine(std::string_view line, std::span<const TagRow> rows) {
    TaggedLine tagged;
    tagged.row = RowStartingLine(rows, line);
    if (tagged.row == nullptr) {
        return tagged;
    }
    tagged.kind = TaggedLine::Kind::kTag;
    // The one tag that is not a "%" tag is a RIS-style year line.
    tagged.value = line.front() == '%' ? ReferLineValue(line) : std::string(ValueAfterDash(line));
    return tagged;
}

void ReferSpecial(const TagRow& /*row*/, std::string_view line, std::string_view /*value*/,
                  ImportedRecords& records) {
    records.BeginRecord(ReferType(line));
}

}  // namespace

void ImportRefer(std::string_view text, ImportedRecords& records) {
    ImportTaggedLines(text, {kReferRows, ClassifyReferLine, ReferSpecial}, records);
}

}  // namespace tq
