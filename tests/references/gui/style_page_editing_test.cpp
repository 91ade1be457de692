#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>

#include "references/gui/style_page_fixture.h"

namespace tq {
namespace {

using StylePageEditingTest = test::StylePageFixture;

// "F3" and the like; built by appending, which this compiler's overlap warning accepts.
std::string Numbered(const char* prefix, int number) {
    std::string text(prefix);
    text += std::to_string(number);
    return text;
}

constexpr const char* kLeaveQuestion =
    "Sie haben die Zitierrichtlinie verändert.Sollen die Änderungen gespeichert werden?";

// A cell typed into on the "Artikel" tab goes into that template at once and marks the style as
// edited; leaving the page then asks, and "Nein" saves nothing.
TEST_F(StylePageEditingTest, AnEditedCellGoesIntoTheShownTemplateAndLeavingAsks) {
    page_.StyleSeiteShow();
    Find<QTabWidget>("RegisterPtyp")->setCurrentIndex(1);
    TypeIntoGrid(kTemplateTextBefore, 3, QStringLiteral("In: "));

    EXPECT_EQ(state_.StyleTable.Cell(kArticleTemplate, kTemplateTextBefore, 3), "In: ");
    EXPECT_EQ(state_.StyleTable.Cell(kBookTemplate, kTemplateTextBefore, 3), "");
    EXPECT_TRUE(state_.StyleModified);

    page_.StyleSeiteExit();
    ASSERT_EQ(seams_.questions.size(), 1U);
    EXPECT_EQ(seams_.questions[0].text, kLeaveQuestion);
    EXPECT_TRUE(seams_.questions[0].defaultYes);
    EXPECT_TRUE(seams_.textQuestions.empty());
}

// Any key typed in the grid counts as an edit; an unchanged page asks nothing on leaving.
TEST_F(StylePageEditingTest, AKeyTypedInTheGridCountsAsAnEdit) {
    page_.StyleSeiteShow();
    page_.StyleSeiteExit();
    EXPECT_TRUE(seams_.questions.empty());

    QTest::keyClick(Grid(), Qt::Key_Down);
    EXPECT_TRUE(state_.StyleModified);
    seams_.answers.push_back(true);
    page_.StyleSeiteExit();
    ASSERT_EQ(seams_.textQuestions.size(), 1U);
    EXPECT_EQ(seams_.textQuestions[0].caption, "Zitierrichtlinie");
    EXPECT_EQ(seams_.textQuestions[0].prompt, "Name:");
    EXPECT_EQ(seams_.textQuestions[0].defaultText, "AER.tqstyle");
}

// A key typed into a cell's editor counts at once, before the editor closes.
TEST_F(StylePageEditingTest, AKeyTypedIntoACellEditorCountsAsAnEdit) {
    page_.StyleSeiteShow();
    Grid()->editItem(Grid()->item(0, kTemplateTextBefore));
    auto* editor = Grid()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A);
    EXPECT_TRUE(state_.StyleModified);
}

// The Enter that confirms the name of a style being saved is pressed in the name box and
// released where the focus returns, in the grid: the style just saved stays unchanged, and
// leaving the page asks nothing.
TEST_F(StylePageEditingTest, TheEnterThatConfirmedTheNameOfASavedStyleIsNoEdit) {
    page_.StyleSeiteShow();
    TypeIntoGrid(kTemplateField, 1, QStringLiteral("Autor"));
    ASSERT_TRUE(state_.StyleModified);
    QLineEdit nameBox;
    QTest::keyPress(&nameBox, Qt::Key_Return);
    seams_.textAnswers.push_back("Mein Stil");
    QTest::mouseClick(Find<QLabel>("Image39"), Qt::LeftButton);
    QTest::keyRelease(Grid(), Qt::Key_Return);

    EXPECT_FALSE(state_.StyleModified);
    page_.StyleSeiteExit();
    EXPECT_TRUE(seams_.questions.empty());
    EXPECT_EQ(seams_.textQuestions.size(), 1U);
}

// Options are part of the style: a changed one is offered for saving as well; filling the
// controls when the page is shown is no change.
TEST_F(StylePageEditingTest, AChangedOptionAlsoCountsAsAnEdit) {
    state_.StyleTable.Option(kEtal) = " u.a.";
    state_.StyleTable.Option(kAnhangAlleAutoren) = "true";
    page_.StyleSeiteShow();
    EXPECT_EQ(Find<QLineEdit>("etal")->text(), " u.a.");
    EXPECT_TRUE(Find<QCheckBox>("AnhangAlleAutoren")->isChecked());
    EXPECT_FALSE(state_.StyleModified);

    Find<QCheckBox>("LetztenNamenUmdrehen")->click();
    EXPECT_TRUE(state_.StyleModified);

    page_.StyleSeiteShow();
    Find<QComboBox>("NamensFormat")->setCurrentIndex(6);
    EXPECT_EQ(state_.StyleTable.Option(kNamensFormat), "H. A. Kestrin");
    EXPECT_TRUE(state_.StyleModified);
}

// Clicking a cell of the field or the format column brings up its menu at the mouse; the item
// chosen goes into the current row, "-------" and "normal" empty it.
TEST_F(StylePageEditingTest, TheMenusFillTheFieldAndFormatCellsOfTheCurrentRow) {
    page_.show();
    page_.StyleSeiteShow();
    const QRect fieldCell = Grid()->visualItemRect(Grid()->item(1, kTemplateField));
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, fieldCell.center());
    EXPECT_TRUE(Find<QMenu>("MenuFelder")->isVisible());
    Find<QMenu>("MenuFelder")->hide();

