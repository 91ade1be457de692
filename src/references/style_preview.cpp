#include "references/style_preview.h"

#include <string_view>

#include "base/shell_open.h"
#include "base/slow_system.h"
#include "references/full_citation.h"
#include "storage/record_accessors.h"
#include "storage/text_file.h"

namespace tq {

namespace {

constexpr int kMostEntriesBeforeStop = 50;

// The reference type whose entries a template tab lists; the English types match no tab.
std::string_view TypeOfTemplate(StylePageIndex page) {
    switch (page) {
        case kBookTemplate:
            return "Buch";
        case kArticleTemplate:
            return "Artikel";
        case kChapterTemplate:
            return "Kapitel";
        case kWebPageTemplate:
            return "Webseite";
        default:
            return {};
    }
}

}  // namespace

std::vector<std::string> ExactPreviewLines(ProgramState& state, StylePageIndex shownTemplate) {
    RecordTable& references = state.ReferenceTable;
    // Rows are freed in the middle of the table, so the walk goes to the last row in use rather
    // than to the number of references.
    const int lastRow = LastUsedRow(state, references);
    for (int row = 1; row <= lastRow; ++row) {
        if (references.IsUsed(row)) {
            references.Cell(row, kRefFullCitation) =
                FormatFullCitation(state.StyleTable, CitationFieldsOfRow(references, row), true);
        }
    }
    std::vector<std::string> lines{"{\\rtf1\\ansi "};
    const std::string_view type = TypeOfTemplate(shownTemplate);
    int entries = 0;
    for (int row = lastRow; row >= 1 && !type.empty(); --row) {
        if (!references.IsUsed(row) || references.Cell(row, kRefType) != type) {
            continue;
        }
        lines.push_back("\\par " + references.Cell(row, kRefFullCitation));
        if (++entries > kMostEntriesBeforeStop) {
            break;
        }
    }
    lines.emplace_back("\\par }");
    return lines;
}

std::string WriteExactPreview(ProgramState& state, Seams& seams, StylePageIndex shownTemplate) {
    const std::string path = state.DataFolder + "appendix.rtf";
    const std::vector<std::string> lines = ExactPreviewLines(state, shownTemplate);
    RetryAfterSlowSystemPause(seams, [&] { WriteTextLines(path, lines, FileKind::Created); });
    OpenInShellOrTell(seams, path);
    return path;
}

}  // namespace tq
