/*
 * Checks the BibTeX export of the reference table: how each row becomes an entry, how names and
 * values are written, and that the file is replaced only as a whole. It also checks that the text
 * reads back through the program's own BibTeX importer and through the external biber tool. Rows
 * are built with ReferenceRow from column-value pairs, and Folder puts them into a program state
 * whose data folder is a temporary folder. ExportBibTeX writes literatur.bib there, and the biber
 * tests run biber on that file and parse its BibTeX or BibLaTeXML output with the small readers
 * below.
 */
#include "exchange/bibtex_export.h"

#include <gtest/gtest.h>

#include <QString>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/program_error.h"
#include "exchange/bibtex_value_escape.h"
#include "exchange/format_importers.h"
#include "references/bibtex_key.h"
#include "storage/text_file.h"
#include "support/hostile_reference_table.h"
#include "support/run_program.h"
#include "support/temp_folder.h"
#include "support/unwritable_files.h"

namespace tq {
namespace {

using test::ReferenceRow;
using Cells = std::vector<std::pair<int, std::string>>;

// Builds the entry text of one row without writing a file.
std::string EntryOf(const Cells& cells) {
    return BibTeXEntry(ReferenceRow(cells));
}

// The author line of an entry with these authors.
std::string AuthorLine(const std::string& authors) {
    // Entries end their lines with CRLF, so the author line runs from its label to the next CRLF,
    // keeping the closing brace and comma.
    const std::string entry = EntryOf({{kRefId, "1"}, {kRefAuthors, authors}});
    const size_t start = entry.find("author    = {");
    return entry.substr(start, entry.find("\r\n", start) - start);
}

// What BibTeX does with the braces of a value: every "}" closes an earlier "{" (also after a
// backslash), and all are closed at the end; otherwise the field would end early.
bool BracesBalanced(std::string_view value) {
    int depth = 0;
    for (const char c : value) {
        depth += c == '{' ? 1 : c == '}' ? -1 : 0;
        if (depth < 0) {
            return false;
        }
    }
    return depth == 0;
}

RecordTable ImportText(std::string_view text) {
    // Runs the program's own importer over the text; the round-trip tests find record i at row i +
    // 2 of the table it gives back.
    ImportedRecords records(1000);
    ImportBibTeX(text, records);
    return records.TakeTable();
}

// A data folder whose reference table holds `rows` in rows 1, 2, ...; an empty row stays free.
struct Folder {
    // Element i of rows goes to table row i + 1, and five spare rows are allocated. A row with an
    // empty id is not copied, so its slot stays free like one left by a deletion.
    explicit Folder(const std::vector<RecordRow>& rows) {
        state.DataFolder = folder.Path();
        state.AllocateTables(static_cast<int>(rows.size()) + 5);
        for (size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i][kRefId].empty()) {
                state.ReferenceTable.Row(static_cast<int>(i) + 1) = rows[i];
            }
        }
    }
    std::string Exported() const { return ReadWholeFile(folder.File("literatur.bib")); }

    test::TempFolder folder;
    ProgramState state;
};

