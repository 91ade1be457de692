/*
 * Tests ImportCatalogueRecord, which reads catalogue records written as lines of a field number
 * and then a value, with MARC, MAB and UNIMARC numbers mixed. Opening lines such as "### 1" or a
 * 00x control line start a new record, and each later data line fills the most recently opened
 * one. The tests check which field numbers and subfields reach which column and how indicators and
 * subfield marks are stripped. They also cover how pages, editions and ISBNs are picked out and
 * how long values are cut to byte limits without splitting a multi-byte character.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/format_importers.h"

namespace tq {
namespace {

// A fresh ImportedRecords per call keeps each import independent, which the second import at the
// end of AnOpeningLineStartsFromEmptyValues relies on.
RecordTable Imported(std::string_view text) {
    ImportedRecords records(100);
    ImportCatalogueRecord(text, records);
    return records.TakeTable();
}

// `head`, then `piece` `times` over.
std::string Repeated(std::string_view head, std::string_view piece, int times) {
    std::string text(head);
    for (int i = 0; i < times; ++i) {
        text.append(piece);
    }
    return text;
}

// The lines before the 100 field open rows 2 and 3 and leave both empty of authors and titles.
// Every data field then lands in row 3, the last one opened. Authors from 100 and 700 are joined
// with "; ", dropping the $d dates and the $e role.
TEST(ImportCatalogueRecord, EachControlLineOpensARecordAndTheDataFillTheLast) {
    const RecordTable table = Imported(
        "01357nam a2200313 a 4500\r\n"
        "001   2007210635\r\n"
        "003 DLC\r\n"
        "100 1  $a Kestrin, Harald A., $d 1950-\r\n"
        "245 10 $a Titel der Arbeit $e Untertitel $c von H. K.\r\n"
        "260    $a Berlin : $b Verlag Eins, $c 2001.\r\n"
        "700 1  $a Ahn, Mira, $e Hrsg.\r\n");
    ASSERT_EQ(table.RowCount(), 4);
    EXPECT_EQ(table.Cell(1, kRefId), "1");
    EXPECT_EQ(table.Cell(1, kRefType), "");
    for (int row = 1; row <= 2; ++row) {
        EXPECT_EQ(table.Cell(row, kRefAuthors), "");
        EXPECT_EQ(table.Cell(row, kRefTitle), "");
    }
    EXPECT_EQ(table.Cell(2, kRefType), "Buch");
    EXPECT_EQ(table.Cell(3, kRefId), "3");
    EXPECT_EQ(table.Cell(3, kRefType), "Buch");
    EXPECT_EQ(table.Cell(3, kRefAuthors), "Kestrin, Harald A.; Ahn, Mira");
    EXPECT_EQ(table.Cell(3, kRefTitle), "Titel der Arbeit");
    EXPECT_EQ(table.Cell(3, kRefSubtitle), "Untertitel");
    // The blank after the subfield code stays with the value.
    EXPECT_EQ(table.Cell(3, kRefPlace), " Berlin : ");
    EXPECT_EQ(table.Cell(3, kRefPublisher), " Verlag Eins, ");
    EXPECT_EQ(table.Cell(3, kRefYear), " 2001.");
}

TEST(ImportCatalogueRecord, FieldLinesGiveTheirValues) {
    struct Case {
        std::string lines;
        int column;
        std::string expected;
    };
    // The cases show the following behaviour. Without "$a", the blank after the field number stays
    // in the value. Subfields such as $d, $4 and "::" end a name, and $b is appended as the
    // forename. A 701 without a subfield mark, or with "|" inside, gives no person. A later 245
    // replaces the title, but 451 does not replace a subtitle already set by $e. The two-byte
    // marks around "Der" are dropped.
    const std::vector<Case> cases = {
        {"100 $a Kestrin, Harald, $d 1950-", kRefAuthors, "Kestrin, Harald"},
        {"100 Kestrin, Harald$d1950", kRefAuthors, " Kestrin, Harald"},
        {"920 Kestrin::Verfasser", kRefAuthors, " Kestrin"},
        {"104a Ahn, Mira", kRefAuthors, " Ahn, Mira"},
        // The authors so far are trimmed before the next one is added.
        {"104a Eins \n100 $a Zwei \n700 $a Drei,", kRefAuthors, "Eins; Zwei; Drei"},
        {"7000 $a Kestrin $b Harald", kRefAuthors, "Kestrin, Harald"},
        {"701 1 $a Ahn $b Mira $4 070", kRefAuthors, "Ahn, Mira"},
        {"701 Ahn $b Mira$4070", kRefAuthors, " Ahn, Mira"},
        {"701 $a Ahn|Mira", kRefAuthors, ""},
        {"701 Ahn, Mira", kRefAuthors, ""},
        {"245 10 $a Titel", kRefSubtitle, ""},
        {"200 Titel ohne Unterfeld", kRefTitle, " Titel ohne Unterfeld"},
        {"245 10 $a Der Titel $e Zusatz $f Verfasser", kRefSubtitle, "Zusatz"},
        {"245 $a \xC2\xAC"
         "Der\xC2\xAC Titel",
         kRefTitle, "Der Titel"},
        {"245 $a Erster\n245 $a Zweiter", kRefTitle, "Zweiter"},
        {"331 Haupttitel", kRefTitle, "Haupttitel"},
        {"335 Zusatz", kRefSubtitle, "Zusatz"},
        {"451 Reihe", kRefSubtitle, "Reihe"},
        {"245 $a T $e Zusatz\n451 Reihe", kRefSubtitle, "Zusatz"},
        {"210 $a Paris $c Gallimard $d 1999", kRefPlace, "Paris"},
        {"210 $a Paris $c Gallimard $d 1999", kRefPublisher, "Gallimard"},
        {"210 $a Paris $c Gallimard $d 1999", kRefYear, "1999"},
        {"210 $aParis $cGallimard", kRefPlace, "Paris"},
        {"210 $aParis $cGallimard", kRefPublisher, "Gallimard"},
        {"264  1 $a Wien $c 2010$e", kRefYear, " 2010"},
        {"419 $c 2010 $x", kRefYear, " 2010"},
        {"410 Berlin\n412 Verlag\n425 2003", kRefPlace, "Berlin"},
        {"410 Berlin\n412 Verlag\n425 2003", kRefPublisher, "Verlag"},
        {"410 Berlin\n412 Verlag\n425 2003", kRefYear, "2003"},
        {"433 XII, 345 S. 2 Bl.", kRefPages, "3452"},
        {"433", kRefPages, ""},
        {"433 S.", kRefPages, ""},
        {"403  1", kRefEdition, ""},
        {"403  2", kRefEdition, "2"},
        {"250 3. Aufl.", kRefEdition, "3"},
        {"250 12. Aufl.", kRefEdition, "12"},
        {"403", kRefEdition, ""},
        {"403 x", kRefEdition, ""},
        {"540 ISBN 3-12-345678-9", kRefIsbn, "3-12-345678-9"},
        // A start inside a character moves on to the next whole one.
        {"540 ISBN\xC3\xA4"
         "978-3-16-148410-0",
         kRefIsbn, "978-3-16-148410-0"},
        {"999 $a Unbekannt", kRefTitle, ""},
    };
    // Each case opens its record with "### 1", so row 1 stays empty and the fields fill row 2.
    for (const Case& c : cases) {
        const RecordTable table = Imported("### 1\n" + c.lines + "\n");
        ASSERT_EQ(table.RowCount(), 3) << c.lines;
        EXPECT_EQ(table.Cell(2, c.column), c.expected) << c.lines;
    }
}

// Catalogues give out their records with or without blanks around the subfield marks; the
// indicators after the field number are never part of a value.
TEST(ImportCatalogueRecord, SubfieldMarksWithoutBlanks) {
    struct Case {
        std::string lines;
        int column;
        std::string expected;
    };
    // A 410 or 451 with UNIMARC subfields ($0, $t) and a 540 carrying $a are read as something
    // other than the MAB place, subtitle and ISBN. An ISBN in 020 ends at the first blank after
    // it.
    const std::vector<Case> cases = {
        {"100 1  $aSmith, John,$d1950-", kRefAuthors, "Smith, John"},
        {"700 1#$aAhn, Mira,$eHrsg.", kRefAuthors, "Ahn, Mira"},
        {"245 10$aExplorations$binto the unknown", kRefTitle, "Explorations"},
        {"245 10$aExplorations :$binto the unknown /$cJohn Smith.", kRefTitle, "Explorations"},
        {"245 10$aExplorations :$binto the unknown /$cJohn Smith.", kRefSubtitle,
         "into the unknown"},
        {"245 10 $a Titel : $b Untertitel / $c von H. K.", kRefSubtitle, "Untertitel"},
        {"200 1#$aLes mots$eautobiographie$fJean-Paul Sartre", kRefTitle, "Les mots"},
        {"200 1#$aLes mots$eautobiographie$fJean-Paul Sartre", kRefSubtitle, "autobiographie"},
        {"210 ##$aParis$cGallimard$d1964", kRefPlace, "Paris"},
        {"210 ##$aParis$cGallimard$d1964", kRefPublisher, "Gallimard"},
        {"210 ##$aParis$cGallimard$d1964", kRefYear, "1964"},
        {"701 #1$aSartre$bJean-Paul$4070", kRefAuthors, "Sartre, Jean-Paul"},
        // A UNIMARC linking field is no MAB2 place, subtitle or ISBN.
        {"410 ##$0001033107$tCollection Folio", kRefPlace, ""},
        {"410 |$0001033107$tCollection Folio", kRefPlace, ""},
        {"200 1|$aLes mots", kRefTitle, "Les mots"},
        {"250 ##$a2. Aufl.", kRefEdition, "2"},
        {"250    $a 12. Aufl.", kRefEdition, "12"},
        {"250 ##$a1. Aufl.", kRefEdition, ""},
        {"451 ##$tAutre titre", kRefSubtitle, ""},
        {"540 ##$aDroits", kRefIsbn, ""},
        {"020 ##$a3-16-148410-X (kart.) :$c24.00 EUR", kRefIsbn, "3-16-148410-X"},
        {"020    $a 9783161484100", kRefIsbn, "9783161484100"},
    };
    for (const Case& c : cases) {
        const RecordTable table = Imported("### 1\n" + c.lines + "\n");
        ASSERT_EQ(table.RowCount(), 3) << c.lines;
        EXPECT_EQ(table.Cell(2, c.column), c.expected) << c.lines;
    }
}

TEST(ImportCatalogueRecord, MabPagesAreTheRangeAndIsbnOnlyWhatLooksLikeOne) {
    struct Case {
        std::string lines;
        int column;
        std::string expected;
    };
    // When 433 holds a range ("20-29"), exactly that range is taken, and a lone number before "S."
    // is taken alone. A 540b line never supplies the ISBN, even after a 540a.
    const std::vector<Case> cases = {
        {"433 (2003)1, S. 20-29.", kRefPages, "20-29"},
        {"433 S. 101-118", kRefPages, "101-118"},
        {"433 XII, 345 S.", kRefPages, "345"},
        {"540a ISBN 3-16-148410-X kart. : DM 24.00", kRefIsbn, "3-16-148410-X"},
        {"540a ISBN 3-16-148410-X\n540b kart. : DM 24.00", kRefIsbn, "3-16-148410-X"},
        {"540b kart. : DM 24.00", kRefIsbn, ""},
        {"540a ISBN 978-3-16-148410-0 Pp.", kRefIsbn, "978-3-16-148410-0"},
    };
    for (const Case& c : cases) {
        const RecordTable table = Imported("### 1\n" + c.lines + "\n");
        EXPECT_EQ(table.Cell(2, c.column), c.expected) << c.lines;
    }
}

// "Davor" comes before any opening line and so fills row 1. "## 1" opens row 2 and "002 x" opens
// row 3, which must not inherit the author "Ahn, Mira" from row 2.
TEST(ImportCatalogueRecord, AnOpeningLineStartsFromEmptyValues) {
    const std::string text =
        "245 $a Davor\n"
        "## 1\n"
        "100 $a Ahn, Mira,\n"
        "245 $a Erster\n"
        "002 x\n"
        "245 $a Zweiter\n";
    const RecordTable table = Imported(text);
    ASSERT_EQ(table.RowCount(), 4);
    EXPECT_EQ(table.Cell(1, kRefTitle), "Davor");
    EXPECT_EQ(table.Cell(2, kRefAuthors), "Ahn, Mira");
    EXPECT_EQ(table.Cell(2, kRefTitle), "Erster");
    EXPECT_EQ(table.Cell(3, kRefAuthors), "");
    EXPECT_EQ(table.Cell(3, kRefTitle), "Zweiter");

    // A second import begins with nothing of the first.
    const RecordTable second = Imported("### 1\n245 $a Dritter\n");
    EXPECT_EQ(second.Cell(2, kRefTitle), "Dritter");
    EXPECT_EQ(second.Cell(2, kRefAuthors), "");
}

TEST(ImportCatalogueRecord, ValuesAreCutBetweenCharacters) {
    // Each "ä" is two bytes, so any cut at an odd byte count would land inside a character.
    const std::string umlauts = Repeated("", "ä", 600);
    const RecordTable table = Imported("### 1\n245 $a x" + umlauts + " $e y" + umlauts + "\n410 x" +
                                       umlauts + "\n100 $a x" + umlauts + "\n");
    // The title keeps "x" plus 99 umlauts, which is 199 bytes, because another umlaut would need
    // 201. Likewise the subtitle stops at 999 bytes and the place at 99.
    EXPECT_EQ(table.Cell(2, kRefTitle), Repeated("x", "ä", 99));
    EXPECT_EQ(table.Cell(2, kRefSubtitle), Repeated("y", "ä", 499));
    EXPECT_EQ(table.Cell(2, kRefPlace), Repeated("x", "ä", 49));
    // The person is looked for within the first 100 bytes after the field number.
    EXPECT_EQ(table.Cell(2, kRefAuthors), Repeated("x", "ä", 47));
}

TEST(ImportCatalogueRecord, LongTextsGiveBoundedValues) {
    // 200000 author lines and a title of 1 MiB check that both values stay bounded no matter how
    // much text arrives.
    std::string text = Repeated("### 1\n", "700 $a Ahn, Mira,\n", 200000);
    text.append("245 $a ").append(1 << 20, 'x').append("\n");
    const RecordTable table = Imported(text);
    const std::string& authors = table.Cell(2, kRefAuthors);
    EXPECT_EQ(authors.substr(0, 20), "Ahn, Mira; Ahn, Mira");
    EXPECT_LE(authors.size(), kImportValueLimit);
    // Each added author takes 11 bytes ("; Ahn, Mira"), so a list filled up to the limit ends less
    // than 12 bytes short of it.
    EXPECT_GT(authors.size(), kImportValueLimit - 12);
    // The title is cut to exactly 200 bytes.
    EXPECT_EQ(table.Cell(2, kRefTitle), std::string(200, 'x'));
}

}  // namespace
}  // namespace tq
