/*
 * Reads citation marks out of manuscript bracket text and builds the mark for a reference row.
 * RtfMarkToId peels off, in a fixed order, the layers that Word's RTF may put around the Id
 * (braces, smart-tag groups, \hich and other control words) and then keeps only digits.
 * RtfMarkToPage takes the text after "#" up to the next "-" or "}".
 */
#include <string>

#include "references/manuscript_compile.h"
#include "storage/pascal_strings.h"
#include "storage/program_state.h"
#include "storage/umlauts.h"
#include "storage/utf8.h"
#include "storage/words.h"

namespace tq {
namespace {

std::string Before(std::string_view s, std::string_view needle) {
    const size_t at = s.find(needle);
    return std::string(at == std::string_view::npos ? s : s.substr(0, at));
}

// A bracket text that cannot hold a mark: an RTF character escape, or no "=" near its start.
bool CannotBeMark(std::string_view m) {
    const long long firstEquals = Pos("=", m);
    return m.starts_with("\\'") || firstEquals == 0 || firstEquals > 50;
}

}  // namespace

std::string RtfMarkToId(std::string_view bracketText, bool* exoticWordProblem) {
    std::string m = CannotBeMark(bracketText) ? std::string() : std::string(bracketText);
    if (m.starts_with("[=")) {
        m.erase(0, 1);
    }
    // A Word creation-time group inside the bracket means the quirk: the text yields no Id, only
    // the flag.
    if (m.find("{\\creatim\\yr") != std::string::npos) {
        m.clear();
        if (exoticWordProblem != nullptr) {
            *exoticWordProblem = true;
        }
    }
    std::string s = Before(Before(m, "-"), "\\endash");
    if (const long long brace = Pos("}", s); brace == 1 || brace == 2) {
        s.erase(0, static_cast<size_t>(brace));
    }
    // Word may wrap the Id in a smart-tag group; the Id follows its closing "}}".
    if (const long long tag = Pos("{\\*\\xmlopen\\xmln", s); tag > 0 && tag < 5) {
        if (const size_t close = s.find("}}"); close != std::string::npos) {
            s = "[=" + s.substr(close + 2);
        }
    }
    s = Before(s, "}");
    if (const size_t bracket = s.rfind('['); bracket != std::string::npos) {
        s.erase(0, bracket + 1);
    }
    if (const size_t equals = s.rfind('='); equals != std::string::npos) {
        s.erase(0, equals + 1);
    }
    if (s.starts_with(' ')) {
        s.erase(0, 1);
    }
    while (s.starts_with("\\hich")) {
        s = Trim(RestAfterFirstWord(s));
    }
    // A control word left in the text is cut out: the Id keeps what stands before the backslash
    // and continues with at most 100 bytes after the first blank.
    if (const size_t backslash = s.find('\\'); backslash != std::string::npos) {
        const size_t blank = s.find(' ');
        std::string after;
        if (blank != std::string::npos) {
            after = std::string(Utf8SafePrefix(std::string_view(s).substr(blank + 1), 100));
        }
        s = s.substr(0, backslash) + after;
    }
    // At most 8 bytes are read for the Id, and a page part after "#" is dropped.
    s = Before(Utf8SafePrefix(s, 8), "#");
    std::string digits = DigitsOnly(s);
    // An empty text gives "0", and no reference has an Id with a leading zero.
    return digits.starts_with('0') ? std::string() : digits;
}

std::string RtfMarkToPage(std::string_view bracketText) {
    if (CannotBeMark(bracketText)) {
        return {};
    }
    const size_t hash = bracketText.find('#');
    if (hash == std::string_view::npos) {
        return {};
    }
    std::string page = CleanFieldValue(Before(Before(bracketText.substr(hash + 1), "-"), "}"));
    // A page "0" counts as none.
    return page == "0" ? std::string() : page;
}

// Builds "[=Id-Name (Year)=]" from the row, with the first author's label transliterated.
std::string CitationMarkFor(const RecordTable& references, int row) {
    return "[=" + references.Cell(row, kRefId) + "-" +
           TransliterateUmlauts(references.Cell(row, kRefFirstAuthorLabel)) + " (" +
           references.Cell(row, kRefYear) + ")=]";
}

}  // namespace tq
