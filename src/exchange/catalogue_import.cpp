#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "exchange/catalogue_line_values.h"
#include "exchange/format_importers.h"
#include "exchange/import_lines.h"
#include "storage/pascal_strings.h"
#include "storage/program_state.h"
#include "storage/words.h"

namespace tq {

namespace {

using namespace catalogue;

// Titles and subtitles keep more of their line than other values.
constexpr size_t kTitleBytes = 200;
constexpr size_t kSubtitleBytes = 1000;

// The not sign that some catalogues put around sorting words.
constexpr std::string_view kNotSign = "\xC2\xAC";

enum Field { kAuthors, kTitle, kSubtitle, kYear, kPlace, kPublisher, kPages, kEdition, kIsbn };
constexpr std::array<int, 9> kFieldColumns = {kRefAuthors, kRefTitle,   kRefSubtitle,
                                              kRefYear,    kRefPlace,   kRefPublisher,
                                              kRefPages,   kRefEdition, kRefIsbn};

// The values a catalogue record collects from its lines. The row shows them after every line;
// only the values a line changed are written again, so a long run of lines stays cheap.
class CollectedValues {
  public:
    const std::string& Get(Field field) const { return values_[field]; }

    void Take(Field field, std::string_view text) {
        values_[field].assign(text);
        changed_[field] = true;
    }

    void Shorten(Field field, std::string_view mark) {
        const size_t found = values_[field].find(mark);
        if (found != std::string::npos) {
            values_[field].erase(found);
            changed_[field] = true;
        }
    }

    void ShortenBeforeSubfield(Field field) {
        Shorten(field, Holds(values_[field], " $") ? " $" : "$");
    }

    // The authors so far, trimmed, then "; " and the new name.
    void AddAuthor(std::string_view name) {
        std::string& authors = values_[kAuthors];
        const std::string_view trimmed = TrimView(authors);
        if (trimmed.size() != authors.size()) {
            const size_t begin = static_cast<size_t>(trimmed.data() - authors.data());
            authors.erase(begin + trimmed.size());
            authors.erase(0, begin);
            changed_[kAuthors] = true;
        }
        // Past the cell's limit a further name no longer shows; adding it would only make every
        // later line copy a longer text.
        if (authors.size() > kImportValueLimit) {
            return;
        }
        if (!authors.empty()) {
            authors.append("; ");
        }
        authors.append(name);
        changed_[kAuthors] = true;
    }

    void Clear() {
        for (std::string& value : values_) {
            value.clear();
        }
        changed_.fill(false);
    }

    void WriteChanged(ImportedRecords& records) {
        for (size_t field = 0; field < values_.size(); ++field) {
            if (changed_[field]) {
                records.Set(kFieldColumns[field], values_[field]);
                changed_[field] = false;
            }
        }
    }

