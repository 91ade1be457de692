/*
 * Checks the suggestions the form offers while typing. Typing into the author, publisher, place or
 * journal input lists matching values from stored references in a panel whose caption names the
 * kind of value. Enter, Up followed by Enter, or a click takes an entry. The tests also cover how
 * picking or entering a publisher fills the place, what hides the panel, and how values typed into
 * inputs change the reference type.
 */
#include <QLabel>
#include <QListWidget>

#include "references/gui/form_titeldaten.h"
#include "references/gui/form_titeldaten_fixture.h"

namespace tq {
namespace {

// The form with a few stored references whose names, journals and publishers it can offer.
class FormTiteldatenTypingTest : public test::FormTiteldatenFixture {
  protected:
    // Row 1 holds one author with a publisher and its place, and row 2 holds two authors and a
    // journal. So names, publishers, places and journals each have a stored value to offer.
    FormTiteldatenTypingTest() {
        RecordRow& first = AddReference(1, "1");
        first[kRefAuthors] = "Kestrin, Harald A";
        first[kRefPublisher] = "Suhrkamp";
        first[kRefPlace] = "Frankfurt";
        RecordRow& second = AddReference(2, "2");
        second[kRefAuthors] = "Kessler, Jo; Brannock, Lisette";
        second[kRefJournal] = "Nature";
    }

