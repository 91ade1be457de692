/*
 * Tests reading citation marks out of the text after "[": RtfMarkToId and RtfMarkToPage take
 * bracket text as the compile scans it and return empty where it is no mark, and MarkTextToId
 * reads a plain-text mark. CitationMarkFor builds the mark of a reference row, which both readers
 * must read back. The path functions pick the manuscript format and name the compiled and appendix
 * files.
 */
#include <gtest/gtest.h>

#include <string>

#include "references/citation_mark.h"
#include "references/manuscript_compile.h"
#include "storage/program_state.h"

namespace tq {
namespace {

// Bracket text, mostly starting after the "[", with the Id and page expected from it; an empty Id
// means no mark.
struct MarkCase {
    std::string bracketText;
    std::string id;
    std::string page;
};

TEST(ManuscriptMarks, ReadIdAndPageOutOfBracketTexts) {
    const std::string far(60, 'x');
    // An Id has at most 8 digits, so the ninth is dropped, and may not start with 0. A page of "0"
    // counts as none. RTF control words around the Id are skipped, but an escaped character or the
    // 60 bytes of "x" before the "=" mean no mark.
    const MarkCase cases[] = {
        {"=12-Kestrin (1970)=]", "12", ""},
        {"=12#45-Kestrin (1970)=]", "12", "45"},
        {"[=12-Kestrin (1970)=]", "12", ""},
        {"=12#S. 4}-Kestrin=]", "12", "S. 4"},
        {"=12#0-Kestrin=]", "12", ""},
        {"=123456789-Kestrin=]", "12345678", ""},
        {"=12\\endash Kestrin=]", "12", ""},
        {"=\\hich\\af0 12-Kestrin=]", "12", ""},
        {"={\\*\\xmlopen\\xmlns2{factoidname date}}12-Kestrin=]", "12", ""},
        {"=012-Kestrin (1970)=]", "", ""},
        {"see above]", "", ""},
        {"1999]", "", ""},
        {"\\'e4=12#4-Kestrin=]", "", ""},
        {far + "=12#4-Kestrin=]", "", ""},
        {"", "", ""},
    };
    for (const MarkCase& c : cases) {
        bool exotic = false;
        EXPECT_EQ(RtfMarkToId(c.bracketText, &exotic), c.id) << c.bracketText;
        EXPECT_FALSE(exotic) << c.bracketText;
        EXPECT_EQ(RtfMarkToPage(c.bracketText), c.page) << c.bracketText;
    }
}

TEST(ManuscriptMarks, WordCreationTimeFieldIsReported) {
    bool exotic = false;
    EXPECT_EQ(RtfMarkToId("{\\creatim\\yr2020}=12-Kestrin=]", &exotic), "");
    EXPECT_TRUE(exotic);
    // The flag pointer may be left out, and the mark still reads as none.
    EXPECT_EQ(RtfMarkToId("{\\creatim\\yr2020}=12-Kestrin=]"), "");
}

TEST(ManuscriptMarks, PlainTextMarksGiveTheirId) {
    EXPECT_EQ(MarkTextToId("[=12#45-Kestrin (1970)=]"), "12");
    EXPECT_EQ(MarkTextToId("[=7-Bolt (1981)"), "7");
    EXPECT_EQ(MarkTextToId(""), "");
}

// The mark takes the first-author label column, with "ü" and "ä" written as "ue" and "ae".
// RtfMarkToId expects the text after "[", hence substr(1).
TEST(ManuscriptMarks, MarkOfAReferenceRow) {
    ProgramState state;
    state.AllocateTables(3);
    state.ReferenceTable.Cell(1, kRefId) = "12";
    state.ReferenceTable.Cell(1, kRefFirstAuthorLabel) = "Müller/Bäcker";
    state.ReferenceTable.Cell(1, kRefYear) = "2000";
    const std::string mark = CitationMarkFor(state.ReferenceTable, 1);
    EXPECT_EQ(mark, "[=12-Mueller/Baecker (2000)=]");
    EXPECT_EQ(MarkTextToId(mark), "12");
    EXPECT_EQ(RtfMarkToId(mark.substr(1)), "12");
}

// Only the last suffix counts, in any letter case, and a folder's suffix does not. Compiled names
// gain "_compiled" and a lower-case extension, and the appendix is always RTF.
TEST(ManuscriptMarks, FormatAndOutputPathsFollowTheSuffix) {
    const std::pair<std::string, std::optional<ManuscriptFormat>> formats[] = {
        {"/d/m.rtf", ManuscriptFormat::kRtf},
        {"/d/m.RTF", ManuscriptFormat::kRtf},
        {"/d.tex/m.rtf", ManuscriptFormat::kRtf},
        {"/d/m.lyx", ManuscriptFormat::kLyx},
        {"/d/m.Tex", ManuscriptFormat::kTex},
        {"/d/m.tex.bak", std::nullopt},
        {"/d/m.doc", std::nullopt},
        {"/d.rtf/m", std::nullopt},
    };
    for (const auto& [path, format] : formats) {
        EXPECT_EQ(ManuscriptFormatOf(path), format) << path;
    }
    EXPECT_EQ(CompiledManuscriptPath("/d/Buch.tex", ManuscriptFormat::kTex),
              "/d/Buch_compiled.tex");
    EXPECT_EQ(CompiledManuscriptPath("/d/Buch.RTF", ManuscriptFormat::kRtf),
              "/d/Buch_compiled.rtf");
    EXPECT_EQ(ManuscriptAppendixPath("/d/Buch.lyx"), "/d/Buch_appendix.rtf");
}

}  // namespace
}  // namespace tq
