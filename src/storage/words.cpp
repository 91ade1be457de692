/*
 * Cuts words out of record texts and cleans field values, using the trimming, replacing and
 * byte-search helpers from pascal_strings and substring_search. CleanFieldValue and the one-pass
 * AppendLowerCleanFieldValue share kBlankedByClean and the currency sign, so both make the same
 * changes. LowersAsciiInPlace tells a caller when that lowered text keeps its ASCII runs in place.
 * ShortenToWidth calls DropLastWord repeatedly until a heading fits its budget.
 */
#include "storage/words.h"

#include <algorithm>

#include "storage/pascal_strings.h"
#include "storage/substring_search.h"
#include "storage/utf8.h"

namespace tq {

namespace {

// After each blank, the result is capped at this many bytes following it, and a blank beyond that
// cap ends the search. For example, "a b" followed by 20000 x and then " c" yields 10000 x, not
// "c".
constexpr size_t kLastWordWindow = 10000;
// The cap counts from the first blank itself, before Trim removes that blank.
constexpr size_t kRestAfterFirstWordLimit = 100000;

// What CleanFieldValue changes: these bytes become blanks, the currency sign goes.
constexpr std::string_view kBlankedByClean = "-\n\f";
// Removed by CleanFieldValue; kCurrencySignCodePoint below is the code point that the lowering
// pass omits in its place.
constexpr std::string_view kCurrencySign = "¤";
// The one character above ASCII whose lower case (Unicode's simple mapping) is ASCII.
constexpr std::string_view kKelvinSign = "\u212A";
constexpr char32_t kCurrencySignCodePoint = 0xA4;
// With these rules, AppendUtf8Lower blanks the same three bytes and drops the same sign as
// CleanFieldValue; three bytes is within the four that Utf8LowerRules allows.
constexpr Utf8LowerRules kLowerCleanRules{kBlankedByClean, kCurrencySignCodePoint};

std::string LineBreaksToBlanks(std::string_view s) {
    std::string result(s);
    // CR and LF each become a blank, so "a\r\nb" gives "a  b" with two blanks.
    std::replace_if(
        result.begin(), result.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return result;
}

}  // namespace

std::string FirstWord(std::string_view s) {
    std::string_view word = TrimView(s);
    // The word ends at the first blank and is then cut before any CR or LF, so "ab\ncd ef" gives
    // "ab".
    word = word.substr(0, word.find(' '));
    return std::string(word.substr(0, word.find_first_of("\r\n")));
}

std::string LastWord(std::string_view s) {
    const std::string text = LineBreaksToBlanks(TrimView(s));
    // Each step keeps at most kLastWordWindow bytes after the first blank; a window of offsets
    // does the same without copying the rest again and again.
    size_t begin = 0;
    size_t end = text.size();
    // Without any blank, the loop never runs and the whole trimmed text is returned.
    for (size_t blank = text.find(' ', begin); blank != std::string::npos && blank < end;
         blank = text.find(' ', begin)) {
        begin = blank + 1;
        end = std::min(end, begin + kLastWordWindow);
    }
    return text.substr(begin, end - begin);
}

std::string RestAfterFirstWord(std::string_view s) {
    const std::string_view text = TrimView(s);
    const size_t blank = text.find(' ');
    if (blank == std::string_view::npos) {
        return {};
    }
    // The substring starts at the blank itself, which Trim then removes.
    return Trim(text.substr(blank, kRestAfterFirstWordLimit));
}

std::string DropLastWord(std::string_view s) {
    const std::string text = Trim(LineBreaksToBlanks(s));
    // A text without a blank is kept whole, even if it holds "-" or ":", so "ab-cd" stays "ab-cd".
    if (text.find(' ') == std::string::npos) {
        return text;
    }
    const size_t cut = text.find_last_of(" -:");
    // The separator itself is cut off as well: "ab cd-ef" has its last separator at index 5, which
    // gives "ab cd".
    return Trim(std::string_view(text).substr(0, cut));
}

std::string DropLastChar(std::string_view s) {
    // The empty text stays empty, so the size never goes below zero.
    return std::string(s.empty() ? s : s.substr(0, s.size() - 1));
}

std::string DigitsOnly(std::string_view s) {
    if (s.empty()) {
        // Only the empty text gives "0"; a non-empty text without digits, such as "ab", gives "".
        return "0";
    }
    std::string digits;
    std::copy_if(s.begin(), s.end(), std::back_inserter(digits),
                 [](char c) { return c >= '0' && c <= '9'; });
    return digits;
}

std::string TabsToSpacesTrim(std::string_view s) {
    std::string text(s);
    std::replace(text.begin(), text.end(), '\t', ' ');
    return Trim(text);
}

std::string CleanFieldValue(std::string_view s) {
    std::string text(s);
    std::replace_if(
        text.begin(), text.end(),
        [](char c) { return kBlankedByClean.find(c) != std::string_view::npos; }, ' ');
    // The blanking comes first, then every occurrence of the currency sign is removed.
    return ReplaceAll(text, kCurrencySign, "");
}

void AppendLowerCleanFieldValue(std::string& out, std::string_view s) {
    AppendUtf8Lower(out, s, kLowerCleanRules);
}

bool LowersAsciiInPlace(std::string_view s) {
    return !ContainsBytes(s, kCurrencySign) && !ContainsBytes(s, kKelvinSign);
}

std::string ShortenToWidth(std::string_view shown, int panelWidth, int pixelsPerByte) {
    std::string text(shown);
    if (pixelsPerByte <= 0) {
        return text;
    }
    // Width divided by bytes per pixel: a width of 100 at 7 gives a budget of 14 bytes. A width of
    // zero or less gives 0, which shrinks the text to its first word; the check above avoids a
    // division by zero.
    const size_t budget = panelWidth > 0 ? static_cast<size_t>(panelWidth / pixelsPerByte) : 0;
    // Every round removes one word separator and "..." adds none, so the loop ends.
    while (text.size() > budget && text.find(' ') != std::string::npos) {
        text = DropLastWord(text) + "...";
    }
    return text;
}

}  // namespace tq
