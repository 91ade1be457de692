#pragma once

#include <QMainWindow>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/gui/startup_place.h"
#include "app/shutdown_save.h"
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

class IconBar;
class KeywordPicker;
class MainMenu;
class OutlineTab;
class SettingsPage;
class SingleInstance;
class StylePage;

// The main window: it places the parts (the search and outline tabs, the editor panel, the style
// and settings pages, the icon bar, the main menu), each of which owns its controls and their
// handlers, and keeps what concerns the whole window: start-up, layout, pages, the deferred
// refresh, saving, the end of the program, the keys it sees first and files dropped on it. It is
// the one place where parts meet, through the small interfaces they ask of it.
class TFenster : public QMainWindow, private SearchTabWindow, private NoteEditorPanelWindow {
    Q_OBJECT

  public:
    TFenster(ProgramState& state, Seams& seams, StartupPlace place);
    ~TFenster() override;

    void SetCompanionForms(const CompanionForms& forms);

    // Start-up.
    void FormCreate();
    // True when the start-up ended the program because it could not go on: a damaged or newer
    // database, an error or too little memory; not for the user's own choice to end.
    bool StartupFailed() const { return startupFailed_; }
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
    void OptionLeisteObenClick();
    void OptionLeisteLinksClick();
    void OptionMenuClick();
    void OptionZwischenspeichernMouseUp();
    void IconVolltextSucheKleinClick();
    void ImageQuelleClick();
    void ImageEinstellungenClick();
    void ButtonDialogAbbruchClick();
    void MenuHilfeClick();
    void Label2Click();
    void Image4Click();

    bool ArrangeMainLayout();
    bool SetIconBarPosition(std::string_view position);
    bool SetListFontSize(int size);
    bool RestoreWindowGeometry();
    bool SaveWindowGeometry();
    bool UpdateUnsavedChangesBar();

    // Shows the note of this title in the editor panel.
    bool ShowNote(const std::string& title);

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

