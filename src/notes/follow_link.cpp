/*
 * Resolves text the user follows into a LinkTarget. LinkKindOf classifies the text by its prefix.
 * FindLinkTarget then looks the key up in the note or reference table, filling only the fields
 * that kind uses. WordAroundCaret and IsFollowedWord decide which word a double click in the
 * editor takes and whether it is followed. The lookups only read RecordState.
 */
#include "notes/follow_link.h"

#include <algorithm>
#include <array>

#include "notes/link_formats.h"
#include "references/citation_mark.h"
#include "storage/record_accessors.h"
#include "storage/safe_str_to_int.h"
#include "storage/utf8.h"
#include "storage/words.h"

namespace tq {

namespace {

// A file link's path is read up to this many bytes.
constexpr size_t kFileLinkPathLimit = 199;

constexpr std::string_view kMissingNote = "Die Notiz existiert nicht (mehr)";
constexpr std::string_view kMissingReference = "Die Literaturquelle existiert nicht (mehr)";

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The row of the used reference with this id; 0 for an empty id, which a free row would match.
int UsedReferenceRow(const RecordState& state, std::string_view id) {
    return id.empty() ? 0 : FindReferenceRowById(state, id);
}

void FindNote(const RecordState& state, std::string_view text, LinkTarget& target) {
    const std::string digits = NoteNumberInLink(text);
    // More digits than any note number has name no note either.
    const std::optional<std::int32_t> number =
        digits.empty() ? std::nullopt : StrictStrToInt(digits);
    // The parsed number is printed again, so digits with leading zeros are looked up without them,
    // for example "007" as "7".
    target.row = number ? FindNoteRowByNumber(state, std::to_string(*number)) : 0;
    if (target.row == 0) {
        target.message = kMissingNote;
        return;
    }
    // The key is the stored number cell, not the digits taken from the link.
    target.key = state.NoteTable.Cell(target.row, kNoteNumber);
    target.noteTitle = state.NoteTable.Cell(target.row, kNoteTitle);
}

void FindReference(const RecordState& state, std::string_view id, LinkTarget& target) {
    target.row = UsedReferenceRow(state, id);
    if (target.row != 0) {
        target.key = id;
    }
}

}  // namespace

LinkKind LinkKindOf(std::string_view trimmedText, bool editorActive) {
    LinkKind kind = editorActive ? LinkKind::kNone : LinkKind::kTitle;
    // The deleted-note marker anywhere in the text cancels the title kind, but a prefix matched
    // further down still wins over it.
    if (trimmedText.find("<gelöscht ...>") != std::string_view::npos) {
        kind = LinkKind::kNone;
    }
    // Only the first four bytes are lowered, so "HTTP" and "Https" count as web here. The exact
    // scheme is checked in FindLinkTarget.
    if (StartsWith(Utf8Lower(trimmedText.substr(0, 4)), "http")) {
        kind = LinkKind::kWeb;
    }
    if (StartsWith(trimmedText, "file://")) {
        kind = LinkKind::kFile;
    }
    if (StartsWith(trimmedText, "[=")) {
        kind = LinkKind::kMark;
    }
    if (StartsWith(trimmedText, "note://")) {
        kind = LinkKind::kNote;
    }
    if (StartsWith(trimmedText, "ref://")) {
        kind = LinkKind::kReference;
    }
    return kind;
}

LinkTarget FindLinkTarget(const RecordState& state, std::string_view text, bool editorActive) {
    // All lookups below use the trimmed text, so blanks around a clicked title do not stop it from
    // matching.
    const std::string trimmed = TabsToSpacesTrim(text);
    LinkTarget target;
    target.kind = LinkKindOf(trimmed, editorActive);
    switch (target.kind) {
        case LinkKind::kTitle:
            target.key = FindNoteNumberByTitle(state, trimmed);
            // A title with no number, or a number no note row has, leaves row 0 and no noteTitle.
            target.row = target.key.empty() ? 0 : FindNoteRowByNumber(state, target.key);
            if (target.row != 0) {
                target.noteTitle = trimmed;
            }
            break;
        case LinkKind::kWeb: {
            // Only web pages go to the browser; any other scheme could start a program.
            const std::string lower = Utf8Lower(trimmed.substr(0, 8));
            if (StartsWith(lower, "http://") || StartsWith(lower, "https://")) {
                target.address = trimmed;
            }
            break;
        }
        case LinkKind::kFile:
            target.address =
                Utf8SafePrefix(std::string_view(trimmed).substr(7), kFileLinkPathLimit);
            break;
        case LinkKind::kMark:
            FindReference(state, MarkTextToId(trimmed), target);
            break;
        case LinkKind::kNote:
            FindNote(state, trimmed, target);
            break;
        case LinkKind::kReference:
            FindReference(state, ReferenceIdInLink(trimmed), target);
            // Unlike a citation mark, a reference link that names no used reference gets a
            // message.
            if (target.row == 0) {
                target.message = kMissingReference;
            }
            break;
        case LinkKind::kNone:
            break;
    }
    return target;
}

QString WordAroundCaret(QStringView text, int caret) {
    const qsizetype size = text.size();
    // The caret is clamped into the text. Example: in "a  b" with caret 2, both neighbours are
    // blanks and the word is empty.
    qsizetype begin = std::clamp<qsizetype>(caret, 0, size);
    qsizetype end = begin;
    while (begin > 0 && text[begin - 1].unicode() > 32) {
        --begin;
    }
    while (end < size && text[end].unicode() > 32) {
        ++end;
    }
    return text.sliced(begin, end - begin).toString();
}

bool IsFollowedWord(QStringView word) {
    static constexpr std::array<QStringView, 6> kPrefixes{u"http://", u"https://", u"file://",
                                                          u"note://", u"ref://",   u"[="};
    return std::any_of(kPrefixes.begin(), kPrefixes.end(),
                       [word](QStringView prefix) { return word.startsWith(prefix); });
}

}  // namespace tq
