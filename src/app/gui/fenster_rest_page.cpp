#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "app/gui/fenster.h"
#include "platform/form_building.h"

namespace tq {

void TFenster::BuildRestPage() {
    Resteseite = Named(new QWidget, "Resteseite");
    Registerkarten->addTab(Resteseite, QStringLiteral("Reste"));
    // The marker pictures, at the size of the markers that show them.
    ImageSternLeer = MakeImage(Resteseite, "ImageSternLeer", "star_empty");
    ImageSternVoll = MakeImage(Resteseite, "ImageSternVoll", "star_full");
    ImagePinLeer = MakeImage(Resteseite, "ImagePinLeer", "pin_empty");
    ImagePinVoll = MakeImage(Resteseite, "ImagePinVoll", "pin_full");
    Ausgabe = Named(new QPlainTextEdit(Resteseite), "Ausgabe");
    MemoZwischenablage = Named(new QPlainTextEdit(Resteseite), "MemoZwischenablage");
    Dateiliste = Named(new QListWidget(Resteseite), "Dateiliste");
    for (QWidget* helper :
         std::initializer_list<QWidget*>{Ausgabe, MemoZwischenablage, Dateiliste}) {
        helper->hide();
    }
}

}  // namespace tq