    // Keys the main window sees before the focused control; true when the key is consumed.
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);

    // Opens what the text names, as a link followed in the editor would be.
    bool FollowLink(const std::string& text);
    // Files dropped on the window are linked in the editor.
    void FormDropFiles(const QStringList& files, bool moveWithoutAsking);

    // Handlers that later features complete; until then they do nothing beyond what is said.
    void LoadCitationStyle(const std::string& path);
    void LoadKeywordList();
    void IconGliederungClick();
    // Shows the outline tab.
    void IconGliederungKleinClick();
    void IconSchlagwortClick();
    void NeueKarteClick();
    void VerweisErstellenClick();
    void OptionMarkierenClick();
    void IconPapierkorbLoeschenClick();
    void IconNeueQuelleClick();
    // Makes the reference with this id current; until the reference view comes, the editor shows
    // nothing and cannot be written.
    void ShowReference(const std::string& idText) override;
    // The full citation of the shown reference as plain text; empty until the styles come.
    std::string FormatFullCitationPlain();
    // Writes the references as BibTeX ("alle": every reference) into "literatur.bib".
    void ExportBibTeX(const std::string& scope);

    // The window and its pages.
    QWidget* Client = nullptr;
    QTabWidget* Registerkarten = nullptr;
    QWidget* IdeenSeite = nullptr;
    StylePage* StyleSeite = nullptr;
    SettingsPage* EinstellSeite = nullptr;

    // Icon bar.
    IconBar* IconLeiste = nullptr;

    // Main menu.
    MainMenu* HauptMenu = nullptr;

    // Main page: left panel with the search and outline tabs, and the splitter.
    QFrame* PanelIdeenLinks = nullptr;
    QTabWidget* RegisterSuche = nullptr;
    SearchTab* SeiteVolltextsuche = nullptr;
    OutlineTab* SeiteGliederung = nullptr;
    QFrame* PanelSizer = nullptr;

    // Keyword picker.
    KeywordPicker* PanelAddKeyword = nullptr;

    // Main page: the right panel around the editor.
    NoteEditorPanel* PanelFeldInhalt = nullptr;

    // Timers.
    QTimer* Timer = nullptr;
    QTimer* AutoSave = nullptr;
    QTimer* Startup = nullptr;

    std::unique_ptr<QNetworkAccessManager> HttpClient;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // Building the form, one area at a time.
    void BuildMainPage();
    void BuildRestPage();
    void ConnectHandlers();
    void ConnectIconBar();
    void ConnectMainMenu();
    void ConnectPageSwitches();
    // The editor panel's font follows the settings page; its copy and paste follow the menu.
    void ConnectEditorPanel();
    void ConnectSaving();
    void ConnectShortcuts();
    void ConnectFileDrops();

    // Parts of the deferred refresh: the item of the selected row, and where the focus goes.
    void ShowItemOfRefresh(const std::optional<std::string>& noteTitle);
    void FocusAfterRefresh(bool outlineTab);

    // What the search tab asks of the window.
    bool MainPageShown() const override;
    void StopRefresh() override;
    void RestartRefresh() override;
    void EnableRefresh() override;
    void ArrangeForListLook() override;
    void ChangeListFontSize(int size) override;
    bool SearchTabShown() const override;
    bool OutlineTabShown() const override;
    void GreyOutlineSelection() override;
    void ShowNoteTitled(const std::string& title) override;
    void LinkItems(const std::string& first, const std::string& second) override;
    void CommitEditedText() override;
    void CopyFromEditor() override;
    void PasteIntoEditor() override;

    // What the editor panel asks of the window.
    void ShowAllItems() override;
    void BringCurrentItemToTop(const std::string& title) override;
    const QObject* ResultList() const override;
    int ResultListRow() const override;
    void SelectResultRow(int row) override;
    void RedrawResultList() override;
    bool ListDetailsShown() const override;
    int ListFontSize() const override;
    std::string SearchText() const override;
    void FocusSearchBox() override;
    void ShowMainPage() override;
    void OpenPopupMenu(QWidget* openedOn, QPoint globalPosition) override;
    void AcceptFileDrops(bool accept) override;
    void OpenInShell(const std::string& documentOrUrl) override;
    void ShowUnsavedChanges() override;

    // The session lock of this computer in the data folder.
    SessionLockPlace LockPlace() const { return {state_.DataFolder, state_.ComputerId}; }
    // Writes the references, with the BibTeX file first while that bibliography is chosen.
    void SaveReferences();
    // The window and its options as the shutdown save keeps them.
    ShutdownSettings CurrentShutdownSettings() const;
    // The shutdown steps after the lock was granted; a failed write leaves them.
    void RunShutdownSteps();
    void RetakeLockAfterFailedShutdown();
    // The shutdown save, the lock given back once more when it was granted; false while the work
    // could not be written, so the program must stay open.
    bool SaveForTheEnd();

    // A start-up that cannot go on: the lock it took is given back, and the program is asked to
    // end with the failure reported.
    void EndFailedStartup();
    // Gives back the session lock this start-up took, if it took one; a failure is swallowed.
    void GiveBackStartupLock();
    // Start-up steps that put the settings onto the window, once the session lock is granted.
    void ApplyStartupSettings(const StartupSettings& settings);
    void ShowMainMenu(bool shown);
    // Brings the left panel back when it was hidden or squeezed below its minimum, as the ways
    // to the search tab expect to find it.
    void RevealLeftPanel();
    int SearchPagesHeight() const;

    ProgramState& state_;
    Seams& seams_;
    StartupPlace place_;
    const MarkerPictures markerPictures_ = LoadMarkerPictures();
    CompanionForms forms_;
    std::unique_ptr<SingleInstance> singleInstance_;
    int searchPagesBottomSpacing_ = 46;
    bool applyingLayout_ = false;
    // Set once the shutdown save has written everything; a later close only closes.
    bool shutDown_ = false;
    // Set while the start-up holds the session lock it took and has not given it back.
    bool startupLockTaken_ = false;
    bool startupFailed_ = false;
};

}  // namespace tq
