#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>

#include "app/gui/fenster_fixture.h"
#include "references/gui/style_page.h"
#include "references/style_file.h"

namespace tq {
namespace {

using StylePageWindowTest = test::FensterFixture;

// The start-up reads the style the settings name; the page shows it when opened from the icon
// bar's command, and leaving it after an edit asks whether to save.
TEST_F(StylePageWindowTest, TheStyleOfTheSettingsIsShownAndLeavingAfterAnEditAsks) {
    CitationStyleTable style;
    style.Cell(kArticleTemplate, kTemplateField, 1) = "Titel";
    const std::string styleFolder = folder_.Path() + "tqstyles/";
    QDir().mkpath(QString::fromStdString(styleFolder));
    SaveCitationStyle(style, styleFolder + "Eigen.tqstyle");
    StoreSettings({{"tqstyle", "Eigen.tqstyle"}});
    TFenster& f = StartEmpty();
    EXPECT_EQ(state_.StyleTable, style);

    f.ImageQuelleClick();
    ASSERT_EQ(f.Pages()->currentWidget(), f.StylePart());
    EXPECT_EQ(test::FindNamed<QLabel>(*f.StylePart(), "LabelVorschau")->text(),
              "The Market for Quindles");

    test::FindNamed<QTableWidget>(*f.StylePart(), "Tabelle")
        ->item(0, kTemplateTextAfter)
        ->setText(QStringLiteral("."));
    f.ButtonDialogAbbruchClick();
    EXPECT_EQ(f.Pages()->currentWidget(), f.MainPage());
    ASSERT_EQ(seams_.questions.size(), 1U);
    EXPECT_EQ(seams_.questions[0].text,
              "Sie haben die Zitierrichtlinie verändert.Sollen die Änderungen gespeichert werden?");

    // Shown again, the page reads the file again: the unsaved edit is gone.
    f.ImageQuelleClick();
    EXPECT_EQ(state_.StyleTable, style);
    f.ButtonDialogAbbruchClick();
    EXPECT_EQ(seams_.questions.size(), 1U);
}

// A style name from the settings that would reach outside the style folder is refused with its
// message; the program starts without a style.
TEST_F(StylePageWindowTest, AStyleNameLeavingTheStyleFolderIsRefusedAtTheStart) {
    CitationStyleTable style;
    style.Cell(kBookTemplate, kTemplateField, 1) = "Titel";
    SaveCitationStyle(style, folder_.File("draussen.tqstyle"));
    StoreSettings({{"tqstyle", "../draussen.tqstyle"}});
    StartEmpty();
    EXPECT_EQ(state_.StyleTable, CitationStyleTable());
    ASSERT_EQ(seams_.messages.size(), 1U);
    EXPECT_NE(seams_.messages[0].find("../draussen.tqstyle"), std::string::npos);
}

}  // namespace
}  // namespace tq
