#include "exchange/import_format.h"

#include "exchange/import_lines.h"

namespace tq {

namespace {

struct FormatMarker {
    std::string_view text;
    ImportFormat format;
};

// Tested in this order on one line; when a line holds several markers, the last one tested wins.
constexpr FormatMarker kFormatMarkers[] = {
    {"TY  ", ImportFormat::kRis},       {"%A ", ImportFormat::kRefer},
    {"<Quelle>", ImportFormat::kOwn},   {"FAU -", ImportFormat::kPubMed},
    {"= {", ImportFormat::kBibTeX},     {" $a", ImportFormat::kCatalogue},
    {"### ", ImportFormat::kCatalogue},
};

}  // namespace

ImportFormat DetectImportFormat(std::string_view text) {
    ImportFormat format = ImportFormat::kNone;
    ForEachImportLine(text, [&format](std::string_view line) {
        for (const FormatMarker& marker : kFormatMarkers) {
            if (line.find(marker.text) != std::string_view::npos) {
                format = marker.format;
            }
        }
        return format == ImportFormat::kNone;
    });
    return format;
}

}  // namespace tq