// The expected text shows the rules. Each entry follows a blank CRLF line, and its key is the
// first-author label with blanks removed, then the year, "-" and the id. Buch, Sammelband and
// Artikel map to book, inbook and article, while Webseite is kept as written. Place becomes
// address, date becomes month and issue becomes number, and a Sammelband's edited volume becomes
// series. The annotation is not written, the free slot gives no entry, and an empty author field
// is still written.
TEST(BibTeXExport, WritesEveryReferenceInRowOrderByteForByte) {
    const Folder data({
        ReferenceRow({{kRefId, "12"},
                      {kRefType, "Buch"},
                      {kRefAuthors, "Kestrin, Harald A.; Ahn, Mira"},
                      {kRefFirstAuthorLabel, "Kestrin/Ahn"},
                      {kRefYear, "1999"},
                      {kRefTitle, "Stille Wasser"},
                      {kRefSubtitle, "Ein Versuch"},
                      {kRefAnnotation, "Notiz"},
                      {kRefPublisher, "Verlag Nord"},
                      {kRefPlace, "Kiel"},
                      {kRefEdition, "2"},
                      {kRefIsbn, "978-3-16-148410-0"}}),
        ReferenceRow({{kRefId, "13"},
                      {kRefType, "Sammelband"},
                      {kRefAuthors, "van der Berg, Jan"},
                      {kRefFirstAuthorLabel, "van der Berg"},
                      {kRefYear, "2001"},
                      {kRefTitle, "Ufer"},
                      {kRefVolume, "3"},
                      {kRefEditors, "Ahn, Mira; Bolt, Otto"},
                      {kRefEditedVolume, "Küstenstudien"}}),
        ReferenceRow({}),  // a slot left free by a deletion
        ReferenceRow({{kRefId, "14"},
                      {kRefType, "Webseite"},
                      {kRefFirstAuthorLabel, "o.V."},
                      {kRefYear, "2020"},
                      {kRefTitle, "Netz"}}),
        ReferenceRow({{kRefId, "15"},
                      {kRefType, "Artikel"},
                      {kRefAuthors, "Ahn, Mira"},
                      {kRefFirstAuthorLabel, "Ahn"},
                      {kRefYear, "2005"},
                      {kRefDate, "Mai"},
                      {kRefTitle, "Wellen"},
                      {kRefJournal, "Meer"},
                      {kRefVolume, "7"},
                      {kRefIssue, "2"},
                      {kRefPages, "10-20"}}),
    });
    ExportBibTeX(data.state);
    EXPECT_EQ(data.Exported(),
              "\r\n"
              "@book{Kestrin/Ahn1999-12,\r\n"
              "author    = {Harald A. Kestrin and Mira Ahn},\r\n"
              "year      = {1999},\r\n"
              "title     = {Stille Wasser},\r\n"
              "subtitle  = {Ein Versuch},\r\n"
              "publisher = {Verlag Nord},\r\n"
              "address   = {Kiel},\r\n"
              "edition   = {2},\r\n"
              "isbn      = {978-3-16-148410-0},\r\n"
              "}\r\n"
              "\r\n"
              "@inbook{vanderBerg2001-13,\r\n"
              "author    = {Jan {van der Berg}},\r\n"
              "year      = {2001},\r\n"
              "title     = {Ufer},\r\n"
              "volume    = {3},\r\n"
              "editor    = {Mira Ahn and Otto Bolt},\r\n"
              "series    = {Küstenstudien},\r\n"
              "}\r\n"
              "\r\n"
              "@Webseite{o.V.2020-14,\r\n"
              "author    = {},\r\n"
              "year      = {2020},\r\n"
              "title     = {Netz},\r\n"
              "}\r\n"
              "\r\n"
              "@article{Ahn2005-15,\r\n"
              "author    = {Mira Ahn},\r\n"
              "year      = {2005},\r\n"
              "month     = {Mai},\r\n"
              "title     = {Wellen},\r\n"
              "journal   = {Meer},\r\n"
              "volume    = {7},\r\n"
              "number    = {2},\r\n"
              "pages     = {10-20},\r\n"
              "}\r\n");
}

TEST(BibTeXExport, AnEmptyTableGivesAnEmptyFile) {
    const Folder data({});
    // Old content that the export must replace completely, even with nothing.
    WriteFileAtomically(data.folder.File("literatur.bib"), std::string_view("alt\r\n"));
    ExportBibTeX(data.state);
    EXPECT_EQ(data.Exported(), "");
}

TEST(BibTeXExport, AFailedWriteLeavesTheOldFileWhole) {
    std::vector<RecordRow> rows;
    // 200 titles of 100 characters give far more than the 4096-byte limit below, so the write
    // fails part way.
    for (int i = 1; i <= 200; ++i) {
        rows.push_back(
            ReferenceRow({{kRefId, std::to_string(i)}, {kRefTitle, std::string(100, 'x')}}));
    }
    const Folder data(rows);
    WriteFileAtomically(data.folder.File("literatur.bib"), std::string_view("alt\r\n"));
    {
        // The limit holds only within this scope, so reading the file afterwards is not limited.
        const test::FileSizeLimit limit(4096);
        EXPECT_THROW(ExportBibTeX(data.state), FileError);
    }
    // The failed export left the old file exactly as it was.
    EXPECT_EQ(data.Exported(), "alt\r\n");
}

