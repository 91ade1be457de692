#include "exchange/bibtex_values.h"

#include <algorithm>
#include <unordered_map>

#include "exchange/import_records.h"
#include "exchange/latex_text.h"
#include "storage/pascal_strings.h"
#include "storage/umlauts.h"
#include "storage/utf8.h"

namespace tq {

namespace {

// Macros joined by "#" can multiply a value; a raw value keeps at most this much, which is far
// more than any cell takes after the LaTeX is gone.
constexpr size_t kRawValueLimit = 8 * kImportValueLimit;

// All that macros may add to the values of one text, so that macros built from macros can
// neither exhaust memory nor take quadratic time: a few times the text, which no real paste
// needs, and at least enough for a small text with a few long macros.
constexpr size_t kExpansionPerTextByte = 8;
constexpr size_t kMinExpansion = 1 << 20;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool IsLineBreak(char c) {
    return c == '\r' || c == '\n';
}

// Characters of field names, entry types, macro names and bare values.
bool IsNameChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > 32 && byte != 127 &&
           std::string_view("{}()\",=#%@\\").find(c) == std::string_view::npos;
}

bool IsDigits(std::string_view s) {
    for (const char c : s) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

char Closer(char opener) {
    return opener == '(' ? ')' : '}';
}

class Reader {
  public:
    Reader(std::string_view text, const BibTeXEvents& events)
        : s_(text),
          events_(events),
          expansionLeft_(std::max(kMinExpansion, kExpansionPerTextByte * text.size())) {}

    void Run() {
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (IsSpace(c) || c == ',') {
                ++i_;
            } else if (c == '@') {
                Header();
            } else if (closer_ != 0 && c == closer_) {
                closer_ = 0;
                ++i_;
            } else if (c == '%') {
                SkipLine();
            } else {
                Field(false, closer_);
            }
        }
    }

  private:
    void Header() {
        ++i_;
        SkipBlanks();
        const std::string_view type = Name();
        if (type.empty()) {
            return;
        }
        const std::string kind = Utf8Lower(type);
        SkipBlanks();
        const bool delimited = i_ < s_.size() && (s_[i_] == '{' || s_[i_] == '(');
        if (kind == "comment" || kind == "preamble") {
            if (delimited) {
                ReadDelimited(s_[i_], Closer(s_[i_]), nullptr);
            } else if (kind == "comment") {
                SkipLine();
            }
            return;
        }
        if (kind == "string") {
            if (delimited) {
                Macros(Closer(s_[i_++]));
            }
            return;
        }
        events_.entry(type);
        closer_ = 0;
        if (delimited) {
            closer_ = Closer(s_[i_++]);
        }
    }

    // The "name = value" pairs of an "@string" entry up to its closing character.
    void Macros(char closer) {
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (IsSpace(c) || c == ',') {
                ++i_;
            } else if (c == '@') {
                return;
            } else if (c == closer) {
                ++i_;
                return;
            } else {
                Field(true, closer);
            }
        }
    }

    void Field(bool macro, char closer) {
        const std::string_view name = Name();
        if (name.empty()) {
            ++i_;
            SkipRest(closer);
            return;
        }
        SkipBlanks();
        if (i_ >= s_.size() || s_[i_] != '=') {
            // The citation key, or text that is no field.
            SkipRest(closer);
            return;
        }
        ++i_;
        std::string value;
        if (!Value(value)) {
            return;
        }
        if (macro) {
            macros_[Utf8Lower(name)] = std::move(value);
        } else {
            events_.field(name, value);
        }
    }

    // One or more parts joined by "#"; false when there is no part at all.
    bool Value(std::string& out) {
        bool any = false;
        for (;;) {
            SkipSpace();
            if (i_ >= s_.size()) {
                break;
            }
            const char c = s_[i_];
            if (c == '{') {
                ReadDelimited('{', '}', &out);
            } else if (c == '"') {
                ReadQuoted(out);
            } else if (IsNameChar(c)) {
                const std::string_view word = Name();
                const auto macro = IsDigits(word) ? macros_.end() : macros_.find(Utf8Lower(word));
                if (macro == macros_.end()) {
                    Append(out, word);
                } else {
                    AppendExpansion(out, macro->second);
                }
            } else {
                break;
            }
            any = true;
            SkipSpace();
            if (i_ >= s_.size() || s_[i_] != '#') {
                break;
            }
            ++i_;
        }
        return any;
    }

