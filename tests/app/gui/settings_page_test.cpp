/*
 * Tests the settings page on its own, built on a program state, fake seams and a fake window that
 * records what the page asks of it. The tests check object names, captions, the tab and group
 * order, the defaults, and that each option's setter and getter agree. Setters only restore the
 * controls. Only user actions, such as clicks, keys and letting go of the slider, reach the fake
 * window, the state, the settings store or the page's signals. The support tab's links go through
 * the seams, which record each opened address or the message shown when opening fails.
 */
#include "app/gui/settings_page.h"
#include "app/gui/fake_settings_page_window.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

#include "app/maker_pages.h"
#include "base/shell_open.h"
#include "support/fake_seams.h"
#include "support/find_named.h"

namespace tq {
namespace {

// Records what the page asks of its window.
using test::FakeSettingsPageWindow;

// page_ is declared last, so it is built after the three members it takes by reference, because
// members are built in the order they are declared.
class SettingsPageTest : public testing::Test {
  protected:
    template <typename Child>
    Child* Find(const char* name) {
        // Looks a child up by its object name within the page.
        return test::FindNamed<Child>(page_, name);
    }

    template <typename Control>
    void ExpectCaption(const char* name, const char* caption) {
        // The caption is compared only when the lookup returned a control; checking that the
        // control exists is left to FindNamed.
        if (Control* control = Find<Control>(name)) {
            EXPECT_EQ(control->text(), QString::fromUtf8(caption)) << name;
        }
    }

    ProgramState state_;
    test::FakeSeams seams_;
    FakeSettingsPageWindow window_;
    SettingsPage page_{state_, seams_, window_};
};

TEST_F(SettingsPageTest, ShowsItsTabsUnderTheirNames) {
    EXPECT_EQ(page_.objectName(), "EinstellSeite");
    QTabWidget* tabs = Find<QTabWidget>("RegisterOptionen");
    ASSERT_NE(tabs, nullptr);
    const std::pair<const char*, const char*> expected[] = {
        {"SeiteOptionenAnzeige", "Anzeige"},
        {"SeiteOptionenDrucken", "Drucken"},
        {"SeiteOptionenDatenaustausch", "Datenaustausch"},
        {"SeiteErsetze", "Suche/Ersetze"},
        {"SeiteOptionenUpdate", "Update"},
        {"SeiteOptionenSupport", "Support"},
    };
    // Six tabs are expected, matching the six pairs above.
    ASSERT_EQ(tabs->count(), 6);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        EXPECT_EQ(tabs->widget(tab)->objectName(), expected[tab].first);
        EXPECT_EQ(tabs->tabText(tab), QString::fromUtf8(expected[tab].second));
    }
    EXPECT_EQ(tabs->currentIndex(), 0);
    // ShowDisplayTab must switch back to the first tab, even from the fifth.
    tabs->setCurrentIndex(4);
    page_.ShowDisplayTab();
    EXPECT_EQ(tabs->currentIndex(), 0);
}

TEST_F(SettingsPageTest, OnAWideWindowTheButtonsKeepTheirWidthAndShowTheirCaption) {
    // A page this wide would stretch buttons that have no width limit.
    page_.resize(1600, 900);
    page_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page_));
    QTabWidget* tabs = Find<QTabWidget>("RegisterOptionen");
    ASSERT_NE(tabs, nullptr);
    int buttons = 0;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        // Events are processed after each tab switch, so that the layout is done before the widths
        // are read.
        QCoreApplication::processEvents();
        for (const QPushButton* button : tabs->widget(tab)->findChildren<QPushButton*>()) {
            ++buttons;
            // A button may be at most 400 pixels wide, but never narrower than it needs to show
            // its caption.
            EXPECT_LE(button->width(), 400) << button->objectName().toStdString();
            EXPECT_GE(button->width(), button->sizeHint().width())
                << button->objectName().toStdString();
        }
    }
    // Seven buttons across all tabs, the same seven whose captions the next test checks.
    EXPECT_EQ(buttons, 7);
}