TEST(BibTeXExport, EntryHeaderFollowsTheTypeAndHoldsOnlyTypeCharacters) {
    // An empty type gives book and Kapitel gives incollection; other types keep only their
    // letters, as "x{y},z" gives xyz. The year "19 99" shows that blanks are dropped from the key.
    const std::pair<std::string, std::string> cases[] = {
        {"", "@book{"},
        {"Kapitel", "@incollection{"},
        {"Graue Literatur", "@GraueLiteratur{"},
        {"x{y},z", "@xyz{"},
        {"a b", "@book{"},  // "@ab{" names no type
    };
    for (const auto& [type, header] : cases) {
        const std::string entry = EntryOf({{kRefId, "7"}, {kRefType, type}, {kRefYear, "19 99"}});
        EXPECT_EQ(entry.substr(0, entry.find(",\r\n") + 3), "\r\n" + header + "1999-7,\r\n")
            << type;
    }
}

TEST(BibTeXExport, NamesGivenNameFirstAndNobodyDropped) {
    const std::pair<std::string, std::string> cases[] = {
        {"Kestrin, Harald A.; Ahn, Mira", "Harald A. Kestrin and Mira Ahn"},
        // A surname BibTeX would split, or read as a "von" part, stays whole in braces.
        {"van_der_Berg, Jan", "Jan {van der Berg}"},
        {"Wong Kee Song, Louis M.", "Louis M. {Wong Kee Song}"},
        {"Stender Clausen, Maren; Ahn, Mira", "Maren {Stender Clausen} and Mira Ahn"},
        {"Smith & Wesson, Jo", "Jo {Smith \\& Wesson}"},
        {"Stender-Clausen, Maren", "Maren Stender-Clausen"},
        {"hooks, bell", "{bell} {hooks}"},
        {"Kestrin, Harald A., Jr.", "{Harald A., Jr.} Kestrin"},
        // A body's name has no given names.
        {"Weltbank", "Weltbank"},
        {"Deutsche Bank; Weltbank", "{Deutsche Bank} and Weltbank"},
        // An open list stays cut to its first person.
        {"Kestrin, Harald A.; Ahn, Mira; ...", "Harald A. Kestrin"},
    };
    for (const auto& [authors, written] : cases) {
        EXPECT_EQ(AuthorLine(authors), "author    = {" + written + "},") << authors;
    }
    // Lists of 60 and 1200 people are written whole for both authors and editors; only an open
    // list ending in "..." is cut.
    for (const int count : {60, 1200}) {
        std::string authors;
        std::string written;
        for (int i = 1; i <= count; ++i) {
            authors += (i > 1 ? "; " : "") + ("Person" + std::to_string(i)) + ", Vor";
            written += (i > 1 ? " and " : "") + ("Vor Person" + std::to_string(i));
        }
        EXPECT_EQ(AuthorLine(authors), "author    = {" + written + "},") << count;
        EXPECT_NE(EntryOf({{kRefId, "1"}, {kRefEditors, authors}})
                      .find("\r\neditor    = {" + written + "},\r\n"),
                  std::string::npos)
            << count;
    }
}

TEST(BibTeXValue, EscapesAndKeepsEveryValueInsideItsField) {
    // Special characters get a backslash, and a brace that would leave the field unbalanced
    // becomes \textbraceleft{} or \textbraceright{}. Balanced pairs and existing escapes stay as
    // they are. Line breaks of any kind become blanks, and non-ASCII text is kept.
    const std::pair<std::string, std::string> cases[] = {
        {"A & B", "A \\& B"},
        {"50% #1", "50\\% \\#1"},
        {"a {B} c", "a {B} c"},
        {"x}, note = {y", "x\\textbraceright{}, note = \\textbraceleft{}y"},
        {"}{", "\\textbraceright{}\\textbraceleft{}"},
        {"{{a}", "\\textbraceleft{}{a}"},
        {"\\emph{x} \\& \\%", "\\emph{x} \\& \\%"},
        {"Kosten in $ und mit_Unterstrich", "Kosten in \\$ und mit\\_Unterstrich"},
        {"x^2 ~ y", "x\\textasciicircum{}2 \\textasciitilde{} y"},
        {"\\$ \\_ \\^{} \\~{}", "\\$ \\_ \\^{} \\~{}"},
        // A value with a LaTeX command is LaTeX on purpose: its formula and ties stay.
        {"Der Satz von \\emph{Euler} $e^{i\\pi}$ und~mehr & so",
         "Der Satz von \\emph{Euler} $e^{i\\pi}$ und~mehr \\& so"},
        {"\\{ offen", "\\textbraceleft{} offen"},
        {"a\\", "a\\textbackslash{}"},
        {"eins\r\nzwei\ndrei\rvier", "eins zwei drei vier"},
        {"Müller é ł 漢字", "Müller é ł 漢字"},
    };
    for (const auto& [value, written] : cases) {
        EXPECT_EQ(BibTeXValue(value), written) << value;
    }
}

