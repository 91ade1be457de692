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
    }
    text = CutBefore(CutBeforeSubfield(text), "::");
    if (text.ends_with(',')) {
        text.remove_suffix(1);
    }
    return text;
}

// A person of a "7000 " or "701 " line: surname and given names joined by a comma.
std::string UnimarcPerson(std::string_view line) {
    const std::string_view name = Holds(line, " $a ") ? After(line, " $a ") : FromByte(line, 4);
    const std::string joined = ReplaceAll(name, " $b ", ", ");
    return std::string(CutBeforeSubfield(joined));
}

void ReadTitleLine(std::string_view line, CollectedValues& values) {
    values.Take(kTitle, Holds(line, " $a ") ? After(line, " $a ", kTitleBytes)
                                            : FromByte(line, 4, kTitleBytes));
    if (Holds(line, " $e ")) {
        values.Take(kSubtitle, After(line, " $e ", kSubtitleBytes));
    }
    values.Shorten(kTitle, " $");
    values.Shorten(kSubtitle, " $");
}

// UNIMARC publication: " $a" place, " $c" publisher, " $d" year.
void ReadUnimarcPublication(std::string_view line, CollectedValues& values) {
    if (Holds(line, " $a")) {
        values.Take(kPlace, SubfieldValue(line, 'a'));
    }
    if (Holds(line, " $c")) {
        values.Take(kPublisher, SubfieldValue(line, 'c'));
    }
    if (Holds(line, " $d")) {
        values.Take(kYear, SubfieldValue(line, 'd'));
    }
    values.Shorten(kPlace, " $");
    values.Shorten(kPublisher, " $");
    values.Shorten(kYear, " $");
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
    if (startsWith("331")) {
        values.Take(kTitle, FromByte(line, 5));
    }
    if (startsWith("335")) {
        values.Take(kSubtitle, FromByte(line, 5));
    }
    if (startsWith("403", "250")) {
        // A first edition is no edition worth naming.
        std::string edition = Digits(Copy(line, 5, 2));
        if (edition == "1") {
            edition.clear();
        }
        values.Take(kEdition, edition);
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
        values.Take(kPages, Digits(FromByte(line, 5)));
    }
    if (startsWith("451") && values.Get(kSubtitle).empty()) {
        values.Take(kSubtitle, FromByte(line, 5));
    }
    if (startsWith("540")) {
        values.Take(kIsbn, FromByte(line, 10));
    }
    if (startsWith("7000 ", "701 ") && Holds(line, "$") && !Holds(line, "|")) {
        values.AddAuthor(UnimarcPerson(line));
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