TEST_F(SettingsPageTest, ShowsItsControlsUnderTheirNamesAndCaptions) {
    // The lookup alone checks that these two clickable labels exist.
    Find<QLabel>("VorschlagFensterWeg4");
    Find<QLabel>("Image4");
    // These three labels stay empty until the page is told what to show.
    for (const char* name : {"AnzeigeVersion", "FontBeispiel", "Label2"}) {
        if (QLabel* label = Find<QLabel>(name)) {
            EXPECT_TRUE(label->text().isEmpty()) << name;
        }
    }
    const std::pair<const char*, const char*> radios[] = {
        {"OptionLeisteOben", "oben"},
        {"OptionLeisteLinks", "links"},
        {"OptionEineSeiteDrucken", "die angezeigte Notiz drucken"},
        {"OptionAlleSeiten", "die ganze Liste aus der Volltextsuche drucken"},
        {"OptionGliederungDrucken", "die Gliederung drucken"},
        {"OptionRISExport", "RIS (RefMan)"},
        {"OptionReferExport", "Refer (Endnote)"},
        {"OptionBibtexExport", "BibTeX"},
        {"OptionWordExport", "Word"},
        {"OptionBibTeX", "LaTeX / Lyx"},
        {"OptionRTF", "RTF / Word"},
    };
    for (const auto& [name, caption] : radios) {
        ExpectCaption<QRadioButton>(name, caption);
    }
    const std::pair<const char*, const char*> checks[] = {
        {"OptionMenu", "anzeigen"},
        {"OptionNotizenDrucken", "einfache Notizen"},
        {"OptionLiteraturDrucken", "Notizen mit Titeldaten"},
        {"OptionAnmerkungenDrucken1", "Titel"},
        {"OptionAnmerkungenDrucken", "mit Anmerkungen"},
        {"OptionSucheNotizen", "in allen Notizen"},
        {"OptionSucheLiteratur", "in allen Literaturquellen in Feld "},
    };
    for (const auto& [name, caption] : checks) {
        ExpectCaption<QCheckBox>(name, caption);
    }
    const std::pair<const char*, const char*> buttons[] = {
        {"Button4", "Start"},
        {"Button5", "eine Quelle"},
        {"Button7", "alle Literaturquellen"},
        {"ExportObsidian", "als Obsidian Vault exportieren"},
        {"Button8", "aus Obsidian importieren"},
        {"Button1", "Start"},
        {"Button3", "nach Updates suchen..."},
    };
    for (const auto& [name, caption] : buttons) {
        ExpectCaption<QPushButton>(name, caption);
    }
    ExpectCaption<QLabel>("Label54", "suche:");
    ExpectCaption<QLabel>("Label55", "ersetze mit:");
    Find<QLineEdit>("FeldSuchText");
    Find<QLineEdit>("ErsatzText");
    QComboBox* fields = Find<QComboBox>("AuswahlFeld");
    ASSERT_NE(fields, nullptr);
    // Four fields to search, the last of which is "Zeitschrift".
    EXPECT_EQ(fields->count(), 4);
    EXPECT_EQ(fields->itemText(3), "Zeitschrift");

    // Each tab's groups in their order from top to bottom.
    QStringList groups;
    QTabWidget* tabs = Find<QTabWidget>("RegisterOptionen");
    ASSERT_NE(tabs, nullptr);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        // The groups are collected tab by tab in the order findChildren returns them; ten titles
        // are expected in all.
        for (const QGroupBox* group : tabs->widget(tab)->findChildren<QGroupBox*>()) {
            groups << group->title();
        }
    }
    EXPECT_EQ(groups,
              QStringList({QStringLiteral("Iconleiste"), QStringLiteral("Menü"),
                           QStringLiteral("Schrift im Editor"), QStringLiteral("Zwischenspeichern"),
                           QStringLiteral("Was"), QStringLiteral("Welche Notizen"),
                           QStringLiteral("Import"), QStringLiteral("Export"),
                           QStringLiteral("Literaturanhang"), QStringLiteral("Obsidian")}));
}

TEST_F(SettingsPageTest, OffersTheFormsDefaults) {
    // No icon bar side is chosen by default.
    EXPECT_EQ(page_.IconBarPosition(), std::nullopt);
    EXPECT_FALSE(page_.MenuShown());
    EXPECT_EQ(page_.Appendix(), AppendixFormat::kBibTeX);
    EXPECT_EQ(page_.AutosaveThreshold(), kAutosaveThresholdLowest);
    EXPECT_EQ(page_.EditorFontSize(), 8);
    EXPECT_TRUE(page_.EditorFontName().isEmpty());

    QComboBox* sizes = Find<QComboBox>("FontSizes");
    ASSERT_NE(sizes, nullptr);
    // Nine sizes are offered, the last being 16.
    EXPECT_EQ(sizes->count(), 9);
    EXPECT_EQ(sizes->itemText(8), "16");
    QSlider* autosave = Find<QSlider>("OptionZwischenspeichern");
    ASSERT_NE(autosave, nullptr);
    EXPECT_EQ(autosave->maximum(), kAutosaveThresholdHighest);
    EXPECT_EQ(autosave->pageStep(), 500);
    // With the slider inverted, a higher threshold appears further to the left.
    EXPECT_TRUE(autosave->invertedAppearance());
    EXPECT_TRUE(Find<QRadioButton>("OptionEineSeiteDrucken")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>("OptionRISExport")->isChecked());
    // The annotation option for titles starts disabled, while the general annotation option starts
    // checked.
    EXPECT_FALSE(Find<QCheckBox>("OptionAnmerkungenDrucken1")->isEnabled());
    EXPECT_TRUE(Find<QCheckBox>("OptionAnmerkungenDrucken")->isChecked());
}

