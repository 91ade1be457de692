#pragma once

#include <string>
#include <string_view>

namespace tq {

// The blanks between the shown title and the key of a node, which push the key out of sight.
inline constexpr int kOutlineNodeGap = 108;

// title + the gap + "(#" + number
std::string NoteNodeText(std::string_view title, std::string_view number);
// shown title + the gap + "(LI" + reference id
std::string ReferenceNodeText(std::string_view shownTitle, std::string_view referenceId);

inline constexpr const char* kDamagedOutlineNodeMessage =
    "Der Gliederungspunkt ist beschädigt. Bitte löschen Sie ihn und fügen ihn noch einmal ein";

// What a clicked node stands for. `key`: the reference id (of a citation mark too) or the note
// number, empty when the text has none; `title`: the note title before " (#", trimmed.
struct RecognisedNode {
    enum Kind { kCitationMark, kReference, kNote, kDamaged } kind = kDamaged;
    std::string key;
    std::string title;
};

// The trimmed text is a citation mark when it begins with "[=", a reference when it holds " (LI",
// a note when it holds " (#"; the later test wins.
RecognisedNode RecogniseNode(std::string_view nodeText);

}  // namespace tq
