#pragma once

#include <QDialog>

namespace tq {

// The title-data form. It is not modal and stays centred on the main window while it is shown;
// its fields come with the editing of references.
class TFormTiteldaten : public QDialog {
    Q_OBJECT

  public:
    explicit TFormTiteldaten(QWidget* mainWindow);
};

}  // namespace tq
