/*
 * Fills imported records from BibTeX text. ReadBibTeX reports each entry and field through two
 * callbacks: an entry opens a record typed from its entry type, and a field found in kFieldRules
 * stores its cleaned value in the mapped column. A date gives the year only when no year field
 * came before it in the entry; unknown fields are dropped.
 */
#include <string>
#include <string_view>

#include "exchange/bibtex_names.h"
#include "exchange/bibtex_values.h"
#include "exchange/format_importers.h"
#include "storage/pascal_strings.h"
#include "storage/utf8.h"

namespace tq {

namespace {

enum class FieldKind { kText, kNames, kPages, kYear, kDate };

struct FieldRule {
    std::string_view name;
    int column;
    FieldKind kind;
};

// BibTeX field names and their biblatex synonyms, lower case.
constexpr FieldRule kFieldRules[] = {
    {"author", kRefAuthors, FieldKind::kNames},
    {"year", kRefYear, FieldKind::kYear},
    {"date", kRefYear, FieldKind::kDate},
    {"month", kRefDate, FieldKind::kText},
    {"title", kRefTitle, FieldKind::kText},
    {"journal", kRefJournal, FieldKind::kText},
    {"journaltitle", kRefJournal, FieldKind::kText},
    {"volume", kRefVolume, FieldKind::kText},
    {"number", kRefIssue, FieldKind::kText},
    {"pages", kRefPages, FieldKind::kPages},
    {"editor", kRefEditors, FieldKind::kNames},
    {"series", kRefEditedVolume, FieldKind::kText},
    {"booktitle", kRefEditedVolume, FieldKind::kText},
    {"publisher", kRefPublisher, FieldKind::kText},
    {"address", kRefPlace, FieldKind::kText},
    {"location", kRefPlace, FieldKind::kText},
    {"edition", kRefEdition, FieldKind::kText},
    {"isbn", kRefIsbn, FieldKind::kText},
};

// Case-insensitive: "Author" and "AUTHOR" both find the author rule; null for any name not in the
// table.
const FieldRule* FindRule(std::string_view name) {
    const std::string lower = Utf8Lower(name);
    for (const FieldRule& rule : kFieldRules) {
        if (rule.name == lower) {
            return &rule;
        }
    }
    return nullptr;
}

// The type is told by the entry type alone, never by the citation key.
std::string_view EntryType(std::string_view type) {
    // Tested in order: a type containing "article" is an article, one starting with "in", like
    // "inproceedings", a chapter, and anything else, "misc" included, a book.
    const std::string lower = Utf8Lower(type);
    if (lower.find("article") != std::string::npos) {
        return "Artikel";
    }
    if (lower.starts_with("in")) {
        return "Kapitel";
    }
    return "Buch";
}

// The first run of exactly four digits: the year of a date such as "2006-05-01".
std::string_view FirstYear(std::string_view date) {
    // For "05/01/2006" the runs "05" and "01" are too short and "2006" is returned; a five-digit
    // run is skipped whole, and with no four-digit run the result is empty.
    size_t i = 0;
    while (i < date.size()) {
        if (date[i] < '0' || date[i] > '9') {
            ++i;
            continue;
        }
        const size_t start = i;
        while (i < date.size() && date[i] >= '0' && date[i] <= '9') {
            ++i;
        }
        if (i - start == 4) {
            return date.substr(start, 4);
        }
    }
    return {};
}

}  // namespace

void ImportBibTeX(std::string_view text, ImportedRecords& records) {
    // A biblatex date gives the year only to an entry that has no year field.
    bool hasYear = false;
    BibTeXEvents events;
    events.entry = [&](std::string_view type) {
        records.BeginRecord(EntryType(type));
        // Reset per entry, so one entry's year never blocks the next entry's date.
        hasYear = false;
    };
    events.field = [&](std::string_view name, std::string_view rawValue) {
        const FieldRule* rule = FindRule(name);
        if (rule == nullptr) {
            return;
        }
        switch (rule->kind) {
            case FieldKind::kNames:
                // Persons past kImportValueLimit bytes are left out whole.
                records.Set(rule->column, BibTeXNameList(rawValue, kImportValueLimit));
                break;
            case FieldKind::kPages:
                // A double hyphen left after cleaning becomes a single one.
                records.Set(rule->column, ReplaceAll(CleanBibTeXValue(rawValue), "--", "-"));
                break;
            case FieldKind::kYear:
                records.Set(rule->column, CleanBibTeXValue(rawValue));
                // Blocks later date fields of this entry; a year after a date still wins, since
                // both write kRefYear.
                hasYear = true;
                break;
            case FieldKind::kDate:
                if (!hasYear) {
                    const std::string date = CleanBibTeXValue(rawValue);
                    // A date without a four-digit run leaves the year column untouched.
                    if (const std::string_view year = FirstYear(date); !year.empty()) {
                        records.Set(rule->column, year);
                    }
                }
                break;
            case FieldKind::kText:
                records.Set(rule->column, CleanBibTeXValue(rawValue));
                break;
        }
    };
    // The callbacks run during this call, so their references to records and hasYear stay valid.
    ReadBibTeX(text, events);
}

}  // namespace tq
