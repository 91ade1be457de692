#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "references/full_citation.h"
#include "references/gui/style_page_fixture.h"
#include "references/style_file.h"
#include "storage/text_file.h"
#include "support/made_file.h"
#include "support/unwritable_files.h"

namespace tq {
namespace {

using StylePageFilesTest = test::StylePageFixture;

// "Speichern" takes the option controls into the style, asks for its name, writes it into the
// style folder (made when missing) and shows it again under its new name.
TEST_F(StylePageFilesTest, SavingWritesTheStyleUnderTheNameTyped) {
    page_.StyleSeiteShow();
    TypeIntoGrid(kTemplateField, 1, QStringLiteral("Autor"));
    Find<QLineEdit>("etal")->setText(QStringLiteral(" u.a."));
    seams_.textAnswers.push_back("Mein Stil");
    QTest::mouseClick(Find<QLabel>("Image39"), Qt::LeftButton);

    const std::string path = StyleFile("Mein Stil.tqstyle");
    ASSERT_TRUE(FileExists(path));
    const std::vector<std::string> lines = ReadTextLines(path);
    ASSERT_EQ(lines.size(), 200U);
    EXPECT_EQ(lines[20], "Autor");
    EXPECT_EQ(lines[165], " u.a.");
    EXPECT_EQ(state_.Settings.GetSetting("tqstyle", ""), "Mein Stil.tqstyle");
    EXPECT_EQ(Find<QLabel>("LabelNameRichtlinie")->text(), "Zitierrichtlinie: Mein Stil.tqstyle");
    EXPECT_FALSE(state_.StyleModified);
}

// Cancelling the name question saves nothing; an empty name is told and saved as "noname"; a
// name that would leave the style folder is refused with its message.
TEST_F(StylePageFilesTest, TheNameQuestionCanCancelAndBadNamesAreRefused) {
    page_.StyleSeiteShow();
    QTest::mouseClick(Find<QLabel>("Image39"), Qt::LeftButton);
    EXPECT_EQ(seams_.textQuestions.size(), 1U);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(StyleFile(""))));
    EXPECT_EQ(state_.Settings.GetSetting("tqstyle", "unset"), "unset");

    seams_.textAnswers.push_back("");
    QTest::mouseClick(Find<QLabel>("LabelSpeichern"), Qt::LeftButton);
    ASSERT_EQ(seams_.messages.size(), 1U);
    EXPECT_EQ(seams_.messages[0], "Bitte benennen Sie diese Richtlinie");
    EXPECT_TRUE(FileExists(StyleFile("noname.tqstyle")));

    for (const char* bad : {"../draussen", "a/b", "..\\x"}) {
        seams_.messages.clear();
        seams_.textAnswers.push_back(bad);
        QTest::mouseClick(Find<QLabel>("Image39"), Qt::LeftButton);
        EXPECT_EQ(seams_.messages.size(), 1U) << bad;
        EXPECT_EQ(state_.Settings.GetSetting("tqstyle", ""), "noname.tqstyle") << bad;
    }
    EXPECT_FALSE(QFileInfo::exists(folder_.Path().c_str() + QStringLiteral("draussen.tqstyle")));
}

