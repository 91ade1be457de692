/*
 * Writes references as RIS records. For each reference it walks the database file's fields in
 * their order, maps each column to a RIS tag and a way of writing its value, and closes the record
 * with "ER  - " and a blank line. The title line carries the subtitle as well, and the subtitle
 * column has no tag of its own. ExportRis reads the saved file, not the table in memory, and
 * replaces the export file atomically.
 */
#include <string_view>

#include "exchange/reference_exports.h"
#include "exchange/reference_type_codes.h"
#include "exchange/saved_references.h"
#include "exchange/tagged_export_lines.h"
#include "storage/reference_fields.h"
#include "storage/text_file.h"

namespace tq {

namespace {

// How a column's value is written: kType goes through ReferenceTypeCodes, kPersons gives one line
// per person, kTitle joins in the subtitle, and kLines goes through AppendTaggedLines.
enum class RisValue { kNone, kType, kPersons, kText, kTitle, kLines };

struct RisTag {
    std::string_view tag;
    RisValue value;
};

// The RIS tag of an element of the database file; kNone for the elements RIS does not carry.
RisTag RisTagOfColumn(int column) {
    switch (column) {
        case kRefType:
            return {"TY  - ", RisValue::kType};
        case kRefAuthors:
            return {"AU  - ", RisValue::kPersons};
        case kRefYear:
            return {"PY  - ", RisValue::kText};
        case kRefTitle:
            return {"TI  - ", RisValue::kTitle};
        // The date goes to Y1 and the year to PY. This program's RIS import lets PY win and reads
        // Y1 only while no year is set, so the date does not replace the year.
        case kRefDate:
            return {"Y1  - ", RisValue::kText};
        case kRefPages:
            return {"SP  - ", RisValue::kText};
        case kRefJournal:
            return {"JO  - ", RisValue::kText};
        case kRefEditors:
            return {"ED  - ", RisValue::kPersons};
        // Read back as the edited volume, unless the importer sees a periodical type that has no
        // journal yet.
        case kRefEditedVolume:
            return {"T2  - ", RisValue::kText};
        case kRefVolume:
            return {"VL  - ", RisValue::kText};
        case kRefIssue:
            return {"IS  - ", RisValue::kText};
        case kRefPlace:
            return {"CY  - ", RisValue::kText};
        case kRefPublisher:
            return {"PB  - ", RisValue::kText};
        case kRefAnnotation:
            return {"N2  - ", RisValue::kLines};
        case kRefIsbn:
            return {"SN  - ", RisValue::kText};
        default:
            return {{}, RisValue::kNone};
    }
}

// The title with its subtitle after ": ", as common reference managers write it.
std::string TitleWithSubtitle(const RecordRow& reference) {
    const std::string& title = reference[static_cast<size_t>(kRefTitle)];
    const std::string& subtitle = reference[static_cast<size_t>(kRefSubtitle)];
    if (subtitle.empty()) {
        return title;
    }
    // Title "Tides" with subtitle "A Study" gives "Tides: A Study"; with an empty title the
    // subtitle stands alone.
    return title.empty() ? subtitle : title + ": " + subtitle;
}

// The lines follow the order of the elements in the database file. Empty fields are not in the
// file, so they give no line; the type always does, since a RIS record begins with it.
void AppendRisRecord(std::string& out, const RecordRow& reference) {
    for (const ReferenceField& field : kReferenceFields) {
        const std::string& value = reference[static_cast<size_t>(field.column)];
        const RisTag ris = RisTagOfColumn(field.column);
        switch (ris.value) {
            case RisValue::kNone:
                break;
            case RisValue::kType:
                // An empty type gives "BOOK"; an unknown type keeps its own name as the code.
                AppendTaggedLine(out, ris.tag, ReferenceTypeCodes(value).risCode);
                break;
            case RisValue::kPersons:
                AppendPersonLines(out, ris.tag, value);
                break;
            case RisValue::kText:
                AppendTaggedValue(out, ris.tag, value);
                break;
            case RisValue::kTitle:
                AppendTaggedValue(out, ris.tag, TitleWithSubtitle(reference));
                break;
            case RisValue::kLines:
                AppendTaggedLines(out, ris.tag, value);
                break;
        }
    }
    out.append("ER  - \r\n\r\n");
}

}  // namespace

std::string RisExportText(const std::vector<const RecordRow*>& references) {
    std::string text;
    for (const RecordRow* reference : references) {
        AppendRisRecord(text, *reference);
    }
    return text;
}

void ExportRis(const DataFolderState& state) {
    // `saved` holds the records that Pointers refers into, so it must stay alive until
    // RisExportText has finished.
    const std::vector<RecordRow> saved = SavedReferenceRecords(state);
    WriteFileAtomically(state.DataFolder + kRisExportFile, RisExportText(Pointers(saved)),
                        FileKind::Created);
}

}  // namespace tq
