/*
 * Writes references as Refer records for other programs. Each record opens with its type line, has
 * one line per tag and one line per author or editor, and ends with an extra line break.
 * ExportRefer takes the references in use from the table in memory and writes the file through the
 * atomic writer.
 */
#include "exchange/reference_exports.h"
#include "exchange/reference_type_codes.h"
#include "exchange/saved_references.h"
#include "exchange/tagged_export_lines.h"
#include "storage/text_file.h"

namespace tq {

namespace {

void AppendReferRecord(std::string& out, const RecordRow& reference) {
    const auto cell = [&reference](int column) -> const std::string& {
        return reference[static_cast<size_t>(column)];
    };
    // Unknown types give "%0 Book" here, because ReferenceTypeCodes keeps only the RIS and BibTeX
    // forms of their name.
    AppendTaggedLine(out, ReferenceTypeCodes(cell(kRefType)).referTypeLine, "");
    // A record without an author line is not taken for a whole record by every reader.
    if (AppendPersonLines(out, "%A ", cell(kRefAuthors)) == 0) {
        AppendTaggedLine(out, "%A ", "");
    }
    AppendTaggedValue(out, "%D ", cell(kRefYear));
    AppendTaggedValue(out, "%T ", cell(kRefTitle));
    AppendTaggedValue(out, "%J ", cell(kRefJournal));
    AppendTaggedValue(out, "%V ", cell(kRefVolume));
    AppendTaggedValue(out, "%N ", cell(kRefIssue));
    AppendTaggedValue(out, "%P ", cell(kRefPages));
    AppendPersonLines(out, "%E ", cell(kRefEditors));
    AppendTaggedValue(out, "%B ", cell(kRefEditedVolume));
    AppendTaggedValue(out, "%I ", cell(kRefPublisher));
    AppendTaggedValue(out, "%C ", cell(kRefPlace));
    // The extra line break after the last tag line closes the record.
    out.append("\r\n");
}

}  // namespace

std::string ReferExportText(const std::vector<const RecordRow*>& references) {
    std::string text;
    for (const RecordRow* reference : references) {
        AppendReferRecord(text, *reference);
    }
    return text;
}

void ExportRefer(const ProgramState& state) {
    WriteFileAtomically(state.DataFolder + kReferExportFile,
                        ReferExportText(ReferencesInUse(state.ReferenceTable)), FileKind::Created);
}

}  // namespace tq
