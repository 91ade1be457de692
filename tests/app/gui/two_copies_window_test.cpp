#include <QDir>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include "app/gui/fenster_fixture.h"
#include "base/program_error.h"
#include "notes/gui/keyword_picker.h"
#include "notes/gui/outline_tab.h"
#include "notes/keywords.h"
#include "platform/rich_text_memo.h"
#include "references/gui/style_page.h"
#include "references/style_file.h"
#include "storage/outside_change_guard.h"
#include "storage/record_accessors.h"

namespace tq {
namespace {

// Two copies of the program on one data folder: the fixture's window is copy A; copy B is
// started beside it and goes on although A runs.
class TwoCopiesTest : public test::FensterFixture {
  protected:
    TFenster& StartBoth() {
        WriteFileAtomically(folder_.File("i.xml"), test::NotesFileWithNotes(1));
        WriteFileAtomically(folder_.File("l.xml"), test::ReferenceFileWithReferences(1));
        TFenster& a = Start();
        a.StartupTimer();
        copyB_ = std::make_unique<TFenster>(stateB_, seamsB_, place_);
        copyB_->FormCreate();
        copyB_->StartupTimer();
        return a;
    }

    // The user of a copy types into the note shown there.
    static void Type(TFenster& f, ProgramState& state, const QString& text) {
        f.EditorPart()->ShowNote(state.NoteTable.Cell(kNoteRow, kNoteTitle));
        f.EditorPart()->Editor()->SetText(text);
        state.EditorTextChanged = true;
        MarkModified(state, RecordKind::kNote);
    }

    std::string Notes() const { return ReadWholeFile(state_.NotesFilePath()); }

    void ExpectOutlineWrittenOverOnlyAfterAsking(bool fileAtStart);
    void ExpectStyleWrittenOverOnlyAfterAsking(bool fileAtStart);

