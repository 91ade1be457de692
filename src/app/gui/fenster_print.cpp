/*
 * Builds the lines of a print file from the choice on the settings page and passes them to
 * WriteAndOpenPrintFile in the data folder. The shown item is taken from the editor's current
 * text, the listed items from the search list's row count, and the outline from the outline tab's
 * tree. Afterwards the main page is shown again.
 */
#include <string>
#include <vector>

#include "app/gui/fenster.h"
#include "app/gui/settings_page.h"
#include "app/print_file.h"
#include "notes/gui/outline_tab.h"
#include "notes/print_output.h"
#include "platform/rich_text_memo.h"
#include "storage/editor_text.h"

namespace tq {

namespace {

constexpr const char* kManyPagesQuestion =
    "Sie sind im Begriff, sehr viele Seiten zu drucken. Wollen Sie das wirklich";

}  // namespace

void TFenster::IconDruckenClick() {
    const PrintChoice choice = EinstellSeite->PrintOptions();
    std::vector<std::string> lines;
    switch (choice.content) {
        case PrintContent::kShownItem:
            lines = ShownItemDocument(
                state_, RecordTextFromEditor(PanelFeldInhalt->Editor()->Text()), choice);
            break;
        case PrintContent::kListedItems: {
            // Above kListRowsPrintedWithoutAsking rows, printing goes on only if the answer is
            // "ja" (button 1); any other answer writes no file.
            const int rows = SeiteVolltextsuche->ListRowCount();
            // "nein" stands first and is the default, also for a box closed without a choice.
            if (rows > kListRowsPrintedWithoutAsking &&
                seams_.AskWithButtons("Achtung", kManyPagesQuestion, {"nein", "ja"}, 0) != 1) {
                Registerkarten->setCurrentWidget(IdeenSeite);
                return;
            }
            lines = ListedItemsDocument(state_, rows, choice);
            break;
        }
        case PrintContent::kOutline:
            lines = OutlineDocument(state_, SeiteGliederung->Tree());
            break;
    }
    WriteAndOpenPrintFile(state_.DataFolder, seams_, lines);
    Registerkarten->setCurrentWidget(IdeenSeite);
}

}  // namespace tq
