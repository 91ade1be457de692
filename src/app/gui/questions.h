#pragma once

#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace tq {

// Yes/no questions in a modal box titled "Achtung", "Ja" left of "Nein". Esc and the close box
// answer "Nein"; true only when "Ja" was chosen.
bool ConfirmDefaultNo(QWidget* parent, const std::string& question);
bool ConfirmDefaultYes(QWidget* parent, const std::string& question);

// A modal question with its own buttons, left to right in this order; the index of the chosen
// one. Esc and the close box choose `closeButton`.
int AskWithButtons(QWidget* parent, const std::string& caption, const std::string& question,
                   const std::vector<std::string>& buttons, int defaultButton, int closeButton);

// Our texts break lines with CR, LF or the pair LF CR; Qt breaks lines only at LF.
QString DisplayLineBreaks(const std::string& text);

}  // namespace tq
