#include "notes/gui/outline_tab.h"

#include <QBoxLayout>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTreeWidget>

#include "platform/form_building.h"
#include "platform/hover_highlight.h"

namespace tq {

OutlineTab::OutlineTab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SeiteGliederung"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 0);

    QFrame* tools = MakePanel(this, "PanelGliederungIcons");
    auto* rows = new QVBoxLayout(tools);
    rows->setContentsMargins(4, 0, 4, 4);
    ComboBox1 = Named(new QComboBox(tools), "ComboBox1");
    AnzahlGliederungItems = MakeLabel(tools, "AnzahlGliederungItems", "");
    rows->addLayout(MakeRow({ComboBox1, AnzahlGliederungItems}));

    QPushButton* level1 = MakeButton(tools, "ButtonGliederungLevel1", "1");
    QPushButton* level2 = MakeButton(tools, "ButtonGliederungLevel2", "2");
    QPushButton* level3 = MakeButton(tools, "ButtonGliederungLevel3", "3");
    QPushButton* levelAll = MakeButton(tools, "ButtonGliederungLevelAll", "...");
    for (QPushButton* level : {level1, level2, level3, levelAll}) {
        level->setFixedWidth(28);
    }
    QLabel* up = MakeImage(tools, "ImageNachOben", "outline_up");
    QLabel* down = MakeImage(tools, "ImageNachUnten", "outline_down");
    QLabel* outdent = MakeImage(tools, "Image2", "outline_out");
    QLabel* indent = MakeImage(tools, "Image7", "outline_in");
    rows->addLayout(MakeRow({level1, level2, level3, levelAll, up, down, outdent, indent}));

    QLabel* takeIn = MakeImage(tools, "IconHerausnehmen1", "outline_in");
    QLabel* takeInCaption = MakeLabel(tools, "CaptionSeiteGliedern", "Notiz gliedern");
    QLabel* takeOut = MakeImage(tools, "IconHerausnehmen", "outline_out");
    QLabel* takeOutCaption = MakeLabel(tools, "LabelHerausnehmen", "Notiz herausnehmen");
    QLabel* print = MakeImage(tools, "IconHerausnehmen2", "print");
    QLabel* printCaption = MakeLabel(tools, "LabelHerausnehmen1", "Drucken");
    rows->addLayout(MakeRow({takeIn, takeInCaption, takeOut, takeOutCaption, print, printCaption}));
    for (QWidget* tool :
         std::initializer_list<QWidget*>{up, down, outdent, indent, takeIn, takeInCaption, takeOut,
                                         takeOutCaption, print, printCaption}) {
        AddHoverHighlight(tool);
    }
    column->addWidget(tools);

    Gliederung = Named(new QTreeWidget(this), "Gliederung");
    Gliederung->setHeaderHidden(true);
    Gliederung->setIndentation(20);
    Gliederung->setEditTriggers(QAbstractItemView::NoEditTriggers);
    column->addWidget(Gliederung, 1);
}

void OutlineTab::SetListFontSize(int size) {
    QFont font = Gliederung->font();
    font.setPointSize(size);
    Gliederung->setFont(font);
    RedrawTree();
}

void OutlineTab::RedrawTree() {
    Gliederung->viewport()->update();
}

void OutlineTab::DeselectNodesNotStartingWith(const QString& title) {
    for (QTreeWidgetItem* node : Gliederung->selectedItems()) {
        if (!node->text(0).startsWith(title)) {
            node->setSelected(false);
        }
    }
}

void OutlineTab::GreySelection() {
    QPalette grey = Gliederung->palette();
    grey.setColor(QPalette::Highlight, QColor(0x80, 0x80, 0x80));
    Gliederung->setPalette(grey);
    RedrawTree();
}

}  // namespace tq
