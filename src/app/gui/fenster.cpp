#include "app/gui/fenster.h"
#include "app/gui/fenster_parts_meeting.h"

#include <QApplication>
#include <QEvent>
#include <QNetworkAccessManager>
#include <QTabWidget>
#include <QTimer>

#include "app/gui/icon_bar.h"
#include "app/gui/main_menu.h"
#include "app/gui/settings_page.h"
#include "base/run_handler.h"
#include "notes/gui/form_querverweis.h"
#include "notes/gui/outline_tab.h"
#include "notes/gui/search_texts_ahead.h"
#include "platform/form_building.h"
#include "platform/single_instance.h"
#include "platform/widget_events.h"
#include "references/gui/style_page.h"

namespace tq {

TFenster::TFenster(ProgramState& state, Seams& seams, StartupPlace place)
    : partsMeeting_(std::make_unique<PartsMeeting>(*this)),
      state_(state),
      seams_(seams),
      place_(std::move(place)) {
    setObjectName(QStringLiteral("Fenster"));
    setMinimumSize(700, 500);
    setAcceptDrops(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto* client = Named(new QWidget(this), "Client");
    setCentralWidget(client);
    Registerkarten = Named(new QTabWidget(client), "Registerkarten");
    Registerkarten->setDocumentMode(true);

    BuildMainPage();
    StyleSeite = new StylePage(state_, seams_, Registerkarten);
    Registerkarten->addTab(StyleSeite, QStringLiteral("Styles"));
    BuildRestPage();
    EinstellSeite = new SettingsPage(state_, seams_, *partsMeeting_, Registerkarten);
    Registerkarten->addTab(EinstellSeite, QStringLiteral("Einstellungen"));
    IconLeiste = new IconBar(client);
    HauptMenu = new MainMenu(this);
    setMenuBar(HauptMenu);
    UpdateUnsavedChangesBar();

    Timer = Named(new QTimer(this), "Timer");
    Timer->setInterval(500);
    AutoSave = Named(new QTimer(this), "AutoSave");
    AutoSave->setInterval(5000);
    Startup = Named(new QTimer(this), "Startup");
    Startup->setInterval(100);
    Startup->setSingleShot(true);
    // The pause before the start-up's second step is the same each time: a coarse timer fires
    // up to 5 ms early or late.
    Startup->setTimerType(Qt::PreciseTimer);
    connect(Startup, &QTimer::timeout, this, Handled(seams_, [this] { StartupTimer(); }));
    connect(Timer, &QTimer::timeout, this, Handled(seams_, [this] { TimerTimer(); }));
    connect(AutoSave, &QTimer::timeout, this, Handled(seams_, [this] { AutoSaveTimer(); }));
    if (place_.searchTextsAhead) {
        SeiteVolltextsuche->BuildSearchTextsAhead(place_.beforeStoringSearchText);
    }

    ConnectIconBar();
    ConnectMainMenu();
    ConnectPageSwitches();
    ConnectShortcuts();
    ConnectFileDrops();
}

TFenster::~TFenster() {
    // Before anything else, as nothing here may change a record under the build.
    if (SearchTextsAhead* ahead = SeiteVolltextsuche->TextsAhead()) {
        ahead->Stop();
    }
    // QWidget's destructor still takes the focus from the controls, hides them and sends them
    // leave events; by then this object is no longer a TFenster, so nothing of that may reach
    // the handlers here. Nothing happens on the way out that the shutdown has not done already.
    qApp->disconnect(this);
    // The handlers of the search tab, the editor panel and the settings page call back into the
    // window as well.
    for (QObject* part : findChildren<QObject*>()) {
        part->disconnect(this);
        part->disconnect(SeiteVolltextsuche);
        part->disconnect(PanelFeldInhalt);
        part->disconnect(EinstellSeite);
    }
    DropEventHandlers(this);
}

// The icon bar and the outline tab ask for the cross-reference dialog through their signals.
void TFenster::SetCompanionForms(const CompanionForms& forms) {
    forms_ = forms;
    if (TQVerweis* dialog = forms_.QVerweis) {
        connect(IconLeiste, &IconBar::CrossReferenceClicked, dialog,
                Handled(seams_, [dialog] { dialog->ToggleForLinks(); }));
        connect(SeiteGliederung, &OutlineTab::CrossReferenceAsked, dialog,
                Handled(seams_, [dialog] { dialog->ToggleForOutline(); }));
    }
}

// What the dialogs ask of the window is answered where the parts meet it.
NewNoteWindow& TFenster::NewNoteSide() {
    return *partsMeeting_;
}

CrossReferenceWindow& TFenster::CrossReferenceSide() {
    return *partsMeeting_;
}

TitleFormWindow& TFenster::TitleFormSide() {
    return *partsMeeting_;
}

void TFenster::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
    FormChangeBounds();
}

void TFenster::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    FormChangeBounds();
}

void TFenster::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        FormWindowStateChange();
    }
}

}  // namespace tq
