/*
 * Turns a raw BibTeX name value into "Last, First" persons joined by "; ". SplitNames cuts at "
 * and " outside braces, Person cleans and reorders each piece, and BibTeXNameList joins them
 * within a byte limit.
 */
#include "exchange/bibtex_names.h"

#include <vector>

#include "exchange/bibtex_values.h"
#include "storage/pascal_strings.h"
#include "storage/words.h"

namespace tq {

namespace {

// The names of the value, split at " and " where no brace is open.
std::vector<std::string_view> SplitNames(std::string_view value) {
    constexpr std::string_view kAnd = " and ";
    std::vector<std::string_view> names;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '{') {
            ++depth;
        } else if (c == '}' && depth > 0) {
            --depth;
        } else if (depth == 0 && c == ' ' && value.substr(i, kAnd.size()) == kAnd) {
            names.push_back(value.substr(start, i - start));
            start = i + kAnd.size();
            i = start - 1;
        }
    }
    names.push_back(value.substr(start));
    return names;
}

// Whether the brace that opens the name closes at its very end.
bool WhollyBraced(std::string_view name) {
    if (name.size() < 2 || name.front() != '{' || name.back() != '}') {
        return false;
    }
    // For "{A} {B}" the first brace closes at index 2, before the end, so it is not wholly braced.
    int depth = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '{') {
            ++depth;
        } else if (name[i] == '}' && --depth == 0) {
            return i + 1 == name.size();
        }
    }
    return false;
}

std::string Person(std::string_view rawName) {
    const std::string_view name = TrimView(rawName);
    if (WhollyBraced(name)) {
        return CleanBibTeXValue(name.substr(1, name.size() - 2));
    }
    const std::string plain = CleanBibTeXValue(name);
    if (plain.empty() || plain.find(',') != std::string::npos) {
        return plain;
    }
    // "Jane Q. Doe" gives last "Doe" and rest "Jane Q. ", trimmed to "Doe, Jane Q.".
    const std::string last = LastWord(plain);
    return Trim(last + ", " + plain.substr(0, plain.size() - last.size()));
}

}  // namespace

std::string BibTeXNameList(std::string_view rawValue, size_t maxBytes) {
    std::string list;
    for (const std::string_view name : SplitNames(rawValue)) {
        const std::string person = Person(name);
        if (person.empty()) {
            continue;
        }
        const size_t separator = list.empty() ? 0 : 2;
        // With maxBytes 10, after "Doe, J." adding "; Roe, K." would make 16 bytes, so the list
        // stops there.
        if (list.size() + separator + person.size() > maxBytes) {
            break;
        }
        if (separator != 0) {
            list.append("; ");
        }
        list.append(person);
    }
    return list;
}

}  // namespace tq
