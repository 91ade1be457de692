#include <QDir>
#include <QString>
#include <QUuid>
#include <algorithm>

#include "exchange/person_list.h"
#include "exchange/reference_exports.h"
#include "exchange/saved_references.h"
#include "exchange/word_bibliography_folder.h"
#include "exchange/xml_text.h"
#include "references/author_names.h"
#include "storage/reference_fields.h"
#include "storage/text_file.h"

namespace tq {

namespace {

// Word reads no more sources from one file.
constexpr size_t kMaxSources = 200;

constexpr std::string_view kBibliographyNamespace =
    "http://schemas.openxmlformats.org/officeDocument/2006/bibliography";

void AddLine(std::string& text, std::string_view line) {
    text += line;
    text += "\r\n";
}

void AddElement(std::string& text, std::string_view element, std::string_view value) {
    AddLine(text, "<b:" + std::string(element) + ">" + XmlEscaped(OnOneLine(value)) +
                      "</b:" + std::string(element) + ">");
}

std::string_view SourceType(std::string_view type) {
    return type == "Artikel" ? "JournalArticle" : "Book";
}

void AddAuthors(std::string& text, std::string_view authors) {
    const std::vector<std::string_view> persons = PersonsOfList(authors);
    if (persons.empty()) {
        return;
    }
    AddLine(text, "<b:Author><b:Author>");
    AddLine(text, "<b:NameList>");
    for (const std::string_view person : persons) {
        AddLine(text, "<b:Person>");
        AddElement(text, "Last", Surname(person));
        AddElement(text, "First", GivenNames(person));
        AddLine(text, "</b:Person>");
    }
    AddLine(text, "</b:NameList>");
    AddLine(text, "</b:Author></b:Author>");
}

// The elements a Word source takes over, by the tag of the database file.
std::string_view WordElement(std::string_view tag) {
    static constexpr std::pair<std::string_view, std::string_view> kElements[] = {
        {"Jahr", "Year"},   {"Titel", "Title"},  {"Zeitschrift", "JournalName"},
        {"Band", "Volume"}, {"Seiten", "Pages"}, {"Verlag", "Publisher"},
        {"Ort", "City"},
    };
    for (const auto& [ours, word] : kElements) {
        if (ours == tag) {
            return word;
        }
    }
    return {};
}

void AddSource(std::string& text, const RecordRow& reference, const std::string& guid) {
    AddLine(text, "<b:Source>");
    // By the Id, so the tag stays with its reference when records are sorted anew.
    AddElement(text, "Tag", "Tq" + reference[static_cast<size_t>(kRefId)]);
    AddElement(text, "Guid", guid);
    // In the order the database file holds the elements.
    for (const ReferenceField& field : kReferenceFields) {
        const std::string& value = reference[static_cast<size_t>(field.column)];
        if (field.column == kRefType) {
            // The database file writes an empty type as a book.
            AddElement(text, "SourceType", SourceType(value));
        } else if (value.empty()) {
            continue;
        } else if (field.column == kRefAuthors) {
            AddAuthors(text, value);
        } else if (const std::string_view element = WordElement(field.tag); !element.empty()) {
            AddElement(text, element, value);
        }
    }
    AddLine(text, "</b:Source>");
}

std::string NewRegistryGuid() {
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper().toStdString();
}

}  // namespace

std::string WordBibliographyText(const std::vector<const RecordRow*>& references,
                                 const std::function<std::string()>& newGuid) {
    std::string text;
    AddLine(text, R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?>)");
    AddLine(text, "<b:Sources SelectedStyle=\"\" xmlns:b=\"" + std::string(kBibliographyNamespace) +
                      "\" xmlns=\"" + std::string(kBibliographyNamespace) + "\">");
    const size_t count = std::min(references.size(), kMaxSources);
    for (size_t i = 0; i < count; ++i) {
        AddSource(text, *references[i], newGuid());
    }
    AddLine(text, "</b:Sources>");
    return text;
}

std::string ExportWordBibliographyInto(const DataFolderState& state, const std::string& folder) {
    // Read first: a database that cannot be read leaves the old export as it was.
    const std::vector<RecordRow> references = SavedReferenceRecords(state);
    // A failure shows in the write that follows, with its own message.
    QDir().mkpath(QString::fromStdString(folder));
    const std::string path = folder + kWordExportFile;
    WriteFileAtomically(path, WordBibliographyText(Pointers(references), NewRegistryGuid),
                        FileKind::Created);
    return path;
}

std::string ExportWordBibliography(const DataFolderState& state) {
    return ExportWordBibliographyInto(state, WordBibliographyFolder(state.DataFolder));
}

}  // namespace tq
