/*
 * Tests KeywordPicker, a panel placed on a page widget, with a temporary data folder for key.dat,
 * FakeSeams for questions and messages, and FakePickerWindow for the editor text and insertions.
 * Opening with IconSchlagwortClick commits the editor, sorts KeywordList ignoring case and offers
 * the first word of each keyword the editor text lacks; the filter box narrows that offer.
 * Image6Click and Image8Click ask for a keyword to add or remove and rewrite key.dat with CRLF
 * lines; a failed write leaves the addition in memory and the panel unchanged.
 */
#include "notes/gui/keyword_picker.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "base/program_error.h"
#include "storage/text_file.h"
#include "support/fake_seams.h"
#include "support/find_named.h"
#include "support/temp_folder.h"
#include "support/unwritable_files.h"

namespace tq {
namespace {

using test::FindNamed;

// Records what the picker asks of its window; the editor text is what the test sets.
struct FakePickerWindow : KeywordPickerWindow {
    void CommitEditedText() override { ++commits; }
    std::string EditorText() const override { return editorText; }
    void InsertKeywordAtCaret(const std::string& keyword) override { inserted.push_back(keyword); }
    int SearchTabsWidth() const override { return 400; }
    void FocusSearchBox() override { ++searchBoxFocused; }

    int commits = 0;
    std::string editorText;
    std::vector<std::string> inserted;
    int searchBoxFocused = 0;
};

class KeywordPickerTest : public testing::Test {
  protected:
    KeywordPickerTest() {
        // key.dat is read and written inside the temporary folder only.
        state_.DataFolder = folder_.Path();
        page_.resize(800, 600);
    }

    std::vector<std::string> Offered() {
        std::vector<std::string> words;
        for (int i = 0; i < List()->count(); ++i) {
            words.push_back(List()->item(i)->text().toStdString());
        }
        return words;
    }
    QListWidget* List() { return FindNamed<QListWidget>(*picker_, "ListeSchlagwoerter"); }
    QLineEdit* Filter() { return FindNamed<QLineEdit>(*picker_, "frag"); }
    void TypeFilter(const QString& text) {
        // setText sends no key event, so the key-up handler is called by hand.
        Filter()->setText(text);
        picker_->fragKeyUp();
    }
    std::string KeyDat() { return ReadWholeFile(folder_.File("key.dat")); }

