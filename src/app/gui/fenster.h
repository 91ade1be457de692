#pragma once

#include <QColor>
#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/shutdown_save.h"
#include "app/startup_settings.h"
#include "base/seams.h"
#include "notes/gui/note_editor_panel.h"
#include "notes/gui/search_tab.h"
#include "storage/program_state.h"
#include "storage/session_lock.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QNetworkAccessManager;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QTimer;
class QTreeWidget;

namespace tq {

class IconBar;
class KeywordPicker;
class MainMenu;
class OutlineTab;
class RichTextMemo;
class SettingsPage;
class SingleInstance;
class StringGrid;
class StylePage;
class TFormNeu;
class TFormSplash;
class TFormTiteldaten;
class TQVerweis;

// Where this run of the program lives: its folder, the channel that tells a second start from
// the first, and the screen the window is placed on. Tests give their own.
struct StartupPlace {
    std::string programFolder;
    QString singleInstanceChannel;
    std::function<QSize()> screenSize;
};

// The forms that live beside the main window for the whole run.
struct CompanionForms {
    TQVerweis* QVerweis = nullptr;
    TFormNeu* FormNeu = nullptr;
    TFormSplash* FormSplash = nullptr;
    TFormTiteldaten* FormTiteldaten = nullptr;
};

// The main window: every page of the program in one form. Its controls keep their names as
// members and object names; its handlers are defined beside the feature they belong to. A part
// with a class of its own (the style page, the settings page, the search tab, the outline tab,
// the icon bar, the main menu) owns its controls and their handlers; the window only places it and
// wires it. The editor panel owns its controls and the back-link handlers; its other handlers are
// still the window's.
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

    // The editor and the note's title. The editor panel keeps them; the window's own handlers
    // still reach them through these two.
    RichTextMemo* Editor() const;
    QLineEdit* TitleBox() const;

    // The note view.
    bool ShowNote(const std::string& title);
    // Read-only while the editor shows no record it may write into.
    void UpdateEditorWritable();

    // Markup rendering. A render from 0 over kWholeTextRenderLength characters stands for the
    // whole text: typing renders anything beyond it paragraph by paragraph.
    static constexpr int kWholeTextRenderLength = 10000;
    void FormatEditorRange(int start, int length, bool highlightKeywords);
    // Renders the paragraph that holds the position.
    void FormatEditorParagraphAt(int position);
    void ButtonFettClick();
    void ButtonKursivClick();
    void ButtonUeberschriftClick();
    void ButtonSpiegelstrichClick();
    void PanelVergebeneKeywordsClick();

    // The editor.
    void CommitEditorText();
    void InsertTextAtCaret(const QString& text);
    void FeldinhaltKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void FeldInhaltKeyUp(int key);
    void FeldinhaltMouseDown();
    void FeldInhaltClick();
    void feldinhaltEnter();
    void feldinhaltExit();
    void FeldinhaltMouseEnter();
    void FeldinhaltMouseLeave();
    void FeldinhaltMouseWheelDown();
    void FeldinhaltMouseWheelUp();
    void ButtonCutCopyClick();
    void MenuPopupKopierenClick();
    void MenuPopupEinfuegenClick();
    void IconRefreshClick();
    void ImageUndoClick();
    void FontSizesChange();
    void FontListeChange();
    void LabelTitelExit();
    void LabelTitelKeyUp(int key);
    void FeldTitelDblClick();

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

    // Links: following them and the mutual link.
    // Follows the link under the caret.
    void FeldinhaltDblClick();
    // Opens what the text names: a note, a reference, a citation mark's reference, a document
    // of the files folder, a web page, or (from outside the editor) the note of that title.
    bool FollowLink(const std::string& text);
    QString WordAtEditorCaret() const;
    // Links two items both ways; each is a kind letter followed by its table row.
    void LinkItemsMutually(const std::string& first, const std::string& second);

    // File links: the dialog, the link itself, dragging the document out and dropping files in.
    void DateiverweisClick();
    // Links the document at the caret; one from outside the files folder is copied or moved
    // there first.
    void InsertFileLink(const std::string& path, bool moveWithoutAsking);
    void StartDragDropTimer();
    // Ends a drag of a file link that the mouse-down began.
    void FeldInhaltMouseUp();
    void DragDropTimerTimer();
    void FormDropFiles(const QStringList& files, bool moveWithoutAsking);

    // Handlers that the features of the outline, the keywords, the markers, the new-note and
    // cross-reference dialogs, the reference view and the citation styles complete; until then
    // they do nothing beyond what is said here.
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
    // Makes the reference with this id current and shows it; until the reference view comes, the
    // editor shows nothing and cannot be written.
    void ShowReference(const std::string& idText);
    // The full citation of the shown reference as plain text; empty until the citation styles
    // come.
    std::string FormatFullCitationPlain();
    // Writes the references as BibTeX ("alle": every reference) into "literatur.bib".
    void ExportBibTeX(const std::string& scope);

    // The window and its pages.
    QWidget* Client = nullptr;
    QTabWidget* Registerkarten = nullptr;
    QWidget* IdeenSeite = nullptr;
    StylePage* StyleSeite = nullptr;
    QWidget* Resteseite = nullptr;
    SettingsPage* EinstellSeite = nullptr;

    // Icon bar.
    IconBar* IconLeiste = nullptr;

    // Main menu.
    MainMenu* HauptMenu = nullptr;

    // Popup menus of the style page's table: they go with that page once the table's menus are
    // wired.
    QMenu* MenuFormat = nullptr;
    QMenu* MenuFelder = nullptr;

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

    // Never shown: marker pictures and helpers for small files.
    QLabel* ImageSternLeer = nullptr;
    QLabel* ImageSternVoll = nullptr;
    QLabel* ImagePinLeer = nullptr;
    QLabel* ImagePinVoll = nullptr;
    QPlainTextEdit* Ausgabe = nullptr;
    QPlainTextEdit* MemoZwischenablage = nullptr;
    QListWidget* Dateiliste = nullptr;

    // Timers.
    QTimer* Timer = nullptr;
    QTimer* AutoSave = nullptr;
    QTimer* Startup = nullptr;
    QTimer* DragDropTimer = nullptr;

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
    void BuildPopupMenus();
    void BuildMainPage();
    void BuildRestPage();
    void ConnectHandlers();
    void ConnectIconBar();
    void ConnectMainMenu();
    void ConnectPageSwitches();
    void ConnectEditor();
    void ConnectMarkupButtons();
    void ConnectEditorFont();
    void ConnectNoteRename();
    void ConnectSaving();
    void ConnectShortcuts();
    void ConnectFileLinks();
    // Heading and bullet marks: removes the mark of the caret's paragraph, or puts it there.
    void ToggleParagraphMark(QChar mark);
    // Whether the editor shows a record that its text may be written into.
    bool EditorMayWrite();
    // Whether the editor text carries the lock marker (exactly).
    bool EditorTextLocked() const;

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
    void FollowBacklink(const std::string& link) override;
    const QObject* ResultList() const override;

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
