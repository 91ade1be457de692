/*
 * Tests the line-based importers for Refer, RIS and PubMed text and the two helpers that take a
 * value out of a tag line. Each importer runs through Import on a fresh ImportedRecords, and the
 * tests inspect the RecordTable it fills. Row 1 collects what stands before the first record, each
 * record opening starts the next row, and a record's id is its row number. FieldsOf and Fields
 * turn a table row and a set of expected values into vectors of the same layout. Comparing them
 * whole catches a value in a wrong column as well as any field filled that should stay empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/format_importers.h"
#include "exchange/tag_lines.h"

namespace tq {
namespace {

using Importer = void (*)(std::string_view, ImportedRecords&);

// Gives the importer its own ImportedRecords for each call, so no test sees rows left by another,
// and returns the table taken out of it.
RecordTable Import(Importer importer, std::string_view text) {
    ImportedRecords records(100);
    importer(text, records);
    return records.TakeTable();
}

// Every field column of a row, so a test sees a value that went into the wrong column.
std::vector<std::string> FieldsOf(const RecordTable& table, int row) {
    std::vector<std::string> fields;
    // Starts at column 2, so the columns below it, which FieldsOf never reports, are checked
    // separately where a test needs them.
    for (int column = 2; column < kImportColumns; ++column) {
        fields.push_back(table.Cell(row, column));
    }
    return fields;
}

// One expected value: the column it must stand in and its text.
struct Field {
    int column;
    std::string value;
};

// Builds the expected vector in FieldsOf's layout, empty except for the given columns. A Field for
// column 5 goes to index 3. Columns must lie from 2 to kImportColumns - 1 to fall inside the
// vector.
std::vector<std::string> Fields(const std::vector<Field>& set) {
    std::vector<std::string> fields(kImportColumns - 2);
    for (const Field& field : set) {
        fields[field.column - 2] = field.value;
    }
    return fields;
}

// The value is what follows the first '-' of the line, wherever it stands, with blanks and tabs
// trimmed from both ends. A blank after the dash is not required, later dashes stay, and a line
// without a dash or with nothing after it gives an empty value.
TEST(TagLineValues, ValueAfterDash) {
    struct Case {
        std::string line;
        std::string value;
    };
    const Case cases[] = {
        {"AU  - Ahn, Mira \t", "Ahn, Mira"},
        {"TI  -Ohne Blank", "Ohne Blank"},
        {"Y1  - 2001-02-03", "2001-02-03"},
        {"A-B  - c", "B  - c"},
        {"ohne Strich", ""},
        {"ER  -", ""},
        // Umlauts stay as they came.
        {"TI  - MÃ¼ller", "MÃ¼ller"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValueAfterDash(c.line), c.value) << c.line;
    }
    // With kImportValueLimit - 1 letters, the two bytes of "ü" would bring the value one byte over
    // the limit. The expected value drops the whole character rather than keeping its first byte.
    const std::string longLine = "TI  - " + std::string(kImportValueLimit - 1, 'a') + "ü";
    EXPECT_EQ(ValueAfterDash(longLine), std::string(kImportValueLimit - 1, 'a'));
}

// A Refer value is everything after the first two bytes, trimmed on both sides. The line must
// start with '%', so a leading blank or an RIS line gives nothing. Unlike ValueAfterDash, the same
// character pairs that ValueAfterDash keeps as they are come back as the umlauts in the expected
// string.
TEST(TagLineValues, ReferLineValue) {
    struct Case {
        std::string line;
        std::string value;
    };
    const Case cases[] = {
        {"%A  Ahn, Mira  ", "Ahn, Mira"},
        {"%T MÃ¼ller und SÃ¶hne", "Müller und Söhne"},
        // The value follows the two-byte tag; a blank after it is not needed, and no byte of a
        // character is cut off.
        {"%N12", "12"},
        {"%Nü", "ü"},
        {"%", ""},
        {" %A Ahn", ""},
        {"Y1  - 1999", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReferLineValue(c.line), c.value) << c.line;
    }
}

// One Refer record with every imported tag. Of two %T lines the later wins, %A and %E lines are
// joined with "; ", and "Journal Article" becomes type "Artikel". %X and its indented continuation
// are not imported into any field.
TEST(ReferImport, ReadsARecordIntoItsRow) {
    const RecordTable table = Import(ImportRefer,
                                     "%0 Journal Article\r\n"
                                     "%A Ahn, Mira\r\n"
                                     "%A Berg, Ole\r\n"
                                     "%D 2001\r\n"
                                     "%T Erster Titel\r\n"
                                     "%T Titel\r\n"
                                     "%J Zeitschrift\r\n"
                                     "%V 7\r\n"
                                     "%N 3\r\n"
                                     "%P 10-20\r\n"
                                     "%E Kurz, Eva\r\n"
                                     "%E Lang, Udo\r\n"
                                     "%B Reihe\r\n"
                                     "%I Verlag\r\n"
                                     "%C Köln\r\n"
                                     "%7 2. Aufl.\r\n"
                                     "%@ 978-3-16-148410-0\r\n"
                                     "%X nicht übernommen\r\n"
                                     "    weiter\r\n");
    // Row 1 holds the text before the first "%0" line, here none, so all its fields stay empty;
    // the record is row 2 with id "2".
    ASSERT_EQ(table.RowCount(), 3);
    EXPECT_EQ(table.Cell(1, kRefId), "1");
    EXPECT_EQ(FieldsOf(table, 1), Fields({}));
    EXPECT_EQ(table.Cell(2, kRefId), "2");
    EXPECT_EQ(FieldsOf(table, 2), Fields({
                                      {kRefTitle, "Titel"},
                                      {kRefAuthors, "Ahn, Mira; Berg, Ole"},
                                      {kRefYear, "2001"},
                                      {kRefVolume, "7"},
                                      {kRefIssue, "3"},
                                      {kRefPages, "10-20"},
                                      {kRefEditors, "Kurz, Eva; Lang, Udo"},
                                      {kRefEditedVolume, "Reihe"},
                                      {kRefPublisher, "Verlag"},
                                      {kRefPlace, "Köln"},
                                      {kRefEdition, "2. Aufl."},
                                      {kRefIsbn, "978-3-16-148410-0"},
                                      {kRefJournal, "Zeitschrift"},
                                      {kRefType, "Artikel"},
                                  }));
}

// Reference managers write an article's journal as "T2"; only a periodical has one there.
TEST(RisImport, SecondTitleIsTheJournalOfAPeriodical) {
    struct Case {
        std::string lines;
        std::string journal;
        std::string editedVolume;
    };
    // JOUR, MGZN, NEWS and EJOUR count as periodicals, and their T2 fills the journal. When a JO
    // line already named one, T2 goes to the edited volume. Other types and an empty TY always
    // keep T2 as the edited volume. The EJOUR case also shows an indented continuation line
    // appended after one blank.
    const Case cases[] = {
        {"TY  - JOUR\nT2  - Acta Quindlica", "Acta Quindlica", ""},
        {"TY  - MGZN\nT2  - Der Spiegel", "Der Spiegel", ""},
        {"TY  - NEWS\nT2  - Die Zeit", "Die Zeit", ""},
        {"TY  - EJOUR\nT2  - Netzblatt\n  weiter", "Netzblatt weiter", ""},
        {"TY  - JOUR\nJF  - Journal of Tesseronics", "Journal of Tesseronics", ""},
        {"TY  - JOUR\nJA  - J. Tess.", "J. Tess.", ""},
        {"TY  - JOUR\nJO  - J. Tess.", "J. Tess.", ""},
        // A journal named already leaves "T2" the edited volume, as this program's export has it.
        {"TY  - JOUR\nJO  - J. Tess.\nT2  - Reihe", "J. Tess.", "Reihe"},
        {"TY  - CHAP\nT2  - Handbuch", "", "Handbuch"},
        {"TY  - BOOK\nT2  - Reihe", "", "Reihe"},
        {"TY  - \nT2  - Reihe", "", "Reihe"},
    };
    // Each case is its own import with one record, so the record is always row 2.
    for (const Case& c : cases) {
        const RecordTable table = Import(ImportRis, c.lines);
        EXPECT_EQ(table.Cell(2, kRefJournal), c.journal) << c.lines;
        EXPECT_EQ(table.Cell(2, kRefEditedVolume), c.editedVolume) << c.lines;
    }
}

// An %A line before any "%0" fills row 1, which gets no type. Each "%0" line opens a row, even
// with nothing else in it.
TEST(ReferImport, RecordsAndTheirTypes) {
    const RecordTable table = Import(ImportRefer,
                                     "%A Vor, Dem\n"
                                     "%0 Book\n"
                                     "%0 Book Section\n"
                                     "%0 Web Page\n"
                                     "%0 Journal Article\n"
                                     "%0 \n"
                                     "%0 Section of a Page\n"
                                     "%0 Page in a Journal\n"
                                     "%D 2001\n"
                                     "Y1  - MÃ¼rz 1999 \n");
    // Row 1 and the seven records in rows 2 to 8 give a RowCount of 9, one more than the last used
    // row, as in every test here.
    ASSERT_EQ(table.RowCount(), 9);
    EXPECT_EQ(table.Cell(1, kRefAuthors), "Vor, Dem");
    EXPECT_EQ(table.Cell(1, kRefType), "");
    // Types for rows 2 to 8 in order, indexed by row - 2. An empty "%0" value becomes "Buch",
    // "Section of a Page" becomes "Webseite" and "Page in a Journal" becomes "Artikel".
    const char* types[] = {"Buch", "Kapitel", "Webseite", "Artikel", "Buch", "Webseite", "Artikel"};
    for (int row = 2; row <= 8; ++row) {
        EXPECT_EQ(table.Cell(row, kRefId), std::to_string(row));
        EXPECT_EQ(table.Cell(row, kRefType), types[row - 2]) << row;
    }
    // The later year line wins, and a "Y1" line is taken without umlaut repair.
    EXPECT_EQ(table.Cell(8, kRefYear), "MÃ¼rz 1999");
}

// One RIS record with every imported tag. AU, A1 and A2 are all authors, joined with "; ". Of TI
// and T1 the later wins. PY keeps what precedes the first slash, and SP and EP join as "310-324".
// T2 of a CHAP record is the edited volume, and KW is not imported.
TEST(RisImport, ReadsARecordIntoItsRow) {
    const RecordTable table = Import(ImportRis,
                                     "TY  - CHAP\r\n"
                                     "AU  - Ahn, Mira\r\n"
                                     "A1  - Berg, Ole\r\n"
                                     "A2  - Cho, Lin\r\n"
                                     "TI  - Erster Titel\r\n"
                                     "T1  - Titel\r\n"
                                     "PY  - 2013/04/18\r\n"
                                     "SP  - 310\r\n"
                                     "EP  - 324\r\n"
                                     "ED  - Kurz, Eva\r\n"
                                     "ED  - Lang, Udo\r\n"
                                     "T2  - Reihe\r\n"
                                     "PB  - Verlag\r\n"
                                     "CY  - Köln\r\n"
                                     "JO  - Zeitschrift\r\n"
                                     "SN  - 1359-6454\r\n"
                                     "IS  - 3\r\n"
                                     "VL  - 121\r\n"
                                     "ET  - 2\r\n"
                                     "KW  - nicht übernommen\r\n"
                                     "ER  - \r\n");
    ASSERT_EQ(table.RowCount(), 3);
    EXPECT_EQ(FieldsOf(table, 1), Fields({}));
    EXPECT_EQ(table.Cell(2, kRefId), "2");
    EXPECT_EQ(FieldsOf(table, 2), Fields({
                                      {kRefTitle, "Titel"},
                                      {kRefAuthors, "Ahn, Mira; Berg, Ole; Cho, Lin"},
                                      {kRefYear, "2013"},
                                      {kRefVolume, "121"},
                                      {kRefIssue, "3"},
                                      {kRefPages, "310-324"},
                                      {kRefEditors, "Kurz, Eva; Lang, Udo"},
                                      {kRefEditedVolume, "Reihe"},
                                      {kRefPublisher, "Verlag"},
                                      {kRefPlace, "Köln"},
                                      {kRefEdition, "2"},
                                      {kRefIsbn, "1359-6454"},
                                      {kRefJournal, "Zeitschrift"},
                                      {kRefType, "Kapitel"},
                                  }));
}

// No ER line is needed: each TY line closes the open record and starts the next. Lines after an ER
// line still join the last record, so "Nach, Dem" is added to row 3.
TEST(RisImport, RecordsKeepTheirAuthorsWithoutAnEndLine) {
    const RecordTable table = Import(ImportRis,
                                     "AU  - Vor, Dem\n"
                                     "TY  - JOUR\n"
                                     "AU  - Ahn, Mira\n"
                                     "TY  - BOOK\n"
                                     "AU  - Berg, Ole\n"
                                     "ER  -\n"
                                     "AU  - Nach, Dem\n");
    // Row 1 for the AU line before the first TY, then rows 2 and 3 for the two records.
    ASSERT_EQ(table.RowCount(), 4);
    EXPECT_EQ(table.Cell(1, kRefAuthors), "Vor, Dem");
    EXPECT_EQ(table.Cell(2, kRefAuthors), "Ahn, Mira");
    EXPECT_EQ(table.Cell(3, kRefAuthors), "Berg, Ole; Nach, Dem");
}

TEST(RisImport, TypeCodes) {
    struct Case {
        std::string line;
        std::string type;
    };
    // JOUR, BOOK, CHAP and ELEC have German type names, and other codes are kept as written, case
    // included. A TY line with no value or with no dash still opens a record, typed "Buch".
    const Case cases[] = {
        {"TY  - JOUR", "Artikel"},  {"TY  - BOOK", "Buch"}, {"TY  - CHAP", "Kapitel"},
        {"TY  - ELEC", "Webseite"}, {"TY  - THES", "THES"}, {"TY  - ", "Buch"},
        {"TY  -", "Buch"},          {"TY  JOUR", "Buch"},   {"TY  - jour", "jour"},
    };
    for (const Case& c : cases) {
        const RecordTable table = Import(ImportRis, c.line);
        ASSERT_EQ(table.RowCount(), 3) << c.line;
        EXPECT_EQ(table.Cell(2, kRefType), c.type) << c.line;
    }
}

// The year is what stands before the first slash, trimmed, even if shorter than four digits. The
// last PY line wins, and a Y1 line counts only when no PY line was given, before or after it.
TEST(RisImport, YearIsWhatStandsBeforeTheFirstSlashAndPyWins) {
    struct Case {
        std::string lines;
        std::string year;
    };
    const Case cases[] = {
        {"PY  - 2013/04/18", "2013"},
        {"Y1  - 2015/october", "2015"},
        {"PY  - ///", ""},
        {"PY  - 99", "99"},
        {"PY  - 2001 /09", "2001"},
        {"PY  - 2013\nY1  - 2012/01/01\nPY  - 2011/02/15/received", "2011"},
        {"PY  - 1970\nY1  - 12. Mai 1971", "1970"},
        {"Y1  - 1971/05/12\nPY  - 1970", "1970"},
        // A year takes no continuation.
        {"PY  - 2013\nOktober", "2013"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Import(ImportRis, "TY  - JOUR\n" + c.lines).Cell(2, kRefYear), c.year) << c.lines;
    }
}

TEST(RisImport, PagesAndContinuationLines) {
    struct Case {
        std::string lines;
        int column;
        std::string value;
    };
    // EP alone gives "-324", and an SP value that is already a range stays as it is. Untagged
    // lines are appended to the last field after one blank, with their own blanks trimmed and
    // empty lines skipped. After a KW line, an empty IS line or an ER line, they are dropped. An
    // empty TI takes its continuation as the whole value.
    const Case cases[] = {
        {"EP  - 324", kRefPages, "-324"},
        {"SP  - 1-22", kRefPages, "1-22"},
        {"A1  - Harrison, Warren\nLevenshtein\n        Morris", kRefAuthors,
         "Harrison, Warren Levenshtein Morris"},
        {"TI  - Ein langer\n\n   Titel  ", kRefTitle, "Ein langer Titel"},
        {"TI  - Titel\nKW  - Schlagwort\nweiter", kRefTitle, "Titel"},
        {"TI  - Titel\nIS  -\nweiter", kRefTitle, "Titel"},
        {"TI  - Titel\nER  - \nweiter", kRefTitle, "Titel"},
        {"TI  - \nTitel", kRefTitle, "Titel"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Import(ImportRis, "TY  - JOUR\n" + c.lines).Cell(2, c.column), c.value)
            << c.lines;
    }
    // No continuation after the record opening.
    EXPECT_EQ(FieldsOf(Import(ImportRis, "TY  - JOUR\nmehr"), 2), Fields({{kRefType, "Artikel"}}));
}

// A PMID line opens the record. FAU lines give the authors, while the short AU form is not used.
// The affiliation's continuation stays out of the title and authors, and "Marland," joins its
// indented continuation into one name. The type is "Artikel" although no type line is given.
TEST(PubMedImport, ReadsARecordIntoItsRow) {
    const RecordTable table =
        Import(ImportPubMed,
               "PMID- 20481061\n"
               "OWN - NLM\n"
               "VI  - 20\n"
               "IP  - 4\n"
               "DP  - 2009 Mar 12\n"
               "TI  - From danger and motherhood to health and beauty: health advice for the\n"
               "      factory girl.\n"
               "PG  - 454-81\n"
               "FAU - Long, Vicky\n"
               "AU  - Long V\n"
               "AD  - Centre for the History of Science, University of\n"
               "      Manchester.\n"
               "FAU - Marland,\n"
               "      Hilary\n"
               "JT  - 20 century British history\n");
    ASSERT_EQ(table.RowCount(), 3);
    EXPECT_EQ(FieldsOf(table, 1), Fields({}));
    EXPECT_EQ(table.Cell(2, kRefId), "2");
    EXPECT_EQ(FieldsOf(table, 2),
              Fields({
                  {kRefTitle,
                   "From danger and motherhood to health and beauty: health advice for the "
                   "factory girl."},
                  {kRefAuthors, "Long, Vicky; Marland, Hilary"},
                  {kRefYear, "2009"},
                  {kRefVolume, "20"},
                  {kRefIssue, "4"},
                  {kRefPages, "454-81"},
                  {kRefJournal, "20 century British history"},
                  {kRefType, "Artikel"},
              }));
}

// FED lines are the editors of a book and PB its publisher. The ED line, which the RIS importer
// does take as an editor, adds nothing here.
TEST(PubMedImport, BooksNameTheirEditorsAndPublisher) {
    const RecordTable table = Import(ImportPubMed,
                                     "PMID- 20301295\n"
                                     "FED - Kurz, Eva\n"
                                     "FED - Lang, Udo\n"
                                     "PB  - Wellen-Verlag\n"
                                     "ED  - kein Tag von MEDLINE\n");
    EXPECT_EQ(table.Cell(2, kRefEditors), "Kurz, Eva; Lang, Udo");
    EXPECT_EQ(table.Cell(2, kRefPublisher), "Wellen-Verlag");
}

// Free text before the first PMID leaves row 1 empty. Lines not in tag form, and the empty line,
// do not end the title, so "continued" still joins it. "TI  -" without a blank and "PMID-" without
// blanks are still read. Of two TI lines the later wins, and a continuation of DP leaves the year
// at "2012".
TEST(PubMedImport, TagLinesAndOtherLines) {
    const RecordTable table = Import(ImportPubMed,
                                     "Freier Text vor dem ersten Satz\n"
                                     "PMID- 27433151\n"
                                     "TI  - This is a test title\n"
                                     "SO  invalid line\n"
                                     "\n"
                                     "      continued\n"
                                     "PMID- 27394443\n"
                                     "SO- another invalid line\n"
                                     "TI  -This is also a test title\n"
                                     "PMID-22664238\n"
                                     "DP  - 2012\n"
                                     "      Jun\n"
                                     "TI  - Letzter\n"
                                     "TI  - Titel\n");
    // Three PMID records plus row 1 give a RowCount of 5.
    ASSERT_EQ(table.RowCount(), 5);
    EXPECT_EQ(FieldsOf(table, 1), Fields({}));
    EXPECT_EQ(table.Cell(2, kRefTitle), "This is a test title continued");
    EXPECT_EQ(table.Cell(3, kRefTitle), "This is also a test title");
    EXPECT_EQ(table.Cell(4, kRefType), "Artikel");
    EXPECT_EQ(table.Cell(4, kRefYear), "2012");
    EXPECT_EQ(table.Cell(4, kRefTitle), "Titel");
}

// Digits are gathered from the start of the date up to four of them, skipping other characters.
// "12 2009" therefore gives "1220", fewer digits are kept as found ("99"), and a date without
// digits gives "".
TEST(PubMedImport, YearIsTheFirstFourDigitsOfTheDate) {
    struct Case {
        std::string date;
        std::string year;
    };
    const Case cases[] = {
        {"2009", "2009"}, {"2009 Mar-Apr", "2009"}, {"Spring", ""},
        {"", ""},         {"12 2009", "1220"},      {"99", "99"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Import(ImportPubMed, "PMID- 1\nDP  - " + c.date).Cell(2, kRefYear), c.year)
            << c.date;
    }
}

// A value line over a megabyte, with a second one as its continuation, must be cut to at most
// kImportValueLimit bytes. The cut keeps the start with the whole "ü". No record is opened, so the
// line lands in row 1.
TEST(TagImporters, AMegabyteLineGivesABoundedValue) {
    struct Case {
        Importer importer;
        std::string tag;
        int column;
    };
    const Case cases[] = {
        {ImportRefer, "%T ", kRefTitle},
        {ImportRis, "TI  - ", kRefTitle},
        {ImportPubMed, "TI  - ", kRefTitle},
    };
    // 1 << 20 is 1048576 bytes of 'x', followed by a line break.
    const std::string huge = std::string(1 << 20, 'x') + "\n";
    for (const Case& c : cases) {
        const RecordTable table = Import(c.importer, c.tag + "ü" + huge + "  " + huge);
        EXPECT_LE(table.Cell(1, c.column).size(), kImportValueLimit) << c.tag;
        EXPECT_TRUE(table.Cell(1, c.column).starts_with("üxxx")) << c.tag;
    }
}

}  // namespace
}  // namespace tq
