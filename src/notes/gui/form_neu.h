#pragma once

#include <QDialog>

namespace tq {

// The new-note dialog; its content comes with the creation of notes.
class TFormNeu : public QDialog {
    Q_OBJECT

  public:
    explicit TFormNeu(QWidget* mainWindow);
};

}  // namespace tq