  private:
    std::array<std::string, kFieldColumns.size()> values_;
    std::array<bool, kFieldColumns.size()> changed_{};
};

// A person of a "100 ", "700 " or "920 " line: the " $a " subfield without the dates or other
// subfields that follow, and without the comma that ends the name.
std::string_view PersonField(std::string_view line) {
    std::string_view text = FromByte(line, 4);
    if (Holds(text, " $a ")) {
        text = After(text, " $a ");
    } else if (HoldsSubfield(text, 'a')) {
        // "100 1  $aSmith, John,$d1950-": the indicators are no part of the name.
        text = Subfield(text, 'a');
    }
    text = CutBefore(CutBeforeSubfield(text), "::");
    if (text.ends_with(',')) {
        text.remove_suffix(1);
    }
    return text;
}

// A person of a "7000 " or "701 " line: surname and given names joined by a comma.
std::string UnimarcPerson(std::string_view line) {
    if (!Holds(line, " $a ") && HoldsSubfield(line, 'a')) {
        const std::string_view surname = Subfield(line, 'a');
        const std::string_view given = Subfield(line, 'b');
        return given.empty() ? std::string(surname)
                             : std::string(surname) + ", " + std::string(given);
    }
    const std::string_view name = Holds(line, " $a ") ? After(line, " $a ") : FromByte(line, 4);
    const std::string joined = ReplaceAll(name, " $b ", ", ");
    return std::string(CutBeforeSubfield(joined));
}

// The ISBD mark that a catalogue puts after a title before the next subfield ("Titel :").
std::string_view WithoutIsbdMark(std::string_view text) {
    for (const std::string_view mark : {" :", " /", " ;", " =", ":", "/", ";"}) {
        if (text.ends_with(mark)) {
            text.remove_suffix(mark.size());
            break;
        }
    }
    return TrimView(text);
}

// A title line: MARC 21 "245" gives its subtitle in "$b", UNIMARC "200" in "$e".
void ReadTitleLine(std::string_view line, CollectedValues& values) {
    if (!Holds(line, " $a ") && HoldsSubfield(line, 'a')) {
        // "245 10$aExplorations :$bin ...": marks without blanks.
        values.Take(kTitle, WithoutIsbdMark(Subfield(line, 'a', kTitleBytes)));
    } else {
        values.Take(kTitle, Holds(line, " $a ") ? After(line, " $a ", kTitleBytes)
                                                : FromByte(line, 4, kTitleBytes));
        values.Shorten(kTitle, " $");
    }
    const char subtitleCode = line.starts_with("245") ? 'b' : 'e';
    if (Holds(line, " $e ")) {
        values.Take(kSubtitle, After(line, " $e ", kSubtitleBytes));
        values.Shorten(kSubtitle, " $");
    } else if (HoldsSubfield(line, subtitleCode)) {
        values.Take(kSubtitle, WithoutIsbdMark(Subfield(line, subtitleCode, kSubtitleBytes)));
    }
}

// UNIMARC publication: " $a" place, " $c" publisher, " $d" year.
void ReadUnimarcPublication(std::string_view line, CollectedValues& values) {
    const std::pair<Field, char> subfields[] = {{kPlace, 'a'}, {kPublisher, 'c'}, {kYear, 'd'}};
    for (const auto& [field, code] : subfields) {
        const char spaced[] = {' ', '$', code};
        if (Holds(line, std::string_view(spaced, sizeof spaced))) {
            values.Take(field, SubfieldValue(line, code));
            values.Shorten(field, " $");
        } else if (HoldsSubfield(line, code)) {
            // "210 ##$aParis$cGallimard$d2003"
            values.Take(field, Subfield(line, code));
        }
    }
}

// MARC 21 publication: "$a" place, "$b" publisher, "$c" year; the blank after the subfield code
// stays with the value.
void ReadMarcPublication(std::string_view line, CollectedValues& values) {
    if (Holds(line, "$a")) {
        values.Take(kPlace, After(line, "$a"));
    }
    if (Holds(line, "$b")) {
        values.Take(kPublisher, After(line, "$b"));
    }
    if (Holds(line, "$c")) {
        values.Take(kYear, After(line, "$c"));
    }
    values.Shorten(kPlace, "$");
    values.Shorten(kPublisher, "$");
    values.ShortenBeforeSubfield(kYear);
}

// The number of an edition from the first two bytes of its statement; a first edition is no
// edition worth naming.
std::string EditionNumber(std::string_view firstBytes) {
    std::string edition = Digits(firstBytes);
    if (edition == "1") {
        edition.clear();
    }
    return edition;
}

void ReadCatalogueLine(std::string_view line, CollectedValues& values, ImportedRecords& records) {
    const auto startsWith = [line](auto... prefixes) {
        return (line.starts_with(prefixes) || ...);
    };
    // Every control-field line of a MARC record opens a record, so its data lines fill the last.
    if (startsWith("### ", "00", "## ")) {
        records.BeginRecord("Buch");
        values.Clear();
    }
    if (startsWith("100 ", "700 ", "920 ")) {
        values.AddAuthor(PersonField(line));
    }
    if (startsWith("104")) {
        values.AddAuthor(FromByte(line, 5));
    }
    if (startsWith("200 ", "245 ")) {
        ReadTitleLine(line, values);
    }
    if (startsWith("210 ")) {
        ReadUnimarcPublication(line, values);
    }
    if (startsWith("260 ", "264 ", "419 ")) {
        ReadMarcPublication(line, values);
    }
    if (startsWith("7000 ", "701 ") && Holds(line, "$") && !Holds(line, "|")) {
        values.AddAuthor(UnimarcPerson(line));
    }
    if (startsWith("250") && HoldsSubfield(line, 'a')) {
        // "250 ##$a2. Aufl."
        values.Take(kEdition, EditionNumber(Subfield(line, 'a').substr(0, 2)));
    }
    if (startsWith("020") && HoldsSubfield(line, 'a')) {
        const std::string_view isbn = IsbnIn(Subfield(line, 'a'));
        if (!isbn.empty()) {
            values.Take(kIsbn, isbn);
        }
    }
    // The MAB2 fields below share their numbers with linking and note fields of MARC 21 and
    // UNIMARC, whose lines carry subfield marks.
    if (IsSubfieldLine(line)) {
        values.WriteChanged(records);
        return;
    }
    if (startsWith("331")) {
        values.Take(kTitle, FromByte(line, 5));
    }
    if (startsWith("335")) {
        values.Take(kSubtitle, FromByte(line, 5));
    }
    if (startsWith("403", "250")) {
        values.Take(kEdition, EditionNumber(Copy(line, 5, 2)));
    }
    if (startsWith("410")) {
        values.Take(kPlace, FromByte(line, 5));
    }
    if (startsWith("412")) {
        values.Take(kPublisher, FromByte(line, 5));
    }
    if (startsWith("425")) {
        values.Take(kYear, FromByte(line, 5));
    }
    if (startsWith("433")) {
        values.Take(kPages, PagesIn(FromByte(line, 5)));
    }
    if (startsWith("451") && values.Get(kSubtitle).empty()) {
        values.Take(kSubtitle, FromByte(line, 5));
    }
    if (startsWith("540")) {
        const std::string_view isbn = IsbnIn(FromByte(line, 10));
        if (!isbn.empty()) {
            values.Take(kIsbn, isbn);
        }
    }
    values.WriteChanged(records);
}

}  // namespace

void ImportCatalogueRecord(std::string_view text, ImportedRecords& records) {
    CollectedValues values;
    std::string cleaned;
    ForEachImportLine(text, [&](std::string_view line) {
        if (Holds(line, kNotSign)) {
            cleaned = ReplaceAll(line, kNotSign, "");
            line = cleaned;
        }
        ReadCatalogueLine(line, values, records);
    });
}

}  // namespace tq
