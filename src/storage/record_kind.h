#pragma once

namespace tq {

// The two kinds of record the program keeps, each in a table of its own.
enum class RecordKind { kNote, kReference };

inline constexpr RecordKind RecordKindOf(bool isReference) {
    return isReference ? RecordKind::kReference : RecordKind::kNote;
}

}  // namespace tq