// Showing the page reads the style the setting names and fills the grid, the options and the
// quick preview of the sample article from it.
TEST_F(StylePageFilesTest, ShowingThePageLoadsTheNamedStyle) {
    CitationStyleTable style;
    style.Cell(kBookTemplate, kTemplateField, 1) = "Titel";
    style.Cell(kArticleTemplate, kTemplateField, 1) = "Autor";
    style.Cell(kArticleTemplate, kTemplateTextAfter, 1) = ": ";
    style.Cell(kArticleTemplate, kTemplateField, 2) = "Titel";
    style.Option(kNamensFormat) = "Kestrin, H.A.";
    EnsureStyleFolder(state_);
    SaveCitationStyle(style, StyleFile("Kurz.tqstyle"));
    state_.Settings.SetSetting("tqstyle", "Kurz.tqstyle");
    state_.StyleModified = true;

    page_.StyleSeiteShow();

    EXPECT_EQ(state_.StyleTable, style);
    EXPECT_EQ(GridText(kTemplateField, 1), "Titel");
    EXPECT_EQ(Find<QTabWidget>("RegisterPtyp")->currentIndex(), 0);
    EXPECT_EQ(Find<QLabel>("LabelNameRichtlinie")->text(), "Zitierrichtlinie: Kurz.tqstyle");
    EXPECT_EQ(Find<QLabel>("LabelVorschau")->text().toStdString(), FillStyleSample(style));
    EXPECT_EQ(Find<QLabel>("LabelVorschau")->text(), "Kestrin, H.A.: The Market for Quindles");
    EXPECT_FALSE(state_.StyleModified);
}

// "Öffnen" cancelled opens nothing; a style chosen outside the style folder is copied in and
// becomes the style in use.
TEST_F(StylePageFilesTest, OpeningAStyleFromElsewhereTakesItIn) {
    page_.StyleSeiteShow();
    QTest::mouseClick(Find<QLabel>("Image18"), Qt::LeftButton);
    ASSERT_EQ(seams_.fileDialogs.size(), 1U);
    EXPECT_EQ(seams_.fileDialogs[0].second, folder_.Path() + "tqstyles/");
    EXPECT_EQ(state_.Settings.GetSetting("tqstyle", "unset"), "unset");

    CitationStyleTable style;
    style.Cell(kBookTemplate, kTemplateTextBefore, 1) = "von draussen";
    SaveCitationStyle(style, folder_.File("Fremd.tqstyle"));
    seams_.pickedFile.file = folder_.File("Fremd.tqstyle");
    QTest::mouseClick(Find<QLabel>("LabelOeffnen"), Qt::LeftButton);

    EXPECT_TRUE(FileExists(StyleFile("Fremd.tqstyle")));
    EXPECT_EQ(state_.Settings.GetSetting("tqstyle", ""), "Fremd.tqstyle");
    EXPECT_EQ(state_.StyleTable, style);
    EXPECT_EQ(GridText(kTemplateTextBefore, 1), "von draussen");
}

// A style chosen elsewhere whose name a different style of the folder has replaces it only after
// "Ja"; after "Nein" both files and the style in use stay. An equal file is not asked about.
TEST_F(StylePageFilesTest, OpeningAStyleFromElsewhereAsksBeforeReplacingOne) {
    CitationStyleTable own;
    own.Cell(kBookTemplate, kTemplateTextBefore, 1) = "eigen";
    EnsureStyleFolder(state_);
    SaveCitationStyle(own, StyleFile("Fremd.tqstyle"));
    state_.Settings.SetSetting("tqstyle", "Fremd.tqstyle");
    page_.StyleSeiteShow();
    CitationStyleTable other;
    other.Cell(kBookTemplate, kTemplateTextBefore, 1) = "von draussen";
    SaveCitationStyle(other, folder_.File("Fremd.tqstyle"));
    const std::string ownBytes = ReadWholeFile(StyleFile("Fremd.tqstyle"));
    seams_.pickedFile.file = folder_.File("Fremd.tqstyle");

    seams_.answers.push_back(false);
    QTest::mouseClick(Find<QLabel>("Image18"), Qt::LeftButton);
    ASSERT_EQ(seams_.questions.size(), 1U);
    EXPECT_EQ(seams_.questions[0].text, ReplaceStyleQuestion("Fremd.tqstyle"));
    EXPECT_FALSE(seams_.questions[0].defaultYes);
    EXPECT_EQ(ReadWholeFile(StyleFile("Fremd.tqstyle")), ownBytes);
    EXPECT_EQ(state_.StyleTable, own);
    EXPECT_EQ(GridText(kTemplateTextBefore, 1), "eigen");

    seams_.answers.push_back(true);
    QTest::mouseClick(Find<QLabel>("Image18"), Qt::LeftButton);
    EXPECT_EQ(seams_.questions.size(), 2U);
    EXPECT_EQ(ReadWholeFile(StyleFile("Fremd.tqstyle")),
              ReadWholeFile(folder_.File("Fremd.tqstyle")));
    EXPECT_EQ(state_.StyleTable, other);
    EXPECT_EQ(GridText(kTemplateTextBefore, 1), "von draussen");

    QTest::mouseClick(Find<QLabel>("Image18"), Qt::LeftButton);
    EXPECT_EQ(seams_.questions.size(), 2U) << "the same file again is not asked about";
}

