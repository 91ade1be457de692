/*
 * Tests the title form's other paths: loading a reference into the inputs by an id in a text,
 * copying the inputs as a new draft, and pasting a reference snippet copied out of the program. A
 * load returns the inputs, an edit marker carrying the id, and a caption. A copy prefers the
 * stored reference that the marker names over the shown inputs. A paste reads the snippet through
 * the importers, then takes inputs from the first record with authors, or from the first record
 * when none has any.
 */
#include "references/title_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "exchange/pasted_references.h"
#include "notes/list_records.h"
#include "storage/database_format.h"
#include "support/fake_seams.h"

namespace tq {
namespace {

using test::PutReference;

class TitleForm : public ::testing::Test {
  protected:
    void SetUp() override {
        state.AllocateTables(10);
        // Row 2 holds reference 12, a book with every field the load tests compare. Row 5 holds
        // reference 20, which serves as another current row.
        PutReference(state, 2, {.id = "12", .year = "1999", .label = "Kestrin", .title = "Buch"});
        RecordTable& references = state.ReferenceTable;
        references.Cell(2, kRefAuthors) = "Kestrin, Harald";
        references.Cell(2, kRefPages) = "1-9";
        references.Cell(2, kRefIsbn) = "978";
        references.Cell(2, kRefPublisher) = "Verlag";
        references.Cell(2, kRefType) = "Buch";
        PutReference(state, 5, {.id = "20", .title = "Anderes"});
    }

