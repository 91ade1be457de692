#pragma once

#include <QDialog>

namespace tq {

// The cross-reference dialog. It follows the main window while it is shown; its content comes
// with the cross-references themselves.
class TQVerweis : public QDialog {
    Q_OBJECT

  public:
    explicit TQVerweis(QWidget* mainWindow);
};

}  // namespace tq
