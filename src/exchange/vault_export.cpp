#include "exchange/vault_export.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <algorithm>
#include <optional>

#include "base/busy_cursor.h"
#include "base/program_error.h"
#include "exchange/bibtex_export.h"
#include "exchange/vault_file_names.h"
#include "exchange/vault_links.h"
#include "notes/file_links.h"
#include "storage/platform_paths.h"
#include "storage/text_file.h"

namespace tq {

namespace {

// Writes the files one by one and keeps the first failure for the end.
class VaultWriter {
  public:
    explicit VaultWriter(std::string folder) : folder_(std::move(folder)) {}

    void Write(const std::string& stem, const std::string& bytes) {
        const std::string path = folder_ + names_.Claim(stem);
        try {
            WriteFileAtomically(path, bytes);
        } catch (const FileError& error) {
            if (!firstFailure_) {
                firstFailure_ = error;
            }
        }
    }

    void ThrowFirstFailure() const {
        if (firstFailure_) {
            throw *firstFailure_;
        }
    }

  private:
    std::string folder_;
    VaultFileNames names_;
    std::optional<FileError> firstFailure_;
};

int LastRow(const ProgramState& state, const RecordTable& table) {
    return std::min(state.TableCapacity, table.RowCount() - 1);
}

void CopyDocuments(const std::string& filesFolder, const std::string& vaultFolder) {
    const QDir source(QString::fromStdString(filesFolder));
    const QDir target(QString::fromStdString(vaultFolder));
    for (const QString& name : source.entryList(QDir::Files, QDir::Name)) {
        // QFile::copy never replaces an existing file, and a failed copy is skipped.
        QFile::copy(source.filePath(name), target.filePath(name));
    }
}

}  // namespace

std::string VaultExportFolder(const ProgramState& state) {
    return state.DataFolder + kVaultFolderName + PathDelimiterFor(state.PlatformTag);
}

void ExportVault(const ProgramState& state, Seams& seams) {
    const BusyCursor hourglass(seams);
    const std::string folder = VaultExportFolder(state);
    if (!QDir().mkpath(QString::fromStdString(folder))) {
        throw FileError("Der Ordner \"" + folder + "\" konnte nicht angelegt werden.");
    }
    VaultWriter writer(folder);
    const RecordTable& notes = state.NoteTable;
    for (int row = 1; row <= LastRow(state, notes); ++row) {
        if (!notes.Cell(row, kNoteTitle).empty()) {
            writer.Write(NoteFileStem(notes.Row(row)),
                         LinksToVault(notes.Cell(row, kNoteText)) + "\r\n");
        }
    }
    const RecordTable& references = state.ReferenceTable;
    for (int row = 1; row <= LastRow(state, references); ++row) {
        if (references.IsUsed(row)) {
            const RecordRow& reference = references.Row(row);
            writer.Write(
                ReferenceFileStem(reference),
                BibTeXEntry(reference) + "\r\n" + LinksToVault(reference[kRefAnnotation]) + "\r\n");
        }
    }
    CopyDocuments(FilesFolder(state), folder);
    writer.ThrowFirstFailure();
}

}  // namespace tq
