#include "exchange/bibtex_export.h"

#include <algorithm>

#include "exchange/bibtex_value_escape.h"
#include "exchange/reference_exports.h"
#include "exchange/reference_type_codes.h"
#include "exchange/saved_references.h"
#include "references/author_names.h"
#include "references/bibtex_key.h"
#include "storage/text_file.h"

namespace tq {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// FormatNameList keeps every person up to this many, with its all-names switch on.
constexpr int kPersonsPerList = 993;

struct Field {
    std::string_view key;  // padded to 10 characters
    int column;
    bool persons = false;
};

constexpr Field kFields[] = {
    {"year      ", kRefYear},         {"month     ", kRefDate},
    {"title     ", kRefTitle},        {"journal   ", kRefJournal},
    {"volume    ", kRefVolume},       {"number    ", kRefIssue},
    {"pages     ", kRefPages},        {"editor    ", kRefEditors, true},
    {"series    ", kRefEditedVolume}, {"publisher ", kRefPublisher},
    {"address   ", kRefPlace},        {"edition   ", kRefEdition},
    {"isbn      ", kRefIsbn},
};

std::string_view CellOf(const RecordRow& reference, int column) {
    const auto index = static_cast<size_t>(column);
    return index < reference.size() ? std::string_view(reference[index]) : std::string_view();
}

std::string FormatPersons(std::string_view list) {
    return FormatNameList(list, "Harald A. Kestrin", " and ", " and ", "false", "", "true");
}

// Every person given name first, joined by " and ". A list longer than FormatNameList keeps is
// formatted in parts of that size, so a very long list loses nobody; an open list ("...") keeps
// its own meaning.
std::string BibTeXPersons(std::string_view list) {
    if (CountAuthors(list) <= kPersonsPerList || list.find("...") != std::string_view::npos ||
        list.find(',') == std::string_view::npos) {
        return FormatPersons(list);
    }
    std::string joined;
    while (!list.empty()) {
        // The end of this part: its last person's ';', or the end of the list.
        size_t end = std::string_view::npos;
        size_t from = 0;
        for (int person = 0; person < kPersonsPerList; ++person) {
            end = list.find(';', from);
            if (end == std::string_view::npos) {
                break;
            }
            from = end + 1;
        }
        if (!joined.empty()) {
            joined += " and ";
        }
        joined += FormatPersons(list.substr(0, end));
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    }
    return joined;
}

// The header of the type table, with only what an entry type may hold: a type typed by the user
// could otherwise hold a blank, a brace or a comma and break the entry.
std::string EntryHeader(std::string_view type) {
    const std::string header = ReferenceTypeCodes(type).bibTeXHeader;
    const std::string name =
        KeepKeyCharacters(std::string_view(header).substr(1, header.size() - 2));
    std::string safe = "@" + name + "{";
    return safe.size() < 5 ? std::string("@book{") : safe;
}

void AddLine(std::string& out, std::string_view key, std::string_view value) {
    out += key;
    out += "= {";
    out += value;
    out += "},";
    out += kLineEnd;
}

}  // namespace

std::string BibTeXEntry(const RecordRow& reference) {
    std::string entry(kLineEnd);
    entry += EntryHeader(CellOf(reference, kRefType));
    entry += BibTeXKey(reference);
    entry += ',';
    entry += kLineEnd;
    AddLine(entry, "author    ", BibTeXValue(BibTeXPersons(CellOf(reference, kRefAuthors))));
    for (const Field& field : kFields) {
        const std::string_view value = CellOf(reference, field.column);
        if (!value.empty()) {
            AddLine(entry, field.key, BibTeXValue(field.persons ? BibTeXPersons(value) : value));
        }
    }
    entry += '}';
    entry += kLineEnd;
    return entry;
}

std::string BibTeXExportText(const std::vector<const RecordRow*>& references) {
    std::string text;
    for (const RecordRow* reference : references) {
        text += BibTeXEntry(*reference);
    }
    return text;
}

void ExportBibTeX(const ProgramState& state, std::string_view /*scope*/) {
    // "alle", the one scope there is: every reference in use, in row order.
    WriteFileAtomically(state.DataFolder + kBibTeXExportFile,
                        BibTeXExportText(ReferencesInUse(state.ReferenceTable)));
}

}  // namespace tq