TEST(BibTeXValue, BracesAreBalancedWhateverTheValue) {
    // A fixed seed makes the 2000 random values the same on every run; each has 0 to 11 characters
    // drawn from braces, backslash, a letter, blank, special characters and newline.
    std::mt19937 random(20);
    const std::string_view alphabet = "{}\\a %&#\n";
    for (int round = 0; round < 2000; ++round) {
        std::string value;
        const int length = static_cast<int>(random() % 12);
        for (int i = 0; i < length; ++i) {
            value += alphabet[random() % alphabet.size()];
        }
        const std::string written = BibTeXValue(value);
        EXPECT_TRUE(BracesBalanced(written)) << value << " -> " << written;
        EXPECT_EQ(written.find('\n'), std::string::npos) << value;
        // A single trailing backslash would escape the brace that closes the field.
        EXPECT_FALSE(written.ends_with('\\') && !written.ends_with("\\\\")) << value;
    }
}

// Hostile and ordinary references: "&", "{", "%", umlauts, "é", "ł", CJK and a long list.
std::vector<RecordRow> HostileReferences() {
    // Sixty authors make a list long enough to show that none is dropped on the way back.
    std::string many;
    for (int i = 1; i <= 60; ++i) {
        many += (i > 1 ? "; " : "") + ("Autor" + std::to_string(i)) + ", Vorname";
    }
    return {
        ReferenceRow({{kRefId, "1"},
                      {kRefType, "Buch"},
                      {kRefAuthors, "Müller, Jürgen; Pérez, José"},
                      {kRefFirstAuthorLabel, "Mueller/Perez"},
                      {kRefYear, "1999"},
                      {kRefTitle, "Ärger & Wut: 50% #1 $ x_2^3 ~"},
                      {kRefPublisher, "Łódź Press"},
                      {kRefPlace, "Kraków"},
                      {kRefEdition, "3"},
                      {kRefIsbn, "978-3-16-148410-0"}}),
        ReferenceRow({{kRefId, "2"},
                      {kRefType, "Artikel"},
                      {kRefAuthors, "Łukasiewicz, Jan"},
                      {kRefFirstAuthorLabel, "Łukasiewicz"},
                      {kRefYear, "1951"},
                      {kRefDate, "Mai"},
                      {kRefTitle, "Offen } und zu, note = {eingeschleust"},
                      {kRefJournal, "Studia & Logica"},
                      {kRefVolume, "1"},
                      {kRefIssue, "2"},
                      {kRefPages, "1-20"}}),
        ReferenceRow({{kRefId, "3"},
                      {kRefType, "Kapitel"},
                      {kRefAuthors, "山田, 太郎"},
                      {kRefFirstAuthorLabel, "山田"},
                      {kRefYear, "2010"},
                      {kRefTitle, "漢字の研究 }"},
                      {kRefEditors, "Kestrin, Harald A.; Ahn, Mira"},
                      {kRefEditedVolume, "Sammlung % Zeichen"}}),
        ReferenceRow({{kRefId, "4"},
                      {kRefType, "Webseite"},
                      {kRefAuthors, many},
                      {kRefFirstAuthorLabel, "Autor1 et al."},
                      {kRefYear, "2020"},
                      {kRefTitle, "Sechzig Leute\r\nund zwei Zeilen \\"}}),
        ReferenceRow({{kRefId, "5"},
                      {kRefType, "Sammelband"},
                      {kRefAuthors, "Ahn, Mira"},
                      {kRefFirstAuthorLabel, "Ahn"},
                      {kRefYear, "2001"},
                      {kRefTitle, "Café {Noir}"}}),
    };
}

