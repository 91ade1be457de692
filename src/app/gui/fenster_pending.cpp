#include <QTimer>

#include "app/gui/fenster.h"

// Entry points that the start-up, the layout, the list and the timers call into features that
// are not part of the program yet. Each does nothing beyond what is said here until its feature
// replaces it.

namespace tq {

void TFenster::FeldinhaltDblClick() {}

void TFenster::StartDragDropTimer() {}

void TFenster::FeldInhaltMouseUp() {}

void TFenster::LinkItemsMutually(const std::string& /*first*/, const std::string& /*second*/) {}

void TFenster::LoadCitationStyle(const std::string& /*path*/) {}

void TFenster::LoadKeywordList() {}

void TFenster::IconGliederungClick() {}

// The keyword offer for a one-letter query comes with the keywords; the refresh is restarted.
void TFenster::SuchEingabeKeyUp() {
    Timer->stop();
    Timer->start();
}

void TFenster::TimerTimer() {
    Timer->stop();
    AutoSave->stop();
    Timer->setInterval(500);
}

void TFenster::ApplicationSessionEnded() {}

}  // namespace tq