// A save that fails tells why and leaves the label with the name of the style still in use.
TEST_F(StylePageFilesTest, AFailedSaveKeepsTheNameShown) {
    EnsureStyleFolder(state_);
    SaveCitationStyle(CitationStyleTable(), StyleFile("Alt.tqstyle"));
    state_.Settings.SetSetting("tqstyle", "Alt.tqstyle");
    page_.StyleSeiteShow();
    {
        test::UnwritableFolder locked(folder_.Path() + "tqstyles");
        seams_.textAnswers.push_back("Neu");
        QTest::mouseClick(Find<QLabel>("Image39"), Qt::LeftButton);
    }
    EXPECT_EQ(seams_.messages.size(), 1U);
    EXPECT_FALSE(FileExists(StyleFile("Neu.tqstyle")));
    EXPECT_EQ(state_.Settings.GetSetting("tqstyle", ""), "Alt.tqstyle");
    EXPECT_EQ(Find<QLabel>("LabelNameRichtlinie")->text(), "Zitierrichtlinie: Alt.tqstyle");
}

// "Neu" empties the grid and the style's name but leaves the style itself until the next edit.
TEST_F(StylePageFilesTest, NewEmptiesTheGridAndTheName) {
    state_.StyleTable.Cell(kBookTemplate, kTemplateField, 1) = "Autor";
    state_.Settings.SetSetting("tqstyle", "AER.tqstyle");
    page_.StyleSeiteShow();
    QTest::mouseClick(Find<QLabel>("Image22"), Qt::LeftButton);

    EXPECT_EQ(GridText(kTemplateField, 1), "");
    EXPECT_EQ(Find<QLabel>("LabelNameRichtlinie")->text(), "Zitierrichtlinie");
    EXPECT_EQ(state_.Settings.GetSetting("tqstyle", "unset"), "");
    EXPECT_EQ(state_.StyleTable.Cell(kBookTemplate, kTemplateField, 1), "Autor");
    EXPECT_FALSE(state_.StyleModified);

    TypeIntoGrid(kTemplateField, 2, QStringLiteral("Jahr"));
    EXPECT_EQ(state_.StyleTable.Cell(kBookTemplate, kTemplateField, 1), "");
}

// "Exakt" writes the preview of the shown tab's references and opens it.
TEST_F(StylePageFilesTest, TheExactPreviewIsWrittenAndOpened) {
    state_.AllocateTables(5);
    state_.ReferenceTable.Cell(2, kRefId) = "2";
    state_.ReferenceTable.Cell(2, kRefTitle) = "Quindles";
    state_.ReferenceTable.Cell(2, kRefType) = "Buch";
    state_.StyleTable.Cell(kBookTemplate, kTemplateField, 1) = "Titel";
    page_.StyleSeiteShow();
    QTest::mouseClick(Find<QLabel>("Image28"), Qt::LeftButton);

    ASSERT_EQ(seams_.opened.size(), 1U);
    EXPECT_EQ(seams_.opened[0], folder_.File("appendix.rtf"));
    const std::vector<std::string> lines = ReadTextLines(folder_.File("appendix.rtf"));
    EXPECT_EQ(lines, (std::vector<std::string>{"{\\rtf1\\ansi ", "\\par {Quindles}", "\\par }"}));
}

}  // namespace
}  // namespace tq
