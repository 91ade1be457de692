/*
 * Runs the keyword picker inside a full TFenster from FensterFixture: key.dat is read at start,
 * the small keyword icon opens the picker, a list click inserts the keyword at the editor caret
 * and into the note's stored text, and closing hands focus back to the search input.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "app/gui/fenster_fixture.h"
#include "notes/gui/keyword_picker.h"
#include "platform/rich_text_memo.h"

namespace tq {
namespace {

using test::FindNamed;

class KeywordsWindowTest : public test::FensterFixture {};

TEST_F(KeywordsWindowTest, TheIconOpensThePickerThatInsertsIntoTheShownNote) {
    WriteFileAtomically(folder_.File("key.dat"), std::string("Pflicht\r\nEthik und Moral\r\n"));
    TFenster& f = StartEmpty();
    // The list holds each line's first word, sorted.
    EXPECT_EQ(state_.KeywordList, (std::vector<std::string>{"Ethik", "Pflicht"}));
    AddNote(1, "Kant", "Vernunft Pflicht", "202401010101");
    f.SearchPart()->AlleAnzeigenClick();
    test::ListeOf(f)->SetRow(0);
    f.TimerTimer();
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));

    QTest::mouseClick(FindNamed<QLabel>(f, "IconSchlagwortKlein"), Qt::LeftButton);
    ASSERT_TRUE(f.KeywordPart()->isVisible());
    auto* list = FindNamed<QListWidget>(*f.KeywordPart(), "ListeSchlagwoerter");
    // "Pflicht" is already in the note's text, so only "Ethik" is offered.
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "Ethik");

    f.EditorPart()->Editor()->SetCaretPosition(0);
    list->setCurrentRow(0);
    f.KeywordPart()->ListeSchlagwoerterClick();
    // Inserted at caret 0 and followed by a blank.
    EXPECT_EQ(f.EditorPart()->Editor()->Text(), "Ethik Vernunft Pflicht");
    EXPECT_EQ(state_.NoteTable.Cell(1, kNoteText), "Ethik Vernunft Pflicht");
    EXPECT_TRUE(FindNamed<QLineEdit>(*f.KeywordPart(), "frag")->hasFocus());

    f.KeywordPart()->AddKeywordsWegClick();
    EXPECT_TRUE(f.KeywordPart()->isHidden());
    EXPECT_TRUE(test::SuchEingabeOf(f)->hasFocus());
}

}  // namespace
}  // namespace tq
