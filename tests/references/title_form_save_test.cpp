/*
 * Tests `SaveTitleForm`, which stores the inputs of the title form as a reference in the reference
 * table. An empty edit marker, or one whose id is no longer stored, creates a new reference in the
 * first free row with the next id. Otherwise the save overwrites the row the marker names,
 * wherever the current row points. The save fills defaults back into the inputs, corrects
 * edited-volume entries, trims the inputs marked for trimming, stamps the dates, counts edit
 * sessions and raises the change counters. Each test starts from the fixture's two references: id
 * 4 in row 1 and id 9 in row 3.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "notes/list_records.h"
#include "notes/search.h"
#include "references/title_form.h"

namespace tq {
namespace {

using test::ListedItems;
using test::PutReference;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// The save clock used by most tests. Its hour and minute decide the changed stamp and the
// edit-session counting below.
const QDateTime kTenOClock(QDate(2026, 3, 5), QTime(10, 7));

class TitleFormSave : public ::testing::Test {
  protected:
    void SetUp() override {
        state.AllocateTables(10);
        PutReference(state, 1, {.id = "4", .year = "1990", .label = "Alt", .title = "Alt"});
        PutReference(state, 3, {.id = "9", .year = "2000", .label = "B", .title = "B"});
        // A change counter of 5 shows how much each save adds.
        state.ChangeCounter = 5;
    }

    const RecordTable& References() const { return state.ReferenceTable; }

    ProgramState state;
};

TEST_F(TitleFormSave, NewReferenceGetsTheNextIdAndItsDates) {
    TitleFormInputs inputs;
    inputs[kInputTitel] = "Titel ";
    inputs[kInputTyp] = "Buch";
    const TitleFormSaveResult result = SaveTitleForm(state, inputs, "", kTenOClock);

    // Row 2 is the first free row, and id 10 is one above the highest stored id, 9.
    EXPECT_EQ(result.row, 2);
    EXPECT_TRUE(result.newReference);
    EXPECT_THAT(result.messages, IsEmpty());
    // The missing author and year are written back into the caller's inputs as well as into the
    // table.
    EXPECT_EQ(inputs[kInputAutor], "o.A.");
    EXPECT_EQ(inputs[kInputJahr], "o.J.");
    EXPECT_EQ(References().Cell(2, kRefId), "10");
    EXPECT_EQ(References().Cell(2, kRefAuthors), "o.A.");
    EXPECT_EQ(References().Cell(2, kRefYear), "o.J.");
    EXPECT_EQ(References().Cell(2, kRefFirstAuthorLabel), "o.A.");
    EXPECT_EQ(References().Cell(2, kRefTitle), "Titel ");
    // The created stamp is day.month.year, and the changed stamp is year, month, day, hour and
    // minute as digits with no separators.
    EXPECT_EQ(References().Cell(2, kRefCreated), "05.03.2026");
    EXPECT_EQ(References().Cell(2, kRefChanged), "202603051007");
    EXPECT_EQ(References().Cell(2, kRefEditSessions), "1");
    EXPECT_EQ(state.CurrentReferenceRow, 2);
    // A new reference raises the change counter by 200: 5 becomes 205.
    EXPECT_EQ(state.ChangeCounter, 205);
    EXPECT_TRUE(state.ReferencesModified);
    EXPECT_TRUE(state.EditorTextChanged);
}

TEST_F(TitleFormSave, TrimsOnlyTheInputsStoredTrimmed) {
    TitleFormInputs inputs;
    for (const TitleInputSpec& spec : kTitleInputSpecs) {
        inputs[spec.input] = std::string(" ") + spec.label + " ";
    }
    const int row = SaveTitleForm(state, inputs, "", kTenOClock).row;
    for (const TitleInputSpec& spec : kTitleInputSpecs) {
        const std::string padded = std::string(" ") + spec.label + " ";
        // Each input is padded with blanks, and its spec decides whether the stored cell is the
        // trimmed label or keeps the blanks.
        EXPECT_EQ(References().Cell(row, spec.column), spec.trimmed ? spec.label : padded)
            << spec.label;
    }
}

TEST_F(TitleFormSave, AFreedRowKeepsNothingOfTheReferenceDeletedThere) {
    state.ReferenceTable.Cell(2, kRefAnnotation) = "alte Anmerkung";
    state.ReferenceTable.Cell(2, kRefCreated) = "01.01.2001";
    state.ReferenceTable.Cell(2, kRefEditSessions) = "17";
    TitleFormInputs inputs;
    // Row 2 is free because it has no id, even though it holds leftover cells. The new reference
    // must clear them rather than inherit them.
    SaveTitleForm(state, inputs, "", kTenOClock);
    EXPECT_EQ(References().Cell(2, kRefAnnotation), "");
    EXPECT_EQ(References().Cell(2, kRefCreated), "05.03.2026");
    EXPECT_EQ(References().Cell(2, kRefEditSessions), "1");
}

TEST_F(TitleFormSave, SammelbandCorrections) {
    struct Case {
        const char* name;
        TitleFormInputs typed;
        TitleFormInputs corrected;
        bool messageShown;
    };
    // Builds inputs with the year preset so that only the author default can appear among the
    // corrections.
    auto with = [](std::initializer_list<std::pair<TitleInput, const char*>> values) {
        TitleFormInputs inputs;
        inputs[kInputJahr] = "2001";
        for (const auto& [input, text] : values) {
            inputs[input] = text;
        }
        return inputs;
    };
    // For type "Sammelband": editors without authors move into the author input, with a message.
    // An edited-volume name without a title becomes the title. A journal turns the type into
    // "Artikel". Other types are left alone apart from the "o.A." default.
    const Case cases[] = {
        {"editors only",
         with({{kInputTyp, "Sammelband"}, {kInputHerausgeber, "Hg, A"}, {kInputTitel, "T"}}),
         with({{kInputTyp, "Sammelband"}, {kInputAutor, "Hg, A"}, {kInputTitel, "T"}}), true},
        {"authors and editors",
         with({{kInputTyp, "Sammelband"}, {kInputAutor, "Au, B"}, {kInputHerausgeber, "Hg, A"}}),
         with({{kInputTyp, "Sammelband"}, {kInputAutor, "Au, B"}, {kInputHerausgeber, "Hg, A"}}),
         false},
        {"edited volume as title",
         with({{kInputTyp, "Sammelband"}, {kInputAutor, "Au, B"}, {kInputSammelband, "Band"}}),
         with({{kInputTyp, "Sammelband"}, {kInputAutor, "Au, B"}, {kInputTitel, "Band"}}), false},
        {"journal makes an article",
         with({{kInputTyp, "Sammelband"}, {kInputAutor, "Au, B"}, {kInputZeitschrift, "Z"}}),
         with({{kInputTyp, "Artikel"}, {kInputAutor, "Au, B"}, {kInputZeitschrift, "Z"}}), false},
        {"other types untouched",
         with({{kInputTyp, "Buch"}, {kInputHerausgeber, "Hg, A"}, {kInputSammelband, "S"}}),
         with({{kInputTyp, "Buch"},
               {kInputAutor, "o.A."},
               {kInputHerausgeber, "Hg, A"},
               {kInputSammelband, "S"}}),
         false},
    };
    for (const Case& c : cases) {
        TitleFormInputs inputs = c.typed;
        const TitleFormSaveResult result = SaveTitleForm(state, inputs, "", kTenOClock);
        EXPECT_EQ(inputs, c.corrected) << c.name;
        EXPECT_EQ(InputsOfReference(References(), result.row), c.corrected) << c.name;
        EXPECT_EQ(result.messages.size(), c.messageShown ? 1U : 0U) << c.name;
        if (c.messageShown && !result.messages.empty()) {
            EXPECT_EQ(result.messages[0], "ganze Sammelbände werden wie Bücher eingegeben");
        }
    }
}

TEST_F(TitleFormSave, WritesTheReferenceTheFormWasFilledFrom) {
    TitleFormFill fill = LoadReferenceIntoTitleForm(state, "4");
    // The current row moves to id 9, but the marker still names id 4. The save follows the marker,
    // and row 3 stays untouched.
    state.CurrentReferenceRow = 3;  // another reference was clicked meanwhile
    fill.inputs[kInputTitel] = "Neu";
    const TitleFormSaveResult result =
        SaveTitleForm(state, fill.inputs, fill.editMarker, kTenOClock);
    EXPECT_EQ(result.row, 1);
    EXPECT_FALSE(result.newReference);
    EXPECT_EQ(References().Cell(1, kRefTitle), "Neu");
    EXPECT_EQ(References().Cell(1, kRefId), "4");
    EXPECT_EQ(References().Cell(3, kRefTitle), "B");
    EXPECT_EQ(References().Cell(3, kRefChanged), "");
    EXPECT_EQ(state.CurrentReferenceRow, 3);
}

TEST_F(TitleFormSave, CountsOneEditSessionPerClockHour) {
    state.ReferenceTable.Cell(1, kRefEditSessions) = "3";
    // The last change was at 09:55, so the save at 10:07 falls in a new hour and 3 becomes 4.
    state.ReferenceTable.Cell(1, kRefChanged) = "202603050955";
    const std::string marker = EditMarkerFor("4");
    struct Step {
        QDateTime now;
        const char* sessions;
    };
    // 10:47 is in the same hour and keeps 4. 11:07 makes 5. A year later at 11:07 still gives 5,
    // because the year is not compared.
    const Step steps[] = {
        {kTenOClock, "4"},
        {kTenOClock.addSecs(40 * 60), "4"},
        {kTenOClock.addSecs(60 * 60), "5"},
        {kTenOClock.addYears(1).addSecs(60 * 60), "5"},  // the year is not compared
    };
    for (const Step& step : steps) {
        TitleFormInputs inputs = InputsOfReference(References(), 1);
        SaveTitleForm(state, inputs, marker, step.now);
        EXPECT_EQ(References().Cell(1, kRefEditSessions), step.sessions)
            << step.now.toString().toStdString();
    }
    EXPECT_EQ(References().Cell(1, kRefCreated), "05.03.2026");
}

TEST_F(TitleFormSave, AnOverlongSessionCountNeverStopsTheSave) {
    state.ReferenceTable.Cell(1, kRefEditSessions) = "99999999999999";
    TitleFormInputs inputs = InputsOfReference(References(), 1);
    // A count too long for the number it is parsed into is reset to "1", and the changed stamp is
    // still written.
    SaveTitleForm(state, inputs, EditMarkerFor("4"), kTenOClock);
    EXPECT_EQ(References().Cell(1, kRefEditSessions), "1");
    EXPECT_EQ(References().Cell(1, kRefChanged), "202603051007");
}

TEST_F(TitleFormSave, AFullTableGrowsInsteadOfOverwriting) {
    for (int row = 1; row <= state.TableCapacity; ++row) {
        PutReference(state, row, {.id = std::to_string(row), .title = std::to_string(row * 7)});
    }
    // Even with `MaxReferenceId` at -1, the new id comes out as 11, one above the highest stored
    // id, 10.
    state.MaxReferenceId = -1;
    TitleFormInputs inputs;
    inputs[kInputTitel] = "Neu";
    const TitleFormSaveResult result = SaveTitleForm(state, inputs, "", kTenOClock);
    // All ten rows are taken, so the table grows and the reference goes to row 11 rather than over
    // an existing one.
    EXPECT_EQ(result.row, 11);
    EXPECT_GE(state.TableCapacity, 11);
    EXPECT_EQ(References().Cell(11, kRefId), "11");
    for (int row = 1; row <= 10; ++row) {
        EXPECT_EQ(References().Cell(row, kRefTitle), std::to_string(row * 7));
    }
}

TEST_F(TitleFormSave, AGoneReferenceIsStoredAsANewOne) {
    // The first marker names id 7, which is not stored, and the second names no id. Both lead to a
    // new reference with the explaining message.
    const char* const markers[] = {"[=7-abc=]", "[=-abc=]"};
    for (const char* marker : markers) {
        TitleFormInputs inputs;
        inputs[kInputTitel] = marker;
        const TitleFormSaveResult result = SaveTitleForm(state, inputs, marker, kTenOClock);
        EXPECT_TRUE(result.newReference) << marker;
        EXPECT_THAT(result.messages,
                    ElementsAre("Die Quelle, aus der die Titeldaten stammen, gibt es nicht mehr. "
                                "Die Eingaben wurden als neue Quelle gespeichert."));
        EXPECT_EQ(References().Cell(result.row, kRefTitle), marker);
        EXPECT_NE(References().Cell(result.row, kRefId), "4");
        EXPECT_NE(References().Cell(result.row, kRefId), "9");
    }
    EXPECT_EQ(References().Cell(1, kRefTitle), "Alt");
    EXPECT_EQ(References().Cell(3, kRefTitle), "B");
}

TEST_F(TitleFormSave, TheSavedReferenceIsFoundByTheNextSearch) {
    SearchResultList(state, "Alt", {});  // builds every search text
    // After a full search the index cursor stands at the table's capacity. The saves below must
    // update the search texts themselves for the next search to find them.
    ASSERT_EQ(state.SearchIndexCursor, state.TableCapacity);

    TitleFormInputs inputs = InputsOfReference(References(), 3);
    inputs[kInputTitel] = "Zwiebelmuster";
    SaveTitleForm(state, inputs, EditMarkerFor("9"), kTenOClock);
    TitleFormInputs added;
    added[kInputTitel] = "Zwiebelturm";
    SaveTitleForm(state, added, "", kTenOClock);

    SearchResultList(state, "zwiebel", {});
    // The lowercase query finds the edited reference with id 9 and the new one with id 10. The
    // third listed item is empty.
    EXPECT_THAT(ListedItems(state, 0, 2), UnorderedElementsAre("L10", "L9", ""));
}

}  // namespace
}  // namespace tq
