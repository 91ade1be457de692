#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>

#include "app/gui/fenster.h"
#include "platform/widget_events.h"
#include "references/gui/style_page.h"

namespace tq {

void TFenster::ConnectPageSwitches() {
    connect(RegisterSuche, &QTabWidget::currentChanged, this, [this] { RegisterSucheChange(); });
    for (QWidget* sizer : std::initializer_list<QWidget*>{PanelSizer, PanelFeldInhalt}) {
        OnMouseMove(sizer, [this](const QMouseEvent& event) {
            SizerRechtsMouseMove(event.buttons(), static_cast<int>(event.position().x()));
        });
    }
    for (QWidget* sizer : std::initializer_list<QWidget*>{
             PanelSizer, PanelFeldInhalt, IconResizeVerweise, IconResizeVerweise1}) {
        OnMouseUp(sizer, [this](const QMouseEvent&) { SizerRechtsMouseUp(); });
    }
    connect(OptionLeisteOben, &QRadioButton::clicked, this, [this] { OptionLeisteObenClick(); });
    connect(OptionLeisteLinks, &QRadioButton::clicked, this, [this] { OptionLeisteLinksClick(); });
    connect(OptionMenu, &QCheckBox::clicked, this, [this] { OptionMenuClick(); });
    OnMouseUp(OptionZwischenspeichern,
              [this](const QMouseEvent&) { OptionZwischenspeichernMouseUp(); });

    connect(MenuItem2, &QAction::triggered, this, [this] { IconVolltextSucheKleinClick(); });
    connect(MenuItem3, &QAction::triggered, this, [this] { IconGliederungKleinClick(); });
    OnClick(IconZitatKlein, [this] { ImageQuelleClick(); });
    connect(MenuItem4, &QAction::triggered, this, [this] { ImageQuelleClick(); });
    OnClick(IconEinstellungenKlein, [this] { ImageEinstellungenClick(); });
    connect(MenuItem8, &QAction::triggered, this, [this] { ImageEinstellungenClick(); });
    connect(StyleSeite, &StylePage::CloseRequested, this, [this] { ButtonDialogAbbruchClick(); });
    OnClick(VorschlagFensterWeg4, [this] { ButtonDialogAbbruchClick(); });
    OnClick(IconHilfeKlein, [this] { MenuHilfeClick(); });
    connect(MenuHilfe, &QAction::triggered, this, [this] { MenuHilfeClick(); });
    OnClick(Label2, [this] { Label2Click(); });
    OnClick(Image4, [this] { Image4Click(); });
}

void TFenster::OptionLeisteObenClick() {
    SetIconBarPosition("oben");
    ArrangeMainLayout();
}

void TFenster::OptionLeisteLinksClick() {
    SetIconBarPosition("links");
    ArrangeMainLayout();
}

void TFenster::OptionZwischenspeichernMouseUp() {
    const int threshold = OptionZwischenspeichern->value();
    state_.Settings.SetSettingInt("aenderungenmax", threshold);
    state_.AutosaveThreshold = threshold;
}

void TFenster::IconVolltextSucheKleinClick() {
    Registerkarten->setCurrentWidget(IdeenSeite);
    RevealLeftPanel();
    RegisterSuche->setCurrentWidget(SeiteVolltextsuche);
}

void TFenster::ImageQuelleClick() {
    Registerkarten->setCurrentWidget(StyleSeite);
}

void TFenster::ImageEinstellungenClick() {
    if (Registerkarten->currentWidget() == EinstellSeite) {
        ButtonDialogAbbruchClick();
        return;
    }
    RegisterOptionen->setCurrentWidget(SeiteOptionenAnzeige);
    Registerkarten->setCurrentWidget(EinstellSeite);
}

void TFenster::ButtonDialogAbbruchClick() {
    Registerkarten->setCurrentWidget(IdeenSeite);
    SuchEingabe->clear();
    RestartRefreshTimer();
}

}  // namespace tq
