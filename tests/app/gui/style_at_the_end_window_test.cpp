#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include "app/gui/fenster_fixture.h"
#include "references/gui/style_page.h"
#include "references/style_file.h"
#include "storage/outside_change_guard.h"

namespace tq {
namespace {

// A started window whose style "Eigen" the user edits on the style page; `leaveFirst` leaves the
// page with "Nein" before the window ends, so the edit is still in use but no longer shown.
class StyleAtTheEndTest : public test::FensterFixture {
  protected:
    TFenster& StartAndEditTheStyle(bool leaveFirst) {
        QDir().mkpath(QString::fromStdString(folder_.Path() + "tqstyles"));
        SaveCitationStyle(CitationStyleTable(), StylePath());
        savedBefore_ = ReadWholeFile(StylePath());
        StoreSettings({{"tqstyle", "Eigen.tqstyle"}});
        TFenster& f = StartEmpty();
        f.show();
        f.ImageQuelleClick();
        test::FindNamed<QTableWidget>(*f.StylePart(), "Tabelle")
            ->item(0, kTemplateTextAfter)
            ->setText(QStringLiteral("Zuletzt"));
        if (leaveFirst) {
            f.ButtonDialogAbbruchClick();
        }
        seams_.questions.clear();
        return f;
    }

    std::string StylePath() const { return folder_.Path() + "tqstyles/Eigen.tqstyle"; }
    bool StyleFileHoldsTheEdit() const {
        return ReadWholeFile(StylePath()).find("Zuletzt") != std::string::npos;
    }
    void ExpectTheLeavingQuestionOnce() const {
        ASSERT_EQ(seams_.questions.size(), 1U);
        EXPECT_EQ(seams_.questions[0].text, kLeavingQuestion);
        EXPECT_TRUE(seams_.questions[0].defaultYes);
    }

    static constexpr const char* kLeavingQuestion =
        "Sie haben die Zitierrichtlinie verändert.Sollen die Änderungen gespeichert werden?";
    std::string savedBefore_;
};

// The page still shown when the program ends, or left before with "Nein".
class StyleEditAtTheEndTest : public StyleAtTheEndTest, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(PageShownOrLeft, StyleEditAtTheEndTest, testing::Bool());

// Closing asks about an edited style as leaving its page does, whether the page is still shown or
// was left without saving: "Ja" saves it under the name the user confirms, "Nein" closes without.
TEST_P(StyleEditAtTheEndTest, ClosingAsksAndSavesTheStyleOnYes) {
    TFenster& f = StartAndEditTheStyle(GetParam());
    seams_.answers = {true};
    seams_.textAnswers = {"Eigen.tqstyle"};
    EXPECT_TRUE(f.close());
    ExpectTheLeavingQuestionOnce();
    EXPECT_TRUE(StyleFileHoldsTheEdit());
    EXPECT_EQ(ReadWholeFile(folder_.File("sessionid.lock")), "0\r\n");
}

TEST_F(StyleAtTheEndTest, NoAtCloseDropsTheStyleEditAndCloses) {
    TFenster& f = StartAndEditTheStyle(false);
    seams_.answers = {false};
    EXPECT_TRUE(f.close());
    ExpectTheLeavingQuestionOnce();
    EXPECT_EQ(ReadWholeFile(StylePath()), savedBefore_);
    EXPECT_EQ(ReadWholeFile(folder_.File("sessionid.lock")), "0\r\n");
}

// "Ja" and then a cancelled name saves nothing, so the window stays open with the edit.
TEST_F(StyleAtTheEndTest, ACancelledStyleNameAtCloseKeepsTheWindowOpen) {
    TFenster& f = StartAndEditTheStyle(true);
    seams_.answers = {true};
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(state_.StyleModified);
    EXPECT_EQ(ReadWholeFile(StylePath()), savedBefore_);
    EXPECT_TRUE(seams_.messages.empty());
}

// A style save that fails at close names the style file and keeps the window open with the edit;
// the next close asks again and saves it.
TEST_F(StyleAtTheEndTest, AFailingStyleSaveAtCloseNamesTheFileAndKeepsTheWindowOpen) {
    TFenster& f = StartAndEditTheStyle(false);
    // A folder in the file's place makes every write of it fail.
    QFile::remove(QString::fromStdString(StylePath()));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(StylePath())));
    seams_.answers = {true};
    seams_.textAnswers = {"Eigen.tqstyle"};
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(seams_.messages.size(), 1U);
    EXPECT_NE(seams_.messages[0].find("Eigen.tqstyle\" konnte nicht gespeichert"),
              std::string::npos);
    EXPECT_NE(seams_.messages[0].find("bleibt geöffnet"), std::string::npos);
    EXPECT_TRUE(state_.StyleModified);

    ASSERT_TRUE(QDir(QString::fromStdString(StylePath())).removeRecursively());
    seams_.questions.clear();
    seams_.answers = {true};
    seams_.textAnswers = {"Eigen.tqstyle"};
    EXPECT_TRUE(f.close());
    ExpectTheLeavingQuestionOnce();
    EXPECT_TRUE(StyleFileHoldsTheEdit());
}

// At the end of the session nothing is asked: an edited style is written to the file of its
// name, whether its page is shown or not, and the program ends.
TEST_P(StyleEditAtTheEndTest, TheEndOfTheSessionWritesTheStyleWithoutAsking) {
    TFenster& f = StartAndEditTheStyle(GetParam());
    f.ApplicationSessionEnded();
    EXPECT_TRUE(seams_.questions.empty());
    EXPECT_TRUE(StyleFileHoldsTheEdit());
    EXPECT_EQ(seams_.askedToEnd, 1);
}

// A style file another program changed meanwhile is written over at the end of the session only
// after asking, as at every style save; "Nein" keeps the program open with the edit.
TEST_F(StyleAtTheEndTest, TheEndOfTheSessionAsksBeforeWritingOverAStyleChangedOutside) {
    TFenster& f = StartAndEditTheStyle(true);
    CitationStyleTable other;
    other.Cell(kBookTemplate, kTemplateField, 1) = "Jahr";
    SaveCitationStyle(other, StylePath());
    const std::string byOther = ReadWholeFile(StylePath());
    f.ApplicationSessionEnded();
    ASSERT_EQ(seams_.questions.size(), 1U);
    EXPECT_EQ(seams_.questions[0].text, OutsideChangeQuestion(StylePath()));
    EXPECT_EQ(ReadWholeFile(StylePath()), byOther);
    EXPECT_EQ(seams_.askedToEnd, 0);
    EXPECT_TRUE(state_.StyleModified);
}

// A style without a name (after "Neu") has no file to go to: the end of the session drops its
// edit without asking and ends.
TEST_F(StyleAtTheEndTest, TheEndOfTheSessionDropsAnEditOfAStyleWithoutAName) {
    TFenster& f = StartAndEditTheStyle(false);
    QTest::mouseClick(test::FindNamed<QLabel>(*f.StylePart(), "LabelNeu"), Qt::LeftButton);
    test::FindNamed<QTableWidget>(*f.StylePart(), "Tabelle")
        ->item(0, kTemplateTextAfter)
        ->setText(QStringLiteral("Namenlos"));
    f.ApplicationSessionEnded();
    EXPECT_TRUE(seams_.questions.empty());
    EXPECT_EQ(ReadWholeFile(StylePath()), savedBefore_);
    EXPECT_EQ(seams_.askedToEnd, 1);
}

}  // namespace
}  // namespace tq
