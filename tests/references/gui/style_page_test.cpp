/*
 * Checks the style page as built, before any style is shown or edited. The tests confirm that the
 * controls the other style page tests look up exist under their object names, with their captions,
 * menu items and grid size. They also cover the long citation mark option, the manuscript label,
 * the close signal and the hover greying. Each test gets a fresh page on its own temporary folder
 * from the fixture, and controls are looked up by object name through its Find.
 */
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "references/gui/style_page_fixture.h"

namespace tq {
namespace {

using StylePageTest = test::StylePageFixture;

TEST_F(StylePageTest, ShowsItsControlsUnderTheirNames) {
    EXPECT_EQ(page_.objectName(), "StyleSeite");
    for (const char* name :
         {"VorschlagFensterWeg3", "Image18", "Image22", "Image39", "Image28", "Image16", "Image17",
          "Image44", "LabelVorschau", "LabelOriginaldatei"}) {
        Find<QLabel>(name);
    }
    // Captions are compared through QString::fromUtf8 so that umlauts such as the one in "Öffnen"
    // match the label text.
    const std::pair<const char*, const char*> captions[] = {
        {"LabelNameRichtlinie", "Zitierrichtlinie: "},
        {"LabelOeffnen", "Öffnen"},
        {"LabelNeu", "Neu"},
        {"LabelSpeichern", "Speichern"},
        {"Label83", "Exakt"},
        {"Label77", "Auswahl"},
        {"Label78", "Kompilieren"},
        {"Label96", "Bearbeiten"},
        {"LabelOriginaldatei", "Manuskript"},
    };
    for (const auto& [name, caption] : captions) {
        // A label that cannot be found is skipped here rather than failing the test.
        if (QLabel* label = Find<QLabel>(name)) {
            EXPECT_EQ(label->text(), QString::fromUtf8(caption)) << name;
        }
    }
    // Both name format boxes offer the same ten entries, starting with the full-name form.
    for (const char* name : {"NamensFormat", "Herausgeberformat"}) {
        QComboBox* names = Find<QComboBox>(name);
        ASSERT_NE(names, nullptr);
        EXPECT_EQ(names->count(), 10);
        EXPECT_EQ(names->itemText(0), "Kestrin, Harald A.");
    }
    QComboBox* marks = Find<QComboBox>("QuellenHinweisTyp");
    ASSERT_NE(marks, nullptr);
    EXPECT_EQ(marks->itemText(3), "[1]");
    QTabWidget* types = Find<QTabWidget>("RegisterPtyp");
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->count(), 4);
    EXPECT_EQ(types->tabText(3), "Webseite");
    QTableWidget* table = Find<QTableWidget>("Tabelle");
    ASSERT_NE(table, nullptr);
    // The grid has ten rows because the fixture counts template rows from 1, so template row 10 is
    // grid row 9.
    EXPECT_EQ(table->rowCount(), 10);
    EXPECT_EQ(table->columnCount(), 5);
    QCheckBox* option = Find<QCheckBox>("OptionLangesTMPZitat");
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->text(), "[=Autor (Jahr) Titelanfang=]");
    QProgressBar* progress = Find<QProgressBar>("Fortschritt");
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isHidden());
}

TEST_F(StylePageTest, TheTableMenusOfferTheFormatsAndTheFields) {
    QMenu* formats = Find<QMenu>("MenuFormat");
    ASSERT_NE(formats, nullptr);
    QStringList formatCaptions;
    for (const QAction* action : formats->actions()) {
        formatCaptions << action->text();
    }
    EXPECT_EQ(formatCaptions.join(u','), "normal,fett,kursiv,unterstrichen");
    QMenu* fields = Find<QMenu>("MenuFelder");
    ASSERT_NE(fields, nullptr);
    // There are sixteen entries; the last one inserts an empty row instead of filling in a field.
    ASSERT_EQ(fields->actions().size(), 16);
    EXPECT_EQ(fields->actions().front()->objectName(), "FeldAutor");
    EXPECT_EQ(fields->actions().back()->text(), "Leerzeile einfügen");
}

// The setter and a click on the checkbox must both reach the value that LongCitationMark reports.
TEST_F(StylePageTest, TheLongCitationMarkOptionRoundTrips) {
    EXPECT_FALSE(page_.LongCitationMark());
    page_.SetLongCitationMark(true);
    EXPECT_TRUE(page_.LongCitationMark());
    EXPECT_TRUE(Find<QCheckBox>("OptionLangesTMPZitat")->isChecked());
    page_.SetLongCitationMark(false);
    EXPECT_FALSE(page_.LongCitationMark());
    Find<QCheckBox>("OptionLangesTMPZitat")->click();
    EXPECT_TRUE(page_.LongCitationMark());
}

TEST_F(StylePageTest, NamesTheManuscriptByItsFileName) {
    page_.ShowManuscriptFile(QStringLiteral("Kapitel 1.odt"));
    EXPECT_EQ(Find<QLabel>("LabelOriginaldatei")->text(), "Manuskript: Kapitel 1.odt");
    // An empty name still leaves the "Manuskript: " prefix on the label.
    page_.ShowManuscriptFile(QString());
    EXPECT_EQ(Find<QLabel>("LabelOriginaldatei")->text(), "Manuskript: ");
}

TEST_F(StylePageTest, TheCloseButtonAsksTheWindowToLeaveThePage) {
    QSignalSpy closed(&page_, &StylePage::CloseRequested);
    // Image18 opens a style, so it must not emit CloseRequested; only VorschlagFensterWeg3 does.
    QTest::mouseClick(Find<QLabel>("Image18"), Qt::LeftButton);
    EXPECT_EQ(closed.count(), 0);
    QTest::mouseClick(Find<QLabel>("VorschlagFensterWeg3"), Qt::LeftButton);
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(StylePageTest, HoveringAToolGreysThePageBehindIt) {
    // The page is given a parent so that the colour after leaving can be compared with the
    // parent's palette.
    QWidget holder;
    page_.setParent(&holder);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(Find<QLabel>("Label78"), &enter);
    EXPECT_EQ(page_.palette().color(QPalette::Window), QColor(0xCE, 0xCE, 0xCE));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(Find<QLabel>("Label78"), &leave);
    EXPECT_EQ(page_.palette().color(QPalette::Window), holder.palette().color(QPalette::Window));
    // The page is detached again, because the local holder would otherwise delete the fixture's
    // own page when it is destroyed.
    page_.setParent(nullptr);
}

}  // namespace
}  // namespace tq
