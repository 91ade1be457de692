#include "notes/gui/keyword_picker.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/form_building.h"

namespace tq {

KeywordPicker::KeywordPicker(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("PanelAddKeyword"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    QLabel* caption = MakeLabel(this, "Label5", "Schlagwörter (F6)");
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    AddKeywordsWeg = MakeImage(this, "AddKeywordsWeg", "close", "", 16);
    column->addLayout(MakeRow({caption, AddKeywordsWeg}));
    frag = Named(new QLineEdit(this), "frag");
    Alles1 = MakeImage(this, "Alles1", "close", "Suche löschen (alle anzeigen)", 16);
    column->addLayout(MakeRow({frag, Alles1}));
    ListeSchlagwoerter = Named(new QListWidget(this), "ListeSchlagwoerter");
    ListeSchlagwoerter->setSortingEnabled(true);
    column->addWidget(ListeSchlagwoerter, 1);
    Image6 = MakeImage(this, "Image6", "new", "neues Schlagwort definieren");
    Image8 = MakeImage(this, "Image8", "delete", "Schlagwort entfernen");
    Button2 = MakeButton(this, "Button2", "OK");
    column->addLayout(MakeRow({Image6, Image8, Button2}));
    resize(260, 420);
    hide();
}

}  // namespace tq
