#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tq {

// The keyword picker: a small floating panel over the main page with the keyword list, a filter
// box and the buttons to add or remove a keyword. The window places it as "PanelAddKeyword";
// it starts hidden.
class KeywordPicker : public QFrame {
    Q_OBJECT

  public:
    explicit KeywordPicker(QWidget* parent = nullptr);

    // Until the keywords come, the start-up loads none and the picker opens on nothing.
    void LoadKeywordList() {}
    void IconSchlagwortClick() {}

  private:
    QLabel* AddKeywordsWeg = nullptr;
    QLineEdit* frag = nullptr;
    QLabel* Alles1 = nullptr;
    QListWidget* ListeSchlagwoerter = nullptr;
    QLabel* Image6 = nullptr;
    QLabel* Image8 = nullptr;
    QPushButton* Button2 = nullptr;
};

}  // namespace tq
