#include <QTimer>

#include "app/gui/fenster.h"

// Entry points that the start-up, the layout and the timers call into features that are not part
// of the program yet. Each does nothing until its feature replaces it here.

namespace tq {

void TFenster::CommitEditorText() {}

void TFenster::IndexNextRows(int /*rows*/) {}

void TFenster::LoadCitationStyle(const std::string& /*path*/) {}

void TFenster::LoadKeywordList() {}

void TFenster::IconGliederungClick() {}

void TFenster::AlleAnzeigenClick() {}

void TFenster::TimerTimer() {
    Timer->stop();
    AutoSave->stop();
    Timer->setInterval(500);
}

void TFenster::ApplicationSessionEnded() {}

}  // namespace tq
