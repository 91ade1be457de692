#pragma once

#include <QMainWindow>
#include <memory>
#include <optional>
#include <string>

#include "app/gui/startup_place.h"
#include "app/shutdown_save.h"
#include "app/startup_lock.h"
#include "app/startup_settings.h"
#include "base/seams.h"
#include "notes/gui/marker_pictures.h"
#include "notes/gui/note_editor_panel.h"
#include "notes/gui/search_tab.h"
#include "storage/program_state.h"
#include "storage/session_lock.h"

class QFrame;
class QNetworkAccessManager;
class QTabWidget;
class QTimer;

namespace tq {

class CrossReferenceWindow;
class IconBar;
class KeywordPicker;
class MainMenu;
class NewNoteWindow;
class OutlineTab;
class SettingsPage;
class SingleInstance;
class StylePage;
class TitleFormWindow;

// The main window places the parts, which own their controls and handlers, and keeps what
// concerns the whole window: start-up, layout, pages, the deferred refresh, saving, the end of the
// program, the keys it sees first and files dropped on it. It is the one place where parts meet.
class TFenster : public QMainWindow {
    Q_OBJECT

  public:
    TFenster(ProgramState& state, Seams& seams, StartupPlace place);
    ~TFenster() override;

    // Start-up.
    void FormCreate();
    // The start-up ended the program because it could not go on, not by the user's choice.
    bool StartupFailed() const { return startupFailed_; }
    FocusControl FocusTarget() const { return focusTarget_; }
    void StartupTimer();
    void AppActivate();
    void AppDeactivate();

    // Layout and pages.
    void FormResize();
    void FormWindowStateChange();
    void FormChangeBounds();
    void RegisterSucheChange();
    void SizerRechtsMouseMove(Qt::MouseButtons buttons, int x);
    void SizerRechtsMouseUp();
    void IconVolltextSucheKleinClick();
    void ImageQuelleClick();
    void ImageEinstellungenClick();
    void ButtonDialogAbbruchClick();
    void IconGliederungKleinClick();

    bool ArrangeMainLayout();
    bool SetIconBarPosition(IconBarSide side);
    bool SetListFontSize(int size);
    bool RestoreWindowGeometry();
    bool SaveWindowGeometry();
    bool UpdateUnsavedChangesBar();

    // The deferred refresh: handlers arm the timer, and the refresh shows what they changed once
    // the user pauses. A restart begins the countdown anew; an enable leaves a running one alone.
    void RestartRefreshTimer();
    void EnableRefreshTimer();
    void TimerTimer();

    // Saving and the end of the program.
    void IconAllesSpeichernClick();
    void IdeenSpeichernClick();
    void AutoSaveTimer();
    // How the shutdown save ended; only a saved end lets the program end.
    enum class ShutdownSave { kSaved, kRefused, kWriteFailed };
    ShutdownSave ausschaltenClick();
    // Closing the main window; false keeps it open, because the work could not be written.
    bool FormClose();
    void ApplicationSessionEnded();
    // Stops answering later starts: for an end that runs no destructor.
    void CloseInstanceChannel();

    // Keys the main window sees before the focused control; true when the key is consumed.
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void FormDropFiles(const QStringList& files, bool moveWithoutAsking);

    // The dialogs beside the window, and what they ask of it.
    void SetCompanionForms(const CompanionForms& forms);
    NewNoteWindow& NewNoteSide();
    CrossReferenceWindow& CrossReferenceSide();
    TitleFormWindow& TitleFormSide();

    // The pages and parts as placed, for whole-window tests and reports; the window owns them.
    QTabWidget* Pages() const { return Registerkarten; }
    QWidget* MainPage() const { return IdeenSeite; }
    StylePage* StylePart() const { return StyleSeite; }
    SettingsPage* SettingsPart() const { return EinstellSeite; }
    IconBar* IconBarPart() const { return IconLeiste; }
    QFrame* LeftPanel() const { return PanelIdeenLinks; }
    QTabWidget* SearchTabs() const { return RegisterSuche; }
    SearchTab* SearchPart() const { return SeiteVolltextsuche; }
    OutlineTab* OutlinePart() const { return SeiteGliederung; }
    QFrame* Sizer() const { return PanelSizer; }
    NoteEditorPanel* EditorPart() const { return PanelFeldInhalt; }
    KeywordPicker* KeywordPart() const { return PanelAddKeyword; }
    QTimer* RefreshCountdown() const { return Timer; }
    QTimer* AutoSaveCountdown() const { return AutoSave; }
    QTimer* StartupCountdown() const { return Startup; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // Building the form, one area at a time.
    void BuildMainPage();
    void BuildRestPage();
    void ConnectIconBar();
    void ConnectMainMenu();
    void ConnectPageSwitches();
    void ConnectShortcuts();
    void ConnectFileDrops();
    void IconPictureQuellenhinweisClick();

    void ShowCreatedNote(const std::string& number);
    void ShowItemOfRefresh(const std::optional<std::string>& noteNumber);
    void FocusAfterRefresh(bool outlineTab);

    // The session lock of this computer in the data folder.
    SessionLockPlace LockPlace() const { return {state_.DataFolder, state_.ComputerId}; }
    void SaveReferences();
    ShutdownSettings CurrentShutdownSettings() const;
    void RunShutdownSteps();
    bool SaveForTheEnd();

    void EndFailedStartup();
    void ApplyStartupSettings(const StartupSettings& settings);
    void LoadStartupCitationStyle(const StartupSettings& settings);
    void ShowMainMenu(bool shown);
    void RevealLeftPanel();

    // What the parts ask of the window, answered from the window's own handlers and parts.
    class PartsMeeting;
    std::unique_ptr<PartsMeeting> partsMeeting_;

    // The pages, the icon bar, the menu and the parts of the main page.
    QTabWidget* Registerkarten = nullptr;
    QWidget* IdeenSeite = nullptr;
    StylePage* StyleSeite = nullptr;
    SettingsPage* EinstellSeite = nullptr;
    IconBar* IconLeiste = nullptr;
    MainMenu* HauptMenu = nullptr;
    QFrame* PanelIdeenLinks = nullptr;
    QTabWidget* RegisterSuche = nullptr;
    SearchTab* SeiteVolltextsuche = nullptr;
    OutlineTab* SeiteGliederung = nullptr;
    QFrame* PanelSizer = nullptr;
    NoteEditorPanel* PanelFeldInhalt = nullptr;
    KeywordPicker* PanelAddKeyword = nullptr;

    // The deferred refresh, the autosave and the start-up's second step.
    QTimer* Timer = nullptr;
    QTimer* AutoSave = nullptr;
    QTimer* Startup = nullptr;
    std::unique_ptr<QNetworkAccessManager> HttpClient;

    ProgramState& state_;
    Seams& seams_;
    StartupPlace place_;
    const MarkerPictures markerPictures_ = LoadMarkerPictures();
    CompanionForms forms_;
    std::unique_ptr<SingleInstance> singleInstance_;
    StartupLock startupLock_{seams_};
    FocusControl focusTarget_ = FocusControl::kSuchEingabe;
    // The next refresh shows a note just made; it keeps the focus in the editor.
    bool newNoteFocusPending_ = false;
    // The page shown last, so that leaving the style page is noticed.
    QWidget* shownPage_ = nullptr;
    bool applyingLayout_ = false;
    // Set once the shutdown save has written everything; a later close only closes.
    bool shutDown_ = false;
    bool startupFailed_ = false;
};

}  // namespace tq
