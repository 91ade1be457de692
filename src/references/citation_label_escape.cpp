/*
 * Escapes citation labels byte by byte for two manuscript formats. For TeX, each LaTeX special
 * becomes a command or a backslash-escaped character; for LyX, only a backslash becomes its own
 * line. All other bytes pass unchanged, so UTF-8 letters stay whole.
 */
#include "references/citation_label_escape.h"

namespace tq {

std::string TexLabel(std::string_view label) {
    std::string out;
    out.reserve(label.size() + label.size() / 4);
    for (const char c : label) {
        switch (c) {
            case '\\':
                // The empty group keeps a following letter from joining the command name, and "\\"
                // alone would be a line break in LaTeX.
                out += "\\textbackslash{}";
                break;
            case '^':
                out += "\\textasciicircum{}";
                break;
            case '~':
                out += "\\textasciitilde{}";
                break;
            case '{':
            case '}':
            case '&':
            case '%':
            case '$':
            case '#':
            case '_':
                out += '\\';
                out += c;
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string LyxLabel(std::string_view label) {
    std::string out;
    out.reserve(label.size());
    for (const char c : label) {
        if (c == '\\') {
            out += "\n\\backslash\n";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace tq
