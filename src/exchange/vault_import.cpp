#include "exchange/vault_import.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <algorithm>

#include "base/program_error.h"
#include "exchange/import_text.h"
#include "exchange/vault_links.h"
#include "notes/file_links.h"
#include "notes/search_text.h"
#include "storage/change_stamp.h"
#include "storage/record_accessors.h"
#include "storage/stamp_sort.h"
#include "storage/text_file.h"

namespace tq {

namespace {

constexpr int kMarkdownSuffixBytes = 3;  // ".md"

// Files only, no symbolic links: a link could lead out of the vault to anything at all.
QStringList ListFiles(const QDir& folder, const QStringList& masks) {
    return folder.entryList(masks, QDir::Files | QDir::NoSymLinks, QDir::Name);
}

// A file that is not UTF-8 is read as Windows-1252, as a paste is: a note written on an older
// system keeps its umlauts.
std::string NoteTextOfFile(const std::string& bytes) {
    std::string text;
    for (const std::string& line : SplitLines(ImportableText(bytes))) {
        text += line;
        text += "\r\n";
    }
    return LinksFromVault(text);
}

void GrowWhenFewRowsAreLeft(RecordState& state) {
    if (state.TableCapacity - state.NoteCount < kImportFreeRowsMinimum) {
        state.EnlargeTables(kTableGrowth);
    }
}

}  // namespace

int ImportVaultNotes(RecordState& state, const std::string& folder, const QDateTime& now) {
    if (state.NoteCount < 0) {
        CountUsedRows(state, RecordKind::kNote);
    }
    const QDir vault(QString::fromStdString(folder));
    const std::string stamp = ChangeStamp(now);
    int imported = 0;
    for (const QString& name : ListFiles(vault, {QStringLiteral("*.md")})) {
        const std::string path = vault.filePath(name).toStdString();
        std::string bytes;
        try {
            bytes = ReadWholeFile(path);
        } catch (const FileError&) {
            // Gone meanwhile or unreadable: the file stays in the vault for another try.
            GrowWhenFewRowsAreLeft(state);
            continue;
        }
        const int row = FirstFreeRow(state, RecordKind::kNote);
        AllocateNextId(state, RecordKind::kNote);
        const std::string fileName = name.toStdString();
        RecordRow& note = state.NoteTable.Row(row);
        note[kNoteNumber] = std::to_string(GetMaxId(state, RecordKind::kNote));
        note[kNoteTitle] = fileName.substr(0, fileName.size() - kMarkdownSuffixBytes);
        note[kNoteText] = NoteTextOfFile(bytes);
        note[kNoteCreated] = stamp;
        note[kNoteChanged] = stamp;
        state.LowestChangedNoteRow = std::min(state.LowestChangedNoteRow, row);
        ++state.NoteCount;
        ++imported;
        GrowWhenFewRowsAreLeft(state);
    }
    return imported;
}

void CopyVaultDocuments(const std::string& folder, const std::string& filesFolder) {
    const QDir vault(QString::fromStdString(folder));
    const QDir files(QString::fromStdString(filesFolder));
    const QStringList documents =
        ListFiles(vault, {QStringLiteral("*.jpg"), QStringLiteral("*.pdf")});
    if (!documents.isEmpty()) {
        files.mkpath(QStringLiteral("."));
    }
    for (const QString& name : documents) {
        try {
            // Written whole under a temporary name first, so a failed copy leaves the old one.
            WriteFileAtomically(files.filePath(name).toStdString(),
                                ReadWholeFile(vault.filePath(name).toStdString()),
                                FileKind::Created);
        } catch (const FileError&) {
            // skipped, as every failed copy of a document
        }
    }
}

void ImportVault(ProgramState& state, Seams& seams, const std::string& folder) {
    seams.ShowMessageBubble("Vault öffnen...");
    seams.ShowMessageBubble("Datensätze einlesen...");
    ImportVaultNotes(state, folder, seams.Now());
    seams.ShowMessageBubble("Dateiverweise verarbeiten");
    CopyVaultDocuments(folder, FilesFolder(state));
    seams.ShowMessageBubble("Datenbank sortieren..");
    SortTableByStamp(state, RecordKind::kNote, state.LowestChangedNoteRow);
    state.NotesModified = true;
    // The sort moves rows; what is still typed into the shown note must find its row at the end.
    if (state.ViewMode == ViewKind::kNote && !state.CurrentItemKey.empty()) {
        if (const int shownRow = FindNoteRowByNumber(state, state.CurrentItemKey); shownRow > 0) {
            state.CurrentNoteRow = shownRow;
        }
    }
    seams.ShowMessageBubble("Volltext erstellen...");
    // From the first row: the imported notes lie below rows that were indexed before.
    state.SearchIndexCursor = 0;
    IndexNextRows(state, state.TableCapacity);
    seams.ShowMessageBubble("Fertig. Bitte neu starten...");
}

}  // namespace tq
