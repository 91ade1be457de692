/*
 * Builds BibTeX text from reference rows and writes it into the data folder. Each entry gets a
 * header cleaned from the row's type, the key from BibTeXKey, an author line, then one line per
 * non-empty cell in kFields order, with every value escaped by BibTeXValue.
 */
#include "exchange/bibtex_export.h"

#include <algorithm>

#include "exchange/bibtex_persons.h"
#include "exchange/bibtex_value_escape.h"
#include "exchange/reference_exports.h"
#include "exchange/reference_type_codes.h"
#include "exchange/saved_references.h"
#include "references/bibtex_key.h"
#include "storage/text_file.h"

namespace tq {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Person fields go through BibTeXPersons before they are escaped.
struct Field {
    std::string_view key;  // padded to 10 characters
    int column;
    bool persons = false;
};

// Entry lines follow this order; author is absent because every entry writes it first.
constexpr Field kFields[] = {
    {"year      ", kRefYear},          {"month     ", kRefDate},
    {"title     ", kRefTitle},         {"subtitle  ", kRefSubtitle},
    {"journal   ", kRefJournal},       {"volume    ", kRefVolume},
    {"number    ", kRefIssue},         {"pages     ", kRefPages},
    {"editor    ", kRefEditors, true}, {"series    ", kRefEditedVolume},
    {"publisher ", kRefPublisher},     {"address   ", kRefPlace},
    {"edition   ", kRefEdition},       {"isbn      ", kRefIsbn},
};

// A row shorter than the column reads as an empty cell.
std::string_view CellOf(const RecordRow& reference, int column) {
    const auto index = static_cast<size_t>(column);
    return index < reference.size() ? std::string_view(reference[index]) : std::string_view();
}

// The header of the type table, with only what an entry type may hold: a type typed by the user
// could otherwise hold a blank, a brace or a comma and break the entry.
std::string EntryHeader(std::string_view type) {
    const std::string header = ReferenceTypeCodes(type).bibTeXHeader;
    // Cuts off the header's first and last character, so a header like "@article{" leaves
    // "article", then keeps only key characters.
    const std::string name =
        KeepKeyCharacters(std::string_view(header).substr(1, header.size() - 2));
    std::string safe = "@" + name + "{";
    // A name under three characters, such as "@ab{" with four, falls back to "@book{".
    return safe.size() < 5 ? std::string("@book{") : safe;
}

// A chapter's edited volume is the book it stands in; for every other type it is a series.
std::string_view KeyOf(const Field& field, std::string_view header) {
    // Compared with the cleaned header, so only a type cleaned to "incollection" writes booktitle.
    if (field.column == kRefEditedVolume && header == "@incollection{") {
        return "booktitle ";
    }
    return field.key;
}

// Every line, the last one included, ends in a comma.
void AddLine(std::string& out, std::string_view key, std::string_view value) {
    out += key;
    out += "= {";
    out += value;
    out += "},";
    out += kLineEnd;
}

}  // namespace

std::string BibTeXEntry(const RecordRow& reference) {
    // The leading line end leaves an empty line between entries.
    std::string entry(kLineEnd);
    const std::string header = EntryHeader(CellOf(reference, kRefType));
    entry += header;
    entry += BibTeXKey(reference);
    entry += ',';
    entry += kLineEnd;
    // Written for every row, even one with no authors.
    AddLine(entry, "author    ", BibTeXValue(BibTeXPersons(CellOf(reference, kRefAuthors))));
    for (const Field& field : kFields) {
        const std::string_view value = CellOf(reference, field.column);
        if (!value.empty()) {
            AddLine(entry, KeyOf(field, header),
                    BibTeXValue(field.persons ? BibTeXPersons(value) : value));
        }
    }
    entry += '}';
    entry += kLineEnd;
    return entry;
}

std::string BibTeXExportText(const std::vector<const RecordRow*>& references) {
    std::string text;
    // Entries follow the vector's order; none of the pointers may be null.
    for (const RecordRow* reference : references) {
        text += BibTeXEntry(*reference);
    }
    return text;
}

void ExportBibTeX(const ProgramState& state) {
    WriteFileAtomically(state.DataFolder + kBibTeXExportFile,
                        BibTeXExportText(ReferencesInUse(state.ReferenceTable)), FileKind::Created);
}

}  // namespace tq
