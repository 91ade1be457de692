/*
 * Runs the chosen exporters and builds the confirmation text, adding the Word file's path only
 * when it lies under the data folder.
 */
#include "app/export_all.h"

#include "base/busy_cursor.h"

namespace tq {

void ExportAllReferences(const ExportChoice& chosen, const ReferenceExporters& exporters,
                         const std::string& dataFolder, Seams& seams) {
    std::string message = "Datenbank exportiert";
    {
        // The hourglass lives only in this block, so its lifetime ends before the message shows,
        // or as a FileError leaves it.
        const BusyCursor hourglass(seams);
        if (chosen.bibTeX) {
            exporters.bibTeX();
        }
        if (chosen.ris) {
            exporters.ris();
        }
        if (chosen.refer) {
            exporters.refer();
        }
        if (chosen.word) {
            const std::string path = exporters.word();
            if (path.starts_with(dataFolder)) {
                message += MessageLineBreak + path;
            }
        }
    }
    seams.ShowTimedMessage(message, 1);
}

}  // namespace tq
