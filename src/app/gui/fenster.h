#pragma once

#include <QMainWindow>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

// The main window: it places the parts (the search and outline tabs, the editor panel, the style
// and settings pages, the icon bar, the main menu), each of which owns its controls and their
// handlers, and keeps what concerns the whole window: start-up, layout, pages, the deferred
// refresh, saving, the end of the program, the keys it sees first and files dropped on it. It is
// the one place where parts meet, through the small interfaces they ask of it.
class TFenster : public QMainWindow {
    Q_OBJECT

  public:
    TFenster(ProgramState& state, Seams& seams, StartupPlace place);
    ~TFenster() override;

    void SetCompanionForms(const CompanionForms& forms);

    // Start-up.
    void FormCreate();
    // The start-up ended the program because it could not go on, not by the user's choice.
    bool StartupFailed() const { return startupFailed_; }
    FocusControl FocusTarget() const { return focusTarget_; }
    void StartupTimer();
    void AppActivate();
    void AppDeactivate();

    // Layout, pages and shell actions.
    void FormResize();
    void FormWindowStateChange();
    void FormChangeBounds();
    void RegisterSucheChange();
    void SizerRechtsMouseMove(Qt::MouseButtons buttons, int x);
    void SizerRechtsMouseUp();
    void IconVolltextSucheKleinClick();
    void ImageQuelleClick();
    // "Fußnote": the style page copies the mark, in the form the bibliography option asks for.
    void IconPictureQuellenhinweisClick();
    void ImageEinstellungenClick();
    void ButtonDialogAbbruchClick();
    void MenuHilfeClick();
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
    // Files dropped on the window are linked in the editor.
    void FormDropFiles(const QStringList& files, bool moveWithoutAsking);

    // The new-note dialog, once the session lock is granted.
    void NeueKarteClick();
    void MenuNeueNotizClick();
    NewNoteWindow& NewNoteSide();
    // The cross-reference dialog for links; hidden again when it is shown.
    void VerweisErstellenClick();
    CrossReferenceWindow& CrossReferenceSide();
    // Deletes the shown item after a question.
    void IconPapierkorbLoeschenClick();
    // References: the title-data form for a new reference (after the session lock is granted)
    // or for the one shown; the reference view of the reference with this id.
    void IconNeueQuelleClick();
    void MenuNeueQuelleClick();
    void IconTitelbearbeitenClick();
    void ShowReference(const std::string& idText);
    TitleFormWindow& TitleFormSide();
    // Printing: the print tab's choice written as "output.rtf" and opened with the desktop's
    // program.
    void IconDruckenClick();

    // The pages, the icon bar and the menu; on the main page the left panel with the search and
    // outline tabs, the splitter, the editor panel and the keyword picker over it.
    QWidget* Client = nullptr;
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

    // A note just made is selected in the recent items and the editor takes the focus.
    void ShowCreatedNote(const std::string& number);
    // The deferred refresh's item of the selected row, and where the focus goes.
    void ShowItemOfRefresh(const std::optional<std::string>& noteNumber);
    void FocusAfterRefresh(bool outlineTab);

    // The session lock of this computer in the data folder.
    SessionLockPlace LockPlace() const { return {state_.DataFolder, state_.ComputerId}; }
    // Writes the references, with the BibTeX file first while that bibliography is chosen.
    void SaveReferences();
    // The window and its options as the shutdown save keeps them.
    ShutdownSettings CurrentShutdownSettings() const;
    // The shutdown steps after the lock was granted; a failed write leaves them.
    void RunShutdownSteps();
    // The shutdown save and the lock given back; false while the work could not be written.
    bool SaveForTheEnd();

    // A start-up that cannot go on gives back the lock it took (if any) and asks to end.
    void EndFailedStartup();
    // Start-up steps that put the settings onto the window, once the session lock is granted.
    void ApplyStartupSettings(const StartupSettings& settings);
    // The citation style the settings name, when it can be read; otherwise its message.
    void LoadStartupCitationStyle(const StartupSettings& settings);
    void ShowMainMenu(bool shown);
    // Brings the left panel back when it was hidden or squeezed below its minimum.
    void RevealLeftPanel();
    int SearchPagesHeight() const;
    int ListReserve() const;
    int MenuBarHeight() const;

    // What the parts ask of the window, answered from the window's own handlers and parts.
    class PartsMeeting;
    std::unique_ptr<PartsMeeting> partsMeeting_;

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
    int searchPagesBottomSpacing_ = 46;
    bool applyingLayout_ = false;
    // Set once the shutdown save has written everything; a later close only closes.
    bool shutDown_ = false;
    bool startupFailed_ = false;
};

}  // namespace tq
