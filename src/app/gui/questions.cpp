/*
 * Asks modal questions through a QMessageBox whose buttons all share one role, so they appear in
 * the order given. Confirm builds the yes/no case on AskWithButtons, with "Nein" as the escape
 * button. DisplayLineBreaks turns the program's CR and LF CR line breaks into the LF that Qt
 * displays.
 */
#include "app/gui/questions.h"

#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

namespace tq {

namespace {

// "Ja" is index 0 and "Nein" index 1. The default is 0 or 1 depending on defaultYes, while the
// escape choice is always 1. The function returns true only for index 0, so Esc or closing the box
// gives false.
bool Confirm(QWidget* parent, const std::string& question, bool defaultYes) {
    // The two empty lines leave some air between the question and the buttons.
    return AskWithButtons(parent, "Achtung", question + "\r\r", {"Ja", "Nein"}, defaultYes ? 0 : 1,
                          1) == 0;
}

}  // namespace

int AskWithButtons(QWidget* parent, const std::string& caption, const std::string& question,
                   const std::vector<std::string>& buttons, int defaultButton, int closeButton) {
    QMessageBox box(parent);
    box.setObjectName(QString::fromStdString(caption));
    box.setWindowTitle(QString::fromStdString(caption));
    box.setIcon(QMessageBox::Question);
    box.setTextFormat(Qt::PlainText);
    box.setText(DisplayLineBreaks(question));
    // One shared role keeps the buttons in the order added, whatever layout the desktop prefers
    // for the standard roles.
    std::vector<QPushButton*> added;
    for (const std::string& label : buttons) {
        added.push_back(box.addButton(QString::fromStdString(label), QMessageBox::ActionRole));
    }
    // An index outside the added buttons yields null instead of reading past the vector.
    const auto button = [&added](int index) {
        return index >= 0 && index < static_cast<int>(added.size()) ? added[index] : nullptr;
    };
    box.setDefaultButton(button(defaultButton));
    box.setEscapeButton(button(closeButton));
    box.exec();
    const auto chosen = std::find(added.begin(), added.end(), box.clickedButton());
    // If the click was not on one of the added buttons, the answer is closeButton. For example,
    // with {"Ja", "Nein"} and closeButton 1, closing the box returns 1.
    return chosen == added.end() ? closeButton : static_cast<int>(chosen - added.begin());
}

bool ConfirmDefaultNo(QWidget* parent, const std::string& question) {
    return Confirm(parent, question, false);
}

bool ConfirmDefaultYes(QWidget* parent, const std::string& question) {
    return Confirm(parent, question, true);
}

QString DisplayLineBreaks(const std::string& text) {
    QString display = QString::fromStdString(text);
    // The pair must be collapsed first. Otherwise "a\n\rb" would become "a\n\nb", an extra empty
    // line, instead of "a\nb".
    display.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    display.replace(QChar(u'\r'), QChar(u'\n'));
    return display;
}

}  // namespace tq
