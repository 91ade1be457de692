/*
 * Tests that ImportBibTeX turns BibTeX text into rows of a RecordTable. Each test feeds text
 * through the Import helper and reads single cells by row and column constant. The first record
 * opened by an entry header lands in row 2, and row 1 holds whatever fields come before any
 * header. The tests cover how entry types map to record types and how @string, @comment and
 * @preamble are handled. They also cover field-to-column mapping, macros and concatenation,
 * wrapped and unclosed values, and LaTeX cleanup.
 */
#include <gtest/gtest.h>

#include <string>

#include "exchange/format_importers.h"

namespace tq {
namespace {

// Builds a fresh ImportedRecords for every call, so no record or macro from one case can reach the
// next, and hands back the finished table.
RecordTable Import(std::string_view text) {
    ImportedRecords records(100);
    ImportBibTeX(text, records);
    return records.TakeTable();
}

// The keys "Particle2001" and "inarticle" contain type words, so these cases show that only the
// word after "@" picks the type. Capitals, a blank before the brace, "(" instead of "{" and an
// empty key are all accepted.
TEST(ImportBibTeX, TheEntryTypeAloneGivesTheType) {
    const struct {
        std::string header;
        std::string type;
    } cases[] = {
        {"@article{k,", "Artikel"},
        {"@ARTICLE {k,", "Artikel"},
        {"@book{Particle2001,", "Buch"},
        {"@inproceedings{,", "Kapitel"},
        {"@InCollection{k,", "Kapitel"},
        {"@inbook(k,", "Kapitel"},
        {"@misc{k,", "Buch"},
        {"@phdthesis{inarticle,", "Buch"},
    };
    for (const auto& c : cases) {
        const RecordTable table = Import(c.header + "\n  title = {T}\n}\n");
        // Three rows means the entry opened exactly one record. Row 1, the record for fields
        // before any header, must stay empty, and the entry gets id "2".
        ASSERT_EQ(table.RowCount(), 3) << c.header;
        EXPECT_EQ(table.Cell(1, kRefTitle), "") << c.header;
        EXPECT_EQ(table.Cell(2, kRefId), "2") << c.header;
        EXPECT_EQ(table.Cell(2, kRefType), c.type) << c.header;
        EXPECT_EQ(table.Cell(2, kRefTitle), "T") << c.header;
    }
}

// The "title = {Nein}" inside the @comment must not reach row 1. The @String line defines "pub",
// which the book then uses unquoted as its publisher.
TEST(ImportBibTeX, StringCommentAndPreambleOpenNoRecord) {
    const RecordTable table = Import(
        "@comment{jabref-meta: {x}\n  title = {Nein}}\n"
        "@preamble{ \"\\newcommand{\\x}{y}\" }\n"
        "@String{pub = {Springer}}\n"
        "@Comment line comment\n"
        "@book{k, publisher = pub}\n");
    ASSERT_EQ(table.RowCount(), 3);
    EXPECT_EQ(table.Cell(1, kRefTitle), "");
    EXPECT_EQ(table.Cell(2, kRefType), "Buch");
    EXPECT_EQ(table.Cell(2, kRefPublisher), "Springer");
}

// Each line is wrapped in a book entry. Field names match regardless of case, tabs or padding.
// Person lists are rewritten last name first, "--" becomes "-", and only the year part of a date
// is kept.
TEST(ImportBibTeX, EachFieldReachesItsColumnWhateverItsSpacing) {
    const struct {
        std::string line;
        int column;
        std::string value;
    } cases[] = {
        {"author = {Harald A. Kestrin},", kRefAuthors, "Kestrin, Harald A."},
        {"editor={Ada Lovelace and Bob Byte}", kRefEditors, "Lovelace, Ada; Byte, Bob"},
        {"year = {1970}", kRefYear, "1970"},
        {"\tYEAR\t=\t1970,", kRefYear, "1970"},
        {"date = {2006-05-01},", kRefYear, "2006"},
        {"month = jan,", kRefDate, "jan"},
        {"        title        = {Titel},", kRefTitle, "Titel"},
        {"journal = \"Nature\",", kRefJournal, "Nature"},
        {"journaltitle = {Physical Review A}", kRefJournal, "Physical Review A"},
        {"volume = 691,", kRefVolume, "691"},
        {"number = {4}", kRefIssue, "4"},
        {"pages = {222--229},", kRefPages, "222-229"},
        {"series = {LNCS}", kRefEditedVolume, "LNCS"},
        {"booktitle = {Proceedings}", kRefEditedVolume, "Proceedings"},
        {"publisher = {dpunkt.verlag},", kRefPublisher, "dpunkt.verlag"},
        {"address = {Heidelberg}", kRefPlace, "Heidelberg"},
        {"location = {Wien}", kRefPlace, "Wien"},
        {"edition = {3., aktualisierte Auflage}", kRefEdition, "3., aktualisierte Auflage"},
        {"ISBN         = {978-3-86490-311-3},", kRefIsbn, "978-3-86490-311-3"},
    };
    for (const auto& c : cases) {
        const RecordTable table = Import("@book{k,\n" + c.line + "\n}\n");
        ASSERT_EQ(table.RowCount(), 3) << c.line;
        EXPECT_EQ(table.Cell(2, c.column), c.value) << c.line;
    }
}

// A year field beats a date in either order. A date without a full year ("ca. 20") gives no year,
// a repeated field keeps its last value, and fields with no column (url, keywords) fill nothing.
TEST(ImportBibTeX, AYearFieldWinsOverADateAndTheLastValueWins) {
    EXPECT_EQ(Import("@book{k, year = 1999, date = {2006}}").Cell(2, kRefYear), "1999");
    EXPECT_EQ(Import("@book{k, date = {2006}, year = 1999}").Cell(2, kRefYear), "1999");
    EXPECT_EQ(Import("@book{k, date = {ca. 20}}").Cell(2, kRefYear), "");
    EXPECT_EQ(Import("@book{k, title = {A}, title = {B}}").Cell(2, kRefTitle), "B");
    EXPECT_EQ(Import("@book{k, url = {x}, keywords = {y}}").Cell(2, kRefTitle), "");
}

// Macro names match without regard to case ("JEAN" finds "jean"), and a macro may itself
// concatenate other macros with "#".
TEST(ImportBibTeX, MacrosAndConcatenation) {
    const RecordTable table = Import(
        "@STRING{ nice_journal = \"Nice Journal\" }\n"
        "@STRING ( jean = {Jean} )\n"
        "@STRING{cesar = {C{\\'e}sar}}\n"
        "@string{both = Jean # \" and \" # cesar}\n"
        "\n"
        "@ARTICLE{Cesar2013,\n"
        "  author = JEAN # \" \" # cesar,\n"
        "  editor = both,\n"
        "  month = jan,\n"
        "  pages = 12 # \"--\" # {23},\n"
        "  journal = nice_journal,\n"
        "}\n");
    EXPECT_EQ(table.Cell(2, kRefAuthors), "César, Jean");
    // "both" expands to "Jean and César", which splits into two one-word persons. Each is written
    // with a trailing comma, as a lone name is.
    EXPECT_EQ(table.Cell(2, kRefEditors), "Jean,; César,");
    // "jan" is no defined macro, so it stays as literal text.
    EXPECT_EQ(table.Cell(2, kRefDate), "jan");
    EXPECT_EQ(table.Cell(2, kRefPages), "12-23");
    EXPECT_EQ(table.Cell(2, kRefJournal), "Nice Journal");
}

// Lines end in CRLF here, and the last value is quoted and wrapped. Each line break together with
// the next line's indentation becomes one blank, and TeX accents such as {\i}, {\"O} and {\c{C}}
// become single characters.
TEST(ImportBibTeX, WrappedValuesAreWholeWithOneBlankPerLineBreak) {
    const RecordTable table = Import(
        "@article{aksin,\r\n"
        "  author       = {Aks{\\i}n, {\\\"O}zge and Artok, Levent\r\n"
        "                  and {\\c{C}}etinkaya, Bekir},\r\n"
        "  title        = {Effect of immobilization on\r\n"
        "\t saturated {Pd-N}-heterocyclic carbenes},\r\n"
        "  journal = \"Journal of\n   Chemistry\"}\r\n");
    EXPECT_EQ(table.Cell(2, kRefAuthors), "Aksın, Özge; Artok, Levent; Çetinkaya, Bekir");
    EXPECT_EQ(table.Cell(2, kRefTitle),
              "Effect of immobilization on saturated Pd-N-heterocyclic carbenes");
    EXPECT_EQ(table.Cell(2, kRefJournal), "Journal of Chemistry");
}

// Runs once with an unclosed brace and once with an unclosed quote.
TEST(ImportBibTeX, AnUnclosedValueStopsBeforeTheNextEntry) {
    for (const std::string opener : {"{", "\""}) {
        const RecordTable table = Import("@article{a,\n  title = " + opener +
                                         "Broken,\n  year = {1999},\n"
                                         "  @book{b,\n  title = {Next},\n  year = 2001\n}\n");
        ASSERT_EQ(table.RowCount(), 4) << opener;
        // The open value swallows the following lines up to the "@book" line. Line breaks become
        // blanks and the inner braces are dropped, so the year field is never read and the next
        // entry still opens row 3.
        EXPECT_EQ(table.Cell(2, kRefTitle), "Broken, year = 1999,") << opener;
        EXPECT_EQ(table.Cell(2, kRefYear), "") << opener;
        EXPECT_EQ(table.Cell(3, kRefType), "Buch") << opener;
        EXPECT_EQ(table.Cell(3, kRefTitle), "Next") << opener;
        EXPECT_EQ(table.Cell(3, kRefYear), "2001") << opener;
    }
}

// Fields with no entry header go to row 1 and leave its type empty. Two entries on one line still
// open separate records.
TEST(ImportBibTeX, FieldsWithoutAnEntryHeaderGoIntoTheFirstRecord) {
    const RecordTable table = Import(
        "% copied from a web page\n"
        "author = {Ann Lee},\n"
        "title = {Ohne Kopf},\n"
        "@article{k, author={B. Bo}, title={T}} @book{m, title={U}}\n");
    ASSERT_EQ(table.RowCount(), 4);
    EXPECT_EQ(table.Cell(1, kRefAuthors), "Lee, Ann");
    EXPECT_EQ(table.Cell(1, kRefTitle), "Ohne Kopf");
    EXPECT_EQ(table.Cell(1, kRefType), "");
    EXPECT_EQ(table.Cell(2, kRefType), "Artikel");
    EXPECT_EQ(table.Cell(2, kRefAuthors), "Bo, B.");
    EXPECT_EQ(table.Cell(2, kRefTitle), "T");
    EXPECT_EQ(table.Cell(3, kRefTitle), "U");
}

// The title holds umlauts encoded twice as UTF-8 and must come out encoded once. Grouping braces
// are removed and "\&" becomes "&".
TEST(ImportBibTeX, ValuesAreCleanedOfLatexBracesAndDoubleEncodedUmlauts) {
    const RecordTable table = Import(
        "@book{k,\n"
        "  title = {{An} amazing {title} f\xC3\x83\xC2\xBCr M\xC3\x83\xC2\xB6nche},\n"
        "  publisher = {Springer \\& Sohn},\n"
        "  address = {{M{\\\"u}nchen}},\n"
        "}\n");
    EXPECT_EQ(table.Cell(2, kRefTitle), "An amazing title für Mönche");
    EXPECT_EQ(table.Cell(2, kRefPublisher), "Springer & Sohn");
    EXPECT_EQ(table.Cell(2, kRefPlace), "München");
}

}  // namespace
}  // namespace tq
