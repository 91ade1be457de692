/*
 * Turns a manuscript with citation marks into its compiled bytes and an RTF appendix of the cited
 * references. CompileManuscript finds each "[" and its bracket text, reads an Id out of each, and
 * numbers the distinct Ids in order of first appearance. For an author-year style it then relabels
 * the references and re-sorts them by label, with letters telling equal labels apart, and writes
 * the appendix in that order. Last it copies the manuscript with each cited bracket, its "["
 * included, replaced. Progress runs 0–10 for the scan, 10–20 for labels and appendix, and 20–100
 * for the copy.
 */
#include "references/manuscript_compile.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "references/appendix_entry.h"
#include "references/author_names.h"
#include "references/citation_label_escape.h"
#include "references/full_citation.h"
#include "references/label_order.h"
#include "storage/pascal_strings.h"
#include "storage/record_accessors.h"
#include "storage/rtf_text.h"
#include "storage/utf8.h"

namespace tq {
namespace {

// A bracket text never runs past this many bytes, its "]" included; an unclosed "[" takes just
// this many.
constexpr size_t kLongestBracketText = 200;
constexpr std::string_view kExoticWordMessage =
    "Fehlermeldung: exotisches Word-Problem. Bitte Handbuch lesen.";
constexpr std::string_view kUnknownName = "#Achtung: Quelle konnte nicht identifiziert werden#";

// One distinct cited Id: number is its 1-based place of first citation, fields stay empty when no
// row has the Id, and label starts as "[number]".
struct CitedReference {
    int number = 0;
    std::string id;
    CitationFields fields;
    std::string label;
};

// One "[" of the manuscript: where its bracket text lies (after the "[") and what it names.
struct Bracket {
    size_t start = 0;
    size_t length = 0;
    std::string id;
};

std::string_view FormatSuffix(ManuscriptFormat format) {
    switch (format) {
        case ManuscriptFormat::kRtf:
            return "rtf";
        case ManuscriptFormat::kLyx:
            return "lyx";
        case ManuscriptFormat::kTex:
            return "tex";
    }
    return "rtf";
}

// A dot before the last separator belongs to a folder name, so "dir.x/file" is returned whole,
// while "a/b.RTF" gives "a/b".
std::string_view BaseOf(std::string_view path) {
    const size_t dot = path.rfind('.');
    const size_t slash = path.find_last_of("/\\");
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
        return path;
    }
    return path.substr(0, dot);
}

// Reports the percentage only when it has grown by a step, so a long manuscript costs a few
// dozen calls, not one per byte.
class Progress {
  public:
    explicit Progress(const std::function<void(int)>& report) : report_(report) {}
    void To(int percent) {
        // last_ starts at -2, so the first To(0) is reported; after that only a rise of at least
        // 2, or the first 100, is. For example 0 is reported, 1 is dropped, and 2 is reported.
        if (report_ && (percent >= last_ + 2 || (percent == 100 && last_ != 100))) {
            last_ = percent;
            report_(percent);
        }
    }
    // Maps done/total linearly onto from..to, taking a total of 0 as 1. For example Within(20,
    // 100, 50, 100) gives 60.
    void Within(int from, int to, size_t done, size_t total) {
        To(from + static_cast<int>(static_cast<double>(to - from) * static_cast<double>(done) /
                                   static_cast<double>(std::max<size_t>(total, 1))));
    }