    test::TempFolder folder_;
    ProgramState state_;
    test::FakeSeams seams_;
    FakePickerWindow window_;
    QWidget page_;
    // The page is the Qt parent and deletes the picker; page_ is declared first so it exists when
    // the picker is built.
    KeywordPicker* picker_ = new KeywordPicker(state_, seams_, window_, &page_);
};

TEST_F(KeywordPickerTest, ShowsItsControlsUnderTheirNamesAndStartsHidden) {
    EXPECT_EQ(picker_->objectName(), "PanelAddKeyword");
    EXPECT_EQ(picker_->size(), QSize(260, 420));
    // Showing the page leaves the picker hidden until it is opened.
    page_.show();
    EXPECT_TRUE(picker_->isHidden());

    auto* caption = FindNamed<QLabel>(*picker_, "Label5");
    EXPECT_EQ(caption->text(), "Schlagwörter (F6)");
    EXPECT_TRUE(caption->font().bold());
    EXPECT_EQ(FindNamed<QLabel>(*picker_, "Alles1")->toolTip(), "Suche löschen (alle anzeigen)");
    EXPECT_EQ(FindNamed<QLabel>(*picker_, "Image6")->toolTip(), "neues Schlagwort definieren");
    EXPECT_EQ(FindNamed<QLabel>(*picker_, "Image8")->toolTip(), "Schlagwort entfernen");
    EXPECT_EQ(FindNamed<QPushButton>(*picker_, "Button2")->text(), "OK");
    FindNamed<QLabel>(*picker_, "AddKeywordsWeg");
    FindNamed<QLineEdit>(*picker_, "frag");
    EXPECT_TRUE(FindNamed<QListWidget>(*picker_, "ListeSchlagwoerter")->isSortingEnabled());
}

TEST_F(KeywordPickerTest, OpensWithWhatTheTextLacksAndFilters) {
    state_.KeywordList = {"Thema", "Messung", "art", "Methode qualitativ"};
    window_.editorText = "Der Start";
    page_.show();
    // Filled beforehand so the opening must clear it.
    Filter()->setText("alt");
    picker_->IconSchlagwortClick();

    EXPECT_EQ(window_.commits, 1);
    // The list is sorted in place ignoring case, which puts "art" first.
    EXPECT_EQ(state_.KeywordList,
              (std::vector<std::string>{"art", "Messung", "Methode qualitativ", "Thema"}));
    // "art" is left out because "Der Start" contains it, and "Methode qualitativ" is offered as
    // "Methode".
    EXPECT_EQ(Offered(), (std::vector<std::string>{"Messung", "Methode", "Thema"}));
    EXPECT_TRUE(Filter()->text().isEmpty());
    EXPECT_TRUE(picker_->isVisible());
    EXPECT_EQ(picker_->x(), 280);

    // Filtering ignores case: "ME" keeps "Messung" and "Methode" and drops "Thema".
    TypeFilter("ME");
    EXPECT_EQ(Offered(), (std::vector<std::string>{"Messung", "Methode"}));
    // Emptying the filter keeps the last filtered list.
    TypeFilter("");
    EXPECT_EQ(Offered(), (std::vector<std::string>{"Messung", "Methode"}));
    TypeFilter("x");
    EXPECT_TRUE(Offered().empty());
    // Alles1Click brings back the full offer of three.
    picker_->Alles1Click();
    EXPECT_EQ(Offered().size(), 3U);

    // OK hides the picker and hands focus to the search box.
    FindNamed<QPushButton>(*picker_, "Button2")->click();
    EXPECT_TRUE(picker_->isHidden());
    EXPECT_EQ(window_.searchBoxFocused, 1);
}

TEST_F(KeywordPickerTest, AClickInsertsThePickedKeywordAndEmptiesTheFilter) {
    state_.KeywordList = {"Messung", "Methode"};
    page_.show();
    picker_->IconSchlagwortClick();
    TypeFilter("me");
    List()->setCurrentRow(1);
    // Inserts the picked keyword at the caret and empties the filter box.
    picker_->ListeSchlagwoerterClick();
    EXPECT_EQ(window_.inserted, (std::vector<std::string>{"Methode"}));
    EXPECT_TRUE(Filter()->text().isEmpty());
    // Not rebuilt: the keyword stays offered until the picker opens again.
    EXPECT_EQ(Offered().size(), 2U);
}

TEST_F(KeywordPickerTest, AddsAndRemovesKeywordsAndWritesTheFile) {
    // Without a key.dat the list holds only "dummy".
    picker_->LoadKeywordList();
    ASSERT_EQ(state_.KeywordList, (std::vector<std::string>{"dummy"}));
    page_.show();

    // Five answers: a new keyword, the same one in other case, "x", a cancel and "Methode"; only
    // the first and last are added, and no message is shown.
    seams_.textAnswers = {"Methode qualitativ", "methode qualitativ", "x", std::nullopt, "Methode"};
    for (int i = 0; i < 5; ++i) {
        picker_->Image6Click();
    }
    EXPECT_EQ(seams_.textQuestions.front().caption, "Schlagwort");
    EXPECT_EQ(seams_.textQuestions.front().prompt, "neues Schlagwort:");
    EXPECT_TRUE(seams_.messages.empty());
    EXPECT_EQ(KeyDat(), "dummy\r\nMethode qualitativ\r\nMethode\r\n");
    // The list box sorts as the toolkit does: capitals first.
    EXPECT_EQ(Offered(), (std::vector<std::string>{"Methode", "Methode", "dummy"}));

    seams_.textAnswers = {"METHODE", "fehlt"};
    // "METHODE" removes "Methode", so removal compares without case.
    picker_->Image8Click();
    EXPECT_EQ(seams_.textQuestions.back().caption, "Schlagwort aus der Liste nehmen");
    EXPECT_EQ(seams_.textQuestions.back().prompt, "Schlagwort:");
    // The list was sorted when the picker opened, so the single word comes first.
    EXPECT_EQ(KeyDat(), "dummy\r\nMethode qualitativ\r\n");
    // No match still writes the file anew.
    QFile::remove(QString::fromStdString(folder_.File("key.dat")));
    picker_->Image8Click();
    EXPECT_EQ(KeyDat(), "dummy\r\nMethode qualitativ\r\n");
    EXPECT_EQ(Offered(), (std::vector<std::string>{"Methode", "dummy"}));
}

TEST_F(KeywordPickerTest, AnUnwritableFileKeepsTheAdditionInMemoryOnly) {
    WriteFileAtomically(folder_.File("key.dat"), std::string("Recht\r\n"));
    picker_->LoadKeywordList();
    page_.show();
    picker_->IconSchlagwortClick();
    // The folder stays unwritable for the rest of the test.
    test::UnwritableFolder locked(folder_.Path());
    seams_.textAnswers = {"Staat"};
    // The write failure escapes as FileError, yet KeywordList already holds the new keyword.
    EXPECT_THROW(picker_->Image6Click(), FileError);
    EXPECT_EQ(state_.KeywordList, (std::vector<std::string>{"Recht", "Staat"}));
    // The picker is not rebuilt.
    EXPECT_EQ(Offered(), (std::vector<std::string>{"Recht"}));
    // The file keeps its earlier content.
    EXPECT_EQ(ReadWholeFile(folder_.File("key.dat")), "Recht\r\n");
}

}  // namespace
}  // namespace tq