    // A balanced group from its opening character; its content goes to `out` unless that is null.
    void ReadDelimited(char open, char close, std::string* out) {
        int depth = 0;
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (IsLineBreak(c) && NextLineOpensEntry()) {
                return;
            }
            ++i_;
            if (c == open) {
                if (depth++ == 0) {
                    continue;
                }
            } else if (c == close && --depth == 0) {
                return;
            }
            if (out != nullptr) {
                Put(*out, c);
            }
        }
    }

    // A quoted part: braces inside it balance, and \" inside it is an accent, not its end.
    void ReadQuoted(std::string& out) {
        ++i_;
        int depth = 0;
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (IsLineBreak(c) && NextLineOpensEntry()) {
                return;
            }
            ++i_;
            if (c == '"' && depth == 0) {
                return;
            }
            if (c == '{') {
                ++depth;
            } else if (c == '}' && depth > 0) {
                --depth;
            } else if (c == '\\' && i_ < s_.size() && s_[i_] == '"') {
                Put(out, c);
                Put(out, s_[i_++]);
                continue;
            }
            Put(out, c);
        }
    }

    // Whether the line after the line break at the reader begins with "@" after blanks.
    bool NextLineOpensEntry() {
        size_t j = i_ + 1;
        while (j < s_.size() && (s_[j] == ' ' || s_[j] == '\t')) {
            ++j;
        }
        if (j < s_.size() && s_[j] == '@') {
            i_ = j;
            return true;
        }
        return false;
    }

    // Every run of white space in a value becomes one blank.
    static void Put(std::string& out, char c) {
        if (out.size() >= kRawValueLimit) {
            return;
        }
        if (!IsSpace(c)) {
            out.push_back(c);
        } else if (!out.empty() && out.back() != ' ') {
            out.push_back(' ');
        }
    }

    // Returns how many bytes it added.
    static size_t Append(std::string& out, std::string_view part) {
        if (out.size() >= kRawValueLimit) {
            return 0;
        }
        const std::string_view added = Utf8SafePrefix(part, kRawValueLimit - out.size());
        out.append(added);
        return added.size();
    }

    // A macro's value, as far as the text's expansion allowance reaches.
    void AppendExpansion(std::string& out, std::string_view value) {
        expansionLeft_ -= Append(out, Utf8SafePrefix(value, expansionLeft_));
    }

    std::string_view Name() {
        const size_t start = i_;
        while (i_ < s_.size() && IsNameChar(s_[i_])) {
            ++i_;
        }
        return s_.substr(start, i_ - start);
    }

    void SkipBlanks() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) {
            ++i_;
        }
    }

    void SkipSpace() {
        while (i_ < s_.size() && IsSpace(s_[i_])) {
            ++i_;
        }
    }

    void SkipLine() {
        while (i_ < s_.size() && !IsLineBreak(s_[i_])) {
            ++i_;
        }
    }

    // Up to the next comma, line end or the entry's closing character.
    void SkipRest(char closer) {
        while (i_ < s_.size() && s_[i_] != ',' && !IsLineBreak(s_[i_]) &&
               (closer == 0 || s_[i_] != closer)) {
            ++i_;
        }
    }

    std::string_view s_;
    const BibTeXEvents& events_;
    size_t i_ = 0;
    // The character that closes the open entry; 0 outside an entry.
    char closer_ = 0;
    std::unordered_map<std::string, std::string> macros_;
    size_t expansionLeft_;
};

}  // namespace

void ReadBibTeX(std::string_view text, const BibTeXEvents& events) {
    Reader(text, events).Run();
}

std::string CleanBibTeXValue(std::string_view rawValue) {
    return Trim(RepairDoubleEncodedUmlauts(LatexToUtf8(rawValue)));
}

}  // namespace tq