// The value as it comes back: lines joined, protective braces gone (the reader drops them).
std::string Expected(const std::string& value, int column) {
    // Only the title changes: CR is removed and LF becomes a blank, so "Sechzig Leute\r\nund..."
    // returns as "Sechzig Leute und...", and the reader drops the braces of "Café {Noir}".
    std::string expected = value;
    if (column == kRefTitle) {
        std::erase(expected, '\r');
        std::replace(expected.begin(), expected.end(), '\n', ' ');
        if (expected == "Café {Noir}") {
            expected = "Café Noir";
        }
    }
    return expected;
}

TEST(BibTeXExport, OurImporterReadsEveryFieldBack) {
    const std::vector<RecordRow> references = HostileReferences();
    std::vector<const RecordRow*> pointers;
    for (const RecordRow& reference : references) {
        pointers.push_back(&reference);
    }
    // BibTeXExportText gives the text for a list of row pointers without writing a file.
    const RecordTable table = ImportText(BibTeXExportText(pointers));
    ASSERT_EQ(table.RowCount(), static_cast<int>(references.size()) + 2);
    const int columns[] = {kRefAuthors, kRefYear,    kRefDate,  kRefTitle,       kRefJournal,
                           kRefVolume,  kRefIssue,   kRefPages, kRefEditors,     kRefPublisher,
                           kRefPlace,   kRefEdition, kRefIsbn,  kRefEditedVolume};
    for (size_t i = 0; i < references.size(); ++i) {
        const int row = static_cast<int>(i) + 2;
        for (const int column : columns) {
            EXPECT_EQ(table.Cell(row, column), Expected(references[i][column], column))
                << "reference " << i + 1 << ", column " << column;
        }
    }
    // A "Sammelband" comes back as a chapter, a web page as a book.
    const std::string types[] = {"Buch", "Artikel", "Kapitel", "Buch", "Kapitel"};
    for (size_t i = 0; i < references.size(); ++i) {
        EXPECT_EQ(table.Cell(static_cast<int>(i) + 2, kRefType), types[i]) << i + 1;
    }
}

// The citation keys of a BibTeX text, in its order.
std::vector<std::string> KeysOf(const std::string& text) {
    // An "@" counts only at the start of the text or of a line, so an "@" inside a value is not
    // taken for an entry; the key runs from the entry's "{" to the first comma.
    std::vector<std::string> keys;
    size_t at = 0;
    while ((at = text.find('@', at)) != std::string::npos) {
        if (at == 0 || text[at - 1] == '\n') {
            const size_t open = text.find('{', at);
            keys.push_back(text.substr(open + 1, text.find(',', open) - open - 1));
        }
        ++at;
    }
    return keys;
}

// Brings text to Unicode composed form, so text in decomposed form compares equal to the stored,
// composed text.
std::string Composed(const std::string& text) {
    return QString::fromStdString(text).normalized(QString::NormalizationForm_C).toStdString();
}

TEST(BibTeXExport, BiberReadsTheFileAndGivesAuthorsTitlesAndYearsBack) {
    const std::vector<RecordRow> references = HostileReferences();
    const Folder data(references);
    ExportBibTeX(data.state);
    const QString folder = QString::fromStdString(data.folder.Path());
    // biber in tool mode checks the file against its data model and writes it back as BibTeX; the
    // test passes only if it exits with 0 and prints no ERROR.
    const test::ProgramRun run =
        test::RunProgram("biber",
                         {"--tool", "--validate-datamodel", "--output-format=bibtex",
                          "--output-file", folder + "out.bib", folder + "literatur.bib"},
                         folder);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("ERROR"), std::string::npos) << run.out;
    EXPECT_EQ(run.err.find("ERROR"), std::string::npos) << run.err;

    const std::string out = ReadWholeFile(data.folder.File("out.bib"));
    const std::vector<std::string> keys = KeysOf(out);
    const RecordTable table = ImportText(out);
    ASSERT_EQ(keys.size(), references.size()) << out;
    for (size_t i = 0; i < references.size(); ++i) {
        const RecordRow& reference = references[i];
        // Rows follow biber's order, so each reference is found by its key; an absent key points
        // past the last row and fails the assertion below.
        const int row = static_cast<int>(std::find(keys.begin(), keys.end(), BibTeXKey(reference)) -
                                         keys.begin() + 2);
        ASSERT_LT(row, static_cast<int>(references.size()) + 2) << i + 1 << "\n" << out;
        // The importer rebuilds the stored "Family, Given; ..." form, so the authors compare
        // directly with the stored text.
        EXPECT_EQ(Composed(table.Cell(row, kRefAuthors)), reference[kRefAuthors]) << i + 1;
        EXPECT_EQ(Composed(table.Cell(row, kRefTitle)), Expected(reference[kRefTitle], kRefTitle))
            << i + 1;
        EXPECT_EQ(table.Cell(row, kRefYear), reference[kRefYear]) << i + 1;
    }
}

