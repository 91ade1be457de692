#include "notes/gui/form_neu.h"

namespace tq {

TFormNeu::TFormNeu(QWidget* mainWindow) : QDialog(mainWindow) {
    setObjectName(QStringLiteral("FormNeu"));
}

}  // namespace tq
