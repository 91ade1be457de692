#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "app/main_layout.h"
#include "app/startup_settings.h"
#include "app/update_check.h"
#include "base/seams.h"
#include "notes/print_output.h"
#include "storage/program_state.h"

class QCheckBox;
class QComboBox;
class QFont;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class QTabWidget;

namespace tq {

// What the settings page asks of the window it stands in.
class SettingsPageWindow {
  public:
    // The icon bar moves to this side, which the settings remember; the window is laid out anew.
    virtual void PlaceIconBar(IconBarSide side) = 0;
    // The main menu is shown or hidden, and the window laid out for it.
    virtual void ShowMainMenu(bool shown) = 0;
    // True when this computer may write the databases, after the session lock was checked.
    virtual bool MayWrite() = 0;
    // Saves everything and ends the program, as at the end of the desktop session.
    virtual void SaveAllAndEnd() = 0;
    // Whether the main page's left panel shows the outline rather than the search tab.
    virtual bool OutlineTabShown() const = 0;
    // What a print takes: the editor's text in record form, the result list's row count and the
    // outline; and the main page, shown once the print is done or declined.
    virtual std::string EditorText() const = 0;
    virtual int ListRowCount() const = 0;
    virtual const OutlineTree& Outline() const = 0;
    virtual void ShowMainPage() = 0;

  protected:
    ~SettingsPageWindow() = default;
};

// The settings page of the main window: the window's options (icon bar, menu, editor font,
// autosave), printing, data exchange, search and replace, updates and support. The window places
// it as its page "EinstellSeite"; it restores and keeps the options through the getters and
// setters. The page's handlers act on the user's choices; the window hears of the editor font and
// the close button through the signals, and reads the values back from the getters.
//
// The print, exchange and replace tabs serve other subsystems; they stay here while their
// features are not yet built.
class SettingsPage : public QWidget {
    Q_OBJECT

  public:
    SettingsPage(ProgramState& state, Seams& seams, SettingsPageWindow& window,
                 QWidget* parent = nullptr);
    ~SettingsPage() override;

    // The icon bar's position, the main menu and the autosave threshold as the user chooses them.
    void OptionLeisteObenClick();
    void OptionLeisteLinksClick();
    void OptionMenuClick();
    void OptionZwischenspeichernMouseUp();
    // The support tab's link and donation picture open the makers' pages.
    void Label2Click();
    void Image4Click();
    // "alle Literaturquellen": the whole reference database in the chosen export format.
    void Image37Click();
    // "nach Updates suchen...": fetches, checks and starts the setup program; once it runs, the
    // window is asked to save everything and end.
    void ImageUpdateClick();
    // The network the update uses; until it is given, every fetch fails as without a connection.
    void SetUpdateDownloads(std::unique_ptr<UpdateDownloads> downloads);
    // "Start" on the replace tab: after the user confirms, replaces the search text in the
    // chosen tables and goes back to the main page.
    void Button1Click();

    // What the print tab asks to print.
    PrintChoice PrintOptions() const;
    // The print tab's "Start": the chosen content written as "output.rtf" and opened with the
    // desktop's program.
    void IconDruckenClick();
    // Chooses the content and switches on every kind of listed item and the annotations.
    void PresetPrintOptions(PrintContent content);
    // "als Obsidian Vault exportieren": notes, references and documents into the vault folder.
    void ExportObsidianClick();
    // "aus Obsidian importieren": the notes of a chosen vault folder become new notes, and the
    // program saves and ends, to be started anew.
    void Button8Click();

    // The page opens on its display tab.
    void ShowDisplayTab();
    // ... or on its print options.
    void ShowPrintTab();
    // The page's heading names the program's version.
    void ShowVersion(const QString& text);
    // The makers' home page that the support tab links to.
    void ShowHomePage(const QString& address);

    // None while neither position is chosen, as before the start-up applied the settings.
    std::optional<IconBarSide> IconBarPosition() const;
    void SetIconBarPosition(IconBarSide side);
    bool MenuShown() const;
    void SetMenuShown(bool shown);
    // None while neither bibliography format is chosen; kAsTheFormDefines leaves the choice.
    std::optional<AppendixFormat> Appendix() const;
    void SetAppendix(AppendixFormat format);
    int AutosaveThreshold() const;
    void SetAutosaveThreshold(int threshold);

    // The editor font as chosen on the page.
    int EditorFontSize() const;
    void SetEditorFontSize(int size);
    QString EditorFontName() const;
    void SetEditorFontName(const QString& name);
    // The font families to choose from, after those already offered.
    void OfferEditorFonts(const QStringList& families);
    // The sample shows the editor font by its name, drawn in that font.
    void ShowFontSample(const QString& name, const QFont& font);

  Q_SIGNALS:
    // The user chose an editor font size or family; the sample shows it already.
    void EditorFontSizeChosen();
    void EditorFontChosen();
    // The page's close button: the window goes back to its main page.
    void CloseRequested();
    // "eine Quelle" under "Import": a new reference is to be entered.
    void NewReferenceRequested();
    // A replace is about to change the records: what was typed into the editor is stored first.
    void ReplaceStarting();
    // The records were changed: the editor shows its record as it now is.
    void RecordsReplaced();

  private:
    QWidget* BuildDisplayTab();
    QWidget* BuildPrintTab();
    QWidget* BuildExchangeTab();
    QWidget* BuildReplaceTab();
    QWidget* BuildUpdateTab();
    QWidget* BuildSupportTab();

    ProgramState& state_;
    Seams& seams_;
    SettingsPageWindow& window_;
    std::unique_ptr<UpdateDownloads> updateDownloads_;

    QLabel* AnzeigeVersion = nullptr;
    QTabWidget* RegisterOptionen = nullptr;
    QWidget* SeiteOptionenAnzeige = nullptr;
    QRadioButton* OptionLeisteOben = nullptr;
    QRadioButton* OptionLeisteLinks = nullptr;
    QCheckBox* OptionMenu = nullptr;
    QComboBox* FontListe = nullptr;
    QComboBox* FontSizes = nullptr;
    QLabel* FontBeispiel = nullptr;
    QSlider* OptionZwischenspeichern = nullptr;
    QRadioButton* OptionEineSeiteDrucken = nullptr;
    QRadioButton* OptionAlleSeiten = nullptr;
    QRadioButton* OptionGliederungDrucken = nullptr;
    QCheckBox* OptionNotizenDrucken = nullptr;
    QCheckBox* OptionLiteraturDrucken = nullptr;
    QCheckBox* OptionAnmerkungenDrucken1 = nullptr;
    QCheckBox* OptionAnmerkungenDrucken = nullptr;
    QRadioButton* OptionRISExport = nullptr;
    QRadioButton* OptionReferExport = nullptr;
    QRadioButton* OptionBibtexExport = nullptr;
    QRadioButton* OptionWordExport = nullptr;
    QRadioButton* OptionBibTeX = nullptr;
    QRadioButton* OptionRTF = nullptr;
    QLineEdit* FeldSuchText = nullptr;
    QLineEdit* ErsatzText = nullptr;
    QCheckBox* OptionSucheNotizen = nullptr;
    QCheckBox* OptionSucheLiteratur = nullptr;
    QComboBox* AuswahlFeld = nullptr;
    QLabel* Label2 = nullptr;
};

}  // namespace tq
