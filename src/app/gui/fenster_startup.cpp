#include <QCheckBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QSessionManager>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <memory>
#include <new>
#include <utility>

#include "app/databases_read_ahead.h"
#include "app/gui/fenster.h"
#include "app/gui/https_downloader.h"
#include "app/gui/settings_page.h"
#include "app/maker_pages.h"
#include "app/startup_settings.h"
#include "app/startup_steps.h"
#include "base/program_error.h"
#include "base/run_handler.h"
#include "notes/gui/keyword_picker.h"
#include "notes/gui/outline_tab.h"
#include "notes/gui/search_texts_ahead.h"
#include "platform/rich_text_memo.h"
#include "platform/single_instance.h"
#include "platform/string_grid.h"
#include "references/gui/style_page.h"
#include "references/style_file.h"
#include "storage/platform_paths.h"
#include "storage/session_lock.h"
#include "storage/settings_file.h"
#include "storage/text_file.h"

namespace tq {

namespace {

constexpr const char* kAlreadyRunningQuestion =
    "Es sieht so aus, als würde die Anwendung schon laufen. Abbrechen?";

constexpr const char* kOutOfMemoryMessage =
    "Für diese Datenbank reicht der Arbeitsspeicher nicht aus. Tarvelinquist wird beendet.";

}  // namespace

void TFenster::FormCreate() {
    // Taken or given up in this start-up, whichever way it ends: its records are not kept.
    const std::shared_ptr<DatabasesReadAhead> readAhead =
        std::exchange(place_.databasesReadAhead, nullptr);
    try {
        state_.KeywordList.clear();
        Registerkarten->setCurrentWidget(IdeenSeite);
        RegisterSuche->setCurrentWidget(SeiteVolltextsuche);
        connect(qApp, &QGuiApplication::applicationStateChanged, this,
                Handled(seams_, [this](Qt::ApplicationState appState) {
                    if (appState == Qt::ApplicationActive) {
                        AppActivate();
                    } else if (appState == Qt::ApplicationInactive) {
                        AppDeactivate();
                    }
                }));
        HttpClient = std::make_unique<QNetworkAccessManager>();
        EinstellSeite->SetUpdateDownloads(
            std::make_unique<HttpsDownloader>(HttpClient.get(), this));
        connect(qApp, &QGuiApplication::commitDataRequest, this,
                Handled(seams_, [this](QSessionManager&) { ApplicationSessionEnded(); }));
        state_.HostPlatform = RunningPlatform();
        state_.NoteCount = 0;
        state_.ReferenceCount = 0;
        state_.RecentThreshold.clear();
        state_.ChangeCounter = 0;
        state_.ProgramFolder = place_.programFolder;
        state_.DataFolder = state_.ProgramFolder;
        state_.ComputerId = ComputerIdFromDriveSize(seams_.DriveSize(state_.DataFolder));

        singleInstance_ = std::make_unique<SingleInstance>(place_.singleInstanceChannel);
        if (singleInstance_->AnotherInstanceRuns() &&
            seams_.ConfirmDefaultYes(kAlreadyRunningQuestion)) {
            seams_.AskToEnd();
            return;
        }
        // A copy that goes on answers later starts as well, also once the first copy has ended.
        singleInstance_->Open();

        state_.NotesModified = false;
        state_.ReferencesModified = false;
        state_.NotesNeedSort = false;
        state_.ReferencesNeedSort = false;
        EinstellSeite->ShowVersion(QStringLiteral("Einstellungen   (Version: 2024.08)"));
        focusTarget_ = FocusControl::kSuchEingabe;
        LoadSettingsWithRetry(seams_, state_.Settings,
                              SettingsFilePath(state_.DataFolder, state_.ComputerId));
        PrepareRecordTables(state_);
        state_.OutlineFileName = OutlineFileNameSetting(state_.Settings);

        if (startupLock_.Take(LockPlace())) {
            const StartupSettings settings = ReadStartupSettings(state_.Settings);
            ApplyStartupSettings(settings);
            // A damaged file stops the program without returning: the lock is given back first.
            const WorkBeforeStop lockBack(seams_, [this] { startupLock_.GiveBack(); });
            // A newer file asks to end and is read anyway, as the user was told.
            if (!LoadBothDatabases(state_, seams_, readAhead.get()) || seams_.EndRequested()) {
                EndFailedStartup();
                return;
            }
            StyleSeite->SetLongCitationMark(settings.longCitationMark);
            state_.LongCitationMarkFlag = StyleSeite->LongCitationMark();
            LoadStartupCitationStyle(settings);
            SeiteVolltextsuche->SetAlphabeticalSort(settings.alphabeticalNotes);
            StyleSeite->ShowManuscriptFile(QString::fromStdString(
                FileNamePart(settings.manuscriptFile, PathDelimiterFor(state_.HostPlatform))));
        }

        // Only row 0 here, with the cursor left at the top: the search texts of the records are
        // built as the refreshes or the first search come to them, which finds exactly what it
        // would find with all of them built now, and the start-up does not wait for them.
        SeiteVolltextsuche->IndexNextRows(0);
        FormResize();
        Startup->start();
        SeiteVolltextsuche->ReadRecentItemsAhead();
    } catch (const ProgramError& error) {
        // Half a start-up must never be saved over the user's files: tell and end.
        seams_.ShowMessageBubble(error.what());
        EndFailedStartup();
    } catch (const std::bad_alloc&) {
        // The tables of a large database did not fit; what was allocated is given back by now.
        seams_.ShowMessageBubble(kOutOfMemoryMessage);
        EndFailedStartup();
    }
}

// The citation style the settings name, when it can be read; otherwise its message.
void TFenster::LoadStartupCitationStyle(const StartupSettings& settings) {
    std::string refusal;
    const std::optional<std::string> stylePath = CitationStylePath(state_, settings, &refusal);
    // A style that cannot be used leaves the citations empty until another is chosen on the
    // style page; the records are read, so the start-up goes on.
    try {
        if (stylePath && FileExists(*stylePath)) {
            LoadStyleOfProgram(state_, *stylePath);
        }
    } catch (const FileError& error) {
        refusal = error.what();
    }
    if (!refusal.empty()) {
        seams_.ShowMessageBubble(refusal);
    }
}

// A start-up that cannot go on gives back the lock it took (if any) and asks to end.
void TFenster::EndFailedStartup() {
    startupFailed_ = true;
    startupLock_.GiveBack();
    if (!seams_.EndRequested()) {
        seams_.AskToEnd();
    }
}

// Start-up steps that put the settings onto the window, once the session lock is granted.
void TFenster::ApplyStartupSettings(const StartupSettings& settings) {
    // The form is built with the border spacings of the list, the outline and the link trees.
    SeiteVolltextsuche->SetUpListColours();

    EinstellSeite->SetMenuShown(settings.showMenu);
    ShowMainMenu(settings.showMenu);
    SetIconBarPosition(settings.iconBar);
    EinstellSeite->SetIconBarPosition(settings.iconBar);
    Registerkarten->tabBar()->hide();
    EinstellSeite->SetAppendix(settings.appendix);
    state_.AutosaveThreshold = settings.autosaveThreshold;
    EinstellSeite->SetAutosaveThreshold(settings.autosaveThreshold);

    state_.EditorFontSize = settings.editorFontSize;
    SetListFontSize(settings.listFontSize);
    EinstellSeite->SetEditorFontSize(state_.EditorFontSize);
    QFont editorFont = PanelFeldInhalt->Editor()->font();
    editorFont.setPointSize(state_.EditorFontSize);
    EinstellSeite->OfferEditorFonts(QFontDatabase::families());
    state_.EditorFontName = settings.editorFontName;
    const QString fontName = QString::fromStdString(state_.EditorFontName);
    EinstellSeite->SetEditorFontName(fontName);
    editorFont.setFamily(fontName);
    PanelFeldInhalt->Editor()->setFont(editorFont);
    EinstellSeite->ShowFontSample(fontName, editorFont);

    PanelIdeenLinks->setFixedWidth(settings.leftPanelWidth);
    setWindowState(Qt::WindowNoState);
    RestoreWindowGeometry();
    if (settings.maximised) {
        setWindowState(Qt::WindowMaximized);
    }
    setWindowTitle(QString::fromStdString("Tarvelinquist " + state_.DataFolder));

    SeiteVolltextsuche->SetUpListColumns();
    EinstellSeite->ShowHomePage(
        QString::fromStdString(MakerPagesFromSettings(state_.Settings).homePage));
}

void TFenster::StartupTimer() {
    Startup->stop();
    SeiteVolltextsuche->SetListDetailsShown(
        state_.Settings.GetSettingBool("optionlistedetails", true));
    PanelAddKeyword->LoadKeywordList();
    SeiteGliederung->IconGliederungClick();
    state_.SearchIndexCursor = 1;
    SeiteVolltextsuche->AlleAnzeigenClick();
    FormResize();
    // Last: no record may change under the build until the next event.
    if (SearchTextsAhead* ahead = SeiteVolltextsuche->TextsAhead()) {
        ahead->Start();
    }
}

// Keys typed while another program is in front must not reach the note.
void TFenster::AppDeactivate() {
    PanelFeldInhalt->Editor()->SetReadOnlyReason(ReadOnlyReason::kOtherApplicationActive, true);
}

void TFenster::AppActivate() {
    PanelFeldInhalt->Editor()->SetReadOnlyReason(ReadOnlyReason::kOtherApplicationActive, false);
}

}  // namespace tq
