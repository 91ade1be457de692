#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "exchange/format_importers.h"
#include "exchange/import_lines.h"
#include "storage/pascal_strings.h"
#include "storage/program_state.h"
#include "storage/words.h"

namespace tq {

namespace {

// How much of a field line a value keeps; titles and subtitles may be longer.
constexpr size_t kValueBytes = 100;
constexpr size_t kTitleBytes = 200;
constexpr size_t kSubtitleBytes = 1000;

// The not sign that some catalogues put around sorting words.
constexpr std::string_view kNotSign = "\xC2\xAC";

bool Holds(std::string_view text, std::string_view mark) {
    return text.find(mark) != std::string_view::npos;
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The line from its n-th byte on (counted from 1), at most `limit` bytes. A start that falls
// inside a character moves on to the next one, so the value is whole characters.
std::string_view FromByte(std::string_view line, size_t n, size_t limit = kValueBytes) {
    size_t start = std::min(n - 1, line.size());
    while (start < line.size() && IsContinuationByte(line[start])) {
        ++start;
    }
    return LimitedValue(line.substr(start), limit);
}

// The text after the first `mark`, at most `limit` bytes; empty when there is no mark.
std::string_view After(std::string_view text, std::string_view mark, size_t limit = kValueBytes) {
    const size_t found = text.find(mark);
    if (found == std::string_view::npos) {
        return {};
    }
    return LimitedValue(text.substr(found + mark.size()), limit);
}

std::string_view CutBefore(std::string_view text, std::string_view mark) {
    return text.substr(0, text.find(mark));
}

// Cuts off the next subfield. Its mark normally follows a blank; a "$" written without one still
// ends the value.
std::string_view CutBeforeSubfield(std::string_view text) {
    return Holds(text, " $") ? CutBefore(text, " $") : CutBefore(text, "$");
}

// The value of subfield `code` whose mark " $x" should be followed by a blank; when the blank is
// missing the value starts right after the mark.
std::string_view SubfieldValue(std::string_view line, char code) {
    const char spaced[] = {' ', '$', code, ' '};
    const std::string_view mark(spaced, sizeof spaced);
    return Holds(line, mark) ? After(line, mark) : After(line, mark.substr(0, 3));
}

bool IsSubfieldCode(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Where the first subfield mark ("$" and its code) of the text stands, or npos.
size_t SubfieldMark(std::string_view text) {
    for (size_t i = text.find('$'); i != std::string_view::npos; i = text.find('$', i + 1)) {
        if (i + 1 < text.size() && IsSubfieldCode(text[i + 1])) {
            return i;
        }
    }
    return std::string_view::npos;
}

// The text up to the next subfield mark, without the blank before it.
std::string_view CutAtSubfield(std::string_view text) {
    text = text.substr(0, SubfieldMark(text));
    return text.ends_with(' ') ? text.substr(0, text.size() - 1) : text;
}

// Whether the line holds subfield `code`, written " $a " or, as many catalogues give it out,
// "$a" with no blanks around it.
bool HoldsSubfield(std::string_view line, char code) {
    const char mark[] = {'$', code};
    return Holds(line, std::string_view(mark, sizeof mark));
}

// The value of subfield `code` up to the next subfield, with or without blanks around the marks;
// empty when the line has no such subfield.
std::string_view Subfield(std::string_view line, char code, size_t limit = kValueBytes) {
    const char mark[] = {'$', code};
    std::string_view value = After(line, std::string_view(mark, sizeof mark), limit);
    if (value.starts_with(' ')) {
        value.remove_prefix(1);
    }
    return CutAtSubfield(value);
}

// A data line whose field text starts with a subfield mark after its indicators belongs to a
// MARC 21 or UNIMARC record ("410 ##$0..."), not to a MAB2 one that numbers its fields alike.
bool IsSubfieldLine(std::string_view line) {
    const size_t mark = SubfieldMark(line);
    return mark != std::string_view::npos &&
           std::all_of(line.begin() + std::min<size_t>(3, mark), line.begin() + mark, [](char c) {
               // "|" is UNIMARC's fill character for an indicator not given.
               return c == ' ' || c == '#' || c == '_' || c == '|' || (c >= '0' && c <= '9');
           });
}

// The first ISBN-shaped word of the text: ten characters (the last may be "X") or thirteen
// digits, with hyphens between them as written; empty when there is none, so a price or a
// binding note is never taken.
std::string_view IsbnIn(std::string_view text) {
    const auto isbnCharacter = [](char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == 'X' || c == 'x';
    };
    size_t start = 0;
    while (start < text.size()) {
        while (start < text.size() && !isbnCharacter(text[start])) {
            ++start;
        }
        size_t end = start;
        while (end < text.size() && isbnCharacter(text[end])) {
            ++end;
        }
        std::string_view word = text.substr(start, end - start);
        while (word.ends_with('-')) {
            word.remove_suffix(1);
        }
        std::string bare;
        for (const char c : word) {
            if (c != '-') {
                bare.push_back(c);
            }
        }
        const bool digitsBefore =
            !bare.empty() &&
            std::all_of(bare.begin(), bare.end() - 1, [](char c) { return c >= '0' && c <= '9'; });
        const char last = bare.empty() ? ' ' : bare.back();
        if (digitsBefore &&
            ((bare.size() == 10 && (last == 'X' || last == 'x' || (last >= '0' && last <= '9'))) ||
             (bare.size() == 13 && last >= '0' && last <= '9'))) {
            return word;
        }
        start = end;
    }
    return {};
}

// The pages of a MAB2 line: its last page range ("(2003)1, S. 20-29." gives "20-29"), else all
// its digits.
std::string PagesIn(std::string_view text) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (size_t dash = text.rfind('-'); dash != std::string_view::npos && dash > 0;
         dash = text.rfind('-', dash - 1)) {
        if (isDigit(text[dash - 1]) && dash + 1 < text.size() && isDigit(text[dash + 1])) {
            size_t begin = dash;
            while (begin > 0 && isDigit(text[begin - 1])) {
                --begin;
            }
            size_t end = dash + 1;
            while (end < text.size() && isDigit(text[end])) {
                ++end;
            }
            return std::string(text.substr(begin, end - begin));
        }
    }
    return text.empty() ? std::string() : DigitsOnly(text);
}

// `DigitsOnly`, but a text without digits gives no number at all.
std::string Digits(std::string_view text) {
    return text.empty() ? std::string() : DigitsOnly(text);
}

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
