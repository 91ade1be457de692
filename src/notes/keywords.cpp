/*
 * Keeps the keyword vocabulary in the state and in "key.dat", and derives from it the lists that
 * the picker and the combined-keyword panel show. LoadKeywordsInto records the list, a copy of it
 * as on file, and the file's signature. SaveChangedKeywords compares that signature with the file
 * as it is now, merges on a difference, then writes and records all three again. Matching uses
 * Utf8Lower and byte containment, so a keyword also counts inside a longer word.
 */
#include "notes/keywords.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "notes/editor_record.h"
#include "notes/search_text.h"
#include "storage/change_stamp.h"
#include "storage/one_line.h"
#include "storage/record_accessors.h"
#include "storage/safe_str_to_int.h"
#include "storage/substring_search.h"
#include "storage/text_file.h"
#include "storage/utf8.h"
#include "storage/words.h"

namespace tq {

namespace {

constexpr int kMaxCombinedKeywordHeight = 350;

std::string LowerFirstWord(std::string_view entry) {
    return Utf8Lower(FirstWord(entry));
}

std::string KeywordFilePath(const std::string& dataFolder) {
    return dataFolder + "key.dat";
}

bool HoldsEntry(const std::vector<std::string>& keywords, std::string_view entry) {
    const std::string lower = Utf8Lower(entry);
    return std::any_of(keywords.begin(), keywords.end(),
                       [&lower](const std::string& other) { return Utf8Lower(other) == lower; });
}

}  // namespace

std::vector<std::string> SplitKeywordLines(std::string_view bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    // Scans to each CR or LF, and a CR directly followed by LF is skipped as one line end:
    // "a\r\nb" gives two entries, while "a\n\nb" gives three, the middle one empty. A trailing
    // line end adds no empty entry, since the loop ends at the last byte.
    while (start < bytes.size()) {
        const size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(bytes.substr(start));
            break;
        }
        lines.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') {
            ++start;
        }
    }
    return lines;
}

std::vector<std::string> LoadKeywordList(const std::string& dataFolder) {
    std::vector<std::string> keywords;
    const std::string current = KeywordFilePath(dataFolder);
    // Saves always go to "key.dat", so this older name is read only while "key.dat" is absent.
    const std::string older = dataFolder + "k.dat";
    if (FileExists(current)) {
        keywords = SplitKeywordLines(ReadWholeFile(current));
    } else if (FileExists(older)) {
        keywords = SplitKeywordLines(ReadWholeFile(older));
    } else {
        keywords.emplace_back("dummy");
    }
    for (std::string& entry : keywords) {
        // An entry of several words added through the picker comes back as its first word alone
        // after a reload.
        entry = FirstWord(entry);
    }
    SortKeywords(keywords);
    return keywords;
}

void SortKeywords(std::vector<std::string>& keywords) {
    // Lower-cased once per entry, not once per comparison.
    std::vector<std::string> lower;
    lower.reserve(keywords.size());
    for (const std::string& entry : keywords) {
        lower.push_back(Utf8Lower(entry));
    }
    // Sorts indices over the lower-cased copies, then moves the strings into that order;
    // stable_sort keeps entries that differ only in case, such as "Apfel" and "apfel", in their
    // input order.
    std::vector<size_t> order(keywords.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&lower](size_t a, size_t b) { return lower[a] < lower[b]; });
    std::vector<std::string> sorted;
    sorted.reserve(keywords.size());
    for (size_t index : order) {
        sorted.push_back(std::move(keywords[index]));
    }
    keywords = std::move(sorted);
}

bool KeywordOccursIn(std::string_view keyword, std::string_view lowerText) {
    return ContainsBytes(lowerText, LowerFirstWord(keyword));
}

bool AddKeyword(std::vector<std::string>& keywords, std::string_view typed) {
    // "key.dat" holds one entry a line: a pasted line break would split the keyword.
    std::string keyword = OnOneLine(typed);
    // The check counts bytes after the line breaks are joined, so a single letter that takes two
    // bytes in UTF-8 is accepted.
    if (keyword.size() <= 1) {
        return false;
    }
    const std::string lower = Utf8Lower(keyword);
    for (const std::string& entry : keywords) {
        if (Utf8Lower(entry) == lower) {
            return false;
        }
    }
    keywords.push_back(std::move(keyword));
    return true;
}

bool RemoveKeyword(std::vector<std::string>& keywords, std::string_view typed) {
    const std::string lower = Utf8Lower(typed);
    // The typed text is compared whole against each entry's first word, so a typed text of two
    // words never matches.
    const auto found = std::find_if(keywords.begin(), keywords.end(), [&lower](const auto& entry) {
        return LowerFirstWord(entry) == lower;
    });
    if (found == keywords.end()) {
        return false;
    }
    keywords.erase(found);
    return true;
}

void WriteKeywordFile(const std::string& dataFolder, const std::vector<std::string>& keywords) {
    WriteTextLines(KeywordFilePath(dataFolder), keywords);
}

void LoadKeywordsInto(ProgramState& state) {
    state.KeywordList = LoadKeywordList(state.DataFolder);
    state.KeywordsOnFile = state.KeywordList;
    state.KeywordFileSignature = SignatureOf(KeywordFilePath(state.DataFolder));
}

std::vector<std::string> MergedKeywords(const std::vector<std::string>& onFile,
                                        const std::vector<std::string>& mine,
                                        std::vector<std::string> theirs) {
    // Removals go first: an entry on file that this copy no longer holds is erased from theirs.
    // Example: onFile {a,b}, mine {a,c}, theirs {a,b,d}; b is erased, then c is appended, giving
    // {a,d,c}, unsorted.
    for (const std::string& removed : onFile) {
        if (!HoldsEntry(mine, removed)) {
            const std::string lower = Utf8Lower(removed);
            std::erase_if(theirs,
                          [&lower](const std::string& entry) { return Utf8Lower(entry) == lower; });
        }
    }
    for (const std::string& added : mine) {
        if (!HoldsEntry(onFile, added)) {
            // AddKeyword also skips an addition that theirs already holds.
            AddKeyword(theirs, added);
        }
    }
    return theirs;
}

