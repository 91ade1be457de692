#include "notes/gui/form_querverweis.h"

namespace tq {

TQVerweis::TQVerweis(QWidget* mainWindow) : QDialog(mainWindow) {
    setObjectName(QStringLiteral("QVerweis"));
}

}  // namespace tq
