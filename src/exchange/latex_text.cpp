#include "exchange/latex_text.h"

#include "exchange/composed_text.h"

#include <QString>

#include <vector>

namespace tq {

namespace {

struct Accent {
    std::string_view command;
    std::string_view mark;  // the combining character, UTF-8
};

constexpr Accent kAccents[] = {
    {"`", "\u0300"}, {"'", "\u0301"}, {"^", "\u0302"},  {"~", "\u0303"}, {"=", "\u0304"},
    {"u", "\u0306"}, {".", "\u0307"}, {"\"", "\u0308"}, {"r", "\u030A"}, {"H", "\u030B"},
    {"v", "\u030C"}, {"d", "\u0323"}, {"c", "\u0327"},  {"k", "\u0328"}, {"b", "\u0331"},
};

struct Letter {
    std::string_view command;
    std::string_view text;
};

// The last five are how the export writes a brace or backslash without a partner (so BibTeX does
// not count it), a circumflex and a tilde.
constexpr Letter kLetters[] = {
    {"ss", "ß"},
    {"o", "ø"},
    {"O", "Ø"},
    {"ae", "æ"},
    {"AE", "Æ"},
    {"oe", "œ"},
    {"OE", "Œ"},
    {"aa", "å"},
    {"AA", "Å"},
    {"l", "ł"},
    {"L", "Ł"},
    {"i", "ı"},
    {"j", "ȷ"},
    {"textbraceleft", "{"},
    {"textbraceright", "}"},
    {"textbackslash", "\\"},
    {"textasciicircum", "^"},
    {"textasciitilde", "~"},
};

constexpr std::string_view kEscaped = "&%$#_{}";

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

const Accent* FindAccent(std::string_view command) {
    for (const Accent& accent : kAccents) {
        if (accent.command == command) {
            return &accent;
        }
    }
    return nullptr;
}

const Letter* FindLetter(std::string_view command) {
    for (const Letter& letter : kLetters) {
        if (letter.command == command) {
            return &letter;
        }
    }
    return nullptr;
}

size_t SkipBlanks(std::string_view s, size_t i) {
    while (i < s.size() && s[i] == ' ') {
        ++i;
    }
    return i;
}

// The letter an accent stands on, starting at `i`: "e", "{e}", "{ e }", "\i", "{\i}". The dotless
// i and j carry the accent as i and j, since Unicode composes only those. Sets `end` past it.
bool AccentBase(std::string_view s, size_t i, char& base, size_t& end) {
    auto single = [&](size_t at, size_t& after) {
        if (at < s.size() && IsAsciiLetter(s[at])) {
            base = s[at];
            after = at + 1;
            return true;
        }
        if (at + 1 < s.size() && s[at] == '\\' && (s[at + 1] == 'i' || s[at + 1] == 'j') &&
            (at + 2 >= s.size() || !IsAsciiLetter(s[at + 2]))) {
            base = s[at + 1];
            after = at + 2;
            return true;
        }
        return false;
    };
    if (i < s.size() && s[i] == '{') {
        size_t after = 0;
        if (!single(SkipBlanks(s, i + 1), after)) {
            return false;
        }
        after = SkipBlanks(s, after);
        if (after >= s.size() || s[after] != '}') {
            return false;
        }
        end = after + 1;
        return true;
    }
    return single(i, end);
}

}  // namespace

std::string LatexToUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    // One entry per open brace: whether it is the argument of a command we keep, so its closing
    // brace is kept too.
    std::vector<bool> kept;
    bool nextBraceKept = false;
    bool combined = false;
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '{') {
            kept.push_back(nextBraceKept);
            if (nextBraceKept) {
                out.push_back('{');
            }
            nextBraceKept = false;
            ++i;
            continue;
        }
        nextBraceKept = false;
        if (c == '}') {
            if (!kept.empty()) {
                if (kept.back()) {
                    out.push_back('}');
                }
                kept.pop_back();
            }
            ++i;
            continue;
        }
        if (c != '\\' || i + 1 >= s.size()) {
            out.push_back(c);
            ++i;
            continue;
        }
        const char next = s[i + 1];
        if (kEscaped.find(next) != std::string_view::npos) {
            out.push_back(next);
            i += 2;
            continue;
        }
        // A control word is a run of letters and swallows the blanks after it; a control
        // symbol is one other character and swallows nothing.
        size_t nameEnd = i + 2;
        if (IsAsciiLetter(next)) {
            while (nameEnd < s.size() && IsAsciiLetter(s[nameEnd])) {
                ++nameEnd;
            }
        }
        const std::string_view command = s.substr(i + 1, nameEnd - i - 1);
        const size_t argument = IsAsciiLetter(next) ? SkipBlanks(s, nameEnd) : nameEnd;
        if (const Accent* accent = FindAccent(command)) {
            char base = 0;
            size_t end = 0;
            if (AccentBase(s, argument, base, end)) {
                out.push_back(base);
                out.append(accent->mark);
                combined = true;
                i = end;
                continue;
            }
        } else if (const Letter* letter = FindLetter(command)) {
            out.append(letter->text);
            i = argument;
            continue;
        }
        out.append(s.substr(i, nameEnd - i));
        nextBraceKept = IsAsciiLetter(next) && nameEnd < s.size() && s[nameEnd] == '{';
        i = nameEnd;
    }
    if (combined) {
        const QByteArray composed =
            ComposedText(QString::fromUtf8(out.data(), static_cast<qsizetype>(out.size())))
                .toUtf8();
        out.assign(composed.constData(), static_cast<size_t>(composed.size()));
    }
    return out;
}

}  // namespace tq