TEST(BibTeXExport, AChapterNamesItsBookAndEveryEntryItsSubtitle) {
    // A chapter's edited volume is written as booktitle, not as series.
    const std::string chapter = EntryOf({{kRefId, "1"},
                                         {kRefType, "Kapitel"},
                                         {kRefTitle, "Kommunikation"},
                                         {kRefSubtitle, "Ein Begriff"},
                                         {kRefEditedVolume, "Handbuch"}});
    EXPECT_NE(chapter.find("\r\ntitle     = {Kommunikation},\r\nsubtitle  = {Ein Begriff},\r\n"),
              std::string::npos)
        << chapter;
    EXPECT_NE(chapter.find("\r\nbooktitle = {Handbuch},\r\n"), std::string::npos) << chapter;
    EXPECT_EQ(chapter.find("series"), std::string::npos) << chapter;
    // A book's edited volume is the series it appears in.
    const std::string book =
        EntryOf({{kRefId, "2"}, {kRefType, "Buch"}, {kRefEditedVolume, "Reihe"}});
    EXPECT_NE(book.find("\r\nseries    = {Reihe},\r\n"), std::string::npos) << book;
}

// One person as biber took it apart.
struct BiberPerson {
    std::string family;
    std::string given;
    bool operator==(const BiberPerson&) const = default;
};

// An entry of biber's BibLaTeXML output: its persons by role ("author", "editor") and its
// other fields by name.
struct BiberEntry {
    std::map<std::string, std::vector<BiberPerson>> persons;
    std::map<std::string, std::string> fields;
};

// A name part of BibLaTeXML: its text, or its words (each a name part of its own) joined by
// blanks.
std::string NamePartText(QXmlStreamReader& reader) {
    // Reads on to the end of the current namepart element. Text directly inside it is kept, and
    // each nested element is read whole by readElementText, so the loop next sees the outer end
    // tag. The texts are joined by blanks.
    std::string text;
    while (reader.readNext() != QXmlStreamReader::EndElement || reader.name() != u"namepart") {
        if (reader.isCharacters() && !reader.isWhitespace()) {
            text += reader.text().toString().toStdString();
        } else if (reader.isStartElement()) {
            text += (text.empty() ? "" : " ") + reader.readElementText().toStdString();
        }
    }
    return text;
}

