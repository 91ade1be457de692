#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

#include "app/main_layout.h"
#include "app/startup_settings.h"

class QCheckBox;
class QComboBox;
class QFont;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class QTabWidget;

namespace tq {

// The settings page of the main window: the window's options (icon bar, menu, editor font,
// autosave), printing, data exchange, search and replace, updates and support. The window places
// it as its page "EinstellSeite"; it restores and keeps the options through the getters and
// setters, and acts on the user's choices through the signals. The handlers connected to the
// signals read the values back from the getters.
//
// The print, exchange and replace tabs serve other subsystems; they stay here while their
// features are not yet built.
class SettingsPage : public QWidget {
    Q_OBJECT

  public:
    explicit SettingsPage(QWidget* parent = nullptr);

    // The page opens on its display tab.
    void ShowDisplayTab();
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
    // The user chose where the icon bar stands.
    void IconBarPositionChosen(IconBarSide side);
    // The user switched the main menu on or off.
    void MenuSwitched();
    // The user let go of the autosave slider.
    void AutosaveThresholdChosen();
    // The user chose an editor font size or family; the sample shows it already.
    void EditorFontSizeChosen();
    void EditorFontChosen();
    // The page's close button: the window goes back to its main page.
    void CloseRequested();
    // The support tab's link and donation picture.
    void HomePageClicked();
    void DonationPageClicked();

  private:
    QWidget* BuildDisplayTab();
    QWidget* BuildPrintTab();
    QWidget* BuildExchangeTab();
    QWidget* BuildReplaceTab();
    QWidget* BuildUpdateTab();
    QWidget* BuildSupportTab();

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
