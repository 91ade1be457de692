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

constexpr qint64 kCopyChunk = 1 << 20;

// The document written atomically, like every file of the program, and piece by piece, so a large
// one is never whole in memory. A failure leaves the old copy as it was.
void CopyDocument(const std::string& from, const std::string& to) {
    QFile source(QString::fromStdString(from));
    if (!source.open(QIODevice::ReadOnly)) {
        return;
    }
    try {
        WriteFileAtomically(
            to,
            [&source](const PieceWriter& write) {
                QByteArray chunk;
                while (!(chunk = source.read(kCopyChunk)).isEmpty()) {
                    write(std::string_view(chunk.constData(), static_cast<size_t>(chunk.size())));
                }
                if (source.error() != QFileDevice::NoError) {
                    ThrowReadError(source.fileName().toStdString());
                }
            },
            FileKind::Created);
    } catch (const FileError&) {
        // Skipped, as a document that cannot be copied always was.
    }
}

// Writes the files one by one and keeps the first failure for the end.
class VaultWriter {
  public:
    explicit VaultWriter(std::string folder) : folder_(std::move(folder)) {}

    void Write(const std::string& stem, const std::string& bytes) {
        const std::string path = folder_ + names_.Claim(stem);
        try {
            WriteFileAtomically(path, bytes, FileKind::Created);
        } catch (const FileError& error) {
            if (!firstFailure_) {
                firstFailure_ = error;
            }
        }
    }

    // Copies the documents of the files folder beside the notes, replacing what an earlier export
    // left, so a document changed since then arrives changed. A note or reference of this export
    // keeps its file, and a document that cannot be copied is skipped, as is a symbolic link that
    // leads out of the files folder: a file link could not open it either.
    void CopyDocuments(const DataFolderState& state) const {
        const QDir source(QString::fromStdString(FilesFolder(state)));
        for (const QString& name : source.entryList(QDir::Files, QDir::Name)) {
            const std::string fileName = name.toStdString();
            const std::optional<std::string> document = LinkedDocument(state, fileName);
            if (document && !names_.Claimed(fileName)) {
                CopyDocument(*document, folder_ + fileName);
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

int LastRow(const RecordState& state, const RecordTable& table) {
    return std::min(state.TableCapacity, table.RowCount() - 1);
}

}  // namespace

std::string VaultExportFolder(const DataFolderState& state) {
    return state.DataFolder + kVaultFolderName + PathDelimiterFor(state.HostPlatform);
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
    writer.CopyDocuments(state);
    writer.ThrowFirstFailure();
}

}  // namespace tq