void SaveChangedKeywords(ProgramState& state) {
    state.KeywordsUnsaved = true;
    const std::string path = KeywordFilePath(state.DataFolder);
    const FileSignature now = SignatureOf(path);
    // Merges only when a signature was recorded and the file exists now with another signature; a
    // deleted file is written anew from this copy's list alone.
    if (state.KeywordFileSignature && now.exists && now != *state.KeywordFileSignature) {
        state.KeywordList = MergedKeywords(state.KeywordsOnFile, state.KeywordList,
                                           LoadKeywordList(state.DataFolder));
    }
    WriteKeywordFile(state.DataFolder, state.KeywordList);
    state.KeywordsOnFile = state.KeywordList;
    // Taken after the write, so this copy's own write is not mistaken for another program's change
    // on the next save.
    state.KeywordFileSignature = SignatureOf(path);
    state.KeywordsUnsaved = false;
}

void SaveKeywordsIfUnsaved(ProgramState& state) {
    if (state.KeywordsUnsaved) {
        SaveChangedKeywords(state);
    }
}

std::vector<std::string> OfferedKeywords(const std::vector<std::string>& keywords,
                                         std::string_view editorText, std::string_view filter) {
    // Text and filter are lower-cased once. An entry is hidden when its first word occurs anywhere
    // in the text: "art" is not offered for a text holding "party".
    const std::string lowerText = Utf8Lower(editorText);
    const std::string lowerFilter = Utf8Lower(filter);
    std::vector<std::string> offered;
    for (const std::string& entry : keywords) {
        std::string word = FirstWord(entry);
        const std::string lowerWord = Utf8Lower(word);
        if (lowerWord.starts_with(lowerFilter) && !ContainsBytes(lowerText, lowerWord)) {
            offered.push_back(std::move(word));
        }
    }
    return offered;
}

std::vector<std::string> KeywordsBeginningWith(const std::vector<std::string>& keywords,
                                               std::string_view letter) {
    const std::string lowerLetter = Utf8Lower(letter);
    std::vector<std::string> found;
    for (const std::string& entry : keywords) {
        std::string word = FirstWord(entry);
        if (Utf8Lower(word).starts_with(lowerLetter)) {
            found.push_back(std::move(word));
        }
    }
    return found;
}

std::vector<std::string> CombinedKeywords(const ProgramState& state, int gridRows,
                                          std::string_view query) {
    const std::string lowerQuery = Utf8Lower(query);
    std::vector<std::string> words;
    std::vector<std::string> lowerWords;
    for (const std::string& entry : state.KeywordList) {
        words.push_back(FirstWord(entry));
        lowerWords.push_back(Utf8Lower(words.back()));
    }
    std::vector<std::string> listed;
    std::string listedLower;
    // Reads only rows that both the grid shows and the list holds; a 10-row grid over a 4-row list
    // reads 4.
    const int rows = std::min(gridRows, state.ResultList.RowCount());
    for (int row = 0; row < rows; ++row) {
        const std::string& kind = state.ResultList.Cell(row, kListKind);
        // Only note ("N") and reference ("L") rows count, and rows whose table row lies outside 1
        // to the table's last row are skipped.
        if (kind != "N" && kind != "L") {
            continue;
        }
        const bool isReference = kind == "L";
        const int slot = SafeStrToInt(state.ResultList.Cell(row, kListTableRow));
        const RecordTable& table = isReference ? state.ReferenceTable : state.NoteTable;
        if (slot < 1 || slot >= table.RowCount()) {
            continue;
        }
        // Each row gives at most one keyword. listedLower joins the chosen words, so a keyword
        // that is part of one already chosen is skipped: after "baum", "au" is not listed.
        const std::string searchText = SearchTextOf(state, isReference, slot);
        for (size_t i = 0; i < words.size(); ++i) {
            const std::string& word = lowerWords[i];
            if (ContainsBytes(searchText, word) && !ContainsBytes(lowerQuery, word) &&
                !ContainsBytes(listedLower, word)) {
                listed.push_back(words[i]);
                listedLower += word;
                break;
            }
        }
    }
    return listed;
}

int CombinedKeywordPanelHeight(int items) {
    // 26 pixels an item plus 20: 5 items give 150, and from 13 items on the 350 cap holds.
    return std::min(26 * items + 20, kMaxCombinedKeywordHeight);
}

int CombinedKeywordListHeight(int items, int itemHeight) {
    return std::min(items * itemHeight + 20, kMaxCombinedKeywordHeight);
}

bool StoreTextWithKeyword(ProgramState& state, std::string_view editorText, const QDateTime& now) {
    EditorRecord record;
    if (!CurrentEditorRecord(state, record)) {
        return false;
    }
    // Both calls come before the writes below, so they see the text and the time of change as they
    // were.
    KeepSearchTextBeforeChange(state, record.isReference, record.row, kNoteText);
    KeepSearchTextBeforeChange(state, record.isReference, record.row, kNoteChanged);
    record.table->Cell(record.row, kNoteText) = editorText;
    record.table->Cell(record.row, kNoteChanged) = ChangeStamp(now);
    if (record.isReference) {
        state.ReferencesNeedSort = true;
    } else {
        state.NotesNeedSort = true;
    }
    MarkModified(state, RecordKindOf(record.isReference));
    state.EditorTextChanged = true;
    return true;
}

}  // namespace tq
