/*
 * A counter of the current record picks the table row that every write goes to. Once the counter
 * passes the record limit, every write is ignored and Get answers an empty string.
 */
#include "exchange/import_records.h"

#include <algorithm>
#include <string>

#include "storage/utf8.h"

namespace tq {

std::string_view LimitedValue(std::string_view value, size_t maxBytes) {
    return Utf8SafePrefix(value, maxBytes);
}

// A limit below 1 becomes 1. Row 0 stays unused, and row 1 holds record 1 with Id "1" before any
// opening line.
ImportedRecords::ImportedRecords(int recordLimit) : recordLimit_(std::max(recordLimit, 1)) {
    table_.Allocate(2, kImportColumns);
    table_.Cell(1, kRefId).push_back('1');
}

void ImportedRecords::BeginRecord(std::string_view type) {
    // The counter rises even past the limit, so later records are read but dropped.
    ++current_;
    if (!Kept()) {
        return;
    }
    table_.ResizeRows(current_ + 1);
    std::string& id = table_.Cell(current_, kRefId);
    id.clear();
    id.append(std::to_string(current_));
    if (!type.empty()) {
        Set(kRefType, type);
    }
}

void ImportedRecords::Set(int column, std::string_view value) {
    if (Kept()) {
        table_.Cell(current_, column).assign(LimitedValue(value));
    }
}

bool ImportedRecords::Join(int column, std::string_view value) {
    if (!Kept() || value.empty()) {
        return false;
    }
    std::string& cell = table_.Cell(current_, column);
    const size_t separator = cell.empty() ? 0 : 2;
    if (cell.size() + separator + value.size() > kImportValueLimit) {
        return false;
    }
    if (separator != 0) {
        cell.append("; ");
    }
    cell.append(value);
    return true;
}

void ImportedRecords::Continue(int column, std::string_view value) {
    if (!Kept() || value.empty()) {
        return;
    }
    std::string& cell = table_.Cell(current_, column);
    // A cell of 9999 bytes takes no more. At 9998 bytes the blank brings it to 9999, and one byte
    // of value fits.
    if (cell.size() + 1 >= kImportValueLimit) {
        return;
    }
    if (!cell.empty()) {
        cell.push_back(' ');
    }
    cell.append(LimitedValue(value, kImportValueLimit - cell.size()));
}

const std::string& ImportedRecords::Get(int column) const {
    static const std::string kNothing;
    return Kept() ? table_.Cell(current_, column) : kNothing;
}

}  // namespace tq
