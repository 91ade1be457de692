#include "exchange/bibtex_value_escape.h"

#include <vector>

#include "exchange/person_list.h"

namespace tq {

namespace {

// A piece of the value: one character, or a backslash with the character it escapes.
struct Token {
    size_t start;
    size_t length;
    bool unmatched = false;
};

char BraceOf(std::string_view text, const Token& token) {
    const char last = text[token.start + token.length - 1];
    return last == '{' || last == '}' ? last : '\0';
}

// Whether the value holds a LaTeX command (a backslash and a letter): then its "$", "_", "^" and
// "~" are taken to be LaTeX on purpose, a formula or a tie, and stay.
bool HoldsCommand(std::string_view text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        const char next = text[i + 1];
        if (text[i] == '\\' && ((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z'))) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string BibTeXValue(std::string_view value) {
    const std::string line = OnOneLine(value);
    const std::string_view text = line;
    std::vector<Token> tokens;
    for (size_t i = 0; i < text.size();) {
        const size_t length = text[i] == '\\' && i + 1 < text.size() ? 2 : 1;
        tokens.push_back({i, length});
        i += length;
    }
    // BibTeX counts "\{" and "\}" like any brace, so they take part in the pairing too.
    std::vector<size_t> open;
    for (size_t t = 0; t < tokens.size(); ++t) {
        const char brace = BraceOf(text, tokens[t]);
        if (brace == '{') {
            open.push_back(t);
        } else if (brace == '}') {
            if (open.empty()) {
                tokens[t].unmatched = true;
            } else {
                open.pop_back();
            }
        }
    }
    for (const size_t t : open) {
        tokens[t].unmatched = true;
    }

    const bool keepMath = HoldsCommand(text);
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (const Token& token : tokens) {
        const std::string_view piece = text.substr(token.start, token.length);
        if (token.unmatched) {
            out += BraceOf(text, token) == '{' ? "\\textbraceleft{}" : "\\textbraceright{}";
        } else if (piece == "\\") {
            // Only a backslash at the very end is alone; before the field's closing brace it
            // would escape that brace for LaTeX.
            out += "\\textbackslash{}";
        } else if (piece == "&" || piece == "%" || piece == "#" ||
                   (!keepMath && (piece == "$" || piece == "_"))) {
            out += '\\';
            out += piece;
        } else if (!keepMath && piece == "^") {
            out += "\\textasciicircum{}";
        } else if (!keepMath && piece == "~") {
            out += "\\textasciitilde{}";
        } else {
            out += piece;
        }
    }
    return out;
}

}  // namespace tq
