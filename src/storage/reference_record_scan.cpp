#include "storage/reference_record_scan.h"

#include <iterator>
#include <optional>

#include "storage/database_format.h"
#include "storage/line_cursor.h"
#include "storage/program_state.h"
#include "storage/reference_fields.h"

namespace tq {

namespace {

// The column an element's values go to; 0 for elements that are read but not kept. A file holds
// the elements in the writer's order, so the search starts after the element found last.
class ColumnOfTag {
  public:
    int operator()(std::string_view tag) {
        // An end tag ("/Quelle") or the record's own start names no field: two lines of every
        // record that would otherwise be looked for among all fields.
        if (tag.empty() || tag.front() == '/' || tag == "Quelle") {
            return 0;
        }
        size_t field = next_;
        for (size_t tried = 0; tried < kFieldCount; ++tried) {
            if (kReferenceFields[field].tag == tag) {
                next_ = After(field);
                return kReferenceFields[field].column;
            }
            field = After(field);
        }
        return 0;
    }

    // The field the next element line most likely names: the one after the field found last.
    const ReferenceField& Expected() const { return kReferenceFields[next_]; }
    // That field was found.
    int TakeExpected() {
        const int column = kReferenceFields[next_].column;
        next_ = After(next_);
        return column;
    }

  private:
    static constexpr size_t kFieldCount = std::size(kReferenceFields);
    // The fields follow each other round: after the last comes the first.
    static size_t After(size_t field) { return field + 1 == kFieldCount ? 0 : field + 1; }
    size_t next_ = 0;
};

// The bytes of a line "<tag>value</tag>" at the start of `rest`, with its line break, and the
// value, when the line is one of those and its value holds no "<" and no line break; the usual
// line of a record, read here without cutting lines first and looking for its tag.
struct WholeFieldLine {
    size_t bytes = 0;
    std::string_view value;
};
std::optional<WholeFieldLine> WholeFieldLineAt(std::string_view rest, std::string_view tag) {
    if (rest.size() < 2 * tag.size() + 5 || rest[0] != '<' || rest.substr(1, tag.size()) != tag ||
        rest[tag.size() + 1] != '>') {
        return std::nullopt;
    }
    // Only the line itself is looked at: an annotation of many lines goes on far beyond it.
    const size_t lineFeed = rest.find('\n', tag.size() + 2);
    std::string_view line = rest.substr(0, lineFeed);
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    const size_t valueStart = tag.size() + 2;
    const size_t lessThan = line.find('<', valueStart);
    if (lessThan == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view endTag = line.substr(lessThan);
    if (endTag.size() != tag.size() + 3 || endTag[1] != '/' ||
        endTag.substr(2, tag.size()) != tag || endTag.back() != '>') {
        return std::nullopt;
    }
    return WholeFieldLine{lineFeed == std::string_view::npos ? rest.size() : lineFeed + 1,
                          line.substr(valueStart, lessThan - valueStart)};
}

// An element line cut at the first ">": the text between the "<" that begins it and the ">",
// and the rest; without a ">", no tag and the whole line.
struct ElementLine {
    std::string_view tag;
    std::string_view rest;
};
ElementLine CutAtStartTag(std::string_view line) {
    const size_t greaterThan = line.find('>');
    if (greaterThan == std::string_view::npos) {
        return {std::string_view(), line};
    }
    return {line.substr(1, greaterThan - 1), line.substr(greaterThan + 1)};
}

}  // namespace

ReferenceChunkOutline ScanReferenceRecords(std::string_view bytes,
                                           const std::function<RecordRow&()>& newRecord) {
    ReferenceChunkOutline outline;
    RecordRow* row = nullptr;
    int column = 0;
    bool legacyMarker = false;  // the old "<Tag>" element: a marker in the annotation
    ColumnOfTag columnOfTag;
    LineCursor lines(bytes);
    std::string_view line;
    for (;;) {
        if (row != nullptr) {
            const ReferenceField& expected = columnOfTag.Expected();
            if (const std::optional<WholeFieldLine> field =
                    WholeFieldLineAt(lines.Rest(), expected.tag)) {
                column = columnOfTag.TakeExpected();
                legacyMarker = false;
                std::string& cell = (*row)[static_cast<size_t>(column)];
                if (column == kRefAnnotation && !cell.empty()) {
                    cell += "\r\n";
                    cell += field->value;
                } else {
                    cell.assign(field->value);
                }
                lines.Skip(field->bytes);
                continue;
            }
        }
        if (!lines.Next(line)) {
            break;
        }
        const bool elementLine = line.starts_with('<');
        ElementLine element{std::string_view(), line};
        if (elementLine) {
            outline.complete = outline.complete || ClosesRecords(line, "Daten");
            if (line.starts_with("<version>")) {
                outline.versions.push_back(StoredVersion(line));
            }
            element = CutAtStartTag(line);
            column = columnOfTag(element.tag);
            legacyMarker = element.tag == "Tag";
        }
        if (line.starts_with("<Quelle>")) {
            row = &newRecord();
            (*row)[kRefChanged] = kMissingStamp;
            column = 0;
        }
        if (row == nullptr) {
            continue;
        }
        if (legacyMarker) {
            std::string& annotation = (*row)[kRefAnnotation];
            annotation += annotation.empty() ? " #tag#" : "#tag#";
            continue;
        }
        if (column == 0) {
            continue;
        }
        const ElementValue value = ValueAfterStartTag(element.rest);
        std::string& cell = (*row)[static_cast<size_t>(column)];
        if (!elementLine) {
            // A further line of a value that spans several lines.
            cell += "\r\n";
            AppendValue(cell, value, value.endTagSeen);
            continue;
        }
        if (column == kRefAnnotation && !cell.empty()) {
            cell += "\r\n";
        } else {
            cell.clear();
            // A value over several lines, usually the annotation, is read into room of its size.
            cell.reserve(RoomForValue(value, lines.Rest()));
        }
        AppendValue(cell, value, false);
    }
    return outline;
}

}  // namespace tq
