/*
 * Turns note titles and reference fields into file names that a vault can hold, and hands each
 * name out once per export. VaultFileStem cleans and cuts a name. NoteFileStem and
 * ReferenceFileStem pass it their columns, with the note number or the Id as the fallback.
 * VaultFileNames::Claim then numbers repeated names and keeps every name it gave in lower case, so
 * that Claimed can test later file names against them.
 */
#include "exchange/vault_file_names.h"

#include <algorithm>

#include "storage/program_state.h"
#include "storage/utf8.h"
#include "storage/words.h"

namespace tq {

namespace {

constexpr size_t kReferenceNameBytes = 40;

bool CannotBeInName(unsigned char c) {
    return c < 32 || c == 127 ||
           std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos;
}

bool DotOrBlank(char c) {
    return c == '.' || c == ' ';
}

std::string_view TrimDotsAndBlanks(std::string_view s) {
    while (!s.empty() && DotOrBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && DotOrBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

std::string SlashesToBlanks(std::string text) {
    std::replace(text.begin(), text.end(), '/', ' ');
    std::replace(text.begin(), text.end(), '\\', ' ');
    return text;
}

}  // namespace

std::string VaultFileStem(std::string_view name, std::string_view fallback) {
    std::string cleaned(name);
    std::replace_if(
        cleaned.begin(), cleaned.end(),
        [](char c) { return CannotBeInName(static_cast<unsigned char>(c)); }, ' ');
    std::string_view stem = TrimDotsAndBlanks(cleaned);
    // Trimmed again after the cut, because the cut can leave a dot or blank at the end.
    stem = TrimDotsAndBlanks(Utf8SafePrefix(stem, kVaultNameLimit));
    if (stem.empty()) {
        // The fallback goes through the same cleaning with "_" as its own fallback, so there is at
        // most one more call: a title "..." with an empty number gives "_".
        return fallback.empty() ? std::string("_") : VaultFileStem(fallback, "_");
    }
    return std::string(stem);
}

std::string NoteFileStem(const RecordRow& note) {
    return VaultFileStem(note[kNoteTitle], note[kNoteNumber]);
}

std::string ReferenceFileStem(const RecordRow& reference) {
    const std::string name = SlashesToBlanks(reference[kRefFirstAuthorLabel] + " (" +
                                             reference[kRefYear] + ") " + reference[kRefTitle]);
    return VaultFileStem(DropLastWord(Utf8SafePrefix(name, kReferenceNameBytes)),
                         reference[kRefId]);
}

std::string VaultFileNames::Claim(const std::string& stem) {
    std::string name = stem + ".md";
    // The numbered names enter the set as well. "Notiz" given twice gives "Notiz.md" and then
    // "Notiz (2).md", and a later "notiz" then gets "notiz (3).md".
    for (int number = 2; !claimed_.insert(Utf8Lower(name)).second; ++number) {
        name = stem + " (" + std::to_string(number) + ").md";
    }
    return name;
}

bool VaultFileNames::Claimed(const std::string& fileName) const {
    return claimed_.contains(Utf8Lower(fileName));
}

}  // namespace tq
