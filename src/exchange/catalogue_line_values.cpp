/*
 * Pulls values out of catalogue field lines: it finds subfield marks written with or without
 * blanks, cuts values to a byte limit between whole characters, and picks ISBN-shaped words and
 * page ranges out of free text. Most functions return views into the caller's line, so that line
 * must outlive the result; only PagesIn and Digits build strings. After, FromByte and Subfield
 * pass their result through LimitedValue, so a limit cuts the value before any cut at a subfield
 * is made.
 */
#include "exchange/catalogue_line_values.h"

#include <algorithm>

#include "exchange/import_records.h"
#include "storage/words.h"

namespace tq::catalogue {

namespace {

// Bytes of the form 10xxxxxx continue a UTF-8 character, so a value may not start on one.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool IsSubfieldCode(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Where the first subfield mark ("$" and its code) of the text stands, or npos.
size_t SubfieldMark(std::string_view text) {
    // A "$" not followed by a code letter or digit is skipped, so in "US$ 5 $a Title" the mark
    // found is the one at "$a", index 6.
    for (size_t i = text.find('$'); i != std::string_view::npos; i = text.find('$', i + 1)) {
        if (i + 1 < text.size() && IsSubfieldCode(text[i + 1])) {
            return i;
        }
    }
    return std::string_view::npos;
}

// The text up to the next subfield mark, without the blank before it.
std::string_view CutAtSubfield(std::string_view text) {
    // One blank before the mark belongs to the mark, so "Title $b" gives "Title". A text with no
    // mark is kept whole, since substr takes npos as everything.
    text = text.substr(0, SubfieldMark(text));
    return text.ends_with(' ') ? text.substr(0, text.size() - 1) : text;
}

}  // namespace

bool Holds(std::string_view text, std::string_view mark) {
    return text.find(mark) != std::string_view::npos;
}

std::string_view FromByte(std::string_view line, size_t n, size_t limit) {
    // Counting from 1, n = 3 starts at index 2; a start past the end gives an empty value.
    size_t start = std::min(n - 1, line.size());
    // Moving forward, not back, drops the broken character's tail, so the value never begins
    // inside a character.
    while (start < line.size() && IsContinuationByte(line[start])) {
        ++start;
    }
    return LimitedValue(line.substr(start), limit);
}

std::string_view After(std::string_view text, std::string_view mark, size_t limit) {
    const size_t found = text.find(mark);
    if (found == std::string_view::npos) {
        return {};
    }
    return LimitedValue(text.substr(found + mark.size()), limit);
}

std::string_view CutBefore(std::string_view text, std::string_view mark) {
    return text.substr(0, text.find(mark));
}

std::string_view CutBeforeSubfield(std::string_view text) {
    // Testing " $" first also drops the blank before the mark. A bare "$" cuts the text even when
    // no code follows it.
    return Holds(text, " $") ? CutBefore(text, " $") : CutBefore(text, "$");
}

std::string_view SubfieldValue(std::string_view line, char code) {
    const char spaced[] = {' ', '$', code, ' '};
    const std::string_view mark(spaced, sizeof spaced);
    // When " $a " is present, the value starts after its blank. Otherwise the first three bytes "
    // $a" are the mark, and the value begins with whatever follows them directly.
    return Holds(line, mark) ? After(line, mark) : After(line, mark.substr(0, 3));
}

bool HoldsSubfield(std::string_view line, char code) {
    const char mark[] = {'$', code};
    return Holds(line, std::string_view(mark, sizeof mark));
}

std::string_view Subfield(std::string_view line, char code, size_t limit) {
    const char mark[] = {'$', code};
    // In "245 10 $a Title $b Sub" with code a, After gives " Title $b Sub", the leading blank is
    // dropped, and CutAtSubfield leaves "Title".
    std::string_view value = After(line, std::string_view(mark, sizeof mark), limit);
    if (value.starts_with(' ')) {
        value.remove_prefix(1);
    }
    return CutAtSubfield(value);
}

bool IsSubfieldLine(std::string_view line) {
    const size_t mark = SubfieldMark(line);
    // In "410 ##$0..." the mark is at 6, and bytes 3 to 5, " ##", are all indicator characters. A
    // mark before byte 3 leaves an empty range, which counts as a subfield line.
    return mark != std::string_view::npos &&
           std::all_of(line.begin() + std::min<size_t>(3, mark), line.begin() + mark, [](char c) {
               // "|" is UNIMARC's fill character for an indicator not given.
               return c == ' ' || c == '#' || c == '_' || c == '|' || (c >= '0' && c <= '9');
           });
}

std::string_view IsbnIn(std::string_view text) {
    const auto isbnCharacter = [](char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == 'X' || c == 'x';
    };
    size_t start = 0;
    // Each pass takes the next run of digits, hyphens and X. A run that is not ISBN-shaped is
    // skipped, and the scan goes on after it.
    while (start < text.size()) {
        while (start < text.size() && !isbnCharacter(text[start])) {
            ++start;
        }
        size_t end = start;
        while (end < text.size() && isbnCharacter(text[end])) {
            ++end;
        }
        std::string_view word = text.substr(start, end - start);
        // Trailing hyphens are not part of the number, so "3-16-148410-X-" returns
        // "3-16-148410-X".
        while (word.ends_with('-')) {
            word.remove_suffix(1);
        }
        std::string bare;
        for (const char c : word) {
            if (c != '-') {
                bare.push_back(c);
            }
        }
        // Once hyphens are gone, every character but the last must be a digit. "316148410X" (ten)
        // or a thirteen-digit run qualifies, while "12-99" (four) does not.
        const bool digitsBefore =
            !bare.empty() &&
            std::all_of(bare.begin(), bare.end() - 1, [](char c) { return c >= '0' && c <= '9'; });
        const char last = bare.empty() ? ' ' : bare.back();
        if (digitsBefore &&
            ((bare.size() == 10 && (last == 'X' || last == 'x' || (last >= '0' && last <= '9'))) ||
             (bare.size() == 13 && last >= '0' && last <= '9'))) {
            // The word comes back with its hyphens, as a view into the text.
            return word;
        }
        start = end;
    }
    return {};
}

std::string PagesIn(std::string_view text) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // Walking dashes from the end finds the last range. The test dash > 0 both needs a byte before
    // the dash and keeps dash - 1 from wrapping.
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
    // An empty text gives an empty string without calling DigitsOnly.
    return text.empty() ? std::string() : DigitsOnly(text);
}

std::string Digits(std::string_view text) {
    return text.empty() ? std::string() : DigitsOnly(text);
}

}  // namespace tq::catalogue
