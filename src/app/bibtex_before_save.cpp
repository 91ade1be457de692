/*
 * Runs the BibTeX export, showing any FileError in a bubble instead of passing it on.
 */
#include "app/bibtex_before_save.h"

#include "base/program_error.h"

namespace tq {

void ExportBibTeXBeforeSave(Seams& seams, const std::function<void()>& exportBibTeX) {
    try {
        exportBibTeX();
    } catch (const FileError& error) {
        seams.ShowMessageBubble(error.what());
    }
}

}  // namespace tq
