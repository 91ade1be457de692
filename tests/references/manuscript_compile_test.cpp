// The compile of small manuscripts: which brackets become citations, how the labels look, and
// that every other byte and the appendix come through whole.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "references/citation_style_fixture.h"
#include "references/manuscript_compile.h"
#include "references/style_file.h"
#include "storage/text_file.h"
#include "support/read_with_unrtf.h"
#include "support/temp_folder.h"
#include "test_paths.h"

namespace tq {
namespace {

// One reference as StateWith writes it: only its Id, authors, year and title cells.
struct Row {
    std::string id;
    std::string authors;
    std::string year;
    std::string title;
};

// Rows go into the table from row 1 on, in vector order, so the order of `rows` is the table order
// every compile below starts from. The citation form option decides how labels look. The default
// puts the year in parentheses, which most expectations here rely on.
ProgramState StateWith(const std::vector<Row>& rows, const std::string& form = "Kestrin (1970)") {
    ProgramState state;
    state.AllocateTables(static_cast<int>(rows.size()) + 2);
    state.StyleTable = test::AuthorYearStyle();
    state.StyleTable.Option(kQuellenHinweisTyp) = form;
    int row = 1;
    for (const Row& r : rows) {
        state.ReferenceTable.Cell(row, kRefId) = r.id;
        state.ReferenceTable.Cell(row, kRefAuthors) = r.authors;
        state.ReferenceTable.Cell(row, kRefYear) = r.year;
        state.ReferenceTable.Cell(row, kRefTitle) = r.title;
        ++row;
    }
    return state;
}

// Id 12 has one author and Id 7 two. So 7's label joins both surnames with "/" ("Bolt/Kestrin"),
// while 12's shows only "Kestrin".
const std::vector<Row> kTwoReferences = {
    {"12", "Kestrin, Harald A.", "1970", "The Market for Quindles"},
    {"7", "Bolt, Anna; Kestrin, Harald A.", "1981", "Tesserons"},
};

// "#45" puts the page after the year inside the parentheses. Id 12 cited twice still gets one
// appendix entry. "[=012-...=]", with its leading zero, stays as written, and the unknown Id 99
// becomes "[3])". Plain brackets, the TeX option bracket and the unclosed "[offen" pass through
// unchanged. The appendix is RTF even for a TeX manuscript: an opening line, one line per entry,
// with the unknown Id's entry a bare "\\par ", and a closing line.
TEST(ManuscriptCompile, TexKeepsEveryByteButTheMarks) {
    const ProgramState state = StateWith(kTwoReferences);
    const std::string manuscript =
        "Wie [=12#45-Kestrin (1970)=] und [=7-Bolt (1981)=] zeigen [siehe oben], war [1999] "
        "schön.\n\\includegraphics[width=5cm]{f}\n[=012-Kestrin (1970)=] [=99-Niemand (2000)=] "
        "[=12-Kestrin (1970)=] [offen";
    const CompiledManuscript compiled =
        CompileManuscript(manuscript, ManuscriptFormat::kTex, state);
    EXPECT_EQ(compiled.bytes,
              "Wie Kestrin (1970, 45) und Bolt/Kestrin (1981) zeigen [siehe oben], war [1999] "
              "schön.\n\\includegraphics[width=5cm]{f}\n[=012-Kestrin (1970)=] [3]) "
              "Kestrin (1970) [offen");
    // Sorted by label: "Bolt/..." before "Kestrin ...", before "[3]" of the unknown Id.
    EXPECT_EQ(compiled.appendixLines,
              (std::vector<std::string>{
                  "{\\rtf1\\ansi ",
                  "\\par {Bolt, A. & Kestrin, H.A. }({1981): }{\\i Tesserons. }",
                  "\\par {Kestrin, H.A. }({1970): }{\\i The Market for Quindles. }",
                  "\\par ",
                  "\\par }",
              }));
    // TeX input raises no message, not even for the unknown Id.
    EXPECT_TRUE(compiled.messages.empty());
}

// The same two marks under each citation form, written as LyX. The author-year forms differ only
// in where the parentheses go, with the page after the year. The numeric forms give Id 12, cited
// first, number 1 and put ", 45" after the number. The footnote form adds a ")" after each.
TEST(ManuscriptCompile, LabelFormsOfTheStyle) {
    struct Case {
        std::string form;
        std::string compiled;
        std::string firstEntryStart;
    };
    const Case cases[] = {
        {"Kestrin 1970", "Kestrin 1970, 45 Bolt/Kestrin 1981", "\\par {Bolt"},
        {"Kestrin (1970)", "Kestrin (1970, 45) Bolt/Kestrin (1981)", "\\par {Bolt"},
        {"(Kestrin 1970)", "(Kestrin 1970, 45) (Bolt/Kestrin 1981)", "\\par {Bolt"},
        {"[1]", "[1], 45 [2]", "\\par [1] {Kestrin"},
        {"Fußnote (1)", "[1], 45) [2])", "\\par {Kestrin"},
    };
    for (const Case& c : cases) {
        const ProgramState state = StateWith(kTwoReferences, c.form);
        const CompiledManuscript compiled = CompileManuscript(
            "[=12#45-Kestrin (1970)=] [=7-Bolt (1981)=]", ManuscriptFormat::kLyx, state);
        EXPECT_EQ(compiled.bytes, c.compiled) << c.form;
        // One opening line, one entry per cited reference and one closing line, whatever the form.
        ASSERT_EQ(compiled.appendixLines.size(), 4u) << c.form;
        // The first entry shows the appendix order. Author-year forms sort by label, so "Bolt"
        // leads. The numeric forms keep Kestrin, number 1, first, and only "[1]" writes the number
        // in front of the entry.
        EXPECT_TRUE(compiled.appendixLines[1].starts_with(c.firstEntryStart))
            << c.form << ": " << compiled.appendixLines[1];
    }
}

// A single author gives the surname alone, whether or not a given name follows the comma. Three
// authors or a trailing "..." give "et al.". A long surname is cut to 12 bytes plus "...", never
// inside a character: "X" and five "ä" take 11 bytes, and a sixth "ä" would make 13, so it stops
// there. A blank surname gives a warning text in place of the name.
TEST(ManuscriptCompile, CitationNamesByNumberOfAuthors) {
    const std::pair<std::string, std::string> cases[] = {
        {"Kestrin, Harald", "Kestrin 1970"},
        {"Kestrin", "Kestrin 1970"},
        {"Kestrin, H.; Bolt, A.; Ruhm, C.", "Kestrin et al. 1970"},
        {"Kestrin, H.; ...", "Kestrin et al. 1970"},
        {"Abcdefghijklmnopqrstuvwxyz, A.", "Abcdefghijkl... 1970"},
        {"Xäääääääääää, A.", "Xäääää... 1970"},
        // LaTeX reads a bare "#" as a macro parameter.
        {" , Harald", "\\#Achtung: Quelle konnte nicht identifiziert werden\\# 1970"},
    };
    // Id 5 under the form "Kestrin 1970", so the whole compiled manuscript is the label of its one
    // mark.
    for (const auto& [authors, label] : cases) {
        const ProgramState state = StateWith({{"5", authors, "1970", "T"}}, "Kestrin 1970");
        EXPECT_EQ(CompileManuscript("[=5-x=]", ManuscriptFormat::kTex, state).bytes, label)
            << authors;
    }
}

// TeX gets each special character escaped, using text commands for "^", "~" and the backslash. LyX
// keeps them all except the backslash, which it writes as "\\backslash" on a line of its own.
TEST(ManuscriptCompile, LabelsAreEscapedForTexAndLyx) {
    struct Case {
        std::string authors;
        std::string tex;
        std::string lyx;
    };
    const Case cases[] = {
        {"AT&T", "AT\\&T (1990, 5)", "AT&T (1990, 5)"},
        {"100% Verlag", "100\\% Verlag (1990, 5)", "100% Verlag (1990, 5)"},
        {"O_Neil", "O\\_Neil (1990, 5)", "O_Neil (1990, 5)"},
        {"$#{}", "\\$\\#\\{\\} (1990, 5)", "$#{} (1990, 5)"},
        {"A^B~C", "A\\textasciicircum{}B\\textasciitilde{}C (1990, 5)", "A^B~C (1990, 5)"},
        {"Back\\slash", "Back\\textbackslash{}slash (1990, 5)",
         "Back\n\\backslash\nslash (1990, 5)"},
    };
    for (const Case& c : cases) {
        const ProgramState state = StateWith({{"5", c.authors, "1990", "T"}});
        EXPECT_EQ(CompileManuscript("[=5#5-x=]", ManuscriptFormat::kTex, state).bytes, c.tex)
            << c.authors;
        EXPECT_EQ(CompileManuscript("[=5#5-x=]", ManuscriptFormat::kLyx, state).bytes, c.lyx)
            << c.authors;
    }
}

TEST(ManuscriptCompile, EqualLabelsGetLettersInAppendixOrder) {
    const ProgramState state = StateWith({{"21", "Kestrin, H.", "1970", "Eins"},
                                          {"22", "Kestrin, H.", "1970", "Zwei"},
                                          {"23", "Kestrin, H.", "1970", "Drei"},
                                          {"24", "Adler, B.", "1990", "Vier"}},
                                         "Kestrin 1970");
    // The exchange sort moves Adler to the front by swapping it with 23, so 21 comes first.
    const CompiledManuscript compiled = CompileManuscript(
        "[=23-K=] [=21-K=] [=24-A=] [=22-K=] [=21-K=]", ManuscriptFormat::kTex, state);
    // The references enter the sort in order of first citation: 23, 21, 24, 22. At the first
    // position only Adler is smaller, so it swaps with 23, giving 24, 21, 23, 22, and the equal
    // Kestrin labels never swap again. Letters follow that order: 21 keeps the bare label, 23 gets
    // "b" and 22 "c", with no "a". Every citation of a reference, like the second 21, shows its
    // letter.
    EXPECT_EQ(compiled.bytes, "Kestrin 1970b Kestrin 1970 Adler 1990 Kestrin 1970c Kestrin 1970");
    EXPECT_EQ(compiled.appendixLines, (std::vector<std::string>{
                                          "{\\rtf1\\ansi ",
                                          "\\par {Adler, B. }({1990): }{\\i Vier. }",
                                          "\\par {Kestrin, H. }({1970): }{\\i Eins. }",
                                          "\\par {Kestrin, H. }({1970b): }{\\i Drei. }",
                                          "\\par {Kestrin, H. }({1970c): }{\\i Zwei. }",
                                          "\\par }",
                                      }));
}

// Repeat n of a label gets its n-th letter counting from "b". Repeats 1 to 25 run from "b" to "z",
// repeat 26 is "aa", and repeat 27, the 28th reference, is "ab".
TEST(ManuscriptCompile, MoreThanTwentyFiveRepeatsGoOnWithTwoLetters) {
    std::vector<Row> rows;
    std::string manuscript;
    // Ids 1 to 28 share one label and are cited once each in Id order, so the bytes run through
    // the letters in order with no separators.
    for (int id = 1; id <= 28; ++id) {
        rows.push_back({std::to_string(id), "Kestrin, H.", "1970", "T"});
        manuscript += "[=" + std::to_string(id) + "-K=]";
    }
    const ProgramState state = StateWith(rows, "Kestrin 1970");
    const std::string bytes = CompileManuscript(manuscript, ManuscriptFormat::kTex, state).bytes;
    EXPECT_TRUE(bytes.starts_with("Kestrin 1970Kestrin 1970bKestrin 1970c")) << bytes;
    EXPECT_TRUE(bytes.ends_with("Kestrin 1970zKestrin 1970aaKestrin 1970ab")) << bytes;
}

// The "[" followed by 210 bytes and no "]" is given up after 200 bytes, so the mark behind it is
// still found, in RTF as in TeX. The remark's bytes pass through unchanged.
TEST(ManuscriptCompile, BracketTextEndsAfterTwoHundredBytes) {
    const ProgramState state = StateWith(kTwoReferences);
    const std::string remark = "[" + std::string(210, 'x');
    for (ManuscriptFormat format : {ManuscriptFormat::kRtf, ManuscriptFormat::kTex}) {
        EXPECT_EQ(CompileManuscript(remark + "[=12-K=]", format, state).bytes,
                  remark + "Kestrin (1970)");
    }
}

// A group Word puts between "=" and the Id, such as the xmlopen one, is skipped, and the mark
// compiles. A creatim group in front of the "=" leaves the mark as written and is reported. Two
// such marks give one message, not one each.
TEST(ManuscriptCompile, RtfMarksInsideWordGroups) {
    const ProgramState state = StateWith(kTwoReferences);
    const CompiledManuscript compiled = CompileManuscript(
        "a [={\\*\\xmlopen\\xmlns2{factoidname date}}12-K=] b [{\\creatim\\yr2020}=7-B=] "
        "[{\\creatim\\yr2021}=7-B=]",
        ManuscriptFormat::kRtf, state);
    EXPECT_EQ(compiled.bytes,
              "a Kestrin (1970) b [{\\creatim\\yr2020}=7-B=] [{\\creatim\\yr2021}=7-B=]");
    EXPECT_EQ(compiled.messages,
              (std::vector<std::string>{
                  "Fehlermeldung: exotisches Word-Problem. Bitte Handbuch lesen."}));
}

// A manuscript of at least 10,000,000 bytes may report progress at most 60 times, rising from 0 to
// 100, and its marks must still compile.
TEST(ManuscriptCompile, ProgressIsReportedInFewSteps) {
    const ProgramState state = StateWith(kTwoReferences);
    std::string manuscript;
    while (manuscript.size() < 10'000'000) {
        manuscript += "Text [=12#3-K=] und [Bemerkung] weiter. ";
    }
    std::vector<int> seen;
    const CompiledManuscript compiled = CompileManuscript(
        manuscript, ManuscriptFormat::kTex, state, [&](int percent) { seen.push_back(percent); });
    ASSERT_FALSE(seen.empty());
    EXPECT_LE(seen.size(), 60u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(seen.back(), 100);
    EXPECT_TRUE(compiled.bytes.starts_with("Text Kestrin (1970, 3) und [Bemerkung] weiter. "));
}

// Each took more than five minutes: 100,000 references cited twice, as every mark was looked up
// among the marks before it and the labels were sorted pair by pair; 64 MB of text whose "[" are
// never closed, as each scanned to the end of the text for its "]". Now each takes seconds. The
// sanitizers slow everything down many times, so there the inputs are smaller: that build looks
// for memory faults, the optimised one for the time.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kCompiledReferences = 30000;
constexpr size_t kUnclosedBytes = 16'000'000;
#else
// 100,000 references, each cited twice, make 200,000 marks.
constexpr int kCompiledReferences = 100000;
constexpr size_t kUnclosedBytes = 64'000'000;
#endif

// Each compile runs in a child process under alarm(120). After two minutes the signal ends the
// child and the exit-code check fails. The child exits 0 only if the bytes and the number of
// appendix lines are as expected. The printed text only shows up in a failure, since the empty
// pattern matches any output.
TEST(ManuscriptCompileDeathTest, ManyMarksAndUnclosedBracketsCompileWithinTwoMinutes) {
    constexpr int kCount = kCompiledReferences;
    ProgramState state;
    state.AllocateTables(kCount);
    state.StyleTable.Option(kQuellenHinweisTyp) = "Kestrin 1970";
    std::string marks;
    std::string labels;
    for (int row = 1; row <= kCount; ++row) {
        state.ReferenceTable.Cell(row, kRefId) = std::to_string(row);
        // Authors "K1", "K2", and so on make every label distinct, so no letters are appended and
        // each label is "K<row> 1970".
        state.ReferenceTable.Cell(row, kRefAuthors) = "K" + std::to_string(row);
        state.ReferenceTable.Cell(row, kRefYear) = "1970";
        labels += "K" + std::to_string(row) + " 1970 ";
    }
    // The marks run through rows 1 to N, then 1 to N again, so the expected bytes are the labels
    // twice. Each reference still gets one appendix line: N entries plus the opening and closing
    // lines make kCount + 2.
    for (int row = 1; row <= 2 * kCount; ++row) {
        marks += "[=" + std::to_string(row <= kCount ? row : row - kCount) + "-K=] ";
    }
    // No "[" here is ever closed, so the output must equal the input, and the appendix holds only
    // its opening and closing lines.
    std::string unclosed;
    while (unclosed.size() < kUnclosedBytes) {
        unclosed += "Text [offene Bemerkung ";
    }
    // The manuscript is held by reference, so the two large texts are not copied into the cases.
    const struct {
        const std::string& manuscript;
        std::string compiled;
        size_t appendixLines;
    } cases[] = {{marks, labels + labels, kCount + 2u}, {unclosed, unclosed, 2u}};
    for (const auto& c : cases) {
        EXPECT_EXIT(
            {
                alarm(120);
                const CompiledManuscript compiled =
                    CompileManuscript(c.manuscript, ManuscriptFormat::kRtf, state);
                const bool whole = compiled.bytes == c.compiled &&
                                   compiled.appendixLines.size() == c.appendixLines;
                std::cerr << (whole ? "" : "compiled otherwise");
                std::exit(whole ? 0 : 1);
            },
            testing::ExitedWithCode(0), "")
            << c.manuscript.substr(0, 40);
    }
}

// The label comes from the row, not from "Baecker" in the mark. Braces, the backslash, accented
// letters and the emoji in the row must come through as text. The manuscript's own "{\\b fett}"
// group loses only its formatting.
TEST(ManuscriptCompile, RtfManuscriptAndAppendixReadBackWhole) {
    if (test::UnrtfMissing()) {
        GTEST_SKIP() << "unrtf is not installed (tools/setup installs it)";
    }
    const ProgramState state =
        StateWith({{"12", "Bäcker, Jörg; {Łukas}, Émile", "1970", "Sets {A} \\ of ß 😀"}});
    const CompiledManuscript compiled = CompileManuscript(
        "{\\rtf1\\ansi Wie [=12#45-Baecker (1970)=] zeigt, {\\b fett} [Bemerkung].\\par }",
        ManuscriptFormat::kRtf, state);
    test::TempFolder folder;
    WriteTextLines(folder.File("m.rtf"), {compiled.bytes});
    WriteTextLines(folder.File("a.rtf"), compiled.appendixLines);

    std::string raw;
    EXPECT_EQ(
        test::ReadWithUnrtf(folder.File("m.rtf"), folder, raw),
        (std::vector<std::string>{"Wie Bäcker/{Łukas} (1970, 45) zeigt, fett [Bemerkung].", ""}));
    EXPECT_EQ(test::ReadWithUnrtf(folder.File("a.rtf"), folder, raw),
              (std::vector<std::string>{"", "Bäcker, J. & {Łukas}, É. (1970): Sets {A} \\ of ß 😀. ",
                                        ""}));
}

// An edited volume in the style that comes with the program: the appendix writes its rows as
// they stand, so the authors get no "(Hg.)", the point after the title is italic with it, and
// the "..." of a title is not cut; with "[1]" each entry starts with its number. A reader of RTF
// sees the entry as the style lays it out.
TEST(ManuscriptCompile, AppendixOfTheShippedStyleWritesEachRowAsItStands) {
    if (test::UnrtfMissing()) {
        GTEST_SKIP() << "unrtf is not installed (tools/setup installs it)";
    }
    struct Case {
        std::string form;
        std::string title;
        std::string line;
        std::string read;
    };
    const Case cases[] = {
        {"Kestrin (1970)", "Handbook of Tesseronics",
         "\\par {Kestrin, Harald A.} ({1985)}: {\\i Handbook of Tesseronics.} {Graz}: {Quill.}",
         "Kestrin, Harald A. (1985): Handbook of Tesseronics. Graz: Quill."},
        {"[1]", "Warten auf...",
         "\\par [1] {Kestrin, Harald A.} ({1985)}: {\\i Warten auf....} {Graz}: {Quill.}",
         "[1] Kestrin, Harald A. (1985): Warten auf.... Graz: Quill."},
    };
    test::TempFolder folder;
    for (const Case& c : cases) {
        // A fresh state for each case, so each form starts from the style as loaded.
        ProgramState state;
        state.AllocateTables(3);
        // The form is set after loading, so it overrides whatever the style file set.
        LoadCitationStyle(state.StyleTable, std::string(TQ_RESOURCE_DIR) + "tqstyles/AER.tqstyle");
        state.StyleTable.Option(kQuellenHinweisTyp) = c.form;
        for (const auto& [column, value] :
             std::initializer_list<std::pair<ReferenceColumn, std::string>>{
                 {kRefId, "3"},
                 {kRefType, "Sammelband"},
                 {kRefAuthors, "Kestrin, Harald A."},
                 {kRefYear, "1985"},
                 {kRefTitle, c.title},
                 {kRefPlace, "Graz"},
                 {kRefPublisher, "Quill"}}) {
            state.ReferenceTable.Cell(1, column) = value;
        }
        const CompiledManuscript compiled =
            CompileManuscript("[=3-Kestrin (1985)=]", ManuscriptFormat::kTex, state);
        // One cited reference gives exactly three lines: opening, its entry, closing. The entry
        // keeps the style's grouping, such as the year's closing parenthesis inside the braces.
        EXPECT_EQ(compiled.appendixLines,
                  (std::vector<std::string>{"{\\rtf1\\ansi ", c.line, "\\par }"}))
            << c.form;
        WriteTextLines(folder.File("a.rtf"), compiled.appendixLines);
        std::string raw;
        EXPECT_EQ(test::ReadWithUnrtf(folder.File("a.rtf"), folder, raw),
                  (std::vector<std::string>{"", c.read, ""}))
            << c.form;
    }
}

}  // namespace
}  // namespace tq
