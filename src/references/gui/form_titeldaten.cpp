#include "references/gui/form_titeldaten.h"

namespace tq {

TFormTiteldaten::TFormTiteldaten(QWidget* mainWindow) : QDialog(mainWindow) {
    setObjectName(QStringLiteral("FormTiteldaten"));
    setModal(false);
}

}  // namespace tq