// Walks the start tags: an entry tag picks the entry by its id, a names tag sets the role, and
// each name tag starts a new person. A namepart fills that person's given name, or otherwise the
// family name. Pointers into the map stay valid as further entries are added, since std::map keeps
// its elements in place.
std::map<std::string, BiberEntry> ReadBibLaTeXML(const std::string& xml) {
    std::map<std::string, BiberEntry> entries;
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    BiberEntry* entry = nullptr;
    std::string role;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QString name = reader.name().toString();
        if (name == "entry") {
            entry = &entries[reader.attributes().value("id").toString().toStdString()];
        } else if (name == "names") {
            role = reader.attributes().value("type").toString().toStdString();
        } else if (name == "name" && entry != nullptr) {
            entry->persons[role].emplace_back();
        } else if (name == "namepart" && entry != nullptr) {
            const bool given = reader.attributes().value("type") == u"given";
            (given ? entry->persons[role].back().given : entry->persons[role].back().family) =
                NamePartText(reader);
        } else if (entry != nullptr && name != "entries") {
            // Any other tag inside an entry is read whole as a field; the entries wrapper is not,
            // and tags before the first entry are ignored.
            entry->fields[name.toStdString()] = reader.readElementText().toStdString();
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return entries;
}

// What LaTeX prints for the escapes that biber leaves in place.
std::string AsPrinted(std::string text) {
    // Each escape is replaced wherever it occurs, and the search resumes after the replacement, so
    // printed text is not scanned again.
    const std::pair<std::string_view, std::string_view> escapes[] = {
        {"\\textasciicircum{}", "^"},
        {"\\textasciitilde{}", "~"},
        {"\\&", "&"},
        {"\\%", "%"},
        {"\\#", "#"},
        {"\\$", "$"},
        {"\\_", "_"},
    };
    for (const auto& [escape, printed] : escapes) {
        for (size_t at = 0; (at = text.find(escape, at)) != std::string::npos;) {
            text.replace(at, escape.size(), printed);
            at += printed.size();
        }
    }
    return text;
}

TEST(BibTeXExport, BiberTakesEveryNameAndTitleApartAsStored) {
    // Multi-word surnames, an ampersand in a surname, underscores for blanks, a lower-case name
    // and a body as editor are stored here for biber to take apart.
    const Folder data({
        ReferenceRow({{kRefId, "1"},
                      {kRefType, "Buch"},
                      {kRefAuthors, "Wong Kee Song, Louis M.; Stender Clausen, Maren"},
                      {kRefFirstAuthorLabel, "Wong"},
                      {kRefYear, "1999"},
                      {kRefTitle, "Kosten in $ und mit_Unterstrich"},
                      {kRefSubtitle, "x^2 ~ 50% #1 & {Teil} Ärger"}}),
        ReferenceRow({{kRefId, "2"},
                      {kRefType, "Kapitel"},
                      {kRefAuthors, "Müller & Söhne, Jürgen; van_der_Berg, Jan; hooks, bell"},
                      {kRefFirstAuthorLabel, "Müller"},
                      {kRefYear, "2001"},
                      {kRefTitle, "Soziale Systeme"},
                      {kRefSubtitle, "Grundriß einer allgemeinen Theorie"},
                      {kRefEditors, "Øberg-Lund, Åsa Marie; Deutsche Bank"},
                      {kRefEditedVolume, "Wörter & Sachen $5"}}),
    });
    ExportBibTeX(data.state);
    const QString folder = QString::fromStdString(data.folder.Path());
    // This time biber writes BibLaTeXML, whose name parts show how each name was split; any
    // warning also fails the test.
    const test::ProgramRun run =
        test::RunProgram("biber",
                         {"--tool", "--validate-datamodel", "--output-format=biblatexml",
                          "--output-file", folder + "out.bltxml", folder + "literatur.bib"},
                         folder);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("WARN"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("ERROR"), std::string::npos) << run.out;

    std::map<std::string, BiberEntry> entries =
        ReadBibLaTeXML(ReadWholeFile(data.folder.File("out.bltxml")));
    ASSERT_EQ(entries.size(), 2U);
    // Keys follow the export's rule: first-author label, year, "-" and id.
    BiberEntry& book = entries["Wong1999-1"];
    EXPECT_EQ(book.persons["author"], (std::vector<BiberPerson>{{"Wong Kee Song", "Louis M."},
                                                                {"Stender Clausen", "Maren"}}));
    EXPECT_EQ(AsPrinted(book.fields["title"]), "Kosten in $ und mit_Unterstrich");
    EXPECT_EQ(AsPrinted(book.fields["subtitle"]), "x^2 ~ 50% #1 & {Teil} Ärger");

    BiberEntry& chapter = entries["Müller2001-2"];
    ASSERT_EQ(chapter.persons["author"].size(), 3U);
    EXPECT_EQ(AsPrinted(chapter.persons["author"][0].family), "Müller & Söhne");
    EXPECT_EQ(chapter.persons["author"][0].given, "Jürgen");
    // The underscores of van_der_Berg become blanks, and the whole name stays the family name
    // instead of splitting off "van der".
    EXPECT_EQ(chapter.persons["author"][1], (BiberPerson{"van der Berg", "Jan"}));
    EXPECT_EQ(chapter.persons["author"][2], (BiberPerson{"hooks", "bell"}));
    // A body has a family name only, with an empty given name.
    EXPECT_EQ(chapter.persons["editor"],
              (std::vector<BiberPerson>{{"Øberg-Lund", "Åsa Marie"}, {"Deutsche Bank", ""}}));
    EXPECT_EQ(chapter.fields["title"], "Soziale Systeme");
    EXPECT_EQ(chapter.fields["subtitle"], "Grundriß einer allgemeinen Theorie");
    EXPECT_EQ(AsPrinted(chapter.fields["booktitle"]), "Wörter & Sachen $5");
}

}  // namespace
}  // namespace tq
