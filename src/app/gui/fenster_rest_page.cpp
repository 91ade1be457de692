#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "app/gui/fenster.h"
#include "platform/form_building.h"

namespace tq {

// A page that is never shown: the marker pictures and the helpers for small files keep their
// names here, while the program draws the markers from its icons.
void TFenster::BuildRestPage() {
    auto* page = Named(new QWidget, "Resteseite");
    Registerkarten->addTab(page, QStringLiteral("Reste"));
    for (const auto& [name, icon] : {std::pair{"ImageSternLeer", "star_empty"},
                                     {"ImageSternVoll", "star_full"},
                                     {"ImagePinLeer", "pin_empty"},
                                     {"ImagePinVoll", "pin_full"}}) {
        MakeImage(page, name, icon);
    }
    Named(new QPlainTextEdit(page), "Ausgabe")->hide();
    Named(new QPlainTextEdit(page), "MemoZwischenablage")->hide();
    Named(new QListWidget(page), "Dateiliste")->hide();
}

}  // namespace tq
