#include "notes/print_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notes/outline_node_text.h"
#include "references/citation_style_fixture.h"
#include "storage/text_file.h"
#include "support/read_with_unrtf.h"
#include "support/temp_folder.h"

namespace tq {
namespace {

using Lines = std::vector<std::string>;

// Two notes and two references, with braces, backslashes, umlauts and a Polish letter in them.
// The style prints a book as its title in italics and its year: "{\i Title}. ({1970})".
class PrintOutputTest : public testing::Test {
  protected:
    PrintOutputTest() {
        state_.AllocateTables(10);
        AddNote(1, "Grüße {x}", "Grüße\r\nEnde \\b0 ł");
        AddNote(2, "Zweite", "eine Zeile\r\n");
        AddReference(3, "7", "Über {Sets}", "1970", "Anmerkung ö {\\b}");
        AddReference(5, "9", "Kurz", "1999", "x");
        test::SetTemplate(state_.StyleTable, kBookTemplate,
                          {{"kursiv", "", "Titel", "."}, {"", " (", "Jahr", ")"}});
    }

    void AddNote(int row, const std::string& title, const std::string& text) {
        RecordRow& note = state_.NoteTable.Row(row);
        note[kNoteNumber] = std::to_string(row);
        note[kNoteTitle] = title;
        note[kNoteText] = text;
    }

    void AddReference(int row, const std::string& id, const std::string& title,
                      const std::string& year, const std::string& annotation) {
        RecordRow& reference = state_.ReferenceTable.Row(row);
        reference[kRefId] = id;
        reference[kRefTitle] = title;
        reference[kRefYear] = year;
        reference[kRefAnnotation] = annotation;
        reference[kRefType] = "Buch";
    }

    void List(int row, const char* kind, const std::string& key, const std::string& tableRow,
              const std::string& title) {
        RecordRow& cells = state_.ResultList.Row(row);
        cells[kListKind] = kind;
        cells[kListKey] = key;
        cells[kListTableRow] = tableRow;
        cells[kListTitle] = title;
    }

    void ShowReferenceRow(int row) {
        state_.ViewMode = ViewKind::kReference;
        state_.CurrentReferenceRow = row;
    }

