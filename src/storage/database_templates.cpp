/*
 * Makes sure both database files exist before the data folder is read. An existing file is left
 * untouched. A missing one gets its template's bytes or, without a template, just a zero-record
 * header followed by the footer.
 */
#include "storage/database_templates.h"

#include <exception>

#include "storage/database_format.h"
#include "storage/text_file.h"

namespace tq {

namespace {

void ProvideFile(const std::string& path, const std::string& templatePath,
                 std::string_view recordsElement) {
    if (FileExists(path)) {
        return;
    }
    // Failing to read the template or to write the file is swallowed here.
    try {
        if (FileExists(templatePath)) {
            WriteFileAtomically(path, ReadWholeFile(templatePath));
        } else {
            // An empty database is the header counting 0 records, directly followed by the closing
            // footer.
            WriteFileAtomically(path,
                                DatabaseHeader(0, recordsElement) + DatabaseFooter(recordsElement));
        }
    } catch (const std::exception&) {
        // A folder that cannot be written to shows itself at the first save.
    }
}

}  // namespace

void ProvideMissingDatabaseFiles(const DataFolderState& state) {
    ProvideFile(state.NotesFilePath(), state.ProgramFolder + "i.xml", "daten");
    ProvideFile(state.ReferenceFilePath(), state.ProgramFolder + "l.xml", "Daten");
}

}  // namespace tq
