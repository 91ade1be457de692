#include "app/gui/questions.h"

#include <QMessageBox>
#include <QPushButton>

namespace tq {

namespace {

bool Confirm(QWidget* parent, const std::string& question, bool defaultYes) {
    QMessageBox box(parent);
    box.setObjectName("Achtung");
    box.setWindowTitle("Achtung");
    box.setIcon(QMessageBox::Question);
    box.setTextFormat(Qt::PlainText);
    // The two empty lines leave some air between the question and the buttons.
    box.setText(DisplayLineBreaks(question + "\r\r"));
    // One shared role keeps the buttons in the order added, whatever layout the desktop prefers
    // for yes/no roles.
    QPushButton* yes = box.addButton("Ja", QMessageBox::ActionRole);
    QPushButton* no = box.addButton("Nein", QMessageBox::ActionRole);
    box.setDefaultButton(defaultYes ? yes : no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

}  // namespace

bool ConfirmDefaultNo(QWidget* parent, const std::string& question) {
    return Confirm(parent, question, false);
}

bool ConfirmDefaultYes(QWidget* parent, const std::string& question) {
    return Confirm(parent, question, true);
}

QString DisplayLineBreaks(const std::string& text) {
    QString display = QString::fromStdString(text);
    display.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    display.replace(QChar(u'\r'), QChar(u'\n'));
    return display;
}

}  // namespace tq
