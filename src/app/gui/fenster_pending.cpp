#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "app/gui/fenster.h"
#include "notes/backlinks.h"
#include "notes/gui/outline_tab.h"
#include "platform/rich_text_memo.h"

// Entry points that the start-up, the layout, the list, the keys and the timers call into
// features that are not part of the program yet. Each does nothing beyond what is said here until
// its feature replaces it.

namespace tq {

void TFenster::NeueKarteClick() {}

void TFenster::VerweisErstellenClick() {}

void TFenster::IconPapierkorbLoeschenClick() {}

void TFenster::IconNeueQuelleClick() {}

void TFenster::ShowReference(const std::string& /*idText*/) {
    ClearBacklinkTable(state_);
    state_.ViewMode = ViewKind::kReference;
    state_.CurrentItemKey.clear();
    state_.CurrentRecordUnstamped = false;
    state_.CurrentItemTitle.clear();
    PanelFeldInhalt->ShowNothing();
}

}  // namespace tq