    ProgramState state_;
};

constexpr const char* kFirstCitation = "\\par {\\i \\'dcber \\{Sets\\}}. ({1970})";
constexpr const char* kFirstAnnotation = "\\par Anmerkung \\'f6 \\{\\\\b\\}";
constexpr const char* kSecondCitation = "\\par {\\i Kurz}. ({1999})";

TEST_F(PrintOutputTest, TheShownNoteIsPrintedWithItsUncommittedText) {
    state_.ViewMode = ViewKind::kNote;
    state_.CurrentNoteRow = 1;
    state_.CurrentItemTitle = "Grüße {x}";
    EXPECT_EQ(ShownItemDocument(state_, "Grüße\r\nEnde {neu} \\par", {}),
              (Lines{"{\\rtf1\\ansi ", "\\par {\\b Gr\\'fc\\'dfe \\{x\\}}", "\\par ",
                     "\\par Gr\\'fc\\'dfe", "\\par Ende \\{neu\\} \\\\par", "\\par ", "\\par ",
                     "\\par }"}));
}

TEST_F(PrintOutputTest, TheShownReferenceIsTheCurrentReferenceRow) {
    // The selected list row names no table row, as for an item put at the top of the list.
    List(0, "L", "7", "", "Über {Sets}");
    struct Case {
        int row;
        bool annotations;
        Lines expected;
    };
    const Case cases[] = {
        {3, true, {"{\\rtf1\\ansi ", kFirstCitation, kFirstAnnotation, "\\par ", "\\par }"}},
        {3, false, {"{\\rtf1\\ansi ", kFirstCitation, "\\par ", "\\par }"}},
        // A one-byte annotation is none.
        {5, true, {"{\\rtf1\\ansi ", kSecondCitation, "\\par ", "\\par }"}},
        // No reference current, or a row freed meanwhile: an empty document.
        {0, true, {"{\\rtf1\\ansi ", "\\par }"}},
        {4, true, {"{\\rtf1\\ansi ", "\\par }"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ShowReferenceRow(c.row);
        PrintChoice choice;
        choice.annotations = c.annotations;
        EXPECT_EQ(ShownItemDocument(state_, "editor text is not printed for a reference", choice),
                  c.expected);
    }
}

TEST_F(PrintOutputTest, ListedItemsArePrintedInListOrderByKind) {
    List(0, "L", "9", "5", "Kurz");
    List(1, "N", "2", "2", "Zweite");
    // Put at the top by hand: no table row, found by its id.
    List(2, "L", "7", "", "Über {Sets}");
    // A stale table row that now holds another reference.
    List(3, "L", "7", "5", "Über {Sets}");
    List(4, "N", "1", "1", "Grüße {x}");
    List(5, "N", "", "", "kein solcher Titel");
    List(6, "L", "404", "", "gelöscht");
    List(7, "N", "2", "2", "Zweite");  // beyond the rows the list shows

    const Lines first = {"\\par {\\i Kurz}. ({1999})", "\\par "};
    const Lines second = {"\\par {\\b Zweite}", "\\par ", "\\par eine Zeile", "\\par ", "\\par "};
    const Lines third = {kFirstCitation, kFirstAnnotation, "\\par "};
    const Lines fifth = {"\\par {\\b Gr\\'fc\\'dfe \\{x\\}}", "\\par ", "\\par Gr\\'fc\\'dfe",
                         "\\par Ende \\\\b0 \\u322\\'3f",     "\\par ", "\\par "};
    const Lines unknownNote = {"\\par {\\b }", "\\par ", "\\par ", "\\par "};
    const auto document = [](std::initializer_list<const Lines*> entries) {
        Lines lines{"{\\rtf1\\ansi "};
        for (const Lines* entry : entries) {
            lines.insert(lines.end(), entry->begin(), entry->end());
        }
        lines.emplace_back("\\par }");
        return lines;
    };
    const Lines thirdWithout = {kFirstCitation, "\\par "};

    struct Case {
        const char* name;
        PrintChoice choice;
        Lines expected;
    };
    const Case cases[] = {
        {"everything",
         {PrintContent::kListedItems, true, true, true},
         document({&first, &second, &third, &third, &fifth, &unknownNote})},
        {"notes only",
         {PrintContent::kListedItems, true, false, true},
         document({&second, &fifth, &unknownNote})},
        {"references without annotations",
         {PrintContent::kListedItems, false, true, false},
         document({&first, &thirdWithout, &thirdWithout})},
        {"neither", {PrintContent::kListedItems, false, false, true}, document({})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ListedItemsDocument(state_, 7, c.choice), c.expected);
    }
}

TEST_F(PrintOutputTest, TheOutlineIsPrintedInDocumentOrderWithHeadingsByDepth) {
    OutlineTree outline;
    const int top = outline.Add(0, NoteNodeText("Grüße {x}", "1"));
    const int mark = outline.Add(top, "[=7-Anon (1970)=]");
    outline.Add(mark, ReferenceNodeText("Kurz (1999)", "9"));
    outline.Add(mark, "frei geschriebener Text");
    outline.Add(0, "  " + NoteNodeText("kein solcher Titel", "99"));
    outline.Add(0, "[=404-Weg (2000)=]");

    const Lines expected = {
        "{\\rtf1\\ansi ",
        // A top node: size 36, level 0.
        "\\par \\fs36 \\outlinelevel0 {\\b Gr\\'fc\\'dfe \\{x\\}}",
        "\\par \\outlinelevel9",
        "\\par \\fs24 \\outlinelevel9 Gr\\'fc\\'dfe",
        "\\par \\fs24 \\outlinelevel9 Ende \\\\b0 \\u322\\'3f",
        "\\par \\outlinelevel9",
        "\\par \\outlinelevel9",
        // A citation mark one level down: size 28, its citation and its annotation.
        "\\par \\fs28 \\outlinelevel1 {\\b {\\i \\'dcber \\{Sets\\}}. ({1970})}",
        "\\par \\outlinelevel9",
        "\\par \\fs24 \\outlinelevel9 Anmerkung \\'f6 \\{\\\\b\\}",
        "\\par \\outlinelevel9",
        "\\par \\outlinelevel9",
        // A reference node of the outline's own, deeper: size 24 and its own level.
        "\\par \\fs24 \\outlinelevel2 {\\b {\\i Kurz}. ({1999})}",
        "\\par \\outlinelevel9",
        "\\par \\fs24 \\outlinelevel9 x",
        "\\par \\outlinelevel9",
        "\\par \\outlinelevel9",
        // The free text prints nothing; a note or reference that is gone prints an empty
        // heading.
        "\\par \\fs36 \\outlinelevel0 {\\b }",
        "\\par \\outlinelevel9",
        "\\par \\outlinelevel9",
        "\\par \\outlinelevel9",
        "\\par \\fs36 \\outlinelevel0 {\\b }",
        "\\par \\outlinelevel9",
        "\\par \\outlinelevel9",
        "\\par \\outlinelevel9",
        "\\par }",
    };
    EXPECT_EQ(OutlineDocument(state_, outline), expected);
    EXPECT_EQ(OutlineDocument(state_, OutlineTree()), (Lines{"{\\rtf1\\ansi ", "\\par }"}));
}

TEST_F(PrintOutputTest, AnOutlineNodePrintsTheNoteOfItsNumberAfterARename) {
    OutlineTree outline;
    outline.Add(0, NoteNodeText("Alter Titel", "2"));
    // A node without a number still goes by its title.
    outline.Add(0, "Zweite (#");
    const Lines second = {"\\par \\fs36 \\outlinelevel0 {\\b Zweite}", "\\par \\outlinelevel9",
                          "\\par \\fs24 \\outlinelevel9 eine Zeile", "\\par \\outlinelevel9",
                          "\\par \\outlinelevel9"};
    Lines expected = {"{\\rtf1\\ansi "};
    for (int node = 0; node < 2; ++node) {
        expected.insert(expected.end(), second.begin(), second.end());
    }
    expected.emplace_back("\\par }");
    EXPECT_EQ(OutlineDocument(state_, outline), expected);
}

// An outline of many nodes beside many notes prints each node with its own note, and a node of a
// reference that is gone as an empty heading (tools/bench times it, which once took minutes).
TEST(PrintOutputIndex, ALargeOutlineOfManyNotesPrintsEachNodesNote) {
    constexpr int kCount = 90000;
    ProgramState state;
    state.AllocateTables(kCount);
    OutlineTree outline;
    for (int row = 1; row <= kCount; ++row) {
        RecordRow& note = state.NoteTable.Row(row);
        note[kNoteNumber] = std::to_string(row);
        note[kNoteTitle] = "N" + std::to_string(row);
        // Nodes naming the last notes, and references that are gone: long scans each.
        outline.Add(0, NoteNodeText("Titel", std::to_string(kCount - row / 2)));
        outline.Add(0, "[=" + std::to_string(row) + "-Anon (1970)=]");
    }
    const Lines lines = OutlineDocument(state, outline);
    EXPECT_EQ(lines[1], "\\par \\fs36 \\outlinelevel0 {\\b N90000}");
    EXPECT_EQ(lines[5], "\\par \\fs36 \\outlinelevel0 {\\b }");
}

// Every document, read by a real RTF reader, gives the record texts back as they were.
TEST_F(PrintOutputTest, AnRtfReaderGetsTheTextsBack) {
    if (test::UnrtfMissing()) {
        GTEST_SKIP() << "unrtf is not installed (tools/setup installs it)";
    }
    state_.ViewMode = ViewKind::kNote;
    state_.CurrentItemTitle = "Grüße {x}";
    List(0, "L", "7", "3", "Über {Sets}");
    List(1, "N", "1", "1", "Grüße {x}");
    OutlineTree outline;
    outline.Add(outline.Add(0, NoteNodeText("Grüße {x}", "1")), "[=7-Anon (1970)=]");

    struct Case {
        const char* name;
        Lines document;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"shown note",
         ShownItemDocument(state_, "Grüße\r\nEnde \\b0 ł", {}),
         {"Grüße {x}", "Grüße", "Ende \\b0 ł"}},
        {"listed items",
         ListedItemsDocument(state_, 2, {PrintContent::kListedItems, true, true, true}),
         {"Über {Sets}. (1970)", "Anmerkung ö {\\b}", "Grüße {x}", "Grüße", "Ende \\b0 ł"}},
        {"outline",
         OutlineDocument(state_, outline),
         {"Grüße {x}", "Grüße", "Ende \\b0 ł", "Über {Sets}. (1970)", "Anmerkung ö {\\b}"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        WriteTextLines(folder.File("output.rtf"), c.document);
        std::string raw;
        std::vector<std::string> paragraphs =
            test::ReadWithUnrtf(folder.File("output.rtf"), folder, raw);
        std::erase(paragraphs, "");
        EXPECT_EQ(paragraphs, c.texts) << raw;
    }
}

}  // namespace
}  // namespace tq