  private:
    const std::function<void(int)>& report_;
    int last_ = -2;
};

// The brackets of the manuscript in order. A bracket text runs up to and including the next "]",
// to the end, or to its 200th byte.
std::vector<Bracket> FindBrackets(std::string_view manuscript, Progress& progress) {
    std::vector<Bracket> brackets;
    size_t at = manuscript.find('[');
    while (at != std::string_view::npos) {
        Bracket bracket;
        bracket.start = at + 1;
        // Only the bytes the bracket text can hold are looked at, so that a "[" never closed
        // costs no scan to the end.
        const std::string_view window = manuscript.substr(bracket.start, kLongestBracketText);
        const size_t close = window.find(']');
        bracket.length = close == std::string_view::npos ? window.size() : close + 1;
        brackets.push_back(bracket);
        // The next search starts after this bracket text, so a "[" inside it never opens a bracket
        // of its own.
        at = manuscript.find('[', bracket.start + bracket.length);
        progress.Within(0, 10, bracket.start, manuscript.size());
    }
    return brackets;
}

// TeX and LyX use square brackets for their own options ("[width=5cm]"), so there only a text
// that begins as a mark counts; Word's RTF may split a mark with groups, so there the reader is
// tolerant.
std::string IdOfBracket(std::string_view text, ManuscriptFormat format, bool& exotic) {
    // For TeX and LyX a text not starting with "=" gives no Id at once and never sets exotic.
    if (format != ManuscriptFormat::kRtf && !text.starts_with('=')) {
        return {};
    }
    return RtfMarkToId(text, &exotic);
}

std::string NumberLabel(int number) {
    std::string label(1, '[');
    label += std::to_string(number);
    label += ']';
    return label;
}

std::string TextBeforeComma(std::string_view s) {
    return std::string(s.substr(0, std::min(s.find(','), s.size())));
}

// One author gives the text before the first comma, cut to 12 bytes plus "..." when longer than
// 20. Two authors give first/second, the second taken after the first ";". Any other count gives
// the first name plus " et al.". An empty result becomes the warning text.
std::string CitationName(std::string_view authors) {
    const int count = CountAuthors(authors);
    std::string name = TextBeforeComma(authors);
    if (count == 1) {
        if (name.size() > 20) {
            name = std::string(Utf8SafePrefix(name, 12)) + "...";
        }
    } else if (count == 2) {
        const size_t semicolon = authors.find(';');
        const std::string second =
            semicolon == std::string_view::npos ? "" : Trim(authors.substr(semicolon + 1));
        name += '/';
        name += TextBeforeComma(second);
    } else {
        name += " et al.";
    }
    name = Trim(name);
    return name.empty() ? std::string(kUnknownName) : name;
}

// The author-year label; nothing for a style that cites by number.
std::optional<std::string> AuthorYearLabel(std::string_view form, const std::string& name,
                                           const std::string& year) {
    // The two parenthesised forms leave the ")" out, which CompileManuscript adds after the page;
    // for example name "Meyer", year "1999" and form "(Kestrin 1970)" give "(Meyer 1999".
    if (form == "Kestrin 1970") {
        return name + " " + year;
    }
    if (form == "Kestrin (1970)") {
        return name + " (" + year;
    }
    if (form == "(Kestrin 1970)") {
        return "(" + name + " " + year;
    }
    return std::nullopt;
}

// A reference without authors, or with a form that gives no label, keeps its "[n]" label and is
// sorted by it with the rest. The same letters then go onto label and year, so two "Meyer 1999"
// become "Meyer 1999" and "Meyer 1999b", with years "1999" and "1999b".
void LabelByAuthorAndYear(std::vector<CitedReference>& cited, std::string_view form) {
    std::vector<std::string> labels;
    labels.reserve(cited.size());
    for (CitedReference& reference : cited) {
        const std::string& authors = reference.fields[kRefAuthors];
        if (!authors.empty()) {
            if (auto label =
                    AuthorYearLabel(form, CitationName(authors), reference.fields[kRefYear])) {
                reference.label = std::move(*label);
            }
        }
        labels.push_back(reference.label);
    }
    std::vector<CitedReference> sorted;
    std::vector<std::string> sortedLabels;
    sorted.reserve(cited.size());
    sortedLabels.reserve(cited.size());
    for (const size_t index : ExchangeSortOrder(labels)) {
        sorted.push_back(std::move(cited[index]));
        sortedLabels.push_back(std::move(labels[index]));
    }
    cited = std::move(sorted);
    const std::vector<std::string> letters = RepeatLetterSuffixes(std::move(sortedLabels));
    for (size_t i = 0; i < cited.size(); ++i) {
        cited[i].label += letters[i];
        cited[i].fields[kRefYear] += letters[i];
    }
}

}  // namespace

std::optional<ManuscriptFormat> ManuscriptFormatOf(std::string_view path) {
    const std::string_view base = BaseOf(path);
    if (base.size() == path.size()) {
        return std::nullopt;
    }
    std::string suffix(path.substr(base.size() + 1));
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (ManuscriptFormat format :
         {ManuscriptFormat::kRtf, ManuscriptFormat::kLyx, ManuscriptFormat::kTex}) {
        if (suffix == FormatSuffix(format)) {
            return format;
        }
    }
    return std::nullopt;
}

std::string CompiledManuscriptPath(std::string_view manuscriptPath, ManuscriptFormat format) {
    return std::string(BaseOf(manuscriptPath)) + "_compiled." + std::string(FormatSuffix(format));
}

