/*
 * Runs the print tab's Start, turning the chosen content into a file that is then opened.
 */
#include "app/gui/settings_page.h"
#include "app/print_file.h"
#include "notes/print_job.h"

namespace tq {

void SettingsPage::IconDruckenClick() {
    const std::string editorText = window_.EditorText();
    const std::optional<std::vector<std::string>> lines = PrintedDocument(
        state_, seams_, PrintOptions(), {editorText, window_.ListRowCount(), window_.Outline()});
    if (lines) {
        WriteAndOpenPrintFile(state_.DataFolder, seams_, *lines);
    }
    // Runs whether or not lines came back.
    window_.ShowMainPage();
}

}  // namespace tq
