/*
 * Builds the print document's path, writes the lines there with one retry after the slow-system
 * pause, and then opens the file with the desktop's program.
 */
#include "app/print_file.h"

#include "base/program_error.h"
#include "base/shell_open.h"
#include "base/slow_system.h"
#include "storage/text_file.h"

namespace tq {

std::string PrintFilePath(const std::string& dataFolder) {
    // The path is plain concatenation, so the folder must already end in its separator: "data/"
    // gives "data/output.rtf".
    return dataFolder + "output.rtf";
}

bool WriteAndOpenPrintFile(const std::string& dataFolder, Seams& seams,
                           const std::vector<std::string>& lines) {
    const std::string path = PrintFilePath(dataFolder);
    try {
        RetryAfterSlowSystemPause(seams, [&] { WriteTextLines(path, lines, FileKind::Created); });
    } catch (const ProgramError& error) {
        seams.ShowMessageBubble(error.what());
        return false;
    }
    return OpenInShellOrTell(seams, path);
}

}  // namespace tq