TEST_F(SettingsPageTest, TheOptionsRoundTrip) {
    page_.SetIconBarPosition(IconBarSide::kLeft);
    EXPECT_EQ(page_.IconBarPosition(), IconBarSide::kLeft);
    EXPECT_TRUE(Find<QRadioButton>("OptionLeisteLinks")->isChecked());
    page_.SetIconBarPosition(IconBarSide::kTop);
    EXPECT_EQ(page_.IconBarPosition(), IconBarSide::kTop);
    EXPECT_FALSE(Find<QRadioButton>("OptionLeisteLinks")->isChecked());

    page_.SetMenuShown(true);
    EXPECT_TRUE(page_.MenuShown());
    EXPECT_TRUE(Find<QCheckBox>("OptionMenu")->isChecked());
    page_.SetMenuShown(false);
    EXPECT_FALSE(page_.MenuShown());

    page_.SetAppendix(AppendixFormat::kRtf);
    EXPECT_EQ(page_.Appendix(), AppendixFormat::kRtf);
    // kAsTheFormDefines leaves the appendix as it was, so kRtf stays.
    page_.SetAppendix(AppendixFormat::kAsTheFormDefines);
    EXPECT_EQ(page_.Appendix(), AppendixFormat::kRtf);
    page_.SetAppendix(AppendixFormat::kBibTeX);
    EXPECT_EQ(page_.Appendix(), AppendixFormat::kBibTeX);
    EXPECT_FALSE(Find<QRadioButton>("OptionRTF")->isChecked());

    page_.SetAutosaveThreshold(3000);
    EXPECT_EQ(page_.AutosaveThreshold(), 3000);
    EXPECT_EQ(Find<QSlider>("OptionZwischenspeichern")->value(), 3000);

    page_.SetEditorFontSize(14);
    EXPECT_EQ(page_.EditorFontSize(), 14);
    EXPECT_EQ(Find<QComboBox>("FontSizes")->currentText(), "14");
    page_.OfferEditorFonts({QStringLiteral("Alpha"), QStringLiteral("Beta")});
    EXPECT_EQ(Find<QComboBox>("FontListe")->count(), 2);
    // A name that was not among the offered fonts is still read back as set.
    page_.SetEditorFontName(QStringLiteral("Gamma"));
    EXPECT_EQ(page_.EditorFontName(), "Gamma");
}

TEST_F(SettingsPageTest, ShowsTheVersionTheHomePageAndTheFontSample) {
    page_.ShowVersion(QStringLiteral("Einstellungen   (Version: 2024.08)"));
    EXPECT_EQ(Find<QLabel>("AnzeigeVersion")->text(), "Einstellungen   (Version: 2024.08)");
    page_.ShowHomePage(QStringLiteral("https://example.org"));
    EXPECT_EQ(Find<QLabel>("Label2")->text(), "https://example.org");
    QFont font = page_.font();
    font.setFamily(QStringLiteral("Courier"));
    font.setPointSize(15);
    // The sample label shows the given text in the given font, here Courier at 15 points.
    page_.ShowFontSample(QStringLiteral("Courier"), font);
    QLabel* sample = Find<QLabel>("FontBeispiel");
    EXPECT_EQ(sample->text(), "Courier");
    EXPECT_EQ(sample->font().pointSize(), 15);
    EXPECT_EQ(sample->font().family(), "Courier");
}