    static constexpr int kNoteRow = 51;
    test::FakeSeams seamsB_;
    ProgramState stateB_;
    std::unique_ptr<TFenster> copyB_;
};

TEST_F(TwoCopiesTest, ACopyNeverWritesOverWhatTheOtherSavedWithoutAsking) {
    TFenster& a = StartBoth();
    TFenster& b = *copyB_;
    // B was asked whether to go on, and went on.
    ASSERT_EQ(seamsB_.questions.size(), 1u);
    b.show();

    Type(a, state_, QStringLiteral("AAAA"));
    a.IconAllesSpeichernClick();
    // Closing A gives the lock back while B still runs.
    ASSERT_TRUE(a.close());
    ASSERT_NE(Notes().find("AAAA"), std::string::npos);

    Type(b, stateB_, QStringLiteral("BBBB"));
    // "Nein": B writes nothing, keeps its text and stays open.
    EXPECT_FALSE(b.close());
    ASSERT_EQ(seamsB_.questions.size(), 2u);
    EXPECT_EQ(seamsB_.questions[1].text, OutsideChangeQuestion(stateB_.NotesFilePath()));
    EXPECT_NE(Notes().find("AAAA"), std::string::npos);
    EXPECT_EQ(Notes().find("BBBB"), std::string::npos);
    EXPECT_TRUE(b.isVisible());
    ASSERT_EQ(seamsB_.messages.size(), 1u);
    EXPECT_NE(seamsB_.messages[0].find("bleibt geöffnet"), std::string::npos);
    EXPECT_TRUE(stateB_.NotesModified);

    // The same at F5, where the program goes on anyway.
    EXPECT_THROW(b.IconAllesSpeichernClick(), SaveDeclined);
    EXPECT_EQ(Notes().find("BBBB"), std::string::npos);

    // "Ja": B's text replaces A's, as the user chose.
    seamsB_.answers = {true};
    EXPECT_TRUE(b.close());
    EXPECT_NE(Notes().find("BBBB"), std::string::npos);
}

TEST_F(TwoCopiesTest, AKeywordAddedOrRemovedInOneCopyKeepsWhatTheOtherSaved) {
    WriteFileAtomically(folder_.File("key.dat"), std::string("Recht\r\nStaat\r\n"));
    TFenster& a = StartBoth();
    TFenster& b = *copyB_;
    a.show();
    b.show();

    seams_.textAnswers = {"Alpha"};
    a.KeywordPart()->Image6Click();
    seamsB_.textAnswers = {"Beta"};
    b.KeywordPart()->Image6Click();
    seamsB_.textAnswers = {"Recht"};
    b.KeywordPart()->Image8Click();

    std::vector<std::string> saved = SplitKeywordLines(ReadWholeFile(folder_.File("key.dat")));
    SortKeywords(saved);
    EXPECT_EQ(saved, (std::vector<std::string>{"Alpha", "Beta", "Staat"}));
    // Nobody was asked: both changes were kept.
    EXPECT_EQ(seamsB_.questions.size(), 1u);
    // A's next change keeps B's, too.
    seams_.textAnswers = {"Gamma"};
    a.KeywordPart()->Image6Click();
    saved = SplitKeywordLines(ReadWholeFile(folder_.File("key.dat")));
    SortKeywords(saved);
    EXPECT_EQ(saved, (std::vector<std::string>{"Alpha", "Beta", "Gamma", "Staat"}));
}

// Whether the outline file was there when both copies started or only the other copy made it.
void TwoCopiesTest::ExpectOutlineWrittenOverOnlyAfterAsking(bool fileAtStart) {
    if (fileAtStart) {
        WriteFileAtomically(folder_.File("ideen.tree"), std::string("Start\r\n"));
    }
    TFenster& a = StartBoth();
    TFenster& b = *copyB_;
    a.IconGliederungKleinClick();
    b.IconGliederungKleinClick();
    b.show();
    const size_t questionsBefore = seamsB_.questions.size();

    a.OutlinePart()->AddNodeBelowSelection("Alpha");
    ASSERT_TRUE(a.close());
    const std::string byA = ReadWholeFile(folder_.File("ideen.tree"));
    ASSERT_NE(byA.find("Alpha"), std::string::npos);

    // "Nein": B writes nothing and keeps its node, also at the close, which stays open.
    EXPECT_THROW(b.OutlinePart()->AddNodeBelowSelection("Beta"), SaveDeclined);
    ASSERT_EQ(seamsB_.questions.size(), questionsBefore + 1);
    EXPECT_EQ(seamsB_.questions.back().text, OutsideChangeQuestion(folder_.File("ideen.tree")));
    EXPECT_EQ(ReadWholeFile(folder_.File("ideen.tree")), byA);
    EXPECT_FALSE(b.close());
    EXPECT_EQ(ReadWholeFile(folder_.File("ideen.tree")), byA);
    EXPECT_TRUE(b.isVisible());

    // "Ja": B's outline replaces A's, as the user chose.
    seamsB_.answers = {true};
    EXPECT_TRUE(b.close());
    EXPECT_NE(ReadWholeFile(folder_.File("ideen.tree")).find("Beta"), std::string::npos);
}

TEST_F(TwoCopiesTest, AnOutlineTheOtherCopySavedIsWrittenOverOnlyAfterAsking) {
    ExpectOutlineWrittenOverOnlyAfterAsking(true);
}

TEST_F(TwoCopiesTest, AnOutlineTheOtherCopyCreatedIsWrittenOverOnlyAfterAsking) {
    ExpectOutlineWrittenOverOnlyAfterAsking(false);
}

// The user of a copy types into the shown template of the style page and saves it as "Eigen".
void EditAndSaveStyle(TFenster& f, test::FakeSeams& seams, const char* text) {
    test::FindNamed<QTableWidget>(*f.StylePart(), "Tabelle")
        ->item(0, kTemplateTextAfter)
        ->setText(QString::fromUtf8(text));
    seams.textAnswers = {"Eigen.tqstyle"};
    QTest::mouseClick(test::FindNamed<QLabel>(*f.StylePart(), "LabelSpeichern"), Qt::LeftButton);
}

// Whether the style file was there when both copies started or only the other copy saved it.
void TwoCopiesTest::ExpectStyleWrittenOverOnlyAfterAsking(bool fileAtStart) {
    const std::string path = folder_.Path() + "tqstyles/Eigen.tqstyle";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder_.Path() + "tqstyles")));
    if (fileAtStart) {
        SaveCitationStyle(CitationStyleTable(), path);
        StoreSettings({{"tqstyle", "Eigen.tqstyle"}});
    }
    TFenster& a = StartBoth();
    TFenster& b = *copyB_;
    a.show();
    b.show();
    a.ImageQuelleClick();
    b.ImageQuelleClick();
    const size_t questionsBefore = seamsB_.questions.size();

    EditAndSaveStyle(a, seams_, "AAAA");
    const std::string byA = ReadWholeFile(path);
    ASSERT_NE(byA.find("AAAA"), std::string::npos);

    // "Nein": B writes nothing and keeps its edit.
    EditAndSaveStyle(b, seamsB_, "BBBB");
    ASSERT_EQ(seamsB_.questions.size(), questionsBefore + 1);
    EXPECT_EQ(seamsB_.questions.back().text,
              fileAtStart ? OutsideChangeQuestion(path) : ReplaceStyleQuestion("Eigen.tqstyle"));
    EXPECT_EQ(ReadWholeFile(path), byA);
    EXPECT_TRUE(stateB_.StyleModified);

    // "Ja": B's style replaces A's, as the user chose.
    seamsB_.answers = {true};
    EditAndSaveStyle(b, seamsB_, "BBBB");
    EXPECT_NE(ReadWholeFile(path).find("BBBB"), std::string::npos);
}

TEST_F(TwoCopiesTest, AStyleTheOtherCopySavedIsWrittenOverOnlyAfterAsking) {
    ExpectStyleWrittenOverOnlyAfterAsking(true);
}

TEST_F(TwoCopiesTest, AStyleTheOtherCopyCreatedIsWrittenOverOnlyAfterAsking) {
    ExpectStyleWrittenOverOnlyAfterAsking(false);
}

}  // namespace
}  // namespace tq