    ProgramState state;
    test::FakeSeams seams;
};

TEST_F(TitleForm, LoadFillsEveryInputOfAKnownReference) {
    // The id is taken from the digits in "Quelle 12", and the marker and caption both carry it.
    const TitleFormFill fill = LoadReferenceIntoTitleForm(state, "Quelle 12");
    EXPECT_EQ(fill.editMarker, "[=12-abc=]");
    EXPECT_EQ(fill.caption, "Titeldaten #12");
    EXPECT_EQ(fill.inputs[kInputAutor], "Kestrin, Harald");
    EXPECT_EQ(fill.inputs[kInputTitel], "Buch");
    EXPECT_EQ(fill.inputs[kInputJahr], "1999");
    EXPECT_EQ(fill.inputs[kInputSeiten], "1-9");
    EXPECT_EQ(fill.inputs[kInputTyp], "Buch");
}

TEST_F(TitleForm, LoadOfAnUnknownIdEmptiesTheInputs) {
    for (const char* id : {"13", "", "abc"}) {
        const TitleFormFill fill = LoadReferenceIntoTitleForm(state, id);
        // An id that is absent, empty or not a number gives a marker and caption with no id, and
        // every input empty.
        EXPECT_EQ(fill.editMarker, "[=-abc=]") << id;
        EXPECT_EQ(fill.caption, "Titeldaten #") << id;
        EXPECT_EQ(fill.inputs, TitleFormInputs{}) << id;
    }
}

TEST_F(TitleForm, CopyTakesTheReferenceTheFormWasFilledFrom) {
    state.CurrentReferenceRow = 5;  // another reference shown since
    TitleFormInputs shown = InputsOfReference(state.ReferenceTable, 2);
    shown[kInputAutor] = "geändert";
    shown[kInputTyp] = "Kapitel";
    // The copy takes reference 12 as stored, not the shown author, but it keeps the shown type.
    // The title gets " (Kopie)", and pages and ISBN are cleared.
    const TitleFormInputs copy = CopiedInputs(state, EditMarkerFor("12"), shown);

    TitleFormInputs expected = InputsOfReference(state.ReferenceTable, 2);
    expected[kInputTitel] = "Buch (Kopie)";
    expected[kInputSeiten] = "";
    expected[kInputISBN] = "";
    expected[kInputTyp] = "Kapitel";
    EXPECT_EQ(copy, expected);
}

TEST_F(TitleForm, CopyWithoutAStoredReferenceCopiesWhatIsShown) {
    TitleFormInputs shown;
    shown[kInputTitel] = "Entwurf";
    shown[kInputSeiten] = "3";
    shown[kInputVerlag] = "V";
    // An empty marker, or one naming an id that is not stored, makes the copy fall back to the
    // shown inputs with the same title suffix and the pages cleared.
    for (const char* marker : {"", "[=99-abc=]"}) {
        const TitleFormInputs copy = CopiedInputs(state, marker, shown);
        EXPECT_EQ(copy[kInputTitel], "Entwurf (Kopie)") << marker;
        EXPECT_EQ(copy[kInputSeiten], "") << marker;
        EXPECT_EQ(copy[kInputVerlag], "V") << marker;
    }
}

// A snippet as the program copies references out: "<Quelle>" records of element lines.
std::string Snippet(const std::string& records, int version = kDatabaseVersion) {
    return "<?xml version=\"1.0\"?>\r\n<version>" + std::to_string(version) +
           "</version>\r\n<Daten>\r\n" + records + "</Daten>\r\n";
}

const std::string kWithoutAuthors =
    "<Quelle>\r\n<Id>3</Id>\r\n<Titel>Ohne Autor</Titel>\r\n<Jahr>2001</Jahr>\r\n</Quelle>\r\n";
const std::string kWithAuthors =
    "<Quelle>\r\n<Id>4</Id>\r\n<Autor>  Bolt, Ann </Autor>\r\n<Titel>Mit Autor</Titel>\r\n"
    "<Seiten>5-7</Seiten>\r\n<Herausgeber>Hg, H</Herausgeber>\r\n<ISBN>123</ISBN>\r\n"
    "</Quelle>\r\n";

// Gives each input a distinct "vorher" value, so a paste shows which inputs it replaced, emptied
// or left alone.
TitleFormInputs Current() {
    TitleFormInputs current;
    for (const TitleInputSpec& spec : kTitleInputSpecs) {
        current[spec.input] = std::string("vorher ") + spec.label;
    }
    return current;
}

// The paste as the form runs it: the text read by the importers, then the inputs taken.
std::optional<TitleFormInputs> Paste(ProgramState& state, Seams& seams, const std::string& text,
                                     std::string* refusal) {
    std::string ignored;
    // The importers require a refusal string, so a null pointer is replaced by a local that is
    // then discarded.
    return PastedInputs(ReadPastedReferences(state, seams, text, refusal ? refusal : &ignored),
                        Current());
}

TEST_F(TitleForm, PasteFillsFromTheFirstRecordWithAuthors) {
    std::string refusal;
    const auto pasted = Paste(state, seams, Snippet(kWithoutAuthors + kWithAuthors), &refusal);
    ASSERT_TRUE(pasted.has_value());
    TitleFormInputs expected = Current();
    expected[kInputAutor] = "Bolt, Ann";
    expected[kInputTitel] = "Mit Autor";
    expected[kInputSeiten] = "5-7";
    expected[kInputHerausgeber] = "Hg, H";
    expected[kInputISBN] = "123";
    // Inputs that the chosen record lacks are emptied. The authors are trimmed of the blanks
    // around them in the snippet.
    for (const TitleInput emptied : {kInputUntertitel, kInputJahr, kInputDatum, kInputZeitschrift,
                                     kInputBand, kInputNummer, kInputVerlag, kInputOrt}) {
        expected[emptied] = "";
    }
    EXPECT_EQ(*pasted, expected);
    EXPECT_EQ(refusal, "");
    // The import table is left with one row and one column after the paste, and nothing reaches
    // the reference table.
    EXPECT_EQ(state.ImportTable.RowCount(), 1);
    EXPECT_EQ(state.ImportTable.ColumnCount(), 1);
    EXPECT_EQ(state.ReferenceTable.Cell(2, kRefTitle), "Buch");  // nothing stored
}

TEST_F(TitleForm, PasteWithoutAuthorsTakesTheFirstRecord) {
    const std::string other = "<Quelle>\r\n<Id>5</Id>\r\n<Titel>Zweiter</Titel>\r\n</Quelle>\r\n";
    const auto pasted = Paste(state, seams, Snippet(kWithoutAuthors + other), nullptr);
    ASSERT_TRUE(pasted.has_value());
    EXPECT_EQ((*pasted)[kInputAutor], "");
    EXPECT_EQ((*pasted)[kInputTitel], "Ohne Autor");
    EXPECT_EQ((*pasted)[kInputJahr], "2001");
    // The edition input is not among the emptied ones, so its previous text survives the paste.
    EXPECT_EQ((*pasted)[kInputAuflage], "vorher Auflage");
    EXPECT_EQ(state.ImportTable.RowCount(), 1);
}

TEST_F(TitleForm, PasteOfNothingUsableGivesNothing) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Plain text, a record without an id, and a record with nothing but an id each give no inputs.
    // None of them gives a refusal text, a message or a request to end the program.
    const Case cases[] = {
        {"plain text", "Kestrin, Harald: Ein Buch. Berlin 1999"},
        {"record without id", Snippet("<Quelle>\r\n<Titel>T</Titel>\r\n</Quelle>\r\n")},
        {"empty record", Snippet("<Quelle>\r\n<Id>1</Id>\r\n</Quelle>\r\n")},
    };
    for (const Case& c : cases) {
        std::string refusal;
        EXPECT_FALSE(Paste(state, seams, c.text, &refusal)) << c.name;
        EXPECT_EQ(refusal, "") << c.name;
        EXPECT_EQ(state.ImportTable.RowCount(), 1) << c.name;
    }
    EXPECT_EQ(seams.askedToEnd, 0);
    EXPECT_TRUE(seams.messages.empty());
}

TEST_F(TitleForm, PasteOfANewerVersionIsRefusedWithoutEndingTheProgram) {
    std::string refusal;
    // A snippet from a newer database version is refused with its message in the refusal text
    // alone, and the program is not asked to end.
    EXPECT_FALSE(Paste(state, seams, Snippet(kWithAuthors, kDatabaseVersion + 1), &refusal));
    EXPECT_EQ(refusal, kNewerVersionMessage);
    EXPECT_EQ(seams.askedToEnd, 0);
    EXPECT_TRUE(seams.messages.empty());
    EXPECT_EQ(state.ImportTable.RowCount(), 1);
}

}  // namespace
}  // namespace tq