TEST_F(SettingsPageTest, TheIconBarAndMenuChoicesReachTheWindow) {
    // Restoring the options is no choice of the user's.
    page_.SetIconBarPosition(IconBarSide::kLeft);
    page_.SetMenuShown(true);
    EXPECT_TRUE(window_.iconBarSides.empty());
    EXPECT_TRUE(window_.menuSwitches.empty());

    // Each radio click reaches the window, in click order: top, then left.
    Find<QRadioButton>("OptionLeisteOben")->click();
    Find<QRadioButton>("OptionLeisteLinks")->click();
    EXPECT_EQ(window_.iconBarSides,
              (std::vector<IconBarSide>{IconBarSide::kTop, IconBarSide::kLeft}));

    // Each click toggles the box and reports the new state: first false, then true.
    Find<QCheckBox>("OptionMenu")->click();
    EXPECT_FALSE(page_.MenuShown());
    Find<QCheckBox>("OptionMenu")->click();
    EXPECT_TRUE(page_.MenuShown());
    EXPECT_EQ(window_.menuSwitches, (std::vector<bool>{false, true}));
}

TEST_F(SettingsPageTest, LettingGoOfTheAutosaveSliderSetsTheThreshold) {
    const int before = state_.AutosaveThreshold;
    // Moving the slider by a setter changes neither the state nor the stored setting.
    page_.SetAutosaveThreshold(1500);
    EXPECT_EQ(state_.AutosaveThreshold, before);
    EXPECT_EQ(state_.Settings.GetSetting("aenderungenmax", ""), "");

    // Only letting go of the slider takes its value, 1500, into the state and into the
    // "aenderungenmax" setting.
    QTest::mouseRelease(Find<QSlider>("OptionZwischenspeichern"), Qt::LeftButton);
    EXPECT_EQ(state_.AutosaveThreshold, 1500);
    EXPECT_EQ(state_.Settings.GetSetting("aenderungenmax", ""), "1500");
}

TEST_F(SettingsPageTest, TheCloseButtonIsSignalledAndTheSupportTabOpensTheMakersPages) {
    // The addresses come from the settings, not from the defaults.
    state_.Settings.SetSetting("homepage", "https://example.org");
    state_.Settings.SetSetting("spendenseite", "https://example.org/spenden");
    const MakerPages pages = MakerPagesFromSettings(state_.Settings);
    ASSERT_EQ(pages.homePage, "https://example.org");

    QSignalSpy closed(&page_, &SettingsPage::CloseRequested);
    // Clicking this label asks once for the page to be closed; the other labels open web pages
    // instead.
    QTest::mouseClick(Find<QLabel>("VorschlagFensterWeg4"), Qt::LeftButton);
    QTest::mouseClick(Find<QLabel>("Label2"), Qt::LeftButton);
    QTest::mouseClick(Find<QLabel>("Image4"), Qt::LeftButton);
    // Each click on Image4 opens the donation page again, so it is recorded twice.
    QTest::mouseClick(Find<QLabel>("Image4"), Qt::LeftButton);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(seams_.opened,
              (std::vector<std::string>{pages.homePage, pages.donationPage, pages.donationPage}));
    EXPECT_TRUE(seams_.messages.empty());

    // Without a program for web addresses the user is told which page could not be opened.
    seams_.openSucceeds = false;
    page_.Image4Click();
    EXPECT_EQ(seams_.messages, std::vector<std::string>{CannotOpenMessage(pages.donationPage)});
}

TEST_F(SettingsPageTest, AChosenEditorFontIsShownOnTheSampleAndSignalled) {
    QSignalSpy sizes(&page_, &SettingsPage::EditorFontSizeChosen);
    QSignalSpy names(&page_, &SettingsPage::EditorFontChosen);
    // Setters emit no signal, so both spies stay at zero.
    page_.SetEditorFontSize(12);
    page_.SetEditorFontName(QStringLiteral("Arial"));
    EXPECT_EQ(sizes.count(), 0);
    EXPECT_EQ(names.count(), 0);

    // Down moves the size from 12 to 13, emits the signal once and redraws the sample at 13
    // points.
    QTest::keyClick(Find<QComboBox>("FontSizes"), Qt::Key_Down);
    EXPECT_EQ(sizes.count(), 1);
    EXPECT_EQ(page_.EditorFontSize(), 13);
    QLabel* sample = Find<QLabel>("FontBeispiel");
    EXPECT_EQ(sample->font().pointSize(), 13);

    QComboBox* fonts = Find<QComboBox>("FontListe");
    fonts->setCurrentText(QStringLiteral("Courier"));
    // Return commits the typed name, emits the signal once and shows it on the sample, which keeps
    // its size of 13.
    QTest::keyClick(fonts, Qt::Key_Return);
    EXPECT_EQ(names.count(), 1);
    EXPECT_EQ(page_.EditorFontName(), "Courier");
    EXPECT_EQ(sample->text(), "Courier");
    EXPECT_EQ(sample->font().family(), "Courier");
    EXPECT_EQ(sample->font().pointSize(), 13);
}

}  // namespace
}  // namespace tq