std::string ManuscriptAppendixPath(std::string_view manuscriptPath) {
    return std::string(BaseOf(manuscriptPath)) + "_appendix.rtf";
}

CompiledManuscript CompileManuscript(std::string_view manuscript, ManuscriptFormat format,
                                     const ProgramState& state,
                                     const std::function<void(int percent)>& progress) {
    Progress report(progress);
    report.To(0);
    CompiledManuscript result;

    std::vector<Bracket> brackets = FindBrackets(manuscript, report);
    std::vector<CitedReference> cited;
    // Holds views of the ids inside brackets, which stay valid because neither the vector nor an
    // id changes after its insert.
    std::unordered_set<std::string_view> citedIds;
    std::optional<FirstRowIndex> rowsById;
    bool exotic = false;
    for (Bracket& bracket : brackets) {
        bracket.id = IdOfBracket(manuscript.substr(bracket.start, bracket.length), format, exotic);
        if (!bracket.id.empty() && citedIds.insert(bracket.id).second) {
            CitedReference reference;
            reference.number = static_cast<int>(cited.size()) + 1;
            reference.id = bracket.id;
            // The index over the reference table is built at the first mark with an Id, so a
            // manuscript without marks never builds it.
            if (!rowsById) {
                rowsById.emplace(state, state.ReferenceTable, kRefId);
            }
            // A row of 0 or less counts as not found: the reference keeps empty fields but is
            // still numbered and listed.
            if (const int row = rowsById->Find(bracket.id); row > 0) {
                reference.fields = CitationFieldsOfRow(state.ReferenceTable, row);
            }
            reference.label = NumberLabel(reference.number);
            cited.push_back(std::move(reference));
        }
    }
    if (exotic) {
        result.messages.emplace_back(kExoticWordMessage);
    }
    report.To(10);

    const std::string& form = state.StyleTable.Option(kQuellenHinweisTyp);
    // Only the form "[1]" cites by number; any other form, even one AuthorYearLabel does not know,
    // goes through the author-year sort.
    const bool byNumber = form == "[1]";
    if (!byNumber) {
        LabelByAuthorAndYear(cited, form);
    }
    result.appendixLines.emplace_back("{\\rtf1\\ansi ");
    for (const CitedReference& reference : cited) {
        std::string entry = FormatAppendixEntry(state.StyleTable, reference.fields);
        if (byNumber) {
            entry.insert(0, NumberLabel(reference.number) + " ");
        }
        result.appendixLines.push_back("\\par " + entry);
    }
    result.appendixLines.emplace_back("\\par }");
    report.To(20);

    // Any form with ")" closes the citation after the label and the optional page, e.g. "(Meyer
    // 1999, 12)".
    const bool closing = form.find(')') != std::string::npos;
    const auto writtenLabel = [format](std::string_view label) {
        switch (format) {
            case ManuscriptFormat::kRtf:
                return EscapeRtfText(label);
            case ManuscriptFormat::kTex:
                return TexLabel(label);
            case ManuscriptFormat::kLyx:
                return LyxLabel(label);
        }
        return std::string(label);
    };
    std::unordered_map<std::string_view, const CitedReference*> citedById;
    for (const CitedReference& reference : cited) {
        citedById.emplace(reference.id, &reference);
    }
    result.bytes.reserve(manuscript.size());
    size_t copied = 0;
    for (const Bracket& bracket : brackets) {
        const std::string_view text = manuscript.substr(bracket.start, bracket.length);
        const auto found = citedById.find(bracket.id);  // an empty Id is never cited
        if (found == citedById.end()) {
            continue;  // copied unchanged with the text around it
        }
        const CitedReference* reference = found->second;
        // Copies up to bracket.start - 1, so the "[" is dropped along with the bracket text.
        result.bytes.append(manuscript.substr(copied, bracket.start - 1 - copied));
        result.bytes += writtenLabel(reference->label);
        if (const std::string page = RtfMarkToPage(text); !page.empty()) {
            result.bytes += ", " + page;
        }
        if (closing) {
            result.bytes += ')';
        }
        copied = bracket.start + bracket.length;
        report.Within(20, 100, copied, manuscript.size());
    }
    // The rest after the last replaced bracket, unreplaced brackets included.
    result.bytes.append(manuscript.substr(copied));
    report.To(100);
    return result;
}

}  // namespace tq