    ChooseMenuItem("MenuFelder", "FeldJahr");
    EXPECT_EQ(GridText(kTemplateField, 2), "Jahr");
    EXPECT_EQ(state_.StyleTable.Cell(kBookTemplate, kTemplateField, 2), "Jahr");

    const QRect formatCell = Grid()->visualItemRect(Grid()->item(1, kTemplateFormat));
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, formatCell.center());
    EXPECT_TRUE(Find<QMenu>("MenuFormat")->isVisible());
    Find<QMenu>("MenuFormat")->hide();
    ChooseMenuItem("MenuFormat", "FormatKursiv");
    EXPECT_EQ(state_.StyleTable.Cell(kBookTemplate, kTemplateFormat, 2), "kursiv");

    ChooseMenuItem("MenuFormat", "FormatNormal");
    SelectGridCell(kTemplateField, 2);
    ChooseMenuItem("MenuFelder", "FeldLeer");
    EXPECT_EQ(state_.StyleTable.Cell(kBookTemplate, kTemplateFormat, 2), "");
    EXPECT_EQ(state_.StyleTable.Cell(kBookTemplate, kTemplateField, 2), "");
}

// "Leerzeile einfügen" moves the rows from the current one down by one and empties it; the last
// row falls off, and on the last row only that row is emptied.
TEST_F(StylePageEditingTest, AnEmptyRowIsInsertedAtTheCurrentRow) {
    for (int row = 1; row <= kStyleRows; ++row) {
        state_.StyleTable.Cell(kBookTemplate, kTemplateField, row) = Numbered("F", row);
        state_.StyleTable.Cell(kBookTemplate, kTemplateTextAfter, row) = Numbered("A", row);
    }
    page_.StyleSeiteShow();
    SelectGridCell(kTemplateField, 3);
    ChooseMenuItem("MenuFelder", "EditorLeerzeile");

    const CitationStyleTable& style = state_.StyleTable;
    EXPECT_EQ(style.Cell(kBookTemplate, kTemplateField, 2), "F2");
    EXPECT_EQ(style.Cell(kBookTemplate, kTemplateField, 3), "");
    EXPECT_EQ(style.Cell(kBookTemplate, kTemplateTextAfter, 3), "");
    EXPECT_EQ(style.Cell(kBookTemplate, kTemplateField, 4), "F3");
    EXPECT_EQ(style.Cell(kBookTemplate, kTemplateTextAfter, 10), "A9");
    EXPECT_TRUE(state_.StyleModified);

    SelectGridCell(kTemplateField, 10);
    ChooseMenuItem("MenuFelder", "EditorLeerzeile");
    EXPECT_EQ(style.Cell(kBookTemplate, kTemplateField, 10), "");
    EXPECT_EQ(style.Cell(kBookTemplate, kTemplateField, 9), "F8");
}

// Each tab shows its own template; switching tabs is no edit.
TEST_F(StylePageEditingTest, EachTabShowsItsTemplate) {
    for (int page = kBookTemplate; page <= kWebPageTemplate; ++page) {
        state_.StyleTable.Cell(page, kTemplateTextBefore, 1) = Numbered("Seite ", page);
    }
    page_.StyleSeiteShow();
    for (int page = kBookTemplate; page <= kWebPageTemplate; ++page) {
        Find<QTabWidget>("RegisterPtyp")->setCurrentIndex(page - 1);
        EXPECT_EQ(GridText(kTemplateTextBefore, 1).toStdString(), Numbered("Seite ", page));
    }
    EXPECT_FALSE(state_.StyleModified);
}

}  // namespace
}  // namespace tq