    QWidget* Panel() { return Find<QWidget>("PanelAutoComplete"); }
    QListWidget* List() { return Find<QListWidget>("ListeVorschlagNamen"); }
    QStringList Entries() {
        QStringList entries;
        for (int row = 0; row < List()->count(); ++row) {
            entries << List()->item(row)->text();
        }
        return entries;
    }
    void ClickEntry(int row) {
        const QRect cell = List()->visualItemRect(List()->item(row));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, cell.center());
    }
};

// Kes matches both stored surnames. Row 2 is listed before row 1 and the first entry is current,
// so Enter takes Kessler, Jo, hides the panel and leaves the cursor at the end of the input.
TEST_F(FormTiteldatenTypingTest, TypedLettersOfANameOfferStoredNamesAndEnterTakesTheFirst) {
    OpenNew();
    Type(kInputAutor, "Kes");
    ASSERT_FALSE(Panel()->isHidden());
    EXPECT_EQ(Find<QLabel>("CaptionAutoComplete")->text(), "Autoren");
    // Scanned from the first free row down.
    EXPECT_EQ(Entries(), QStringList({"Kessler, Jo", "Kestrin, Harald A"}));
    EXPECT_EQ(List()->currentRow(), 0);
    // The panel stands under the author input.
    EXPECT_EQ(Panel()->geometry().topLeft(),
              Input(kInputAutor)->geometry().topLeft() + QPoint(25, 30));

    Press(kInputAutor, Qt::Key_Return);
    EXPECT_EQ(Shown(kInputAutor), "Kessler, Jo");
    EXPECT_TRUE(Panel()->isHidden());
    EXPECT_EQ(form_.focusWidget(), Input(kInputAutor));
    EXPECT_EQ(Input(kInputAutor)->cursorPosition(), Input(kInputAutor)->text().size());

    // With the panel hidden, Enter moves on to the title.
    Press(kInputAutor, Qt::Key_Return);
    EXPECT_EQ(form_.focusWidget(), Input(kInputTitel));
}

// Only the name after the last separator is matched and replaced, so the first author stays as
// typed.
TEST_F(FormTiteldatenTypingTest, SecondNameTakesASuggestionInPlaceOfItsLastWord) {
    OpenNew();
    Type(kInputAutor, "Kestrin, Harald A; Bran");
    EXPECT_EQ(Entries(), QStringList({"Brannock, Lisette"}));
    Press(kInputAutor, Qt::Key_Return);
    EXPECT_EQ(Shown(kInputAutor), "Kestrin, Harald A; Brannock, Lisette");
}

// Up moves focus into the list, where Down selects the second entry and Enter takes it, sending
// focus back to the input.
TEST_F(FormTiteldatenTypingTest, UpMovesIntoTheListWhereEnterOrAClickTakesTheEntry) {
    OpenNew();
    Type(kInputAutor, "Kes");
    Press(kInputAutor, Qt::Key_Up);
    EXPECT_EQ(form_.focusWidget(), List());
    QTest::keyClick(List(), Qt::Key_Down);
    QTest::keyClick(List(), Qt::Key_Return);
    EXPECT_EQ(Shown(kInputAutor), "Kestrin, Harald A");
    EXPECT_EQ(form_.focusWidget(), Input(kInputAutor));

    // Without the panel, Up stays in the input.
    Press(kInputAutor, Qt::Key_Up);
    EXPECT_EQ(form_.focusWidget(), Input(kInputAutor));
}

// hrk matches inside Suhrkamp, so matching is not limited to the start of a value. The panel lines
// up with the place input, and clicking the entry also fills the place stored with that publisher.
TEST_F(FormTiteldatenTypingTest, PickedPublisherBringsItsPlace) {
    OpenNew();
    Type(kInputVerlag, "hrk");
    ASSERT_FALSE(Panel()->isHidden());
    EXPECT_EQ(Find<QLabel>("CaptionAutoComplete")->text(), "Verlage");
    EXPECT_EQ(Entries(), QStringList({"Suhrkamp"}));
    EXPECT_EQ(Panel()->x(), Input(kInputOrt)->x() - 20);
    ClickEntry(0);
    EXPECT_EQ(Shown(kInputVerlag), "Suhrkamp");
    EXPECT_EQ(Shown(kInputOrt), "Frankfurt");
    EXPECT_TRUE(Panel()->isHidden());
}

// Suhr names no stored publisher, so entering the place input fills nothing, and Enter there takes
// nothing from the still open panel. Typing a place then offers stored places under the caption
// Ort.
TEST_F(FormTiteldatenTypingTest, EnterInThePlaceInputTakesNoPublisher) {
    OpenNew();
    Type(kInputVerlag, "Suhr");
    ASSERT_FALSE(Panel()->isHidden());
    // Entering the place input leaves the publishers' panel up.
    Input(kInputOrt)->setFocus();
    EXPECT_FALSE(Panel()->isHidden());
    QTest::keyClick(Input(kInputOrt), Qt::Key_Return);
    EXPECT_EQ(Shown(kInputOrt), "");

    Type(kInputOrt, "Fra");
    EXPECT_EQ(Find<QLabel>("CaptionAutoComplete")->text(), "Ort");
    Press(kInputOrt, Qt::Key_Return);
    EXPECT_EQ(Shown(kInputOrt), "Frankfurt");
    EXPECT_TRUE(Panel()->isHidden());
}

// A whole publisher set without typing is looked up when the place input gets focus, and the place
// stored with it is filled in.
TEST_F(FormTiteldatenTypingTest, EnteringThePlaceInputFillsThePlaceOfThePublisher) {
    OpenNew();
    Input(kInputVerlag)->setText("Suhrkamp");
    Input(kInputOrt)->setFocus();
    EXPECT_EQ(Shown(kInputOrt), "Frankfurt");
}

// nat matches Nature regardless of case, and taking a journal moves focus on to the editors input.
TEST_F(FormTiteldatenTypingTest, JournalPickMovesOnToTheEditors) {
    OpenNew();
    Type(kInputZeitschrift, "nat");
    EXPECT_EQ(Entries(), QStringList({"Nature"}));
    Press(kInputZeitschrift, Qt::Key_Return);
    EXPECT_EQ(Shown(kInputZeitschrift), "Nature");
    EXPECT_EQ(form_.focusWidget(), Input(kInputHerausgeber));
    EXPECT_TRUE(Panel()->isHidden());
}

// Clicking the x label closes the panel. One more letter reopens it, and moving focus to an input
// without suggestions hides it again.
TEST_F(FormTiteldatenTypingTest, CloseBoxAndFocusMovesHideThePanel) {
    OpenNew();
    Type(kInputAutor, "Kes");
    QTest::mouseClick(Find<QLabel>("Panel22"), Qt::LeftButton);
    EXPECT_TRUE(Panel()->isHidden());

    Type(kInputAutor, "s");
    ASSERT_FALSE(Panel()->isHidden());
    Input(kInputUntertitel)->setFocus();
    EXPECT_TRUE(Panel()->isHidden());
}

// Each case starts from a type, types into the listed inputs in order and expects the final type.
// A journal, a date or pages alone give Artikel, pages then editors give Kapitel, and editors then
// a journal give Sammelband. A publisher turns Artikel into Buch, but not after pages and editors.
// Volume, edition and ISBN leave Buch as it is.
TEST_F(FormTiteldatenTypingTest, TypeFollowsWhatIsTyped) {
    const struct {
        const char* start;
        std::vector<std::pair<TitleInput, const char*>> typed;
        const char* type;
    } cases[] = {
        {"Buch", {{kInputZeitschrift, "Nature"}}, "Artikel"},
        {"Buch", {{kInputHerausgeber, "Mei"}, {kInputZeitschrift, "Nature"}}, "Sammelband"},
        {"Kapitel", {{kInputDatum, "3"}}, "Artikel"},
        {"Buch", {{kInputSeiten, "1"}}, "Artikel"},
        {"Buch", {{kInputSeiten, "12"}, {kInputHerausgeber, "Mei"}}, "Kapitel"},
        {"Artikel", {{kInputVerlag, "X"}}, "Buch"},
        {"Artikel",
         {{kInputSeiten, "12"}, {kInputHerausgeber, "Me"}, {kInputVerlag, "X"}},
         "Kapitel"},
        {"Buch", {{kInputBand, "12"}, {kInputAuflage, "2"}, {kInputISBN, "3"}}, "Buch"},
    };
    for (const auto& c : cases) {
        OpenNew();
        Typ()->setEditText(c.start);
        std::string what = c.start;
        for (const auto& [input, text] : c.typed) {
            Type(input, text);
            // what collects the start type and each typed input, so a failure names the whole
            // case.
            what += std::string(" ") + kTitleInputSpecs[input].objectName + "=" + text;
        }
        EXPECT_EQ(Shown(kInputTyp), c.type) << what;
    }
}

}  // namespace
}  // namespace tq
