#pragma once

#include <QString>
#include <string>

class QWidget;

namespace tq {

// Yes/no questions in a modal box titled "Achtung", "Ja" left of "Nein". Esc and the close box
// answer "Nein"; true only when "Ja" was chosen.
bool ConfirmDefaultNo(QWidget* parent, const std::string& question);
bool ConfirmDefaultYes(QWidget* parent, const std::string& question);

// Our texts break lines with CR, LF or the pair LF CR; Qt breaks lines only at LF.
QString DisplayLineBreaks(const std::string& text);

}  // namespace tq
