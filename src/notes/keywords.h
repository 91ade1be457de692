#pragma once

#include <QDateTime>
#include <string>
#include <string_view>
#include <vector>

#include "storage/program_state.h"

namespace tq {

// The keyword vocabulary: single words the user writes into texts. Entries compare ignoring
// case; an entry added through the picker may hold more than one word, and wherever a keyword is
// shown or matched only its first word counts.

// The entries of "key.dat": one per line, lines ending in CR LF, LF or a lone CR; an empty line is
// an empty entry, and a last line without a line end still counts.
std::vector<std::string> SplitKeywordLines(std::string_view bytes);

// "key.dat" of the data folder, else the older "k.dat", else the single keyword "dummy"; every
// entry cut to its first word, the whole sorted. Nothing is written.
std::vector<std::string> LoadKeywordList(const std::string& dataFolder);

// Ascending, ignoring case; equal entries keep their order.
void SortKeywords(std::vector<std::string>& keywords);

// Whether the lower-cased first word of the keyword is part of `lowerText` (already lower-cased),
// anywhere, also inside a longer word.
bool KeywordOccursIn(std::string_view keyword, std::string_view lowerText);

// Appends the text as typed, each line break (CR LF, LF or CR) as one blank, unless it is then at
// most one byte long or some entry, whole, equals it ignoring case. Returns whether it was
// appended.
bool AddKeyword(std::vector<std::string>& keywords, std::string_view typed);

// Removes the first entry whose first word equals the text ignoring case; at most one goes.
// Returns whether one went.
bool RemoveKeyword(std::vector<std::string>& keywords, std::string_view typed);

// Writes the list whole into "key.dat" of the data folder; the old file stays whole when that
// fails (FileError).
void WriteKeywordFile(const std::string& dataFolder, const std::vector<std::string>& keywords);

// Loads the list into the state and notes it as the one on file.
void LoadKeywordsInto(ProgramState& state);

// The list the other copy wrote (`theirs`) with this copy's own additions and removals since
// `onFile` applied to it; entries compare whole, ignoring case.
std::vector<std::string> MergedKeywords(const std::vector<std::string>& onFile,
                                        const std::vector<std::string>& mine,
                                        std::vector<std::string> theirs);

// Writes the changed list of the state into "key.dat". When another program changed the file
// since it was read or last written, this copy's additions and removals are applied to that
// version first, so neither change is lost. Until a write succeeds the list counts as unsaved, so
// that the close writes it or stays open.
void SaveChangedKeywords(ProgramState& state);
// Writes the list when a change of it is still unsaved.
void SaveKeywordsIfUnsaved(ProgramState& state);

// The picker's offer: the first word of every entry, in list order, that begins with the filter
// (ignoring case; an empty filter lets every entry through) and does not occur in the text.
std::vector<std::string> OfferedKeywords(const std::vector<std::string>& keywords,
                                         std::string_view editorText, std::string_view filter);

// The first word of every entry that begins with the one-letter query, ignoring case, in list
// order.
std::vector<std::string> KeywordsBeginningWith(const std::vector<std::string>& keywords,
                                               std::string_view letter);

// The keywords that the listed items carry, beyond the query: each of the first `gridRows` result
// rows gives the first entry, in list order, that occurs in its search text, is not part of the
// query and is not part of a keyword listed before.
std::vector<std::string> CombinedKeywords(const ProgramState& state, int gridRows,
                                          std::string_view query);

// Heights of the combined-keyword panel and of its list, at most 350 pixels.
int CombinedKeywordPanelHeight(int items);
int CombinedKeywordListHeight(int items, int itemHeight);

// Inserting a keyword stored the editor text in the current record: the record gets it with the
// time of change, its table is to be sorted and saved, and the editor counts as changed. The
// search text is left to the next commit. False while the editor shows no record it may write.
bool StoreTextWithKeyword(ProgramState& state, std::string_view editorText, const QDateTime& now);

}  // namespace tq
