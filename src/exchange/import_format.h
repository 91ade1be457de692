#pragma once

#include <string_view>

namespace tq {

// The exchange formats a pasted text may be in.
enum class ImportFormat {
    kNone,
    kRis,
    kRefer,
    kOwn,  // the program's own "<Quelle>" records
    kPubMed,
    kBibTeX,
    kCatalogue,  // MARC 21, UNIMARC and MAB2 records as numbered field lines
};

// The format of the text, decided by the first line that holds a marker of any format.
ImportFormat DetectImportFormat(std::string_view text);

}  // namespace tq
