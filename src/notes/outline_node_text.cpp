/*
 * Builds the text of an outline node for a note or a reference, a title pushed apart from its key
 * by a run of blanks, and reads back from any node text what it stands for.
 */
#include "notes/outline_node_text.h"

#include <cctype>

#include "references/citation_mark.h"
#include "storage/pascal_strings.h"
#include "storage/words.h"

namespace tq {

namespace {

constexpr std::string_view kNoteKeyStart = "(#";
constexpr std::string_view kReferenceKeyStart = "(LI";
constexpr std::size_t kReferenceIdLength = 6;

// Example: the note title "Idee" with the number "12" gives "Idee", 108 blanks and "(#12".
std::string NodeText(std::string_view title, std::string_view keyStart, std::string_view key) {
    std::string text(title);
    text.append(kOutlineNodeGap, ' ');
    text += keyStart;
    text += key;
    return text;
}

std::string DigitsOf(std::string_view s) {
    std::string digits;
    for (const char c : s) {
        // Only ASCII digits count, and the cast keeps bytes above 127 from reaching isdigit as
        // negative values.
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            digits += c;
        }
    }
    return digits;
}

std::string ReferenceIdOf(std::string_view text) {
    const std::string word = LastWord(text);
    const std::size_t at = word.find(kReferenceKeyStart);
    if (at == std::string::npos) {
        return {};
    }
    // Up to six bytes after "(LI" are taken, or fewer when the word ends sooner.
    return word.substr(at + kReferenceKeyStart.size(), kReferenceIdLength);
}

}  // namespace

std::string NoteNodeText(std::string_view title, std::string_view number) {
    return NodeText(title, kNoteKeyStart, number);
}

std::string ReferenceNodeText(std::string_view shownTitle, std::string_view referenceId) {
    return NodeText(shownTitle, kReferenceKeyStart, referenceId);
}

RecognisedNode RecogniseNode(std::string_view nodeText) {
    const std::string_view text = TrimView(nodeText);
    RecognisedNode node;
    if (text.starts_with("[=")) {
        node = {RecognisedNode::kCitationMark, MarkTextToId(text), {}};
    }
    if (text.find(" (LI") != std::string_view::npos) {
        node = {RecognisedNode::kReference, ReferenceIdOf(text), {}};
    }
    // A note's title is everything before the first " (#", trimmed, so the blanks of the gap fall
    // away.
    if (const std::size_t at = text.find(" (#"); at != std::string_view::npos) {
        node = {RecognisedNode::kNote, DigitsOf(LastWord(text)), Trim(text.substr(0, at))};
    }
    return node;
}

}  // namespace tq
